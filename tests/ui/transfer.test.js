import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  applyImport,
  cardExport,
  cutUnits,
  deckCounts,
  decodeFileText,
  deckExport,
  fileCounts,
  regenerateIds,
  regenerateNoteIds,
  resetDeck,
  safeName,
  saveFile,
  validateImportShape,
} from '../../ui/deck/transfer.js';
import { installHost } from '../../ui/deck/host-bridge.js';
import { fakeHost } from './support.js';

// A moment late in a UTC day: 2026-03-01 23:30:00.123 UTC.
const LATE_UTC = Date.UTC(2026, 2, 1, 23, 30, 0, 123);

const card = (over = {}) => ({ id: 'c', icon: '🧰', title: 'Werkstatt', color: '#009999', tools: [], ...over });

test('the shape rules are tested in their order and the first broken one gives the key', () => {
  const big = JSON.parse('{"cards":[{"title":1e400,"tools":[]}]}');
  const cases = [
    { name: 'null', value: null, key: 'err_notobj' },
    { name: 'a number', value: 5, key: 'err_notobj' },
    { name: 'a text', value: 'cards', key: 'err_notobj' },
    { name: 'a boolean', value: true, key: 'err_notobj' },
    { name: 'an array as a whole', value: [{ title: 'A', tools: [] }], key: 'err_nocards' },
    { name: 'no cards', value: { notes: 5 }, key: 'err_nocards' },
    { name: 'cards not a list', value: { cards: { title: 'A', tools: [] } }, key: 'err_nocards' },
    { name: 'a card that is null', value: { cards: [null], notes: 5 }, key: 'err_cardformat' },
    { name: 'a card that is a list', value: { cards: [['A']] }, key: 'err_cardformat' },
    { name: 'a card without title', value: { cards: [{ tools: [] }] }, key: 'err_cardformat' },
    { name: 'a card without tools', value: { cards: [{ title: 'A' }] }, key: 'err_cardformat' },
    { name: 'tools not a list', value: { cards: [{ title: 'A', tools: {} }] }, key: 'err_cardformat' },
    { name: 'an empty title', value: { cards: [{ title: '', tools: [] }] }, key: 'err_cardformat' },
    { name: 'title 0', value: { cards: [{ title: 0, tools: [] }] }, key: 'err_cardformat' },
    { name: 'title false', value: { cards: [{ title: false, tools: [] }] }, key: 'err_cardformat' },
    { name: 'title true', value: { cards: [{ title: true, tools: [] }] }, key: 'err_cardformat' },
    { name: 'an object as title', value: { cards: [{ title: { de: 'A' }, tools: [] }] }, key: 'err_cardformat' },
    { name: 'a list as title', value: { cards: [{ title: ['A'], tools: [] }] }, key: 'err_cardformat' },
    { name: 'a title too big to be finite', value: big, key: 'err_cardformat' },
    { name: 'one bad card among good ones', value: { cards: [card(), card({ tools: null })] }, key: 'err_cardformat' },
    { name: 'notes null', value: { cards: [], notes: null }, key: 'err_notesarr' },
    { name: 'notes an object', value: { cards: [card()], notes: {} }, key: 'err_notesarr' },
    { name: 'an empty deck', value: { cards: [] }, key: null },
    { name: 'a number as title', value: { cards: [{ title: 42, tools: [] }], notes: [] }, key: null },
    {
      name: 'a copy of settings.json',
      value: { cards: [card()], notes: [{ id: 'n' }], theme: 'night', lang: 'fr', notesSpace: 300 },
      key: null,
    },
  ];
  for (const c of cases) assert.equal(validateImportShape(c.value), c.key, c.name);
});

test('imported cards and tools keep only known members, texts only, with the defaults', () => {
  const cases = [
    {
      name: 'a complete card',
      card: { id: 'alt', icon: '🧰', title: 'Büro', color: '#ff0000', extra: 1, tools: [] },
      expect: { icon: '🧰', title: 'Büro', color: '#ff0000', tools: [] },
    },
    {
      name: 'no icon, colour not a text',
      card: { title: 'A', color: 7, tools: [] },
      expect: { icon: '📁', title: 'A', color: '', tools: [] },
    },
    {
      name: 'an empty icon stays empty',
      card: { icon: '', title: 'A', tools: [] },
      expect: { icon: '', title: 'A', color: '', tools: [] },
    },
    {
      name: 'a number as title becomes its text',
      card: { title: 2026, tools: [] },
      expect: { icon: '📁', title: '2026', color: '', tools: [] },
    },
    {
      name: 'a lone surrogate in a title',
      card: { title: 'A\uD83D B \uDE00', tools: [] },
      expect: { icon: '📁', title: 'A\uFFFD B \uFFFD', color: '', tools: [] },
    },
  ];
  for (const c of cases) {
    const [made] = regenerateIds([c.card]);
    const { id, ...rest } = made;
    assert.deepEqual(rest, c.expect, c.name);
  }
});

test('imported tools: names, symbols and cleaned targets', () => {
  const cases = [
    {
      name: 'a complete link',
      tool: { id: 'x', icon: '🌍', name: 'Wiki', url: 'https://wiki/', type: 'path', extra: 1 },
      expect: { icon: '🌍', name: 'Wiki', url: 'https://wiki/', type: 'link' },
    },
    {
      name: 'no icon',
      tool: { name: 'A', url: 'https://a/' },
      expect: { icon: '🔗', name: 'A', url: 'https://a/', type: 'link' },
    },
    {
      name: 'an empty icon',
      tool: { icon: '', name: 'A', url: 'https://a/' },
      expect: { icon: '', name: 'A', url: 'https://a/', type: 'link' },
    },
    { name: 'no name', tool: { url: 'C:\\A' }, expect: { icon: '🔗', name: 'Unbenannt', url: 'C:\\A', type: 'path' } },
    {
      name: 'an empty name',
      tool: { name: '', url: 'C:\\A' },
      expect: { icon: '🔗', name: 'Unbenannt', url: 'C:\\A', type: 'path' },
    },
    { name: 'name 0', tool: { name: 0 }, expect: { icon: '🔗', name: 'Unbenannt', url: '', type: 'local' } },
    { name: 'name false', tool: { name: false }, expect: { icon: '🔗', name: 'Unbenannt', url: '', type: 'local' } },
    {
      name: 'an object as name',
      tool: { name: { x: 1 } },
      expect: { icon: '🔗', name: 'Unbenannt', url: '', type: 'local' },
    },
    {
      name: 'a list as name',
      tool: { name: ['A'] },
      expect: { icon: '🔗', name: 'Unbenannt', url: '', type: 'local' },
    },
    { name: 'a number as name', tool: { name: 7.5 }, expect: { icon: '🔗', name: '7.5', url: '', type: 'local' } },
    {
      name: 'a link with blanks around it',
      tool: { name: 'A', url: ' https://x/ ' },
      expect: { icon: '🔗', name: 'A', url: 'https://x/', type: 'link' },
    },
    {
      name: 'a quoted program',
      tool: { name: 'A', url: ' "C:\\Tools\\a.exe" ' },
      expect: { icon: '🔗', name: 'A', url: 'C:\\Tools\\a.exe', type: 'local' },
    },
    {
      name: 'a blank target',
      tool: { name: 'A', url: '   ' },
      expect: { icon: '🔗', name: 'A', url: '', type: 'local' },
    },
    {
      name: 'a link type with a folder target',
      tool: { name: 'A', url: 'C:\\Tools', type: 'link' },
      expect: { icon: '🔗', name: 'A', url: 'C:\\Tools', type: 'path' },
    },
    {
      name: 'a number as target',
      tool: { name: 'A', url: 5 },
      expect: { icon: '🔗', name: 'A', url: '', type: 'local' },
    },
    {
      name: 'an object as target',
      tool: { name: 'A', url: { href: 'https://x' } },
      expect: { icon: '🔗', name: 'A', url: '', type: 'local' },
    },
    { name: 'a tool that is null', tool: null, expect: { icon: '🔗', name: 'Unbenannt', url: '', type: 'local' } },
    { name: 'a tool that is a number', tool: 3, expect: { icon: '🔗', name: 'Unbenannt', url: '', type: 'local' } },
    {
      name: 'lone surrogates, a pair kept',
      tool: { name: '\uDC00😀\uD800', url: 'C:\\\uD800' },
      expect: { icon: '🔗', name: '\uFFFD😀\uFFFD', url: 'C:\\\uFFFD', type: 'path' },
    },
  ];
  for (const c of cases) {
    const [{ tools }] = regenerateIds([{ title: 'K', tools: [c.tool] }]);
    const { id, ...rest } = tools[0];
    assert.deepEqual(rest, c.expect, c.name);
  }
});

test('imported notes take the defaults and keep only known members', () => {
  const pairAtCut = `${'a'.repeat(59)}😀`;
  const defaults = {
    title: '',
    content: '',
    mode: 'text',
    anchor: '',
    items: [],
    x: 100,
    y: 100,
    width: 300,
    height: 220,
    pinned: true,
  };
  const big = JSON.parse('{"x":1e400}');
  const cases = [
    { name: 'an empty note', note: {}, expect: defaults },
    { name: 'a note that is null', note: null, expect: defaults },
    { name: 'a note that is a text', note: 'Notiz', expect: defaults },
    {
      name: 'a complete checklist on the notes space',
      note: {
        id: 'n1',
        title: 'Liste',
        content: 'x',
        mode: 'check',
        anchor: 'space',
        extra: true,
        items: [{ t: 'a', d: true }, { t: 'b', d: 'yes' }, null, { t: 5, d: 1 }],
        x: 10.5,
        y: -3,
        width: 200,
        height: 0,
        pinned: false,
      },
      expect: {
        title: 'Liste',
        content: 'x',
        mode: 'check',
        anchor: 'space',
        items: [
          { t: 'a', d: true },
          { t: 'b', d: false },
          { t: '', d: false },
          { t: '', d: false },
        ],
        x: 10.5,
        y: -3,
        width: 200,
        height: 0,
        pinned: false,
      },
    },
    {
      name: 'members of the wrong kinds',
      note: { title: 5, content: ['x'], mode: 'CHECK', anchor: 'Space', items: 'a', x: '10', y: null, pinned: 'no' },
      expect: defaults,
    },
    { name: 'a position too big to be finite', note: big, expect: defaults },
    {
      name: 'a long title is cut to 60 units',
      note: { title: 'b'.repeat(70) },
      expect: { ...defaults, title: 'b'.repeat(60) },
    },
    { name: 'the cut never splits a pair', note: { title: pairAtCut }, expect: { ...defaults, title: 'a'.repeat(59) } },
    {
      name: 'a pair just inside the limit stays',
      note: { title: `${'a'.repeat(58)}😀x` },
      expect: { ...defaults, title: `${'a'.repeat(58)}😀` },
    },
    {
      name: 'lone surrogates in texts',
      note: { title: 'T\uD800', content: '\uDFFFc', items: [{ t: 'i\uD83D' }] },
      expect: { ...defaults, title: 'T\uFFFD', content: '\uFFFDc', items: [{ t: 'i\uFFFD', d: false }] },
    },
  ];
  for (const c of cases) {
    const [{ id, ...rest }] = regenerateNoteIds([c.note]);
    assert.deepEqual(rest, c.expect, c.name);
  }
  assert.equal(cutUnits('😀😀', 3), '😀');
  assert.equal(cutUnits('ab', 5), 'ab');
});

test('imports get fresh ids of the import forms, one stamp for cards and tools, never the file ids', () => {
  const file = [
    { id: 'card-1', title: 'A', tools: [{ id: 'tool-1' }, { id: 'tool-2' }] },
    { id: 'card-1', title: 'B', tools: [{ id: 'tool-1' }] },
  ];
  const first = regenerateIds(file);
  const stamp = first[0].id.match(/^card-imp-(\d+)-0$/)?.[1];
  assert.ok(stamp, first[0].id);
  assert.deepEqual(
    first.map((c) => [c.id, c.tools.map((t) => t.id)]),
    [
      [`card-imp-${stamp}-0`, [`tool-imp-${stamp}-0-0`, `tool-imp-${stamp}-0-1`]],
      [`card-imp-${stamp}-1`, [`tool-imp-${stamp}-1-0`]],
    ],
  );
  for (const c of first) assert.match(c.id, /^[\w-]+$/);
  // A second import of the same file in the same millisecond still adds copies.
  const fixed = () => 1_000;
  const a = regenerateIds(file, fixed);
  const b = regenerateIds(file, fixed);
  assert.notEqual(a[0].id, b[0].id);
  const notes = regenerateNoteIds([{}, {}], fixed);
  assert.match(notes[0].id, /^note-imp-\d+-0$/);
  assert.equal(notes[1].id.replace(/-1$/, '-0'), notes[0].id);
});

test('safe names for share files', () => {
  const cases = [
    { title: 'Büro & IT', name: 'büro-it' },
    { title: '中文卡片', name: 'karte' },
    { title: 'Straße', name: 'stra-e' },
    { title: 'x'.repeat(60), name: 'x'.repeat(40) },
    { title: `${'a'.repeat(39)} bc`, name: `${'a'.repeat(39)}-` },
    { title: '  --Été à Genève!-- ', name: 'été-à-genève' },
    { title: 'ÇA VA', name: 'ça-va' },
    { title: '', name: 'karte' },
    { title: undefined, name: 'karte' },
    { title: 2026, name: '2026' },
    { title: '../../etc/passwd', name: 'etc-passwd' },
  ];
  for (const c of cases) assert.equal(safeName(c.title), c.name, String(c.title));
});

test('the export file: member order, two-blank indentation, no final line feed, UTC date in the name', (t) => {
  // 00:30 local time in a zone one hour ahead of UTC: the name carries the UTC day.
  const saved = process.env.TZ;
  process.env.TZ = 'Etc/GMT-1';
  t.after(() => {
    if (saved === undefined) delete process.env.TZ;
    else process.env.TZ = saved;
  });
  assert.equal(new Date(LATE_UTC).getDate(), 2, 'the local date is the next day');

  const doc = {
    cards: [
      {
        id: 'c1',
        icon: '',
        title: 'A',
        color: '',
        tools: [{ id: 't1', icon: '🔗', name: 'W', url: 'https://w/', type: 'link', own: 1 }],
      },
      'kein Datensatz',
    ],
    notes: [{ id: 'n1', content: 'privat' }],
    theme: 'night',
    lang: 'fr',
    notesSpace: 200,
  };
  const without = deckExport(doc, { includeNotes: false, ms: LATE_UTC });
  assert.equal(without.defaultName, 'ankerpad-settings-2026-03-01.json');
  assert.equal(
    without.contents,
    [
      '{',
      '  "_export": {',
      '    "app": "Ankerpad",',
      '    "version": 1,',
      '    "exportedAt": "2026-03-01T23:30:00.123Z",',
      '    "includesNotes": false',
      '  },',
      '  "cards": [',
      '    {',
      '      "id": "c1",',
      '      "icon": "",',
      '      "title": "A",',
      '      "color": "",',
      '      "tools": [',
      '        {',
      '          "id": "t1",',
      '          "icon": "🔗",',
      '          "name": "W",',
      '          "url": "https://w/",',
      '          "type": "link",',
      '          "own": 1',
      '        }',
      '      ]',
      '    }',
      '  ]',
      '}',
    ].join('\n'),
  );

  const withNotes = JSON.parse(deckExport(doc, { includeNotes: true, ms: LATE_UTC }).contents);
  assert.deepEqual(Object.keys(withNotes), ['_export', 'cards', 'notes']);
  assert.equal(withNotes._export.includesNotes, true);
  assert.deepEqual(withNotes.notes, doc.notes);

  const noNotes = JSON.parse(deckExport({ cards: [] }, { includeNotes: true, ms: LATE_UTC }).contents);
  assert.deepEqual(noNotes.notes, []);
  assert.equal(noNotes._export.includesNotes, true);
});

test('a share file holds one card, never notes, under the card safe name', () => {
  const shared = card({ title: 'Büro & IT' });
  const file = cardExport(shared, { ms: LATE_UTC });
  assert.equal(file.defaultName, 'ankerpad-karte-büro-it-2026-03-01.json');
  const parsed = JSON.parse(file.contents);
  assert.deepEqual(Object.keys(parsed), ['_export', 'cards']);
  assert.deepEqual(parsed._export, {
    app: 'Ankerpad',
    version: 1,
    exportedAt: '2026-03-01T23:30:00.123Z',
    includesNotes: false,
    singleCard: true,
  });
  assert.deepEqual(parsed.cards, [shared]);
});

test('an exported deck imports again as copies with the same contents', () => {
  const doc = {
    cards: [card({ icon: '', tools: [{ id: 't', icon: '', name: 'N', url: 'C:\\x.exe', type: 'local' }] })],
    notes: [
      {
        id: 'n',
        title: 'T',
        content: 'c',
        mode: 'check',
        items: [{ t: 'a', d: true }],
        x: 1,
        y: 2,
        width: 3,
        height: 4,
        pinned: false,
        anchor: 'space',
      },
    ],
  };
  const bytes = Buffer.concat([
    Buffer.from([0xef, 0xbb, 0xbf]),
    Buffer.from(deckExport(doc, { includeNotes: true, ms: LATE_UTC }).contents),
  ]);
  const data = JSON.parse(decodeFileText(bytes));
  assert.equal(validateImportShape(data), null);
  const target = { cards: [], notes: [] };
  applyImport(target, data, { replace: false, includeNotes: true }, () => LATE_UTC);
  const strip = ({ id, ...rest }) => rest;
  // The program comes back as it was, marked as arrived from elsewhere.
  const arrivedTools = doc.cards[0].tools.map((tool) => ({
    ...strip(tool),
    trusted: false,
    arrivedVia: 'import',
    arrivedAt: new Date(LATE_UTC).toISOString(),
  }));
  assert.deepEqual(
    target.cards.map((c) => ({ ...strip(c), tools: c.tools.map(strip) })),
    [{ ...strip(doc.cards[0]), tools: arrivedTools }],
  );
  assert.deepEqual(target.notes.map(strip), doc.notes.map(strip));
  assert.notEqual(target.cards[0].id, doc.cards[0].id);
});

test('a merge of a file with more cards and notes than a call takes arguments keeps them all, in order', () => {
  const many = 200000;
  const file = {
    cards: Array.from({ length: many }, (_, i) => ({ title: `K${i}`, tools: [] })),
    notes: Array.from({ length: many }, (_, i) => ({ content: `N${i}` })),
  };
  const doc = { cards: [card({ id: 'own' })], notes: [{ id: 'mine' }] };
  applyImport(doc, file, { replace: false, includeNotes: true });
  assert.equal(doc.cards.length, many + 1);
  assert.equal(doc.notes.length, many + 1);
  assert.deepEqual(
    [doc.cards[1].title, doc.cards.at(-1).title, doc.notes.at(-1).content],
    ['K0', `K${many - 1}`, `N${many - 1}`],
  );
});

test('merge, replace and reset change only cards and, when asked, add notes', () => {
  const file = {
    cards: [
      { title: 'F1', tools: [] },
      { title: 'F2', tools: [{ name: 't' }] },
    ],
    notes: [{ content: 'aus Datei' }],
  };
  const start = () => ({
    cards: [card({ id: 'own', title: 'Eigen' })],
    notes: [{ id: 'mine', content: 'meine' }],
    theme: 'night',
    lang: 'it',
    notesSpace: 400,
    own: { kept: true },
  });
  const titles = (doc) => doc.cards.map((c) => c.title);
  const noteTexts = (doc) => doc.notes.map((n) => n.content);
  const cases = [
    { name: 'merge', options: { replace: false, includeNotes: false }, cards: ['Eigen', 'F1', 'F2'], notes: ['meine'] },
    {
      name: 'merge with notes',
      options: { replace: false, includeNotes: true },
      cards: ['Eigen', 'F1', 'F2'],
      notes: ['meine', 'aus Datei'],
    },
    { name: 'replace', options: { replace: true, includeNotes: false }, cards: ['F1', 'F2'], notes: ['meine'] },
    {
      name: 'replace with notes',
      options: { replace: true, includeNotes: true },
      cards: ['F1', 'F2'],
      notes: ['meine', 'aus Datei'],
    },
  ];
  for (const c of cases) {
    const doc = start();
    const own = doc.cards[0];
    applyImport(doc, file, c.options);
    assert.deepEqual(titles(doc), c.cards, c.name);
    assert.deepEqual(noteTexts(doc), c.notes, c.name);
    if (!c.options.replace) assert.equal(doc.cards[0], own, `${c.name}: the own card is the same record`);
    assert.deepEqual(
      { theme: doc.theme, lang: doc.lang, notesSpace: doc.notesSpace, own: doc.own },
      { theme: 'night', lang: 'it', notesSpace: 400, own: { kept: true } },
      c.name,
    );
  }

  const noNotesInFile = start();
  applyImport(noNotesInFile, { cards: [] }, { replace: true, includeNotes: true });
  assert.deepEqual(noNotesInFile.cards, []);
  assert.deepEqual(noteTexts(noNotesInFile), ['meine']);

  const twice = start();
  applyImport(twice, file, { replace: false, includeNotes: false });
  applyImport(twice, file, { replace: false, includeNotes: false });
  assert.deepEqual(titles(twice), ['Eigen', 'F1', 'F2', 'F1', 'F2']);
  assert.equal(new Set(twice.cards.map((c) => c.id)).size, 5, 'every card has an id of its own');

  const reset = start();
  resetDeck(reset);
  assert.deepEqual(reset, { ...start(), cards: [] });
  const broken = { ...start(), notes: 'kaputt' };
  resetDeck(broken);
  assert.deepEqual(broken.notes, []);
});

test('cards the import would refuse are exported as it would take them, and only records are written', () => {
  const doc = {
    cards: [
      card({ id: 'leer', title: '', tools: [{ id: 't1', name: 'A', url: 'https://a/' }, null, 'x'] }),
      { id: 'ohne', icon: '🧾', title: 'Ohne Tools' },
      card({ id: 'kaputt', title: 0, tools: 'keine' }),
      card({ id: 'zahl', title: 42, tools: [] }),
      7,
    ],
    notes: [{ id: 'n1', content: 'bleibt' }, null, 'x'],
  };
  const cases = [
    { name: 'the deck', file: deckExport(doc, { includeNotes: true, ms: LATE_UTC, unnamed: 'Sans nom' }) },
    { name: 'a shared card', file: cardExport(doc.cards[0], { ms: LATE_UTC, unnamed: 'Sans nom' }) },
  ];
  for (const c of cases) {
    const data = JSON.parse(c.file.contents);
    assert.equal(validateImportShape(data), null, c.name);
    const target = { cards: [], notes: [] };
    applyImport(target, data, { replace: true, includeNotes: true });
    assert.deepEqual(
      fileCounts(data).tools,
      target.cards.reduce((sum, imported) => sum + imported.tools.length, 0),
      c.name,
    );
    if (c.name === 'a shared card') {
      assert.deepEqual(data.cards, [{ ...doc.cards[0], title: 'Sans nom', tools: [doc.cards[0].tools[0]] }]);
      continue;
    }
    assert.deepEqual(
      data.cards.map((written) => [written.id, written.title, written.tools.length]),
      [
        ['leer', 'Sans nom', 1],
        ['ohne', 'Ohne Tools', 0],
        ['kaputt', 'Sans nom', 0],
        ['zahl', 42, 0],
      ],
    );
    assert.deepEqual(data.notes, [{ id: 'n1', content: 'bleibt' }]);
    assert.deepEqual(deckCounts(doc), { cards: 4, tools: 1, notes: 1 }, 'the summary counts what is written');
    assert.deepEqual(
      target.cards.map((imported) => imported.title),
      ['Sans nom', 'Ohne Tools', 'Sans nom', '42'],
    );
    assert.equal(target.notes.length, 1);
  }
});

test('a chosen file is decoded strictly: UTF-8 with or without its mark, UTF-16 behind its mark, nothing else', () => {
  const text = '{"cards":[{"title":"Büro","tools":[{"url":"C:\\Daten\\März"}]}]}';
  const utf16be = (value) => Buffer.from(value, 'utf16le').swap16();
  const cases = [
    { name: 'UTF-8', bytes: Buffer.from(text), text },
    { name: 'UTF-8 with its mark', bytes: Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(text)]), text },
    {
      name: 'UTF-16 LE with its mark',
      bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]),
      text,
    },
    { name: 'UTF-16 BE with its mark', bytes: Buffer.concat([Buffer.from([0xfe, 0xff]), utf16be(text)]), text },
    { name: 'an ArrayBuffer', bytes: new Uint8Array(Buffer.from(text)).buffer, text },
    { name: 'empty', bytes: Buffer.alloc(0), text: '' },
    { name: 'Windows-1252', bytes: Buffer.from(text, 'latin1'), text: null },
    { name: 'UTF-16 without a mark', bytes: Buffer.from(text, 'utf16le'), text: null },
    {
      name: 'UTF-16 LE cut in a code unit',
      bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le').subarray(1)]),
      text: null,
    },
    { name: 'a lone surrogate in UTF-16', bytes: Buffer.from([0xff, 0xfe, 0x3d, 0xd8, 0x41, 0x00]), text: null },
    { name: 'UTF-8 cut inside a character', bytes: Buffer.from('"Bü').subarray(0, 3), text: null },
  ];
  for (const c of cases) assert.equal(decodeFileText(c.bytes), c.text, c.name);
});

test('the counts of the export summary and of the import preview', () => {
  const doc = { cards: [card({ tools: [{}, {}, 'x'] }), null, card()], notes: [{}, {}] };
  assert.deepEqual(deckCounts(doc), { cards: 2, tools: 2, notes: 2 });
  assert.deepEqual(deckCounts({ cards: [] }), { cards: 0, tools: 0, notes: 0 });
  const cases = [
    {
      name: 'an export file',
      data: { _export: { exportedAt: '2026-03-01T23:30:00.123Z' }, cards: [card({ tools: [1, 2] })], notes: [{}] },
      counts: { cards: 1, tools: 2, programs: 0, paths: 0, notes: 1, exportedOn: '2026-03-01' },
    },
    {
      name: 'no marker',
      data: { cards: [] },
      counts: { cards: 0, tools: 0, programs: 0, paths: 0, notes: 0, exportedOn: '' },
    },
    {
      name: 'a marker that is a text',
      data: { _export: 'x', cards: [] },
      counts: { cards: 0, tools: 0, programs: 0, paths: 0, notes: 0, exportedOn: '' },
    },
    {
      name: 'a date that is no text',
      data: { _export: { exportedAt: 20260301 }, cards: [] },
      counts: { cards: 0, tools: 0, programs: 0, paths: 0, notes: 0, exportedOn: '' },
    },
    {
      name: 'markup in the date',
      data: { _export: { exportedAt: '<img src=x onerror=alert(1)>' }, cards: [] },
      counts: { cards: 0, tools: 0, programs: 0, paths: 0, notes: 0, exportedOn: '<img src=x' },
    },
    {
      name: 'programs and paths, quoted and typed as this machine reads them; links and placeholders are neither',
      data: {
        cards: [
          card({
            tools: [
              { url: '"C:\\a.exe"' },
              { url: '$EDITOR' },
              { url: '~/Dokumente' },
              { url: 'https://x/$y' },
              { url: '' },
              {},
            ],
          }),
        ],
      },
      counts: { cards: 1, tools: 6, programs: 2, paths: 1, notes: 0, exportedOn: '' },
    },
  ];
  const expand = (text) => (text === '$EDITOR' ? '/usr/bin/edit.exe' : text);
  for (const c of cases) assert.deepEqual(fileCounts(c.data, expand), c.counts, c.name);
});

test('saving a file through the host: saved, cancelled, failed, or no host', async (t) => {
  const file = { defaultName: 'ankerpad-settings-2026-03-01.json', contents: '{}' };
  const cases = [
    { name: 'saved', handler: () => '/home/u/a.json', outcome: { saved: '/home/u/a.json' } },
    { name: 'cancelled', handler: () => null, outcome: { cancelled: true } },
    {
      name: 'failed',
      handler: () => {
        throw 'Zugriff verweigert';
      },
      outcome: { key: 'err_export', detail: 'Zugriff verweigert' },
    },
  ];
  for (const c of cases) {
    const host = fakeHost({ export_text_file: c.handler });
    assert.deepEqual(await saveFile(file), c.outcome, c.name);
    assert.deepEqual(
      host.commands('export_text_file').map((call) => call.args),
      [file],
      c.name,
    );
  }
  installHost(undefined);
  t.after(() => installHost(undefined));
  assert.deepEqual(await saveFile(file), { noHost: true });
});
