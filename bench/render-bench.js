// Page rendering benchmark: draws a deck of 200 cards × 50 tools in Debian's
// Chromium and prints how long `render` and one filtered keystroke take.
// Figures only; nothing here passes or fails.
//
// usage: node bench/render-bench.js [runs]   (default 5, after one warm-up)
import { startServer, launchBrowser, openPage } from '../tests/browser/harness.js';

const RUNS = Number(process.argv[2] || 5);
const CARDS = 200;
const TOOLS = 50;

function bigDeck() {
  const kinds = [
    (c, t) => ({ url: `https://intranet.example/team-${c}/page-${t}`, type: 'link', icon: '🔗' }),
    (c, t) => ({ url: `C:\\Programme\\Werkzeug${c}\\tool${t}.exe`, type: 'local', icon: '💻' }),
    (c, t) => ({ url: `\\\\Server\\Freigabe\\Team${c}\\Ordner${t}`, type: 'path', icon: '📂' }),
  ];
  const cards = [];
  for (let c = 0; c < CARDS; c++) {
    const tools = [];
    for (let t = 0; t < TOOLS; t++) tools.push({ id: `tool-${c}-${t}`, name: `Werkzeug ${c}.${t}`, ...kinds[t % 3](c, t) });
    cards.push({ id: `card-${c}`, icon: '🧰', title: `Karte ${c}`, color: c % 2 ? '#009999' : '', tools });
  }
  return { cards, notes: [], lang: 'de' };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (values) => `median ${median(values).toFixed(1)} ms (min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)})`;

const server = await startServer();
const browser = await launchBrowser();
try {
  // Every target reported as existing: the check stays out of the figures.
  const { page } = await openPage(browser, server.url, { stored: bigDeck() });
  const figures = await page.evaluate(async (runs) => {
    const load = (path) => import(new URL(path, location.href).href);
    const { render, applySearch } = await load('view/deck-view.js');
    const box = document.getElementById('search-box');
    // Script time alone, and with the style and layout the user waits for too.
    const timed = (action) => {
      const start = performance.now();
      action();
      const script = performance.now() - start;
      void document.body.offsetHeight;
      return { script, total: performance.now() - start };
    };
    const results = { render: [], keystroke: [] };
    for (let run = 0; run <= runs; run++) {
      box.value = '';
      applySearch();
      void document.body.offsetHeight;
      const drawn = timed(render);
      // One keystroke that narrows the deck to one tool of one card.
      box.value = 'werkzeug 17.4';
      const filtered = timed(applySearch);
      if (run === 0) continue; // warm-up
      results.render.push(drawn);
      results.keystroke.push(filtered);
    }
    return { ...results, rows: document.querySelectorAll('.tool-row').length };
  }, RUNS);
  console.log(`deck: ${CARDS} cards × ${TOOLS} tools (${figures.rows} tool entries drawn), ${RUNS} runs`);
  for (const [label, runs] of [['render()', figures.render], ['filtered keystroke', figures.keystroke]]) {
    console.log(`${label.padEnd(20)} script ${format(runs.map((r) => r.script))}`);
    console.log(`${''.padEnd(20)} + layout ${format(runs.map((r) => r.total))}`);
  }
} finally {
  await browser.close();
  await server.close();
}
