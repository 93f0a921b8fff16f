// Start-up benchmark: starts a bare Qt WebEngine window, Ankerpad with an
// empty deck and Ankerpad with 10,000 tools several times each on a virtual
// desktop and prints the time from process start until the page is ready,
// the peak memory of the whole process tree, and their ratios. Figures only;
// nothing here passes or fails.
//
// Both programs are observed by one method: each page sets a performance
// mark once the first frame after its start is drawn (Ankerpad after its
// start-up, the bare window after its load event); the benchmark connects
// to the engine's debugging port once the start is over and reads the
// mark's wall-clock time (time origin + mark), which does not depend on
// when the connection came. A debugger
// attached during the start would slow it: it watches every request the
// page makes, and the bare page makes none.
//
// usage: node bench/startup.js [runs]   (default 5, after one warm-up each)
// HIDDEN_S=60 also reports Ankerpad's memory after that long hidden in the tray.
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startAnkerpad } from '../tests/e2e/support/ankerpad.js';
import { startDesktop } from '../tests/e2e/support/desktop.js';
import { chromium } from 'playwright-core';
import { freePort, startProcess, stopProcess, waitFor } from '../tests/e2e/support/process.js';
import { bigDeck } from './big-deck.js';
import { median, ratio } from './figures.js';
import { startPeakSampler, treeKilobytes } from './process-tree.js';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const BARE = process.env.ANKERPAD_BARE_BIN || path.join(REPO, 'build', 'bench', 'bare', 'ankerpad_bare');
const RUNS = Number(process.argv[2] || 5);
const SAMPLE_MS = 100;
// Memory keeps growing for a moment after the page is ready; sample a
// little longer so that the peak includes it.
const SETTLE_MS = 1500;

process.env.QTWEBENGINE_DISABLE_SANDBOX = '1';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const settle = () => sleep(SETTLE_MS);
// How long both programs start undisturbed before the debugger connects; a
// start that takes longer is still read right, only no longer undisturbed.
const QUIET_MS = 4000;

// The wall-clock time at which the page set `mark`, read over CDP.
const markTime = (page, mark) =>
  page
    .waitForFunction((name) => performance.getEntriesByName(name).length > 0, mark, { timeout: 120000 })
    .then(() =>
      page.evaluate(
        (name) => ({ origin: performance.timeOrigin, page: performance.getEntriesByName(name)[0].startTime }),
        mark,
      ),
    );

async function measureAnkerpad(desktop, settings, { hiddenSeconds = 0 } = {}) {
  const startedAt = Date.now();
  let stopSampler = async () => 0;
  const app = await startAnkerpad(desktop, {
    settings,
    onSpawn: (program) => {
      stopSampler = startPeakSampler(program.pid, SAMPLE_MS);
    },
    beforeConnect: () => sleep(QUIET_MS),
  }).catch(async (err) => {
    await stopSampler();
    throw err;
  });
  const ready = await markTime(app.page, 'ankerpad-ready');
  await settle();
  const kb = await stopSampler();
  let hiddenKb;
  if (hiddenSeconds > 0) {
    await app.closeMainWindow();
    await new Promise((resolve) => setTimeout(resolve, hiddenSeconds * 1000));
    hiddenKb = await treeKilobytes(app.program.pid);
  }
  await app.stop();
  return { ms: ready.origin + ready.page - startedAt, pageMs: ready.page, kb, hiddenKb };
}

async function measureBare(desktop) {
  const port = await freePort();
  const startedAt = Date.now();
  const env = { ...process.env, ...desktop.x.env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` };
  const bare = startProcess(BARE, [], { env, name: 'bare engine window' });
  const stopSampler = startPeakSampler(bare.pid, SAMPLE_MS);
  let browser;
  let kb;
  try {
    // The same steps as the end-to-end support takes for Ankerpad.
    await sleep(QUIET_MS);
    const endpoint = `http://127.0.0.1:${port}`;
    await waitFor('the debugging port', async () => {
      if (bare.hasExited()) throw new Error(`bare window ended:\n${bare.output}`);
      return (await fetch(`${endpoint}/json/version`)).ok;
    });
    browser = await chromium.connectOverCDP(endpoint, { noDefaults: true });
    const page = await waitFor('the bare page', () => browser.contexts().flatMap((c) => c.pages())[0]);
    const ready = await markTime(page, 'page-ready');
    await settle();
    kb = await stopSampler();
    return { ms: ready.origin + ready.page - startedAt, pageMs: ready.page, kb };
  } finally {
    if (kb === undefined) await stopSampler();
    await browser?.close().catch(() => {});
    await stopProcess(bare);
  }
}

const mb = (kb) => (kb === undefined ? '-' : (kb / 1024).toFixed(0));
const KINDS = [
  ['bare', 'bare window'],
  ['empty', 'Ankerpad, empty deck'],
  ['big', 'Ankerpad, 10,000 tools'],
];

async function main() {
  const haveBare = await fs.access(BARE).then(
    () => true,
    () => false,
  );
  if (!haveBare) console.log(`(bare window not built at ${BARE}; configure with -DANKERPAD_BUILD_BENCH=ON)`);
  const big = bigDeck(200, 50);
  const desktop = await startDesktop();
  try {
    const once = {
      bare: () => (haveBare ? measureBare(desktop) : undefined),
      empty: () => measureAnkerpad(desktop),
      big: () => measureAnkerpad(desktop, big),
    };
    // One unreported start each, so that all reported runs find warm caches.
    for (const [kind] of KINDS) await once[kind]();
    const results = Object.fromEntries(KINDS.map(([kind]) => [kind, []]));
    for (let i = 0; i < RUNS; i++) {
      for (const [kind] of KINDS) {
        const figures = await once[kind]();
        if (figures) results[kind].push(figures);
      }
    }
    const summary = {};
    console.log(
      `start-up, ${RUNS} runs each after one warm-up (medians): process start to the page's ready mark; peak PSS of the process tree`,
    );
    for (const [kind, label] of KINDS) {
      const list = results[kind];
      if (list.length === 0) continue;
      summary[kind] = { ms: median(list.map((r) => r.ms)), kb: median(list.map((r) => r.kb)) };
      const pageMs = median(list.map((r) => r.pageMs));
      console.log(
        `  ${label.padEnd(26)} ${String(Math.round(summary[kind].ms)).padStart(6)} ms  ${mb(summary[kind].kb).padStart(5)} MB   (in the page: ${Math.round(pageMs)} ms; runs: ${list.map((r) => Math.round(r.ms)).join(', ')} ms)`,
      );
    }
    const { bare, empty, big: full } = summary;
    console.log(
      `  Ankerpad / bare window:      start-up ${ratio(empty?.ms, bare?.ms)}, peak PSS ${ratio(empty?.kb, bare?.kb)}`,
    );
    console.log(`  10,000 tools / empty deck:   start-up ${ratio(full?.ms, empty?.ms)}`);
    const hiddenSeconds = Number(process.env.HIDDEN_S || 0);
    if (hiddenSeconds > 0) {
      const { hiddenKb } = await measureAnkerpad(desktop, undefined, { hiddenSeconds });
      console.log(
        `  hidden in the tray ${hiddenSeconds} s: ${mb(hiddenKb)} MB PSS, ${ratio(hiddenKb, bare?.kb)} of the bare window's peak`,
      );
    }
  } finally {
    await desktop.stop();
  }
}

await main();
