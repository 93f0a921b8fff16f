// The page's geometry and state looks at the window widths where they change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import { editDeck, toolRow, toggleEditMode, waitForFocus } from './support.js';

const openWithHost = pageSuite();

// Tall enough that no vertical scroll bar takes width from the page, so the
// column counts are those of the window width itself.
const TALL = 2400;

const cardWithTools = (id, count) => ({
  id,
  icon: '📁',
  title: id,
  color: '',
  tools: Array.from({ length: count }, (_, n) => ({
    id: `${id}-t${n}`,
    icon: '🔗',
    name: `Tool ${n}`,
    url: `https://${id}-${n}.example/`,
    type: 'link',
  })),
});
const deckOf = (...counts) => ({ cards: counts.map((count, n) => cardWithTools(`card-${n}`, count)), notes: [] });

const open = (stored, width, height = TALL) => openWithHost({ stored, viewport: { width, height } });

const measure = (page) =>
  page.evaluate(() => {
    const grid = document.getElementById('main-grid').getBoundingClientRect();
    const cards = [...document.querySelectorAll('#main-grid > .card')].map((c) => c.getBoundingClientRect());
    const root = document.documentElement;
    return {
      grid: { left: grid.left, width: grid.width },
      columns: new Set(cards.map((c) => Math.round(c.left))).size,
      cards: cards.map((c) => ({ top: Math.round(c.top), width: c.width, height: c.height })),
      clientWidth: root.clientWidth,
      verticalScroll: root.scrollHeight > root.clientHeight,
      sidewaysScroll: root.scrollWidth > root.clientWidth,
    };
  });

test('the deck has one, two or three columns by window width, never more', async () => {
  const cases = [
    { width: 663, columns: 1 },
    { width: 664, columns: 2 },
    { width: 987, columns: 2 },
    { width: 988, columns: 3 },
    { width: 1240, columns: 3 },
    { width: 1900, columns: 3 },
  ];
  for (const c of cases) {
    const { page } = await open(deckOf(1, 2, 1, 2, 1), c.width);
    try {
      const m = await measure(page);
      assert.equal(m.verticalScroll, false, `${c.width}: fixture must not scroll`);
      assert.equal(m.columns, c.columns, `${c.width} wide`);
      assert.equal(m.grid.width, Math.min(c.width - 40, 1200), `${c.width} wide`);
      assert.ok(Math.abs(m.grid.left - (m.clientWidth - m.grid.width) / 2) <= 0.5, `${c.width}: grid centred`);
    } finally {
      await page.close();
    }
  }
});

test('fewer cards than columns share the whole grid width', async () => {
  const cases = [
    { name: 'one card in a wide window', counts: [2], width: 1600, cardWidth: 1200 },
    { name: 'one card in a two-column window', counts: [2], width: 900, cardWidth: 860 },
    { name: 'two cards in a three-column window', counts: [2, 1], width: 1400, cardWidth: (1200 - 24) / 2 },
  ];
  for (const c of cases) {
    const { page } = await open(deckOf(...c.counts), c.width);
    try {
      const m = await measure(page);
      for (const card of m.cards) assert.ok(Math.abs(card.width - c.cardWidth) <= 0.5, `${c.name}: ${card.width}`);
    } finally {
      await page.close();
    }
  }
});

test('cards in one row are as tall as the tallest of them', async () => {
  const { page } = await open(deckOf(1, 6, 3, 0), 1400);
  const { cards } = await measure(page);
  const firstRow = cards.filter((card) => card.top === cards[0].top);
  assert.equal(firstRow.length, 3);
  assert.deepEqual(new Set(firstRow.map((card) => card.height)).size, 1);
  assert.ok(cards[3].height < firstRow[0].height, 'the next row has its own height');
  await page.close();
});

test('below 340 the single column stays 300 wide and the page scrolls sideways', async () => {
  const { page } = await open(deckOf(2), 320);
  const m = await measure(page);
  assert.equal(m.cards[0].width, 300);
  assert.equal(m.sidewaysScroll, true);
  await page.close();
});

test('dialogs keep their widths, stay inside the window and scroll inside their box', async () => {
  const cases = [
    { name: 'tool dialog, roomy window', dialog: 'tool', viewport: [1400, 900], width: 480 },
    { name: 'help dialog, roomy window', dialog: 'help', viewport: [1400, 900], width: 580 },
    { name: 'tool dialog, narrow low window', dialog: 'tool', viewport: [300, 400], width: 0.92 * 300, scrolls: true },
    { name: 'help dialog, narrow window', dialog: 'help', viewport: [300, 600], width: 0.95 * 300 },
  ];
  const openers = {
    tool: async (page) => {
      await toggleEditMode(page);
      await page.click('.card .add-tool-btn');
      await waitForFocus(page, 'input-name');
      return '#modal-overlay .modal';
    },
    help: async (page) => {
      await page.click('#btn-help');
      return '#help-modal-overlay .modal';
    },
  };
  for (const c of cases) {
    const [width, height] = c.viewport;
    const { page } = await open(editDeck(), width, height);
    try {
      const box = await openers[c.dialog](page);
      await page.waitForFunction(
        (sel) =>
          document
            .querySelector(sel)
            .getAnimations()
            .every((a) => a.playState === 'finished'),
        box,
      );
      const m = await page.$eval(box, (el) => ({
        width: el.getBoundingClientRect().width,
        height: el.getBoundingClientRect().height,
        scrollHeight: el.scrollHeight,
        clientHeight: el.clientHeight,
        overflowY: getComputedStyle(el).overflowY,
      }));
      assert.ok(Math.abs(m.width - c.width) <= 0.5, `${c.name}: width ${m.width}`);
      assert.ok(m.height <= 0.9 * height + 0.5, `${c.name}: height ${m.height}`);
      assert.equal(m.overflowY, 'auto', c.name);
      if (c.scrolls) assert.ok(m.scrollHeight > m.clientHeight, `${c.name}: content taller than the box`);
    } finally {
      await page.close();
    }
  }
});

test('the theme toggle and the language select stay above an open dialog and keep working', async () => {
  const { page } = await open(editDeck(), 1200, 800);
  await page.click('#btn-help');
  const onTop = await page.evaluate(() =>
    ['theme-toggle', 'lang-select'].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.id;
    }),
  );
  assert.deepEqual(onTop, ['theme-toggle', 'lang-select']);
  const night = () => page.evaluate(() => document.body.classList.contains('night-mode'));
  const wasNight = await night();
  await page.click('#theme-toggle');
  assert.equal(await night(), !wasNight);
  assert.equal(
    await page.evaluate(() => document.getElementById('help-modal-overlay').classList.contains('active')),
    true,
  );
  await page.close();
});

test('tool entries keep their state colours under the pointer, in the night theme too', async () => {
  const stored = editDeck();
  const { page } = await openWithHost({ stored, existing: { 'C:\\Daten': false } });
  // Read end states, not colours halfway through a transition.
  await page.addStyleTag({ content: '*, *::before, *::after { transition: none !important; }' });
  await page.waitForSelector(`${toolRow('tool-bare')}.tool-missing`);
  const look = (toolId) =>
    page.$eval(`${toolRow(toolId)} .tool-main`, (el) => {
      const s = getComputedStyle(el);
      const after = getComputedStyle(el.querySelector('.tool-name'), '::after').content;
      return {
        background: s.backgroundColor,
        color: s.color,
        edge: `${s.borderLeftWidth} ${s.borderLeftColor}`,
        after,
      };
    });
  const cases = [
    {
      name: 'a plain tool',
      tool: 'tool-edit',
      background: 'rgb(0, 153, 153)',
      color: 'rgb(255, 255, 255)',
      after: 'none',
    },
    {
      name: 'a program without a path',
      tool: 'tool-todo',
      background: 'rgb(255, 248, 225)',
      color: 'rgb(122, 92, 0)',
      after: 'none',
    },
    {
      name: 'a tool with the dead mark',
      tool: 'tool-bare',
      background: 'rgba(229, 72, 77, 0.1)',
      color: 'rgb(163, 33, 28)',
      edge: '4px rgb(229, 72, 77)',
      after: '" ⚠️"',
      // The mark has its own night colours; they too win under the pointer.
      night: { background: 'rgba(229, 72, 77, 0.18)', color: 'rgb(255, 138, 128)' },
    },
  ];
  for (const night of [false, true]) {
    await page.evaluate((on) => document.body.classList.toggle('night-mode', on), night);
    for (const c of cases) {
      if (night && c.tool === 'tool-edit') continue; // plain night colours belong to the night theme
      await page.hover(`${toolRow(c.tool)} .tool-main`);
      const seen = await look(c.tool);
      const label = `${c.name}${night ? ', night' : ''}`;
      const want = { ...c, ...(night ? c.night : {}) };
      assert.equal(seen.background, want.background, label);
      assert.equal(seen.color, want.color, label);
      assert.equal(seen.after, c.after, label);
      if (c.edge) assert.equal(seen.edge, c.edge, label);
    }
  }
  await page.close();
});

test('card titles and the version badge are shown in capitals while their texts keep their case', async () => {
  const { page } = await open(editDeck(), 1400, 900);
  const shown = await page.evaluate(() => ({
    title: [document.querySelector('.card-name').innerText, document.querySelector('.card-name').textContent],
    badge: [document.getElementById('version-badge').innerText, document.getElementById('version-badge').textContent],
  }));
  assert.deepEqual(shown, { title: ['WERKZEUG', 'Werkzeug'], badge: ['V1.3.0', 'v1.3.0'] });
  await page.close();
});

test('card titles and tool names run right to left where their text does, shown and in their fields', async () => {
  const stored = {
    cards: [
      {
        id: 'card-rtl',
        icon: '',
        title: 'أدوات المكتب',
        color: '',
        tools: [{ id: 'tool-rtl', icon: '', name: 'ויקי פנימי', url: 'https://wiki.example/', type: 'link' }],
      },
      {
        id: 'card-ltr',
        icon: '',
        title: 'Büro',
        color: '',
        tools: [{ id: 'tool-ltr', icon: '', name: 'Wiki', url: 'https://w.example/', type: 'link' }],
      },
    ],
    notes: [],
  };
  const { page } = await open(stored, 1400, 900);
  const direction = (selector) => page.$eval(selector, (node) => [node.dir, getComputedStyle(node).direction]);
  const cases = [
    { name: 'an Arabic card title', selector: '.card[data-card-id="card-rtl"] .card-name', shown: ['auto', 'rtl'] },
    { name: 'a Hebrew tool name', selector: `${toolRow('tool-rtl')} .tool-name`, shown: ['auto', 'rtl'] },
    { name: 'a German card title', selector: '.card[data-card-id="card-ltr"] .card-name', shown: ['auto', 'ltr'] },
    { name: 'a German tool name', selector: `${toolRow('tool-ltr')} .tool-name`, shown: ['auto', 'ltr'] },
  ];
  for (const c of cases) assert.deepEqual(await direction(c.selector), c.shown, c.name);
  await toggleEditMode(page);
  await page.click(`${toolRow('tool-rtl')} .tool-edit-btn`);
  assert.deepEqual(await direction('#input-name'), ['auto', 'rtl'], 'the tool name field');
  await page.keyboard.press('Escape');
  await page.click('.card[data-card-id="card-rtl"] [data-action="edit-card"]');
  assert.deepEqual(await direction('#card-input-name'), ['auto', 'rtl'], 'the card title field');
  await page.close();
});
