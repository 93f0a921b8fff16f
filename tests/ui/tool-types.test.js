import { test } from 'node:test';
import assert from 'node:assert/strict';
import { detectType, stripEnclosingQuotes, migrateToolTypes } from '../../ui/deck/tool-types.js';

test('detectType decides link, program or path from the target text alone', () => {
  const cases = [
    { name: 'empty text is a program placeholder', target: '', type: 'local' },
    { name: 'missing text is a program placeholder', target: undefined, type: 'local' },
    { name: 'https address', target: 'https://example.org/a', type: 'link' },
    { name: 'http address in capitals', target: 'HTTP://EXAMPLE.ORG', type: 'link' },
    { name: 'web address ending in .exe stays a link', target: 'https://example.org/setup.exe', type: 'link' },
    { name: 'program path in capitals', target: 'C:\\PROGRAMME\\MEINTOOL\\MEINTOOL.EXE', type: 'local' },
    { name: 'folder', target: 'C:\\Projekte', type: 'path' },
    { name: 'document', target: 'C:\\Doku\\Plan.pdf', type: 'path' },
    { name: 'network share', target: '\\\\Server\\Freigabe\\Team', type: 'path' },
    { name: 'shortcut file', target: 'C:\\Users\\me\\Desktop\\App.lnk', type: 'path' },
    { name: 'ftp address', target: 'ftp://files.example.org', type: 'path' },
    { name: 'mail address', target: 'mailto:someone@example.org', type: 'path' },
    { name: 'blank after .exe is not trimmed away', target: 'C:\\App\\app.exe ', type: 'path' },
    { name: 'blank before http is not trimmed away', target: ' https://example.org', type: 'path' },
  ];
  for (const c of cases) assert.equal(detectType(c.target), c.type, c.name);
});

test('stripEnclosingQuotes trims and removes exactly one enclosing pair of double quotes', () => {
  const cases = [
    { name: 'quoted path', text: '  "C:\\Tools\\App.exe"  ', result: 'C:\\Tools\\App.exe' },
    { name: 'blanks inside the quotes', text: '" C:\\Tools "', result: 'C:\\Tools' },
    { name: 'quote at one end only is kept', text: '"C:\\Tools', result: '"C:\\Tools' },
    { name: 'just two quotes', text: '""', result: '' },
    { name: 'a single quote character', text: '"', result: '"' },
    { name: 'only one pair is removed', text: '""C:\\x""', result: '"C:\\x"' },
    { name: 'missing text', text: undefined, result: '' },
  ];
  for (const c of cases) assert.equal(stripEnclosingQuotes(c.text), c.result, c.name);
});

test('migrateToolTypes heals quoted targets and old types and reports whether it changed anything', () => {
  const cases = [
    {
      name: 'quoted program path typed as path becomes an unquoted program',
      tool: { url: '"C:\\Tools\\App.exe"', type: 'path' },
      after: { url: 'C:\\Tools\\App.exe', type: 'local' },
      changed: true,
    },
    {
      name: 'folder stored as program by an older version becomes a path',
      tool: { url: 'C:\\Projekte', type: 'local' },
      after: { url: 'C:\\Projekte', type: 'path' },
      changed: true,
    },
    {
      name: 'two quotes become the empty target and keep the stored type',
      tool: { url: '""', type: 'path' },
      after: { url: '', type: 'path' },
      changed: true,
    },
    {
      name: 'program placeholder is left alone',
      tool: { url: '', type: 'local' },
      after: { url: '', type: 'local' },
      changed: false,
    },
    {
      name: 'blank target keeps its type and its blanks',
      tool: { url: '   ', type: 'link' },
      after: { url: '   ', type: 'link' },
      changed: false,
    },
    {
      name: 'unquoted target is not trimmed, so a trailing blank makes a path',
      tool: { url: 'C:\\App\\app.exe ', type: 'local' },
      after: { url: 'C:\\App\\app.exe ', type: 'path' },
      changed: true,
    },
    {
      name: 'a tool that already follows the rule is unchanged',
      tool: { url: 'https://example.org', type: 'link' },
      after: { url: 'https://example.org', type: 'link' },
      changed: false,
    },
  ];
  for (const c of cases) {
    const doc = { cards: [{ id: 'c', tools: [{ id: 't', ...c.tool, extra: 'kept' }] }] };
    assert.equal(migrateToolTypes(doc), c.changed, c.name);
    assert.deepEqual(doc.cards[0].tools[0], { id: 't', ...c.after, extra: 'kept' }, c.name);
  }
});

test('migrateToolTypes passes over shapes only hand-editing produces', () => {
  const cases = [
    { name: 'cards not an array', doc: { cards: 'x' } },
    { name: 'card without tools', doc: { cards: [{ id: 'c' }] } },
    { name: 'card that is not an object', doc: { cards: [null, 3, 'x'] } },
    { name: 'tool that is not an object', doc: { cards: [{ id: 'c', tools: [null, 'x', 7] }] } },
    { name: 'target that is not text', doc: { cards: [{ id: 'c', tools: [{ id: 't', url: 42, type: 'link' }] }] } },
  ];
  for (const c of cases) {
    const before = structuredClone(c.doc);
    assert.equal(migrateToolTypes(c.doc), false, c.name);
    assert.deepEqual(c.doc, before, c.name);
  }
});
