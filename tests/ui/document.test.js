import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sanitizeIds, loadDocument } from '../../ui/deck/document.js';
import { readNotesSpace } from '../../ui/deck/document-keys.js';

const clock = (start = 1000) => {
  let now = start;
  return () => now++;
};

test('sanitizeIds replaces broken ids in deck order with one counter for cards and tools', () => {
  const doc = {
    cards: [
      {
        id: 'ok-card_1',
        title: 'A',
        tools: [
          { id: 'has space', name: 'x' },
          { id: 'fine', name: 'y' },
        ],
      },
      { id: "it's", title: 'B', color: '#009999', tools: [{ id: 'a"b' }, { id: 7 }] },
      { title: 'no id', tools: 'not a list' },
    ],
  };
  assert.equal(sanitizeIds(doc, clock()), 5);
  assert.deepEqual(
    doc.cards.map((c) => c.id),
    ['ok-card_1', 'card-fix-1001-1', 'card-fix-1004-4'],
  );
  assert.deepEqual(
    doc.cards[0].tools.map((x) => x.id),
    ['tool-fix-1000-0', 'fine'],
  );
  assert.deepEqual(
    doc.cards[1].tools.map((x) => x.id),
    ['tool-fix-1002-2', 'tool-fix-1003-3'],
  );
  // Everything but the ids stays as it was.
  assert.equal(doc.cards[1].title, 'B');
  assert.equal(doc.cards[1].color, '#009999');
  assert.equal(doc.cards[2].tools, 'not a list');
});

test('sanitizeIds never touches valid ids, also when they repeat or carry non-ASCII letters', () => {
  const cases = [
    { name: 'valid ids', id: 'card-1700000000000', fixed: false },
    { name: 'duplicates are not looked for', id: 'same', fixed: false },
    { name: 'umlaut is outside the ASCII word characters', id: 'kärtchen', fixed: true },
    { name: 'empty id', id: '', fixed: true },
    { name: 'markup in the id', id: '<b>', fixed: true },
  ];
  for (const c of cases) {
    const doc = {
      cards: [
        { id: c.id, tools: [] },
        { id: 'same', tools: [] },
      ],
    };
    sanitizeIds(doc, () => 5);
    assert.equal(doc.cards[0].id, c.fixed ? 'card-fix-5-0' : c.id, c.name);
    assert.equal(doc.cards[1].id, 'same', c.name);
  }
});

test('sanitizeIds passes over elements that are not records', () => {
  const doc = { cards: [null, 'x', { id: 'bad id', tools: [null, 4, { id: 'bad tool' }] }] };
  assert.equal(
    sanitizeIds(doc, () => 9),
    2,
  );
  assert.equal(doc.cards[2].id, 'card-fix-9-0');
  assert.equal(doc.cards[2].tools[2].id, 'tool-fix-9-1');
});

test('loadDocument uses a deck with cards whole and otherwise keeps only notes, theme, language and notes space', () => {
  const notes = [
    { id: 'note-1', content: 'a' },
    { id: 'note-2', content: 'b' },
  ];
  const cards = [{ id: 'c1', title: 'A', tools: [] }];
  const cases = [
    {
      name: 'a deck with cards is used as it comes, unknown keys included',
      answer: { cards, notes, theme: 'night', lang: 'fr', notesSpace: 300, future: { x: 1 } },
      doc: { cards, notes, theme: 'night', lang: 'fr', notesSpace: 300, future: { x: 1 } },
    },
    {
      name: 'a deck with cards but no notes gets an empty note list',
      answer: { cards },
      doc: { cards, notes: [] },
    },
    {
      // Without the height, notes anchored to the space would be saved at its top edge.
      name: 'an empty deck keeps notes, theme, language and notes space and drops everything else',
      answer: { cards: [], notes, theme: 'night', lang: 'fr', notesSpace: 800, future: 1 },
      doc: { cards: [], notes, theme: 'night', lang: 'fr', notesSpace: 800 },
    },
    {
      name: 'a notes-space height written as text is taken over too (it is read when applied)',
      answer: { cards: [], notesSpace: '640px', theme: 'day' },
      doc: { cards: [], notes: [], notesSpace: '640px', theme: 'day' },
    },
    {
      name: 'a notes-space height of null or a list is not taken over',
      answer: { cards: [], notesSpace: [800] },
      doc: { cards: [], notes: [] },
    },
    {
      name: 'an empty theme or language is not taken over; notes that are no list neither',
      answer: { cards: [], notes: 'x', theme: '', lang: '' },
      doc: { cards: [], notes: [] },
    },
    { name: 'an empty object from an empty store', answer: {}, doc: { cards: [], notes: [] } },
    { name: 'an answer that is no object', answer: 'garbage', doc: { cards: [], notes: [] } },
    { name: 'null', answer: null, doc: { cards: [], notes: [] } },
    { name: 'an array', answer: [{ id: 'c1' }], doc: { cards: [], notes: [] } },
    {
      name: 'cards that are no list are dropped, the rest of the document is kept',
      answer: { cards: 'broken', notes, lang: 'en', notesSpace: 100 },
      doc: { cards: [], notes, lang: 'en', notesSpace: 100 },
    },
  ];
  for (const c of cases) assert.deepEqual(loadDocument(structuredClone(c.answer)), c.doc, c.name);
});

test('loadDocument returns a fresh default each time, never a shared one', () => {
  const first = loadDocument({});
  first.cards.push({ id: 'x' });
  first.notes.push({ id: 'n' });
  assert.deepEqual(loadDocument({}), { cards: [], notes: [] });
});

test('readNotesSpace reads the leading integer and clamps it to 0..3000', () => {
  const cases = [
    { value: undefined, height: 0 },
    { value: 250, height: 250 },
    { value: 250.9, height: 250 },
    { value: 5000, height: 3000 },
    { value: -10, height: 0 },
    { value: '420px', height: 420 },
    { value: 'px420', height: 0 },
    { value: 1e21, height: 3000 },
    { value: Number.NaN, height: 0 },
    { value: null, height: 0 },
  ];
  for (const c of cases) assert.equal(readNotesSpace(c.value), c.height, String(c.value));
});
