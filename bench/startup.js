// Start-up benchmark: starts Ankerpad and a bare Qt WebEngine window several
// times each on a virtual desktop and prints, side by side, the time from
// process start until the page is ready and the peak memory of the whole
// process tree. Figures only; nothing here passes or fails.
//
// usage: node bench/startup.js [runs]   (default 5, after one warm-up each)
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startAnkerpad } from '../tests/e2e/support/ankerpad.js';
import { startDesktop } from '../tests/e2e/support/desktop.js';
import { startProcess, stopProcess, within } from '../tests/e2e/support/process.js';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const BARE = process.env.ANKERPAD_BARE_BIN || path.join(REPO, 'build', 'bench', 'bare', 'ankerpad_bare');
const RUNS = Number(process.argv[2] || 5);
const SAMPLE_MS = 100;
// Memory keeps growing for a moment after the page is ready; sample a
// little longer so that the peak includes it.
const SETTLE_MS = 1500;

process.env.QTWEBENGINE_DISABLE_SANDBOX = '1';

// PSS counts shared pages once across the tree; RSS where the kernel has no
// smaps_rollup.
async function memoryOf(pid) {
  try {
    const rollup = await fs.readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(rollup.match(/^Pss:\s+(\d+) kB/m)[1]);
  } catch {
    const status = await fs.readFile(`/proc/${pid}/status`, 'utf8').catch(() => '');
    const rss = status.match(/^VmRSS:\s+(\d+) kB/m);
    return rss ? Number(rss[1]) : 0;
  }
}

// Every process started by the benchmark leads its own process group, and
// the engine's helpers stay in it.
async function treeKilobytes(groupId) {
  let total = 0;
  for (const entry of await fs.readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await fs.readFile(`/proc/${entry}/stat`, 'utf8').catch(() => null);
    if (!stat) continue;
    // Fields after the parenthesised command name: state ppid pgrp ...
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(fields[2]) === groupId) total += await memoryOf(entry);
  }
  return total;
}

function startSampler(groupId) {
  let peak = 0;
  let stopped = false;
  const loop = (async () => {
    while (!stopped) {
      peak = Math.max(peak, await treeKilobytes(groupId));
      await new Promise((resolve) => setTimeout(resolve, SAMPLE_MS));
    }
  })();
  return async () => {
    stopped = true;
    await loop;
    return peak;
  };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, SETTLE_MS));

async function measureAnkerpad(desktop) {
  const startedAt = Date.now();
  let stopSampler = async () => 0;
  const app = await startAnkerpad(desktop, {
    onSpawn: (program) => {
      stopSampler = startSampler(program.pid);
    },
  }).catch(async (err) => {
    await stopSampler();
    throw err;
  });
  const ms = Date.now() - startedAt;
  await settle();
  const kb = await stopSampler();
  await app.stop();
  return { ms, kb };
}

async function measureBare(desktop) {
  const startedAt = Date.now();
  const bare = startProcess(BARE, [], { env: { ...process.env, ...desktop.x.env }, name: 'bare engine window' });
  const stopSampler = startSampler(bare.pid);
  let loadedAt;
  let kb;
  try {
    loadedAt = await within(
      'the bare window to load',
      new Promise((resolve, reject) => {
        bare.child.stdout.on('data', () => {
          const match = bare.output.match(/loadFinished (\d+)/);
          if (match) resolve(Number(match[1]));
        });
        bare.exited.then(() => reject(new Error(`bare window ended:\n${bare.output}`)));
      }),
    );
    await settle();
  } finally {
    kb = await stopSampler();
    await stopProcess(bare);
  }
  return { ms: loadedAt - startedAt, kb };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const row = (label, a, b) =>
  [label.padEnd(8), String(a?.ms ?? '-').padStart(12), mb(a?.kb).padStart(14), String(b?.ms ?? '-').padStart(10), mb(b?.kb).padStart(12)].join('');
const mb = (kb) => (kb === undefined ? '-' : (kb / 1024).toFixed(0));

async function main() {
  const haveBare = await fs.access(BARE).then(() => true, () => false);
  if (!haveBare) console.log(`(bare window not built at ${BARE}; configure with -DANKERPAD_BUILD_BENCH=ON)`);
  const desktop = await startDesktop();
  try {
    // One unreported start each, so that all reported runs find warm caches.
    await measureAnkerpad(desktop);
    if (haveBare) await measureBare(desktop);

    const results = [];
    for (let i = 0; i < RUNS; i++) {
      const ankerpad = await measureAnkerpad(desktop);
      const bare = haveBare ? await measureBare(desktop) : undefined;
      results.push({ ankerpad, bare });
    }

    console.log(`start-up, ${RUNS} runs each after one warm-up: ms until the page is ready, peak PSS of the process tree in MB`);
    console.log(['run'.padEnd(8), 'ankerpad ms'.padStart(12), 'ankerpad MB'.padStart(14), 'bare ms'.padStart(10), 'bare MB'.padStart(12)].join(''));
    results.forEach((r, i) => console.log(row(String(i + 1), r.ankerpad, r.bare)));
    const summary = (key) => {
      const list = results.map((r) => r[key]).filter(Boolean);
      return list.length ? { ms: median(list.map((r) => r.ms)), kb: median(list.map((r) => r.kb)) } : undefined;
    };
    console.log(row('median', summary('ankerpad'), summary('bare')));
  } finally {
    await desktop.stop();
  }
}

await main();
