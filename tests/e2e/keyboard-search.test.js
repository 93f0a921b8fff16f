// The keyboard search in the real program, on a deck of 10,000 tools: the
// folded, ranked search, arrow keys and Enter, and Tab into the tools, with
// real key events in the program's own engine.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { bigDeck } from './support/shared.js';
import { makeTempDir, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

// The big deck with two folders in it.
function searchDeck(folder) {
  const deck = bigDeck();
  // Far down the deck, and behind a tool that only contains the query.
  deck.cards[150].tools[3] = { id: 'tool-ablage', icon: '📂', name: 'Ablage Büro', url: folder, type: 'path' };
  deck.cards[160].tools[9] = { id: 'tool-buero', icon: '📂', name: 'Büro', url: folder, type: 'path' };
  return deck;
}

describe('the keyboard search in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;
  let folder;
  const marks = () =>
    app.page.evaluate(() => ({
      best: [...document.querySelectorAll('.tool-row.best-hit')].map((n) => n.dataset.toolId),
      selected: [...document.querySelectorAll('.tool-row.selected')].map((n) => n.dataset.toolId),
    }));

  before(async () => {
    folder = await makeTempDir('ankerpad-keys-');
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: searchDeck(folder) });
    await app.waitForMainWindow(true);
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('"buro" finds "Büro", marks the name that starts with it, and ↓ and Enter open it', async () => {
    await app.page.click('#search-box');
    await app.page.keyboard.type('buro');
    await app.page.waitForSelector('.tool-row.best-hit[data-tool-id="tool-buero"]');
    // What takes room on the page: hidden cards and entries leave none, so
    // the two cards with hits stand first in the grid, side by side.
    const seen = await app.page.evaluate(() => {
      const grid = document.getElementById('main-grid').getBoundingClientRect();
      const boxes = (selector) =>
        [...document.querySelectorAll(selector)]
          .map((n) => ({ n, box: n.getBoundingClientRect() }))
          .filter(({ box }) => box.width > 0 && box.height > 0 && box.right > 0);
      const cards = boxes('#main-grid > .card');
      return {
        cards: cards.map(({ n }) => n.dataset.cardId),
        firstAt: cards.length > 0 ? [cards[0].box.left - grid.left, cards[0].box.top - grid.top].map(Math.round) : null,
        rows: new Set(cards.map(({ box }) => Math.round(box.top))).size,
        tools: boxes('#main-grid .tool-row').map(({ n }) => n.dataset.toolId),
      };
    });
    assert.deepEqual(
      seen,
      { cards: ['c-150', 'c-160'], firstAt: [0, 0], rows: 1, tools: ['tool-ablage', 'tool-buero'] },
      'both hits in deck order',
    );
    await app.page.keyboard.press('ArrowDown');
    assert.deepEqual(await marks(), { best: [], selected: ['tool-buero'] });
    await app.page.keyboard.press('ArrowDown');
    assert.deepEqual(await marks(), { best: [], selected: ['tool-ablage'] }, 'around the end to the first hit');
    await app.page.keyboard.press('ArrowUp');
    await app.page.keyboard.press('Enter');
    // The opener gets the folder as a path or as a file address, as the platform hands it on.
    const accepted = [folder, pathToFileURL(folder).href];
    await waitFor('the folder to be opened', async () => (await app.openedArguments()).length > 0);
    const opened = await app.openedArguments();
    assert.equal(opened.length, 1);
    assert.ok(accepted.includes(opened[0]), opened[0]);
  });

  test('Escape clears; ↑ then selects the last tool of the deck and scrolls it into view; Tab goes to the first tool', async () => {
    await app.page.keyboard.press('Escape');
    await app.page.click('#search-box');
    await app.page.keyboard.press('ArrowUp');
    await app.page.waitForSelector('.tool-row.selected[data-tool-id="t-199-49"]');
    // In view: its middle lies in the window (a scroll bar may cover its
    // last pixels).
    await app.page.waitForFunction(() => {
      const box = document.querySelector('.tool-row.selected').getBoundingClientRect();
      return box.top >= 0 && (box.top + box.bottom) / 2 < innerHeight;
    });
    await app.page.keyboard.press('Escape');
    await app.page.click('#search-box');
    await app.page.keyboard.press('Tab');
    assert.equal(await app.page.evaluate(() => document.activeElement.closest('.tool-row')?.dataset.toolId), 't-0-0');
    await app.page.keyboard.press('Tab');
    assert.equal(await app.page.evaluate(() => document.activeElement.closest('.tool-row')?.dataset.toolId), 't-0-1');
  });
});
