// The page's data rules under generated inputs: import validation and
// normalisation, id repair, the move rules and the note clamps. For any
// input nothing throws, every output is a valid document, and nothing of the
// input's valid cards is lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fc from 'fast-check';
import {
  validateImportShape,
  applyImport,
  regenerateNoteIds,
  deckExport,
  cardExport,
  deckCounts,
  fileCounts,
  wellFormed,
} from '../../ui/deck/transfer.js';
import { loadDocument, sanitizeIds, dedupeIds } from '../../ui/deck/document.js';
import { moveTool, moveCard } from '../../ui/deck/edits.js';
import { moveToolBefore, moveToolToEnd, moveCardBeside } from '../../ui/deck/moves.js';
import { cardsOf, toolsOf, isRecord } from '../../ui/deck/records.js';
import { detectType, stripEnclosingQuotes } from '../../ui/deck/tool-types.js';
import { clampToViewport, drawnPosition, reclampNote, repairNote } from '../../ui/notes/note-edits.js';

const ID_RULE = /^[\w-]+$/;
const RUNS = { numRuns: 300 };

// ---- Generators -----------------------------------------------------------

// Texts with the awkward parts of real files: quotes, blanks, lone
// surrogates, emoji, diacritics.
const text = fc.oneof(
  fc.string(),
  fc.string({ unit: 'binary' }),
  fc.constantFrom(
    '',
    ' ',
    '"C:\\Apps\\x.exe"',
    'https://a.example/',
    '\\\\srv\\share',
    '\ud83d',
    '🧰',
    'Büro',
    'tool-1',
  ),
);
const id = fc.oneof(text, fc.constantFrom('tool-1', 'tool-2', 'card-1', 'card-2', 'bad id', ''), fc.integer());
const tool = fc.record(
  {
    id,
    icon: fc.oneof(text, fc.constant(undefined)),
    name: fc.oneof(text, fc.integer(), fc.constant(null)),
    url: fc.oneof(text, fc.integer()),
    type: text,
  },
  { requiredKeys: [] },
);
const card = fc.record(
  {
    id,
    icon: text,
    title: fc.oneof(text, fc.integer(), fc.constant(null)),
    color: text,
    tools: fc.oneof(fc.array(fc.oneof(tool, tool, fc.anything())), fc.anything()),
  },
  { requiredKeys: [] },
);
const note = fc.record(
  {
    id,
    x: fc.oneof(fc.double(), fc.integer(), text, fc.constant(null)),
    y: fc.oneof(fc.double(), fc.integer(), text, fc.constant(null)),
    width: fc.oneof(fc.double(), fc.integer(), text),
    height: fc.oneof(fc.double(), fc.integer(), text),
    pinned: fc.anything(),
    anchor: fc.constantFrom('space', '', 'x', undefined),
    mode: fc.constantFrom('text', 'check', 'other', undefined),
    items: fc.anything(),
  },
  { requiredKeys: [] },
);
const file = fc.oneof(
  fc.record(
    { cards: fc.array(fc.oneof(card, card, fc.anything())), notes: fc.oneof(fc.array(note), fc.anything()) },
    { requiredKeys: ['cards'] },
  ),
  fc.anything(),
);
// A deck as the page holds it after loading: valid records, plus elements
// that are no records and must be carried along.
const validTool = fc.record({
  id: fc.constantFrom('t1', 't2', 't3', 't4', 't5'),
  icon: text,
  name: text,
  url: text,
  type: fc.constant('link'),
});
const validCard = fc.record({
  id: fc.constantFrom('c1', 'c2', 'c3'),
  icon: text,
  title: text,
  color: text,
  tools: fc.array(fc.oneof(validTool, validTool, fc.constant(null)), { maxLength: 5 }),
});
// Edits change the deck in place: each run works on its own copy, so that
// fast-check can shrink a failing case from the values it generated.
const deck = fc
  .record({ cards: fc.array(fc.oneof(validCard, validCard, fc.constant(7)), { maxLength: 5 }) })
  .map((generated) => ({ ...structuredClone(generated), notes: [] }));

// ---- What a valid document is ---------------------------------------------

function assertValidImportedCard(card) {
  assert.match(card.id, ID_RULE);
  for (const key of ['icon', 'title', 'color']) assert.equal(typeof card[key], 'string', key);
  assert.ok(Array.isArray(card.tools));
  for (const tool of card.tools) {
    assert.match(tool.id, ID_RULE);
    for (const key of ['icon', 'name', 'url']) assert.equal(typeof tool[key], 'string', key);
    assert.equal(tool.type, detectType(tool.url));
  }
}

const allIds = (doc) => {
  const cards = cardsOf(doc);
  return { cards: cards.map((c) => c.id), tools: cards.flatMap((c) => toolsOf(c).map((t) => t.id)) };
};
const unique = (list) => new Set(list).size === list.length;
// Everything of a deck, as a sorted list, to tell that a move lost or doubled nothing.
const contents = (doc) =>
  (Array.isArray(doc.cards) ? doc.cards : []).flatMap((c) => [
    c,
    ...(isRecord(c) && Array.isArray(c.tools) ? c.tools : []),
  ]);
const sameElements = (a, b) => a.length === b.length && a.every((x) => b.includes(x)) && b.every((x) => a.includes(x));

// ---- Properties -----------------------------------------------------------

test('import: any file is checked without throwing, and an accepted one adds every card and tool as valid records with fresh ids', () => {
  fc.assert(
    fc.property(file, deck, fc.boolean(), fc.boolean(), (data, doc, replace, includeNotes) => {
      const broken = validateImportShape(data);
      if (broken !== null) {
        assert.match(broken, /^err_/);
        return;
      }
      const before = doc.cards.length;
      const beforeNotes = doc.notes.length;
      applyImport(doc, data, { replace, includeNotes }, () => 1700000000000);
      assert.equal(doc.cards.length, (replace ? 0 : before) + data.cards.length, 'no card lost');
      const imported = doc.cards.slice(replace ? 0 : doc.cards.length - data.cards.length);
      imported.forEach((card, i) => {
        assertValidImportedCard(card);
        assert.equal(card.tools.length, data.cards[i].tools.length, 'no tool lost');
      });
      const ids = allIds({ cards: imported });
      assert.ok(unique(ids.cards) && unique(ids.tools), 'imported ids are unique');
      const addedNotes = includeNotes && Array.isArray(data.notes) ? data.notes.length : 0;
      assert.equal(doc.notes.length, beforeNotes + addedNotes, 'notes are added, never removed');
      // The document must survive the trip to the host as JSON text.
      assert.deepEqual(JSON.parse(JSON.stringify(imported)), imported);
    }),
    RUNS,
  );
});

test('export, then import (replace, with notes), loses nothing of the valid content of any stored document', () => {
  // A stored document as the page may hold it: good cards beside hand-edited
  // ones (empty or odd titles, tools missing or no list, elements that are
  // no records), and notes of any shape.
  const stored = fc
    .record({
      cards: fc.array(fc.oneof(validCard, card, fc.anything()), { maxLength: 6 }),
      notes: fc.array(fc.oneof(note, fc.anything()), { maxLength: 4 }),
    })
    .map((generated) => structuredClone(generated));
  const UNNAMED = 'Sans nom';
  const sameText = (written, kept, what) => {
    if (typeof kept === 'string') assert.equal(written, wellFormed(kept), what);
  };
  fc.assert(
    fc.property(stored, fc.boolean(), (doc, share) => {
      const files = share
        ? cardsOf(doc)
            .slice(0, 1)
            .map((c) => cardExport(c, { ms: 0, unnamed: UNNAMED }))
        : [deckExport(doc, { includeNotes: true, ms: 0, unnamed: UNNAMED })];
      for (const file of files) {
        const data = JSON.parse(file.contents);
        assert.equal(validateImportShape(data), null, 'the import takes every file the export writes');
        const target = { cards: [{ id: 'alt', title: 'alt', tools: [] }], notes: [] };
        applyImport(target, data, { replace: true, includeNotes: true }, () => 1700000000000);
        const kept = share ? cardsOf(doc).slice(0, 1) : cardsOf(doc);
        assert.equal(target.cards.length, kept.length, 'every card');
        if (!share) {
          const counts = deckCounts(doc);
          assert.deepEqual(
            [counts.cards, counts.tools],
            [fileCounts(data).cards, fileCounts(data).tools],
            'summary and preview agree',
          );
          assert.equal(
            counts.tools,
            target.cards.reduce((sum, c) => sum + c.tools.length, 0),
            'the summary counts what arrives',
          );
        }
        kept.forEach((before, i) => {
          const after = target.cards[i];
          if (typeof before.title === 'string' && before.title !== '') sameText(after.title, before.title, 'title');
          else
            assert.ok(
              after.title === UNNAMED || after.title === String(before.title),
              'a card without title gets the label',
            );
          sameText(after.icon, before.icon, 'card icon');
          sameText(after.color, before.color, 'colour');
          const tools = toolsOf(before);
          assert.equal(after.tools.length, tools.length, 'every tool');
          tools.forEach((tool, j) => {
            if (typeof tool.name === 'string' && tool.name !== '')
              sameText(after.tools[j].name, tool.name, 'tool name');
            sameText(after.tools[j].icon, tool.icon, 'tool icon');
            if (typeof tool.url === 'string') sameText(after.tools[j].url, stripEnclosingQuotes(tool.url), 'target');
          });
        });
        if (share) continue;
        const notes = doc.notes.filter(isRecord);
        assert.equal(target.notes.length, notes.length, 'every note');
        notes.forEach((before, i) => {
          sameText(target.notes[i].content, before.content, 'note text');
          // As JSON keeps numbers: -0 is written as 0.
          for (const key of ['x', 'y', 'width', 'height']) {
            if (Number.isFinite(before[key])) assert.equal(target.notes[i][key], before[key] + 0, key);
          }
        });
      }
    }),
    RUNS,
  );
});

test('imported notes always have finite positions and sizes and known modes', () => {
  fc.assert(
    fc.property(fc.array(fc.oneof(note, fc.anything())), (notes) => {
      for (const n of regenerateNoteIds(notes, () => 1700000000000)) {
        for (const key of ['x', 'y', 'width', 'height']) assert.ok(Number.isFinite(n[key]), key);
        assert.ok(['text', 'check'].includes(n.mode));
        assert.equal(typeof n.pinned, 'boolean');
        assert.match(n.id, ID_RULE);
      }
    }),
    RUNS,
  );
});

test('id repair: any loaded document gets rule-abiding, unique ids; valid unique ids and every element stay', () => {
  fc.assert(
    fc.property(
      fc.oneof(file, fc.record({ cards: fc.array(fc.oneof(card, fc.anything()), { minLength: 1 }) })),
      (generated) => {
        const doc = loadDocument(structuredClone(generated));
        const elementsBefore = Array.isArray(doc.cards) ? [...doc.cards] : [];
        const validBefore = new Map();
        const seen = new Set();
        for (const c of cardsOf(doc)) {
          if (typeof c.id === 'string' && ID_RULE.test(c.id) && !seen.has(c.id)) validBefore.set(c, c.id);
          seen.add(c.id);
        }
        const repaired = sanitizeIds(doc, () => 1700000000000);
        dedupeIds(doc, () => 1700000000000, repaired);
        const ids = allIds(doc);
        for (const value of [...ids.cards, ...ids.tools]) assert.match(value, ID_RULE);
        assert.ok(unique(ids.cards), 'card ids unique');
        assert.ok(unique(ids.tools), 'tool ids unique');
        assert.deepEqual(doc.cards, elementsBefore.length ? doc.cards : [], 'cards stay an array');
        assert.equal(doc.cards.length, elementsBefore.length, 'no element of the deck lost');
        doc.cards.forEach((c, i) => assert.equal(c, elementsBefore[i], 'every element in its place'));
        for (const [c, value] of validBefore) assert.equal(c.id, value, 'a valid first id is kept');
      },
    ),
    RUNS,
  );
});

test('moves: any move of any card or tool, in the deck or not, keeps every card and tool exactly once', () => {
  const pick = fc.record({
    kind: fc.constantFrom('tool', 'toolBefore', 'toolToEnd', 'card', 'cardBeside'),
    a: fc.nat(),
    b: fc.nat(),
    c: fc.nat(),
    d: fc.nat(),
    index: fc.oneof(fc.integer({ min: -3, max: 8 }), fc.constant(Infinity)),
    after: fc.boolean(),
    stranger: fc.boolean(),
  });
  fc.assert(
    fc.property(deck, fc.array(pick, { maxLength: 6 }), (doc, moves) => {
      const before = contents(doc);
      const outside = { id: 'c9', tools: [{ id: 't9' }] };
      for (const m of moves) {
        const cards = [...cardsOf(doc), ...(m.stranger ? [outside] : [])];
        if (cards.length === 0) continue;
        const at = (n) => cards[n % cards.length];
        const toolOf = (c, n) => {
          const list = toolsOf(c);
          return list.length ? list[n % list.length] : outside.tools[0];
        };
        const from = at(m.a);
        const to = at(m.b);
        const changed = {
          tool: () => moveTool(doc, from, toolOf(from, m.c), to, m.index),
          toolBefore: () => moveToolBefore(doc, from, toolOf(from, m.c), to, toolOf(to, m.d)),
          toolToEnd: () => moveToolToEnd(doc, from, toolOf(from, m.c), to),
          card: () => moveCard(doc, from, m.index),
          cardBeside: () => moveCardBeside(doc, from, to, m.after),
        }[m.kind]();
        assert.equal(typeof changed, 'boolean');
        assert.ok(sameElements(contents(doc), before), `${m.kind} lost or doubled nothing`);
        assert.ok(!contents(doc).includes(outside), 'a card outside the deck never enters it');
      }
    }),
    RUNS,
  );
});

test('note clamps: any stored position and any window keep a note finite and grabbable', () => {
  const size = fc.record({ width: fc.integer({ min: 0, max: 4000 }), height: fc.integer({ min: 0, max: 4000 }) });
  fc.assert(
    fc.property(
      note,
      size,
      fc.option(size, { nil: null }),
      fc.integer({ min: 0, max: 5000 }),
      (raw, viewport, space, width) => {
        const n = { ...raw };
        repairNote(n);
        assert.ok(['text', 'check'].includes(n.mode));
        assert.ok(Array.isArray(n.items));
        const clamped = clampToViewport(raw.x, raw.y, width, viewport);
        for (const value of [clamped.x, clamped.y]) assert.ok(Number.isFinite(value) && value >= 0);
        assert.ok(clamped.x <= Math.max(0, viewport.width - Math.min(width, 200)), 'the grab area stays in the window');
        assert.ok(clamped.y <= Math.max(0, viewport.height - 40));
        const drawn = drawnPosition(n, viewport, space);
        assert.ok(Number.isFinite(drawn.x) && Number.isFinite(drawn.y) && drawn.x >= 0 && drawn.y >= 0);
        const held = reclampNote(n, width, viewport, space);
        assert.ok(Number.isFinite(held.x) && held.x >= 0);
      },
    ),
    RUNS,
  );
});
