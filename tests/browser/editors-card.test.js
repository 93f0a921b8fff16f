// The card dialog, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import {
  editDeck,
  openNewCard,
  toggleEditMode,
  cardView,
  saveAndWait,
  overlayActive,
  appData,
  stateValue,
  waitForFocus,
} from './support.js';

const openWithHost = pageSuite();

const open = (options = {}) => openWithHost({ stored: editDeck(), ...options });
const cardOf = (doc, cardId) => doc.cards.find((c) => c.id === cardId);
const dot = (color) => `#card-color-grid .color-dot[data-color="${color}"]`;
const selectedDots = (page) => page.$$eval('#card-color-grid .color-dot.selected', (dots) => dots.map((d) => d.title));

async function openEditCard(page, cardId) {
  await page.click(`${cardView(cardId)} .card-action-btn[title="Karte umbenennen"]`);
  await waitForFocus(page, 'card-input-name');
}

test('the colour row offers the nine colours in order, each titled with its name', async () => {
  const { page } = await open();
  await openNewCard(page);
  const dots = await page.$$eval('#card-color-grid .color-dot', (all) => all.map((d) => [d.dataset.color, d.title]));
  assert.deepEqual(dots, [
    ['', 'Keine'],
    ['#009999', 'Türkis'],
    ['#2f6fd6', 'Blau'],
    ['#7b2fff', 'Violett'],
    ['#2ea043', 'Grün'],
    ['#f0b429', 'Gelb'],
    ['#e5484d', 'Rot'],
    ['#d6409f', 'Pink'],
    ['#64748b', 'Grau'],
  ]);
  assert.deepEqual(await selectedDots(page), ['Keine']);
  await page.click(dot('#2ea043'));
  await page.click(dot('#2ea043'));
  assert.deepEqual(await selectedDots(page), ['Grün'], 'clicking the selected dot again keeps it');
  await page.close();
});

test('a new card is appended last with its symbol, title and colour, outside edit mode too', async () => {
  const cases = [
    {
      name: 'an empty symbol field gives the folder',
      icon: '',
      title: 'Neu',
      card: { icon: '📁', title: 'Neu', color: '' },
    },
    {
      name: 'a blank symbol field gives the folder',
      icon: '   ',
      title: ' Neu ',
      card: { icon: '📁', title: 'Neu', color: '' },
    },
    {
      name: 'a typed symbol is kept',
      icon: ' 🚀 ',
      title: 'Raketen',
      card: { icon: '🚀', title: 'Raketen', color: '' },
    },
    {
      name: 'a clicked dot gives its colour',
      icon: '',
      title: 'Grün',
      color: '#2ea043',
      card: { icon: '📁', title: 'Grün', color: '#2ea043' },
    },
    {
      name: 'an equal title is allowed',
      icon: '',
      title: 'Werkzeug',
      card: { icon: '📁', title: 'Werkzeug', color: '' },
    },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await openNewCard(page);
      assert.equal(await page.textContent('#card-modal-title'), '➕ Neue Karte erstellen', c.name);
      assert.equal(await page.textContent('#card-modal-save'), '💾 Erstellen', c.name);
      assert.equal(await page.textContent('#card-icon-preview'), '📁', c.name);
      await page.fill('#card-input-icon', c.icon);
      await page.fill('#card-input-name', c.title);
      if (c.color) await page.click(dot(c.color));
      const doc = await saveAndWait(page, '#card-modal-save');
      assert.deepEqual(
        doc.cards.slice(0, 3).map((card) => card.id),
        ['card-werk', 'card-blau', 'card-fremd'],
        c.name,
      );
      const { id, ...created } = doc.cards[3];
      assert.match(id, /^card-\d+$/, c.name);
      assert.deepEqual(created, { ...c.card, tools: [] }, c.name);
      assert.equal(await overlayActive(page, 'card-modal-overlay'), false, c.name);
      assert.equal(await stateValue(page, 'editMode'), false, c.name);
      assert.equal(await page.locator(`${cardView(id)} .card-actions`).count(), 0, c.name);
      assert.equal(await page.locator('.card').last().getAttribute('data-card-id'), id, c.name);
    } finally {
      await page.close();
    }
  }
});

test('a blank card name is refused with a message and the dialog stays open', async () => {
  const { page, dialogs } = await open();
  const before = await appData(page);
  await openNewCard(page);
  await page.fill('#card-input-name', '   ');
  await page.click(dot('#e5484d'));
  await page.click('#card-modal-save');
  assert.deepEqual(dialogs, [{ type: 'alert', message: 'Bitte einen Kartennamen eingeben!' }]);
  assert.equal(await overlayActive(page, 'card-modal-overlay'), true);
  assert.deepEqual(await selectedDots(page), ['Rot']);
  assert.deepEqual(await appData(page), before);
  await page.close();
});

test('editing a card keeps or changes its colour by what the user clicks', async () => {
  const cases = [
    { name: 'a table colour marks its dot and survives', card: 'card-blau', marked: ['Blau'], color: '#2f6fd6' },
    { name: 'a foreign colour marks no dot and survives', card: 'card-fremd', marked: [], color: '#007070' },
    {
      name: 'a foreign colour gives way to a clicked dot',
      card: 'card-fremd',
      marked: [],
      click: '#e5484d',
      color: '#e5484d',
    },
    { name: '"Keine" stores no colour', card: 'card-blau', marked: ['Blau'], click: '', color: '' },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await toggleEditMode(page);
      const tools = cardOf(await appData(page), c.card).tools;
      await openEditCard(page, c.card);
      assert.equal(await page.textContent('#card-modal-title'), '🖊️ Karte bearbeiten', c.name);
      assert.equal(await page.textContent('#card-modal-save'), '💾 Erstellen', c.name);
      assert.deepEqual(await selectedDots(page), c.marked, c.name);
      if (c.click !== undefined) await page.click(dot(c.click));
      const card = cardOf(await saveAndWait(page, '#card-modal-save'), c.card);
      assert.equal(card.color, c.color, c.name);
      assert.deepEqual(card.tools, tools, c.name);
      const view = page.locator(cardView(c.card));
      assert.equal(await view.evaluate((el) => el.classList.contains('has-accent')), c.color !== '', c.name);
    } finally {
      await page.close();
    }
  }
});

test('editing fills the fields from the card, and an empty symbol stays empty', async () => {
  const cases = [
    {
      name: 'a card with a symbol',
      card: 'card-blau',
      field: '📘',
      preview: '📘',
      saved: { icon: '📘', title: 'Blau umbenannt' },
    },
    {
      name: 'a card without a symbol',
      card: 'card-fremd',
      field: '',
      preview: '∅',
      saved: { icon: '', title: 'Fremd umbenannt' },
    },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await toggleEditMode(page);
      const title = cardOf(await appData(page), c.card).title;
      await openEditCard(page, c.card);
      assert.equal(await page.inputValue('#card-input-icon'), c.field, c.name);
      assert.equal(await page.textContent('#card-icon-preview'), c.preview, c.name);
      assert.equal(await page.inputValue('#card-input-name'), title, c.name);
      await page.fill('#card-input-name', c.saved.title);
      const card = cardOf(await saveAndWait(page, '#card-modal-save'), c.card);
      assert.deepEqual({ icon: card.icon, title: card.title }, c.saved, c.name);
      assert.equal(await page.locator(`${cardView(c.card)} .card-icon`).count(), c.saved.icon ? 1 : 0, c.name);
    } finally {
      await page.close();
    }
  }
});

test('a card deleted while its dialog was open is not brought back by saving', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openEditCard(page, 'card-blau');
  await page.evaluate(async () => {
    const { state } = await import(new URL('deck/state.js', location.href).href);
    state.appData.cards = state.appData.cards.filter((card) => card.id !== 'card-blau');
  });
  const doc = await saveAndWait(page, '#card-modal-save');
  assert.deepEqual(
    doc.cards.map((card) => card.id),
    ['card-werk', 'card-fremd'],
  );
  assert.equal(await overlayActive(page, 'card-modal-overlay'), false);
  await page.close();
});

test('deleting the last card shows the empty deck, whose first button opens the card dialog', async () => {
  const { page } = await open({ stored: { cards: [editDeck().cards[2]], notes: [] } });
  await toggleEditMode(page);
  await page.click(`${cardView('card-fremd')} .card-action-btn.danger`);
  await page.waitForSelector('.empty-deck');
  assert.equal(await page.locator('.add-card-placeholder').count(), 0);
  await page.click('.empty-deck .btn-save');
  await waitForFocus(page, 'card-input-name');
  assert.equal(await page.textContent('#card-modal-title'), '➕ Neue Karte erstellen');
  await page.close();
});
