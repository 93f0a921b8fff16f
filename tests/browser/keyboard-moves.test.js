// Reordering with the keyboard in edit mode: Alt with the arrow keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import {
  EDIT_DECK_ORDER,
  cardOrder,
  editDeck,
  toolOrder,
  saveCount,
  storedDoc,
  toggleEditMode,
  waitForSaves,
} from './support.js';

const open = pageSuite();

const focused = (page) =>
  page.evaluate(() => {
    const node = document.activeElement;
    return {
      tool: node.closest('.tool-row')?.dataset.toolId ?? null,
      card: node.closest('.card')?.dataset.cardId ?? null,
      action: node.dataset.action,
    };
  });
const status = (page, text) =>
  page.waitForFunction((want) => document.getElementById('move-status').textContent === want, text);

test('Alt with the arrows moves a focused tool within its card and to the next card, one save each, the focus with it', async () => {
  const { page } = await open({ stored: editDeck() });
  await toggleEditMode(page);
  await page.focus('.tool-row[data-tool-id="tool-wiki"] .tool-edit-btn');
  const steps = [
    {
      key: 'Alt+ArrowDown',
      want: { ...EDIT_DECK_ORDER, 'card-werk': 'tool-bare tool-wiki tool-edit' },
      said: 'Wiki: Platz 2 von 3 in „Werkzeug“',
      card: 'card-werk',
    },
    {
      key: 'Alt+ArrowDown',
      want: { ...EDIT_DECK_ORDER, 'card-werk': 'tool-bare tool-edit tool-wiki' },
      said: 'Wiki: Platz 3 von 3 in „Werkzeug“',
      card: 'card-werk',
    },
    {
      key: 'Alt+ArrowRight',
      want: { 'card-werk': 'tool-bare tool-edit', 'card-blau': 'tool-todo tool-wiki', 'card-fremd': '' },
      said: 'Wiki: Platz 2 von 2 in „Blau“',
      card: 'card-blau',
    },
    {
      key: 'Alt+ArrowUp',
      want: { 'card-werk': 'tool-bare tool-edit', 'card-blau': 'tool-wiki tool-todo', 'card-fremd': '' },
      said: 'Wiki: Platz 1 von 2 in „Blau“',
      card: 'card-blau',
    },
    {
      key: 'Alt+ArrowLeft',
      want: { ...EDIT_DECK_ORDER, 'card-werk': 'tool-bare tool-edit tool-wiki' },
      said: 'Wiki: Platz 3 von 3 in „Werkzeug“',
      card: 'card-werk',
    },
  ];
  for (const s of steps) {
    const saves = await saveCount(page);
    await page.keyboard.press(s.key);
    await waitForSaves(page, saves + 1);
    assert.deepEqual(toolOrder(await storedDoc(page)), s.want, s.key);
    assert.deepEqual(await focused(page), { tool: 'tool-wiki', card: s.card, action: 'edit-tool' }, s.key);
    await status(page, s.said);
    assert.equal(await saveCount(page), saves + 1, `${s.key}: one save`);
  }
  // At the end of the deck nothing moves, nothing is saved, and it is said.
  await page.focus('.tool-row[data-tool-id="tool-bare"] .tool-main');
  const saves = await saveCount(page);
  await page.keyboard.press('Alt+ArrowLeft');
  await status(page, 'Weiter geht es nicht.');
  assert.equal(await saveCount(page), saves);
  await page.close();
});

test('Alt+Left and Alt+Right move a card from its header; outside edit mode the keys move nothing', async () => {
  const { page } = await open({ stored: editDeck() });
  await page.focus('.tool-row[data-tool-id="tool-wiki"] .tool-main');
  await page.keyboard.press('Alt+ArrowDown');
  await toggleEditMode(page);
  assert.deepEqual(toolOrder(await storedDoc(page)), EDIT_DECK_ORDER, 'outside edit mode');
  await page.focus('.card[data-card-id="card-werk"] .card-header [data-action="edit-card"]');
  for (const [key, want, said] of [
    ['Alt+ArrowRight', 'card-blau card-werk card-fremd', 'Karte Werkzeug: Platz 2 von 3'],
    ['Alt+ArrowRight', 'card-blau card-fremd card-werk', 'Karte Werkzeug: Platz 3 von 3'],
    ['Alt+ArrowLeft', 'card-blau card-werk card-fremd', 'Karte Werkzeug: Platz 2 von 3'],
  ]) {
    const saves = await saveCount(page);
    await page.keyboard.press(key);
    await waitForSaves(page, saves + 1);
    assert.equal(cardOrder(await storedDoc(page)), want, key);
    assert.deepEqual(await focused(page), { tool: null, card: 'card-werk', action: 'edit-card' }, key);
    await status(page, said);
  }
  await page.close();
});
