// Idle benchmark: what Ankerpad costs while nobody uses it, on a virtual
// desktop where the window is drawn without a GPU. Figures only; nothing
// here passes or fails. Every figure is printed beside the state it was
// measured in; "before" rows put the page's motion back as it was drawn
// before (eased keyframes at the display's frame rate) by a style added over
// the debugging port, measured in the same run, alternating with the rows
// as shipped.
//
// - shown, no input for 10 s: CPU of the whole process tree (share of one
//   core), by day and at night, before and after, and each lever alone;
// - hidden in the tray: CPU over 60 s, and PSS after HIDDEN_S (default 300)
//   seconds hidden, against the PSS shown;
// - the global shortcut: from the start of the key-sending tool to the
//   search box focused and selected, while the page is alive and after a
//   discard;
// - a start with the session (--autostart) against a shown start: time and
//   PSS to the tray icon.
//
// usage: node bench/idle.js [rounds]   (default 3)
import path from 'node:path';
import { execFile } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { startAnkerpad } from '../tests/e2e/support/ankerpad.js';
import { startDesktop } from '../tests/e2e/support/desktop.js';
import { startProcess, stopProcess, waitFor } from '../tests/e2e/support/process.js';
import { oneCardDeck } from './decks.js';
import { median, ratio } from './figures.js';
import { cpuShareOver, treeKilobytes } from './process-tree.js';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const GRABBER = path.join(REPO, 'build', 'ankerpad_key_grabber');
const ROUNDS = Number(process.argv[2] || 3);
const HIDDEN_S = Number(process.env.HIDDEN_S || 300);
const IDLE_MS = 10000;
const SHORTCUT_PRESSES = 7;

process.env.QTWEBENGINE_DISABLE_SANDBOX = '1';
const run = promisify(execFile);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const pct = (share) => `${(share * 100).toFixed(1)} %`;
const mb = (kb) => `${(kb / 1024).toFixed(0)} MB`;

// The motion as it was drawn before: eased keyframes at the display's rate.
const BEFORE = {
  sway: `@keyframes bench-sway { 0%, 100% { transform: rotate(-4deg) translateY(0); } 50% { transform: rotate(4deg) translateY(-3px); } }
    .logo { animation: bench-sway 5s ease-in-out infinite !important; }`,
  sky: `@keyframes bench-twinkle { 0% { opacity: 0.3; } 50% { opacity: 1; } 100% { opacity: 0.6; } }
    @keyframes bench-halo { 0%, 100% { transform: scale(1); } 50% { transform: scale(1.06); } }
    .stars { animation: bench-twinkle 4s ease-in-out infinite alternate !important; }
    .stars-medium { animation-duration: 6s !important; }
    .stars-large { animation-duration: 8s !important; }
    .moon-halo { animation: bench-halo 9s ease-in-out infinite !important; }`,
};

// The rows of the shown window: each a theme and the styles laid over the
// page as shipped.
// VARIANT="name=/path/to/ankerpad" adds the rows of another build as it ships
// (an older one, or one with a change left out), measured in the same turns.
const [VARIANT_NAME, VARIANT_BIN] = (process.env.VARIANT || '').split('=');
const SHOWN = [
  { label: 'day, before (sway at 60 fps)', theme: 'day', styles: [BEFORE.sway] },
  { label: 'day, as shipped', theme: 'day', styles: [] },
  ...(VARIANT_BIN ? [{ label: `day, ${VARIANT_NAME}`, theme: 'day', styles: [], variant: true }] : []),
  { label: 'night, before (sway, twinkle, halo at 60 fps)', theme: 'night', styles: [BEFORE.sway, BEFORE.sky] },
  { label: 'night, only the sway stepped', theme: 'night', styles: [BEFORE.sky] },
  { label: 'night, as shipped', theme: 'night', styles: [] },
  ...(VARIANT_BIN ? [{ label: `night, ${VARIANT_NAME}`, theme: 'night', styles: [], variant: true }] : []),
  {
    label: 'night, no motion at all (floor)',
    theme: 'night',
    styles: ['.logo, .stars, .moon-halo { animation: none !important; }'],
  },
];
const appKey = (row) => `${row.theme}${row.variant ? ' variant' : ''}`;

async function layStyles(page, styles) {
  await page.evaluate((text) => {
    document.getElementById('bench-style')?.remove();
    const style = document.createElement('style');
    style.id = 'bench-style';
    style.textContent = text;
    document.head.append(style);
  }, styles.join('\n'));
}

async function measureShown(desktop) {
  const apps = {};
  for (const row of SHOWN) {
    if (apps[appKey(row)]) continue;
    const binary = row.variant ? path.resolve(VARIANT_BIN) : undefined;
    apps[appKey(row)] = await startAnkerpad(desktop, { settings: oneCardDeck(row.theme), binary });
    await apps[appKey(row)].closeMainWindow();
  }
  const samples = Object.fromEntries(SHOWN.map((row) => [row.label, []]));
  const inactive = [];
  const reduced = [];
  const other = startProcess(GRABBER, [], { env: desktop.x.env, name: 'key-grabber' });
  try {
    await waitFor('the other window', () => other.output.includes('ready'));
    const [otherId] = await desktop.x.search('--onlyvisible', '--name', '^key-grabber$');
    for (let round = 0; round < ROUNDS; round++) {
      for (const row of SHOWN) {
        const app = apps[appKey(row)];
        await app.clickTray(1);
        const win = await app.waitForMainWindow(true);
        await desktop.x.activate(win.id);
        await layStyles(app.page, row.styles);
        await sleep(1000);
        samples[row.label].push(await cpuShareOver(app.program.pid, IDLE_MS));
        if (row.label === 'night, as shipped') {
          // Another window has the focus: the motion waits.
          await desktop.x.activate(otherId);
          await app.page.waitForFunction(() => !document.hasFocus());
          await sleep(1000);
          inactive.push(await cpuShareOver(app.program.pid, IDLE_MS));
          await desktop.x.activate(win.id);
          // The system asks for less motion.
          const cdp = await app.page.context().newCDPSession(app.page);
          await cdp.send('Emulation.setEmulatedMedia', {
            features: [{ name: 'prefers-reduced-motion', value: 'reduce' }],
          });
          await sleep(1000);
          reduced.push(await cpuShareOver(app.program.pid, IDLE_MS));
          await cdp.send('Emulation.setEmulatedMedia', { features: [] });
          await cdp.detach();
        }
        await app.closeMainWindow();
      }
    }
  } finally {
    await stopProcess(other);
    for (const app of Object.values(apps)) await app.stop();
  }
  console.log(
    `\nshown, no input for ${IDLE_MS / 1000} s (CPU of the process tree, share of one core; medians of ${ROUNDS}):`,
  );
  const beforeOf = (theme) => median(samples[SHOWN.find((row) => row.theme === theme).label]);
  const before = { day: beforeOf('day'), night: beforeOf('night') };
  for (const row of SHOWN) {
    const value = median(samples[row.label]);
    console.log(
      `  ${row.label.padEnd(48)} ${pct(value).padStart(8)}   (${ratio(value, before[row.theme])} before; runs ${samples[row.label].map(pct).join(', ')})`,
    );
  }
  console.log(`  ${'night, another window has the focus'.padEnd(48)} ${pct(median(inactive)).padStart(8)}`);
  console.log(`  ${'night, prefers-reduced-motion'.padEnd(48)} ${pct(median(reduced)).padStart(8)}`);
}

// The wall-clock time of the page's mark `name`, once it is set.
const markTime = async (page, name) => {
  await page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, name, {
    timeout: 60000,
    polling: 20,
  });
  return page.evaluate((mark) => performance.timeOrigin + performance.getEntriesByName(mark).at(-1).startTime, name);
};

async function pressShortcut(desktop) {
  const sent = Date.now();
  await run('xdotool', ['key', 'ctrl+alt+space'], { env: desktop.x.env });
  return sent;
}

async function measureHiddenAndShortcut(desktop) {
  const app = await startAnkerpad(desktop, { settings: oneCardDeck('day') });
  try {
    await app.waitForMainWindow(true);
    await sleep(2000);

    // The shortcut while the page is alive: it hides the focused window,
    // and brings it back with the search box focused.
    const alive = [];
    for (let i = 0; i < SHORTCUT_PRESSES; i++) {
      await pressShortcut(desktop);
      await app.waitForMainWindow(false);
      await app.page.evaluate(() => performance.clearMarks('ankerpad-summoned'));
      const sent = await pressShortcut(desktop);
      alive.push((await markTime(app.page, 'ankerpad-summoned')) - sent);
      await app.waitForMainWindow(true);
    }

    // Shown and used for a while: the reference for the memory hidden.
    await sleep(2000);
    const shownKb = await treeKilobytes(app.program.pid);

    // Hidden, with nothing attached that would keep the page from freezing.
    await app.disconnect();
    await app.closeMainWindow();
    await sleep(5000);
    const hiddenCpu = await cpuShareOver(app.program.pid, 60000);
    await sleep(Math.max(0, HIDDEN_S * 1000 - 65000));
    const hiddenKb = await treeKilobytes(app.program.pid);
    const renderers = (await app.renderers()).length;

    const sent = await pressShortcut(desktop);
    await app.waitForMainWindow(true);
    const page = await app.connect({ untilStarted: false });
    const cold = (await markTime(page, 'ankerpad-summoned')) - sent;

    console.log(`\nhidden in the tray (one-card deck; window 1400 × 900 on a 1920 × 1080 display):`);
    console.log(`  CPU over 60 s from 5 s after hiding        ${pct(hiddenCpu)}`);
    console.log(`  PSS shown                                  ${mb(shownKb)}`);
    console.log(
      `  PSS after ${HIDDEN_S} s hidden                     ${mb(hiddenKb)}  (${ratio(hiddenKb, shownKb)} shown; page renderers left: ${renderers})`,
    );
    console.log(`\nglobal shortcut, key-sending tool started → search box focused and selected:`);
    console.log(
      `  page alive                                 ${Math.round(median(alive))} ms median (runs ${alive.map(Math.round).join(', ')} ms)`,
    );
    console.log(`  after the discard (one cold page start)    ${Math.round(cold)} ms`);
  } finally {
    await app.stop();
  }
}

async function toTrayIcon(desktop, args) {
  const started = Date.now();
  const app = await startAnkerpad(desktop, { settings: oneCardDeck('day'), args, connected: false });
  try {
    await waitFor('the tray icon', () => app.trayIcon(), { interval: 10 });
    const ms = Date.now() - started;
    const atIconKb = await treeKilobytes(app.program.pid);
    await sleep(3000);
    return { ms, atIconKb, settledKb: await treeKilobytes(app.program.pid) };
  } finally {
    await app.stop();
  }
}

async function measureAutostart(desktop) {
  const runs = { shown: [], autostart: [] };
  for (let round = 0; round < ROUNDS; round++) {
    runs.shown.push(await toTrayIcon(desktop, []));
    runs.autostart.push(await toTrayIcon(desktop, ['--autostart']));
  }
  const summary = (list) => ({
    ms: median(list.map((r) => r.ms)),
    atIconKb: median(list.map((r) => r.atIconKb)),
    settledKb: median(list.map((r) => r.settledKb)),
  });
  const shown = summary(runs.shown);
  const tray = summary(runs.autostart);
  console.log(`\nstart to the tray icon (medians of ${ROUNDS}; PSS at the icon and 3 s later):`);
  console.log(
    `  shown start                ${String(Math.round(shown.ms)).padStart(5)} ms  ${mb(shown.atIconKb)}  ${mb(shown.settledKb)}`,
  );
  console.log(
    `  --autostart                ${String(Math.round(tray.ms)).padStart(5)} ms  ${mb(tray.atIconKb)}  ${mb(tray.settledKb)}   (${ratio(tray.ms, shown.ms)} the time, ${ratio(tray.settledKb, shown.settledKb)} the PSS)`,
  );
}

const desktop = await startDesktop();
try {
  const only = process.env.ONLY;
  if (!only || only === 'shown') await measureShown(desktop);
  if (!only || only === 'autostart') await measureAutostart(desktop);
  if (!only || only === 'hidden') await measureHiddenAndShortcut(desktop);
} finally {
  await desktop.stop();
}
