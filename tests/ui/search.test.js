import { test } from 'node:test';
import assert from 'node:assert/strict';
import { normalizeQuery, cardMatches, toolMatches, fillQuery } from '../../ui/deck/search.js';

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
    assert.equal(fillQuery(template, query), `🔍 Kein Treffer für „${query}“ – Enter startet sonst den ersten Treffer`, query);
  }
});
