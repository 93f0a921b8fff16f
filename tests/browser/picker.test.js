// The symbol picker of the tool and card dialogs, driven through the real
// page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import {
  editDeck,
  openNewCard,
  toggleEditMode,
  cardView,
  openAddTool,
  openEditTool,
  saveAndWait,
  waitForFocus,
} from './support.js';

const openWithHost = pageSuite();
const open = (options = {}) => openWithHost({ stored: editDeck(), ...options });

const TOOL = { grid: '#emoji-grid', field: '#input-icon', preview: '#icon-preview' };
const CARD = { grid: '#card-emoji-grid', field: '#card-input-icon', preview: '#card-icon-preview' };

// Every marked button as "row:<symbol>" or "list:<symbol>", in picker order.
const marks = (page, picker) =>
  page.$$eval(`${picker.grid} .emoji-btn.selected`, (buttons) =>
    buttons.map((b) => `${b.closest('.emoji-list') ? 'list' : 'row'}:${b.dataset.symbol}`),
  );
const button = (picker, place, symbol) =>
  `${picker.grid} ${place === 'row' ? '.emoji-row' : '.emoji-list'} .emoji-btn[data-symbol="${symbol}"]`;
const expander = (picker) => `${picker.grid} .emoji-more`;
const listShown = (page, picker) => page.isVisible(`${picker.grid} .emoji-list`);

async function typeSymbol(page, picker, text) {
  await page.fill(picker.field, '');
  await page.focus(picker.field);
  // Clearing is typing and deleting: the field reports only real changes.
  await page.keyboard.type(text || 'x');
  if (!text) await page.keyboard.press('Backspace');
}

test('the picker shows ∅ and the 14 favourites, and the 100 symbols behind the expander', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openAddTool(page, 'card-werk');
  const row = await page.$$eval(`${TOOL.grid} .emoji-row .emoji-btn`, (all) =>
    all.map((b) => [b.textContent, b.title]),
  );
  assert.deepEqual(row[0], ['∅', 'Ohne Symbol — Karte/Tool bewusst ohne Emoji']);
  assert.deepEqual(
    row
      .slice(1)
      .map(([text]) => text)
      .join(' '),
    '⚙️ 🔨 💻 🖥️ 🖨️ 📁 📂 📧 🔗 🌐 ✅ ❌ ⚠️ 🗓️',
  );
  assert.ok(
    row.slice(1).every(([text, title]) => text === title),
    'each emoji is its own tooltip',
  );
  const list = await page.$$eval(`${TOOL.grid} .emoji-list .emoji-btn`, (all) => all.map((b) => b.dataset.symbol));
  assert.equal(list.length, 100);
  assert.deepEqual([list[0], list[33], list[98], list[99]], ['🔧', '🧭', '🧭', '⚓']);
  assert.deepEqual(
    list.filter((s) => s.includes('\u200D')).map((s) => [s, s.length]),
    [
      ['👨\u200D💼', 5],
      ['👩\u200D💼', 5],
      ['🧑\u200D💻', 5],
    ],
  );

  assert.equal(await listShown(page, TOOL), false);
  assert.equal(await page.textContent(expander(TOOL)), '▾ Mehr Symbole anzeigen');
  await page.click(expander(TOOL));
  assert.equal(await listShown(page, TOOL), true);
  assert.equal(await page.textContent(expander(TOOL)), '▴ Weniger Symbole anzeigen');
  await page.click(expander(TOOL));
  assert.equal(await listShown(page, TOOL), false);

  await page.click(expander(TOOL));
  await page.click('#modal-cancel');
  await openAddTool(page, 'card-werk');
  assert.equal(await listShown(page, TOOL), false, 'a new opening shows the list folded again');
  assert.equal(await page.textContent(expander(TOOL)), '▾ Mehr Symbole anzeigen');
  await page.close();
});

test('marks follow the chosen, typed or cleared symbol by exact text, in both dialogs', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  const steps = [
    {
      name: 'a list symbol marks its favourite twin',
      picker: TOOL,
      click: ['list', '⚙️'],
      marks: ['row:⚙️', 'list:⚙️'],
      preview: '⚙️',
    },
    {
      name: 'both compasses light up',
      picker: TOOL,
      click: ['list', '🧭'],
      marks: ['list:🧭', 'list:🧭'],
      preview: '🧭',
    },
    {
      name: '∅ marks itself alone and empties the field',
      picker: TOOL,
      click: ['row', '∅'],
      marks: ['row:∅'],
      preview: '∅',
      field: '',
    },
    { name: 'typed without the emoji selector, ⚙ marks nothing', picker: TOOL, type: '⚙', marks: [], preview: '⚙' },
    { name: 'the typed sign ∅ marks the ∅ button', picker: TOOL, type: '∅', marks: ['row:∅'], preview: '∅' },
    {
      name: 'an empty field shows and marks the link symbol',
      picker: TOOL,
      type: '',
      marks: ['row:🔗', 'list:🔗'],
      preview: '🔗',
    },
    {
      name: 'in the card dialog an empty field marks the folder',
      picker: CARD,
      type: '',
      marks: ['row:📁', 'list:📁'],
      preview: '📁',
    },
    {
      name: 'a favourite click in the card dialog',
      picker: CARD,
      click: ['row', '✅'],
      marks: ['row:✅', 'list:✅'],
      preview: '✅',
      field: '✅',
    },
  ];
  for (const s of steps) {
    if (s.picker === TOOL) await openAddTool(page, 'card-werk');
    else await openNewCard(page);
    if (s.click) {
      if (s.click[0] === 'list') await page.click(expander(s.picker));
      await page.click(button(s.picker, ...s.click));
    } else {
      await typeSymbol(page, s.picker, s.type);
    }
    assert.deepEqual(await marks(page, s.picker), s.marks, s.name);
    assert.equal(await page.textContent(s.picker.preview), s.preview, s.name);
    if (s.field !== undefined) assert.equal(await page.inputValue(s.picker.field), s.field, s.name);
    await page.keyboard.press('Escape');
  }
  await page.close();
});

test('what the picker leaves in the field is what the dialog stores', async () => {
  const cases = [
    { name: '∅ stores the empty symbol, no default', pick: ['row', '∅'], icon: '' },
    { name: '∅ then a typed character stores the character', pick: ['row', '∅'], type: 'x', icon: 'x' },
    {
      name: '∅ then a typed and deleted character stores the type symbol',
      pick: ['row', '∅'],
      type: 'x',
      erase: true,
      icon: '🔗',
    },
    { name: 'the typed sign ∅ is an ordinary symbol', type: '∅', icon: '∅' },
    { name: 'a joined emoji of five units passes the typing limit', pick: ['list', '🧑\u200D💻'], icon: '🧑\u200D💻' },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await toggleEditMode(page);
      await openAddTool(page, 'card-werk');
      await page.fill('#input-name', 'Neu');
      await page.fill('#input-url', 'https://neu.example/');
      if (c.pick) {
        if (c.pick[0] === 'list') await page.click(expander(TOOL));
        await page.click(button(TOOL, ...c.pick));
      }
      if (c.type) {
        await page.focus(TOOL.field);
        await page.keyboard.type(c.type);
      }
      if (c.erase) await page.keyboard.press('Backspace');
      const doc = await saveAndWait(page, '#modal-save');
      assert.equal(doc.cards[0].tools[3].icon, c.icon, c.name);
    } finally {
      await page.close();
    }
  }
});

test('an opening marks the stored symbol, ∅ for an empty one, nothing when adding', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openEditTool(page, 'tool-edit');
  assert.deepEqual(await marks(page, TOOL), ['row:💻', 'list:💻']);
  await page.keyboard.press('Escape');
  await openEditTool(page, 'tool-bare');
  assert.deepEqual(await marks(page, TOOL), ['row:∅']);
  await page.keyboard.press('Escape');
  await openAddTool(page, 'card-werk');
  assert.deepEqual(await marks(page, TOOL), []);
  assert.equal(await page.textContent(TOOL.preview), '🔗');
  await page.keyboard.press('Escape');
  await page.click(`${cardView('card-fremd')} .card-action-btn[title="Karte umbenennen"]`);
  await waitForFocus(page, 'card-input-name');
  assert.deepEqual(await marks(page, CARD), ['row:∅']);
  await page.close();
});

test('a language change rebuilds both pickers: new texts, no marks, the field kept', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openEditTool(page, 'tool-edit');
  await page.click(expander(TOOL));
  await page.selectOption('#lang-select', 'en');
  assert.deepEqual(await marks(page, TOOL), []);
  assert.equal(await page.inputValue(TOOL.field), '💻');
  assert.equal(await listShown(page, TOOL), false);
  assert.equal(await page.textContent(expander(TOOL)), '▾ Show more symbols');
  for (const picker of [TOOL, CARD]) {
    assert.equal(
      await page.getAttribute(`${picker.grid} .emoji-none`, 'title'),
      'No symbol — card/tool deliberately without emoji',
    );
  }
  await page.close();
});
