import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  moveToolBefore,
  moveToolToEnd,
  moveCardBeside,
  stepCard,
  stepTool,
  toolToNeighbourCard,
} from '../../ui/deck/moves.js';

// Card a holds 1, 2, 3 with a foreign element between them (kept where it
// is); card b holds 4, 5; card c is empty.
const deck = () => {
  const doc = {
    cards: [
      { id: 'a', tools: [{ id: '1' }, { id: '2' }, null, { id: '3' }] },
      'not a card',
      { id: 'b', tools: [{ id: '4' }, { id: '5' }] },
      { id: 'c', tools: [] },
    ],
  };
  const cards = Object.fromEntries(doc.cards.filter((c) => c?.id).map((c) => [c.id, c]));
  const tools = Object.fromEntries(
    Object.values(cards).flatMap((c) => c.tools.filter(Boolean).map((t) => [t.id, [t, c]])),
  );
  return { doc, cards, tools };
};
const order = ({ cards }) =>
  Object.fromEntries(Object.entries(cards).map(([id, card]) => [id, card.tools.map((t) => t?.id ?? '·').join(' ')]));
const UNCHANGED = { a: '1 2 · 3', b: '4 5', c: '' };

test('a dropped tool lands directly before the tool it was dropped on, or at the end of a card', () => {
  // `to` names a tool (drop on its row) or a card (drop on the card outside its rows).
  const cases = [
    { from: '1', to: '2', want: UNCHANGED, why: 'onto the tool just below: already before it' },
    { from: '1', to: '3', want: { ...UNCHANGED, a: '2 · 1 3' }, why: 'a later place in the same card counts one less' },
    { from: '3', to: '1', want: { ...UNCHANGED, a: '3 1 2 ·' }, why: 'an earlier place in the same card' },
    { from: '2', to: '1', want: { ...UNCHANGED, a: '2 1 · 3' }, why: 'one place up' },
    { from: '2', to: '2', want: UNCHANGED, why: 'onto its own row' },
    { from: '1', to: '4', want: { a: '2 · 3', b: '1 4 5', c: '' }, why: 'before the first tool of another card' },
    { from: '3', to: '5', want: { a: '1 2 ·', b: '4 3 5', c: '' }, why: 'no minus one in another card' },
    { from: '1', to: 'a', want: { ...UNCHANGED, a: '2 · 3 1' }, why: 'to the end of its own card' },
    { from: '3', to: 'a', want: { ...UNCHANGED, a: '1 2 · 3' }, why: 'the last tool to the end of its own card' },
    { from: '4', to: 'c', want: { ...UNCHANGED, b: '5', c: '4' }, why: 'into an empty card' },
    { from: '5', to: 'a', want: { a: '1 2 · 3 5', b: '4', c: '' }, why: 'to the end of another card' },
  ];
  for (const c of cases) {
    const d = deck();
    const [tool, fromCard] = d.tools[c.from];
    const changed = d.cards[c.to]
      ? moveToolToEnd(d.doc, fromCard, tool, d.cards[c.to])
      : moveToolBefore(d.doc, fromCard, tool, d.tools[c.to][1], d.tools[c.to][0]);
    const label = `${c.from} → ${c.to}: ${c.why}`;
    assert.deepEqual(order(d), c.want, label);
    assert.equal(changed, JSON.stringify(c.want) !== JSON.stringify(UNCHANGED), `${label} (reported change)`);
    assert.equal(d.doc.cards[1], 'not a card', label);
  }
});

test('a dropped card lands before or after the card it was dropped on', () => {
  const cardDeck = () => ({ cards: [{ id: 'A' }, { id: 'B' }, 'x', { id: 'C' }] });
  const cases = [
    { from: 'A', to: 'B', after: true, want: 'B A x C', why: 'right half of the right neighbour: one place later' },
    { from: 'A', to: 'B', after: false, want: 'A B x C', why: 'left half of the right neighbour: unchanged' },
    { from: 'B', to: 'A', after: true, want: 'A B x C', why: 'right half of the left neighbour: unchanged' },
    { from: 'B', to: 'A', after: false, want: 'B A x C', why: 'left half of the left neighbour' },
    { from: 'A', to: 'C', after: true, want: 'B x C A', why: 'after the last card' },
    { from: 'A', to: 'C', after: false, want: 'B x A C', why: 'before a later card' },
    { from: 'C', to: 'A', after: false, want: 'C A B x', why: 'before the first card' },
    { from: 'B', to: 'B', after: true, want: 'A B x C', why: 'onto itself' },
  ];
  for (const c of cases) {
    const doc = cardDeck();
    const find = (id) => doc.cards.find((card) => card.id === id);
    const changed = moveCardBeside(doc, find(c.from), find(c.to), c.after);
    const label = `${c.from} → ${c.after ? 'after' : 'before'} ${c.to}: ${c.why}`;
    assert.equal(doc.cards.map((card) => card.id ?? card).join(' '), c.want, label);
    assert.equal(changed, c.want !== 'A B x C', `${label} (reported change)`);
  }
});

test('moves of records that left the deck, or onto ones that did, change nothing', () => {
  const d = deck();
  const [one, a] = d.tools['1'];
  const [four, b] = d.tools['4'];
  const gone = { id: 'gone', tools: [{ id: '9' }] };
  const before = JSON.stringify(d.doc);
  const cases = [
    ['tool from a card not in the deck', () => moveToolBefore(d.doc, gone, gone.tools[0], b, four)],
    ['onto a tool not in the named card', () => moveToolBefore(d.doc, a, one, b, d.tools['2'][0])],
    ['tool not in its named card', () => moveToolToEnd(d.doc, b, one, d.cards.c)],
    ['to the end of a card not in the deck', () => moveToolToEnd(d.doc, a, one, gone)],
    ['card beside one not in the deck', () => moveCardBeside(d.doc, a, gone, true)],
    ['card not in the deck', () => moveCardBeside(d.doc, gone, a, false)],
  ];
  for (const [name, run] of cases) assert.equal(run(), false, name);
  assert.equal(JSON.stringify(d.doc), before);
});

test('keyboard moves step a tool within its card, to the end of a neighbouring card, and a card along the deck', () => {
  const cases = [
    {
      move: (d) => stepTool(d.doc, d.tools['2'][1], d.tools['2'][0], -1),
      want: { ...UNCHANGED, a: '2 1 · 3' },
      why: 'up',
    },
    {
      move: (d) => stepTool(d.doc, d.tools['2'][1], d.tools['2'][0], 1),
      want: { ...UNCHANGED, a: '1 · 3 2' },
      why: 'down past a foreign element',
    },
    {
      move: (d) => stepTool(d.doc, d.tools['3'][1], d.tools['3'][0], -1),
      want: { ...UNCHANGED, a: '1 3 2 ·' },
      why: 'up past a foreign element',
    },
    { move: (d) => stepTool(d.doc, d.tools['1'][1], d.tools['1'][0], -1), want: UNCHANGED, why: 'up from the top' },
    { move: (d) => stepTool(d.doc, d.tools['5'][1], d.tools['5'][0], 1), want: UNCHANGED, why: 'down from the bottom' },
    {
      move: (d) => toolToNeighbourCard(d.doc, d.tools['2'][1], d.tools['2'][0], 1),
      want: { a: '1 · 3', b: '4 5 2', c: '' },
      why: 'right, past a foreign card',
    },
    {
      move: (d) => toolToNeighbourCard(d.doc, d.tools['4'][1], d.tools['4'][0], -1),
      want: { a: '1 2 · 3 4', b: '5', c: '' },
      why: 'left',
    },
    {
      move: (d) => toolToNeighbourCard(d.doc, d.tools['5'][1], d.tools['5'][0], 1),
      want: { a: '1 2 · 3', b: '4', c: '5' },
      why: 'into an empty card',
    },
    {
      move: (d) => toolToNeighbourCard(d.doc, d.tools['1'][1], d.tools['1'][0], -1),
      want: UNCHANGED,
      why: 'left of the first card',
    },
  ];
  for (const c of cases) {
    const d = deck();
    const changed = c.move(d);
    assert.deepEqual(order(d), c.want, c.why);
    assert.equal(changed, JSON.stringify(c.want) !== JSON.stringify(UNCHANGED), `${c.why} (reported change)`);
  }
  const cardCases = [
    { id: 'A', step: 1, want: 'B A x C' },
    { id: 'B', step: 1, want: 'A x C B', why: 'past a foreign element' },
    { id: 'C', step: -1, want: 'A C B x' },
    { id: 'A', step: -1, want: 'A B x C', why: 'at the front' },
    { id: 'C', step: 1, want: 'A B x C', why: 'at the end' },
  ];
  for (const c of cardCases) {
    const doc = { cards: [{ id: 'A' }, { id: 'B' }, 'x', { id: 'C' }] };
    const changed = stepCard(
      doc,
      doc.cards.find((card) => card.id === c.id),
      c.step,
    );
    assert.equal(doc.cards.map((card) => card.id ?? card).join(' '), c.want, `${c.id} ${c.step}`);
    assert.equal(changed, c.want !== 'A B x C', `${c.id} ${c.step} (reported change)`);
  }
});
