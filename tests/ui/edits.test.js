import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  addCard,
  updateCard,
  removeCard,
  addTool,
  updateTool,
  removeTool,
  moveTool,
  moveCard,
} from '../../ui/deck/edits.js';
import { cardsOf, toolsOf } from '../../ui/deck/records.js';
import { newId } from '../../ui/deck/ids.js';
import { dedupeIds, sanitizeIds } from '../../ui/deck/document.js';
import { setCurrentLang, currentLang } from '../../ui/presentation/text-table.js';

// A hand-edited deck: elements that are not records sit between the real ones.
const messyDeck = () => ({
  cards: [
    null,
    { id: 'dup', title: 'First', tools: [null, { id: 't', name: 'one' }, 7, { id: 't', name: 'two' }] },
    'x',
    { id: 'dup', title: 'Second', tools: [] },
  ],
});

test('edits land on the record they are given, also beside repeated ids and foreign elements', () => {
  const doc = messyDeck();
  const [first, second] = cardsOf(doc);
  const [one, two] = toolsOf(first);

  assert.equal(updateTool(doc, first, two, { icon: '', name: 'renamed', url: 'https://x', type: 'link' }), true);
  assert.equal(one.name, 'one', 'the first tool with the same id is untouched');
  assert.equal(two.name, 'renamed');

  assert.equal(removeCard(doc, second), true);
  assert.deepEqual(
    doc.cards.map((card) => card?.title ?? card),
    [null, 'First', 'x'],
    'the other card with the same id stays',
  );

  assert.equal(removeTool(doc, first, one), true);
  assert.deepEqual(first.tools, [null, 7, two], 'foreign elements stay where they are');
});

test('edits of records that left the document change nothing', () => {
  const doc = messyDeck();
  const [first, second] = cardsOf(doc);
  const [one] = toolsOf(first);
  removeCard(doc, first);
  const before = JSON.stringify(doc);
  const cases = [
    ['addTool', () => addTool(doc, first, { name: 'n' }), null],
    ['updateTool', () => updateTool(doc, first, one, { name: 'n' }), false],
    ['removeTool', () => removeTool(doc, first, one), false],
    ['removeTool of another card', () => removeTool(doc, second, one), false],
    ['updateCard', () => updateCard(doc, first, { title: 'n' }), false],
    ['removeCard', () => removeCard(doc, first), false],
    ['moveTool', () => moveTool(doc, first, one, second, 0), false],
    ['moveCard', () => moveCard(doc, first, 0), false],
  ];
  for (const [name, run, expected] of cases) assert.equal(run(), expected, name);
  assert.equal(JSON.stringify(doc), before);
});

test('new cards and tools get ids of their forms, unique within a run even in the same millisecond', () => {
  const doc = { cards: 'not a list' };
  const now = () => 1700000000000;
  const card = addCard(doc, { icon: '📁', title: 'A', color: '' }, now);
  const tools = [1, 2, 3].map((n) => addTool(doc, card, { icon: '', name: `t${n}`, url: '', type: 'local' }, now));
  assert.deepEqual(doc.cards, [card]);
  assert.match(card.id, /^card-\d+$/);
  for (const tool of tools) assert.match(tool.id, /^tool-\d+$/);
  const ids = [card.id, ...tools.map((tool) => tool.id)].map((id) => id.split('-')[1]);
  assert.equal(new Set(ids).size, 4);
  assert.ok(Number(newId('x', () => 0).split('-')[1]) > Number(ids[3]), 'a clock that goes back never repeats an id');
});

test('moves put the record at the index counted without it, and report whether the order changed', () => {
  const make = () => {
    const doc = {
      cards: [
        { id: 'a', tools: [{ id: '1' }, { id: '2' }, { id: '3' }] },
        { id: 'b', tools: [] },
      ],
    };
    return { doc, a: doc.cards[0], b: doc.cards[1] };
  };
  const cases = [
    {
      name: 'first to last',
      run: ({ doc, a }) => moveTool(doc, a, a.tools[0], a, 2),
      order: ['2', '3', '1'],
      other: [],
      changed: true,
    },
    {
      name: 'onto its own place',
      run: ({ doc, a }) => moveTool(doc, a, a.tools[1], a, 1),
      order: ['1', '2', '3'],
      other: [],
      changed: false,
    },
    {
      name: 'into an empty card',
      run: ({ doc, a, b }) => moveTool(doc, a, a.tools[1], b, 0),
      order: ['1', '3'],
      other: ['2'],
      changed: true,
    },
    {
      name: 'far past the end',
      run: ({ doc, a, b }) => moveTool(doc, a, a.tools[2], b, 99),
      order: ['1', '2'],
      other: ['3'],
      changed: true,
    },
  ];
  for (const c of cases) {
    const deck = make();
    assert.equal(c.run(deck), c.changed, c.name);
    assert.deepEqual(
      deck.a.tools.map((tool) => tool.id),
      c.order,
      c.name,
    );
    assert.deepEqual(
      deck.b.tools.map((tool) => tool.id),
      c.other,
      c.name,
    );
  }
  const { doc, b } = make();
  assert.equal(moveCard(doc, b, 0), true);
  assert.deepEqual(
    doc.cards.map((card) => card.id),
    ['b', 'a'],
  );
  assert.equal(moveCard(doc, b, 0), false);
});

test('repeated card and tool ids get fresh repair ids after the first occurrence, continuing the counter', () => {
  const doc = messyDeck();
  doc.cards.push({ id: 'bad id', tools: [{ id: 't' }] });
  const repaired = sanitizeIds(doc, () => 42);
  assert.equal(repaired, 1);
  assert.equal(
    dedupeIds(doc, () => 42, repaired),
    3,
  );
  const cards = cardsOf(doc);
  assert.deepEqual(
    cards.map((card) => card.id),
    ['dup', 'card-fix-42-2', 'card-fix-42-0'],
  );
  assert.deepEqual(
    cards.flatMap(toolsOf).map((tool) => tool.id),
    ['t', 'tool-fix-42-1', 'tool-fix-42-3'],
  );
  assert.equal(
    dedupeIds(doc, () => 43, 0),
    0,
    'a deck without repeats is left alone',
  );
});

test('only strings are language codes', (t) => {
  t.after(() => setCurrentLang('de'));
  const cases = [
    [['en'], 'de'],
    [{ toString: () => 'en' }, 'de'],
    ['xx', 'de'],
    ['toString', 'de'],
    [null, 'de'],
    ['fr', 'fr'],
  ];
  for (const [code, expected] of cases) {
    assert.equal(setCurrentLang(code), expected, JSON.stringify(code));
    assert.equal(currentLang(), expected);
  }
});
