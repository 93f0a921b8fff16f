// Start-up benchmark: starts a bare Qt WebEngine window, Ankerpad with a
// one-card deck and Ankerpad with 10,000 tools several times each, in turn, on
// a virtual desktop and prints the time from process start until the page is
// ready, the peak memory of the whole process tree, and their ratios. Figures
// only; nothing here passes or fails. The bare window chooses its renderer
// with Ankerpad's own code, so both are drawn the same way. It runs twice:
// on an empty page, and on a static copy of Ankerpad's first drawn page (its
// markup and styles, no script), the engine's own cost of drawing that page.
//
// Both programs are observed by one method: each page sets a performance
// mark once the first frame after its start is drawn (Ankerpad's first frame
// with the deck, the bare window's after its load event); the benchmark connects
// to the engine's debugging port once the start is over and reads the
// mark's wall-clock time (time origin + mark), which does not depend on
// when the connection came. A debugger
// attached during the start would slow it: it watches every request the
// page makes, and the bare page makes none.
//
// usage: node bench/startup.js [runs]   (default 5, after one warm-up each)
// HIDDEN_S=60 also reports Ankerpad's memory after that long hidden in the tray.
// VARIANTS="before=/path/to/ankerpad,…" measures other builds of Ankerpad in
// the same turns (an older build, or one with a change left out), each
// against the same bare window.
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startAnkerpad } from '../tests/e2e/support/ankerpad.js';
import { startDesktop } from '../tests/e2e/support/desktop.js';
import { chromium } from 'playwright-core';
import { freePort, startProcess, stopProcess, waitFor } from '../tests/e2e/support/process.js';
import { bigDeck, oneCardDeck } from './decks.js';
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

async function measureAnkerpad(desktop, settings, { hiddenSeconds = 0, binary, sampled = true } = {}) {
  // From the process's start, as for the bare window: writing the deck
  // before it is the benchmark's work, not the program's.
  let startedAt;
  let stopSampler = async () => undefined;
  const app = await startAnkerpad(desktop, {
    settings,
    binary,
    onSpawn: (program) => {
      startedAt = Date.now();
      if (sampled) stopSampler = startPeakSampler(program.pid, SAMPLE_MS);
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

async function measureBare(desktop, { sampled = true, page } = {}) {
  const port = await freePort();
  const env = { ...process.env, ...desktop.x.env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` };
  const bare = startProcess(BARE, page ? [page] : [], { env, name: 'bare engine window' });
  const startedAt = Date.now();
  const stopSampler = sampled ? startPeakSampler(bare.pid, SAMPLE_MS) : async () => undefined;
  let browser;
  let kb;
  let stopped = false;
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
    stopped = true;
    return { ms: ready.origin + ready.page - startedAt, pageMs: ready.page, kb };
  } finally {
    if (!stopped) await stopSampler();
    await browser?.close().catch(() => {});
    await stopProcess(bare);
  }
}

// Ankerpad's page as its first frame with `settings` shows it, as one static
// file: the markup as drawn and every style rule, without scripts. The bare
// window drawing it is what the engine alone needs for that frame.
async function drawnPageCopy(desktop, settings, file) {
  const app = await startAnkerpad(desktop, { settings });
  try {
    await markTime(app.page, 'ankerpad-ready');
    const html = await app.page.evaluate(() => {
      const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules].map((rule) => rule.cssText));
      const root = document.documentElement.cloneNode(true);
      for (const node of root.querySelectorAll('script, link, style, meta[http-equiv]')) node.remove();
      const style = document.createElement('style');
      style.textContent = rules.join('\n');
      root.querySelector('head').append(style);
      return `<!doctype html>${root.outerHTML}`;
    });
    await fs.writeFile(file, html);
  } finally {
    await app.stop();
  }
}

const mb = (kb) => (kb === undefined ? '-' : (kb / 1024).toFixed(0));

// This build first, then the variants named in VARIANTS.
function programs() {
  const list = [{ name: 'Ankerpad', binary: undefined }];
  for (const entry of (process.env.VARIANTS || '').split(',').filter(Boolean)) {
    const at = entry.indexOf('=');
    list.push({ name: `Ankerpad ${entry.slice(0, at)}`, binary: path.resolve(entry.slice(at + 1)) });
  }
  return list;
}

async function main() {
  const haveBare = await fs.access(BARE).then(
    () => true,
    () => false,
  );
  if (!haveBare) console.log(`(bare window not built at ${BARE}; configure with -DANKERPAD_BUILD_BENCH=ON)`);
  const big = bigDeck(200, 50);
  const copyFolder = await fs.mkdtemp(path.join(os.tmpdir(), 'ankerpad-bench-'));
  const copy = path.join(copyFolder, 'drawn-page.html');
  const kinds = [];
  if (haveBare) {
    kinds.push({ label: 'bare window', measure: (desktop, sampled) => measureBare(desktop, { sampled }) });
    kinds.push({
      label: "bare window, Ankerpad's page copied",
      measure: (desktop, sampled) => measureBare(desktop, { sampled, page: copy }),
    });
  }
  for (const program of programs()) {
    kinds.push({
      label: `${program.name}, one card`,
      program,
      one: true,
      measure: (desktop, sampled) => measureAnkerpad(desktop, oneCardDeck(), { ...program, sampled }),
    });
    kinds.push({
      label: `${program.name}, 10,000 tools`,
      program,
      measure: (desktop, sampled) => measureAnkerpad(desktop, big, { ...program, sampled }),
    });
  }
  const desktop = await startDesktop();
  try {
    if (haveBare) await drawnPageCopy(desktop, oneCardDeck(), copy);
    // One unreported start each, so that all reported runs find warm caches.
    for (const kind of kinds) await kind.measure(desktop, false);
    // Times and memory from separate starts: reading the memory of every
    // process of the tree ten times a second takes the processor from the
    // start it measures, the more so the more the page does.
    const results = kinds.map(() => []);
    const memory = kinds.map(() => []);
    for (let i = 0; i < RUNS; i++) {
      for (const [k, kind] of kinds.entries()) {
        results[k].push(await kind.measure(desktop, false));
        memory[k].push((await kind.measure(desktop, true)).kb);
      }
    }
    console.log(
      `start-up, ${RUNS} runs each in turn after one warm-up (medians): process start to the page's ready mark; peak PSS of the process tree (in starts of their own)`,
    );
    const summary = kinds.map((kind, k) => ({ ms: median(results[k].map((r) => r.ms)), kb: median(memory[k]) }));
    kinds.forEach((kind, k) => {
      const list = results[k];
      const pageMs = median(list.map((r) => r.pageMs));
      console.log(
        `  ${kind.label.padEnd(36)} ${String(Math.round(summary[k].ms)).padStart(6)} ms  ${mb(summary[k].kb).padStart(5)} MB   (in the page: ${Math.round(pageMs)} ms; runs: ${list.map((r) => Math.round(r.ms)).join(', ')} ms)`,
      );
    });
    const bare = haveBare ? summary[0] : undefined;
    const copied = haveBare ? summary[1] : undefined;
    kinds.forEach((kind, k) => {
      if (!kind.one) return;
      const one = summary[k];
      const full = summary[k + 1];
      console.log(
        `  ${kind.program.name}: one card / bare window: start-up ${ratio(one.ms, bare?.ms)}, peak PSS ${ratio(one.kb, bare?.kb)}; / the copied page: start-up ${ratio(one.ms, copied?.ms)}, peak PSS ${ratio(one.kb, copied?.kb)}; 10,000 tools / one card: start-up ${ratio(full.ms, one.ms)}`,
      );
    });
    const hiddenSeconds = Number(process.env.HIDDEN_S || 0);
    if (hiddenSeconds > 0) {
      const { hiddenKb } = await measureAnkerpad(desktop, oneCardDeck(), { hiddenSeconds });
      console.log(
        `  hidden in the tray ${hiddenSeconds} s: ${mb(hiddenKb)} MB PSS, ${ratio(hiddenKb, bare?.kb)} of the bare window's peak`,
      );
    }
  } finally {
    await desktop.stop();
    await fs.rm(copyFolder, { recursive: true, force: true });
  }
}

await main();
