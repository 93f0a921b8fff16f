// Page benchmark at 10,000 tools (200 cards × 50): `render` with and without
// edit mode, and every keystroke of a search session (typing, deleting,
// clearing at once, Escape, arrow keys), in the real program's engine (Qt
// WebEngine, driven over its debugging port under a virtual display) and in
// Debian's Chromium with the fake host. Figures only; nothing here passes or
// fails.
//
// A keystroke's time is what the issue budgets: from the key event's start
// to the layout done, forced right after the event's own task (script +
// style + layout). "to next frame" adds the wait for the frame that shows it.
//
// usage: node bench/render-bench.js [runs] [qt|chromium|both]   (default 5, both)
import { startServer, launchBrowser, openPage } from '../tests/browser/harness.js';
import { startAnkerpad } from '../tests/e2e/support/ankerpad.js';
import { startDesktop } from '../tests/e2e/support/desktop.js';
import { bigDeck } from './decks.js';
import { median } from './figures.js';

const RUNS = Number(process.argv[2] || 5);
const ENGINES = (process.argv[3] || 'both') === 'both' ? ['qt', 'chromium'] : [process.argv[3]];
const CARDS = 200;
const TOOLS = 50;
const QUERY = 'werkzeug 17.4';

// The kinds of keystrokes a search session times, each with no samples yet.
const noSamples = () =>
  Object.fromEntries(
    ['typing', 'deleting', 'last delete (clears)', 'clear at once', 'escape', 'arrow keys'].map((kind) => [kind, []]),
  );

// Installed in the page: times each key event from its start to a layout
// forced once its task is done, and to the layout of the next frame.
function installProbe() {
  const box = document.getElementById('search-box');
  const samples = [];
  const channel = new MessageChannel();
  let open = null;
  channel.port1.onmessage = () => {
    const sample = open;
    void document.body.offsetHeight;
    sample.work = performance.now() - sample.start;
    requestAnimationFrame(() => {
      void document.body.offsetHeight;
      sample.frame = performance.now() - sample.stamp;
      samples.push(sample);
    });
  };
  window.addEventListener(
    'keydown',
    (event) => {
      if (event.target !== box) return;
      open = { key: event.key, start: performance.now(), stamp: event.timeStamp };
      channel.port2.postMessage(null);
    },
    true,
  );
  window.__probe = samples;
}

async function renderTimes(page, runs) {
  return page.evaluate(async (count) => {
    const load = (path) => import(new URL(path, location.href).href);
    const { render } = await load('view/deck-view.js');
    const { state } = await load('deck/state.js');
    // Until the frame that shows the new deck is drawn: cards that come on
    // screen in a big deck are laid out within that frame, not when script
    // forces a layout.
    const afterFrame = () =>
      new Promise((resolve) =>
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = resolve;
          channel.port2.postMessage(null);
        }),
      );
    const timed = async () => {
      const start = performance.now();
      render();
      void document.body.offsetHeight;
      const forced = performance.now() - start;
      await afterFrame();
      return { forced, frame: performance.now() - start };
    };
    const results = { render: [], edit: [] };
    for (let run = 0; run <= count; run++) {
      const plain = await timed();
      state.editMode = true;
      const edit = await timed();
      state.editMode = false;
      if (run > 0) {
        results.render.push(plain);
        results.edit.push(edit);
      }
    }
    render();
    return { ...results, rows: document.querySelectorAll('.tool-row').length };
  }, runs);
}

// One search session through real key events; answers the samples by kind.
async function keystrokeTimes(page) {
  const taken = () => page.evaluate(() => window.__probe.length);
  const press = async (key) => {
    const before = await taken();
    await page.keyboard.press(key);
    await page.waitForFunction((n) => window.__probe.length > n, before);
  };
  const typeQuery = async () => {
    for (const char of QUERY) await press(char === ' ' ? 'Space' : char);
  };
  await page.click('#search-box');
  const kinds = noSamples();
  const collect = async (kind, action) => {
    const before = await taken();
    await action();
    const samples = await page.evaluate((n) => window.__probe.slice(n), before);
    kinds[kind].push(...samples);
  };
  await collect('typing', typeQuery);
  await collect('deleting', async () => {
    for (let i = 1; i < QUERY.length; i++) await press('Backspace');
  });
  await collect('last delete (clears)', () => press('Backspace'));
  await collect('typing', async () => {
    await press('w');
    await press('e');
  });
  await collect('arrow keys', async () => {
    for (let i = 0; i < 6; i++) await press('ArrowDown');
    for (let i = 0; i < 3; i++) await press('ArrowUp');
  });
  await collect('clear at once', async () => {
    await page.keyboard.press('Control+a');
    await press('Backspace');
  });
  await collect('typing', typeQuery);
  await collect('escape', () => press('Escape'));
  return kinds;
}

function report(label, figures) {
  const line = (name, values, pick) =>
    console.log(
      `  ${name.padEnd(22)} median ${median(values.map(pick)).toFixed(1).padStart(8)} ms   max ${Math.max(
        ...values.map(pick),
      )
        .toFixed(1)
        .padStart(8)} ms   (${values.length})`,
    );
  console.log(`\n${label}: ${CARDS} cards × ${TOOLS} tools (${figures.rows} entries drawn)`);
  console.log('  render() + style + layout (to the frame that shows it drawn)');
  line('render()', figures.render, (v) => v.forced);
  line('  … frame drawn', figures.render, (v) => v.frame);
  line('render(), edit mode', figures.edit, (v) => v.forced);
  line('  … frame drawn', figures.edit, (v) => v.frame);
  console.log("  keystrokes: script + style + layout (to the next frame's layout)");
  for (const [kind, samples] of Object.entries(figures.keys)) {
    if (samples.length === 0) continue;
    line(kind, samples, (s) => s.work);
    line('  … to next frame', samples, (s) => s.frame);
  }
}

async function measure(page) {
  await page.evaluate(installProbe);
  const times = await renderTimes(page, RUNS);
  const keys = noSamples();
  for (let run = 0; run < RUNS; run++) {
    const session = await keystrokeTimes(page);
    for (const [kind, samples] of Object.entries(session)) keys[kind].push(...samples);
  }
  return { ...times, keys };
}

async function inQt() {
  const desktop = await startDesktop();
  try {
    const app = await startAnkerpad(desktop, { settings: bigDeck(CARDS, TOOLS) });
    try {
      await app.page.bringToFront();
      report('real program (Qt WebEngine, Chromium 102, software rendering)', await measure(app.page));
    } finally {
      await app.stop();
    }
  } finally {
    await desktop.stop();
  }
}

async function inChromium() {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    // Every target reported as existing: the check stays out of the figures.
    const { page } = await openPage(browser, server.url, { stored: bigDeck(CARDS, TOOLS) });
    report("Debian's Chromium, fake host", await measure(page));
  } finally {
    await browser.close();
    await server.close();
  }
}

process.env.QTWEBENGINE_DISABLE_SANDBOX = '1';
for (const engine of ENGINES) {
  if (engine === 'qt') await inQt();
  else await inChromium();
}
