import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  normalizeQuery,
  foldText,
  foldQuery,
  cardMatches,
  toolMatches,
  fillQuery,
  indexDeck,
  searchDeck,
  stepShown,
  NO_HIT,
} from '../../ui/deck/search.js';

test('the search text is matched trimmed and lower-cased', () => {
  const cases = [
    { text: '  WiKi ', query: 'wiki' },
    { text: '', query: '' },
    { text: '   ', query: '' },
    { text: undefined, query: '' },
  ];
  for (const c of cases) assert.equal(normalizeQuery(c.text), c.query, String(c.text));
});

test('a card matches by its title, a tool by its name or target, without regard to case', () => {
  const card = { title: 'Projekte 2026', icon: '🔍' };
  const tool = { name: 'Team Wiki', url: 'C:\\Docs\\Plan.PDF', icon: '📂' };
  const cases = [
    { name: 'empty query shows everything', query: '', card: true, tool: true },
    { name: 'part of the card title', query: 'projekte', card: true, tool: true },
    { name: 'part of the tool name', query: 'wiki', card: false, tool: true },
    { name: 'drive letter with colon and backslash', query: 'c:\\', card: false, tool: true },
    { name: 'target in other case', query: 'plan.pdf', card: false, tool: true },
    { name: 'symbols are not searched', query: '🔍', card: false, tool: false },
    { name: 'no match', query: 'xyz', card: false, tool: false },
  ];
  for (const c of cases) {
    const cardMatched = cardMatches(card, c.query);
    assert.equal(cardMatched, c.card, c.name);
    assert.equal(toolMatches(tool, c.query, cardMatched), c.tool, c.name);
  }
});

test('records with missing or non-text fields never match a non-empty query', () => {
  for (const record of [{}, { title: 5, name: null, url: ['x'] }, null]) {
    assert.equal(cardMatches(record, 'x'), false);
    assert.equal(toolMatches(record, 'x', false), false);
    assert.equal(toolMatches(record, 'x', true), true, 'every tool of a matching card is a hit');
  }
});

test('the no-hits text takes the query literally, replacement patterns included', () => {
  const template = '🔍 Kein Treffer für „{q}“ – Enter startet sonst den ersten Treffer';
  for (const query of ['$&', "$'", '$`', '$$', '{q}', '<b>x</b>']) {
    assert.equal(
      fillQuery(template, query),
      `🔍 Kein Treffer für „${query}“ – Enter startet sonst den ersten Treffer`,
      query,
    );
  }
});

test('diacritics and case are folded, so that plain letters find accented names', () => {
  const cases = [
    { text: 'Büro', folded: 'buro' },
    { text: 'ÉCOLE Café', folded: 'ecole cafe' },
    { text: 'Straße', folded: 'strasse' },
    { text: 'Ünïcödé – 文件', folded: 'unicode – 文件' },
    { text: 'plain ascii', folded: 'plain ascii' },
    { text: 42, folded: '' },
  ];
  for (const c of cases) assert.equal(foldText(c.text), c.folded, String(c.text));
  assert.equal(foldQuery('  BÜRO '), 'buro');
  assert.equal(toolMatches({ name: 'Büro-Drucker', url: '' }, 'buro', false), true, 'buro finds Büro');
  assert.equal(toolMatches({ name: 'Buro', url: '' }, 'bü', false), true, 'and the other way round');
});

test('hits are ranked: name start, word start, inside the name, target, card title; deck order within a rank', () => {
  const deck = [
    {
      id: 'c1',
      title: 'Projekte',
      tools: [
        { id: 'in-name', name: 'Kalender', url: 'https://x.example/' },
        { id: 'target', name: 'Post', url: 'https://len.example/' },
        { id: 'word', name: 'Team Lenkung', url: '' },
        { id: 'start', name: 'Lenz', url: '' },
        { id: 'start-later', name: 'Lenkrad', url: '' },
      ],
    },
    { id: 'c2', title: 'Lenker', tools: [{ id: 'by-card', name: 'Plan', url: '' }, 'no record', null] },
    { id: 'c3', title: 'Leer', tools: [{ id: 'word-after-dash', name: 'Auto-Lenker', url: '' }] },
  ];
  const index = indexDeck(deck);
  const ids = (picker) => index.tools.map((entry, i) => picker(i) && entry.tool.id).filter(Boolean);
  const cases = [
    {
      query: 'len',
      best: 'start',
      ranked: ['start', 'start-later', 'word', 'word-after-dash', 'in-name', 'target', 'by-card'],
    },
    { query: 'lenker', best: 'word-after-dash', ranked: ['word-after-dash', 'by-card'] },
    { query: 'kung', best: 'word', ranked: ['word'] },
    { query: 'example', best: 'in-name', ranked: ['in-name', 'target'] },
    {
      query: '',
      best: 'in-name',
      ranked: ['in-name', 'target', 'word', 'start', 'start-later', 'by-card', 'word-after-dash'],
    },
    { query: 'nichts', best: null, ranked: [] },
  ];
  for (const c of cases) {
    const found = searchDeck(index, c.query);
    assert.equal(found.best === -1 ? null : index.tools[found.best].tool.id, c.best, `best for "${c.query}"`);
    const hits = ids((i) => found.ranks[i] !== NO_HIT);
    const ranked = [...hits].sort((a, b) => {
      const rank = (id) => found.ranks[index.tools.findIndex((e) => e.tool.id === id)];
      return rank(a) - rank(b);
    });
    // Array.prototype.sort is stable: ties keep deck order.
    assert.deepEqual(ranked, c.ranked, `ranking for "${c.query}"`);
    assert.equal(found.anyShown, c.query === 'nichts' ? false : true, `anything shown for "${c.query}"`);
  }
  assert.deepEqual(
    Array.from(searchDeck(index, 'leer').cardShown),
    [0, 0, 1],
    'a card whose title matches is shown with all its tools',
  );
});

test('the selection steps through shown tools in deck order and wraps around', () => {
  const deck = [
    { title: 'A', tools: [{ name: 'alpha' }, { name: 'beta' }] },
    { title: 'B', tools: [{ name: 'gamma' }, { name: 'alphorn' }] },
  ];
  const index = indexDeck(deck);
  const cases = [
    { query: 'al', from: 0, step: 1, to: 3 },
    { query: 'al', from: 3, step: 1, to: 0 },
    { query: 'al', from: 0, step: -1, to: 3 },
    { query: '', from: 3, step: 1, to: 0 },
    { query: '', from: 1, step: -1, to: 0 },
    { query: 'gamma', from: 2, step: 1, to: 2 },
    { query: 'zzz', from: 0, step: 1, to: -1 },
  ];
  for (const c of cases) {
    assert.equal(stepShown(index, searchDeck(index, c.query), c.from, c.step), c.to, JSON.stringify(c));
  }
});
