// The rules of sticky notes as data: where new notes start, how they are held
// inside the window and the notes space, how pinning and dropping convert
// their positions, the checklist's text form, and the records a view may no
// longer change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  addItem,
  copyText,
  createNote,
  cutTitle,
  dragTo,
  draggedSpaceHeight,
  drawnPosition,
  dropOnSpace,
  hasContent,
  holdInSpaceHeight,
  migrateIntoSpace,
  parseChecklist,
  printChecklist,
  reclampNote,
  removeItem,
  removeNote,
  renameNote,
  repairNote,
  setNoteSize,
  switchMode,
  togglePin,
} from '../../ui/notes/note-edits.js';

const WINDOW = { width: 1400, height: 900 };
const NO_SCROLL = { x: 0, y: 0 };

test('new notes start 28 px apart and wrap after 220 px; each is a pinned 300 × 220 text note', () => {
  const doc = { notes: [] };
  let ms = 1000;
  const starts = [];
  for (let i = 0; i < 9; i += 1) starts.push(createNote(doc, () => ms++).x);
  assert.deepEqual(starts, [120, 148, 176, 204, 232, 260, 288, 316, 124]);
  assert.deepEqual(doc.notes[0], {
    id: doc.notes[0].id,
    content: '',
    x: 120,
    y: 120,
    width: 300,
    height: 220,
    pinned: true,
  });
  assert.match(doc.notes[0].id, /^note-\d+$/);
  assert.equal(new Set(doc.notes.map((note) => note.id)).size, 9);
  const broken = { notes: 'x' };
  createNote(broken, () => 5);
  assert.equal(broken.notes.length, 1);
});

test('a drawn note is placed by its placement, and only an anchored one writes the held position back', () => {
  const space = { width: 1000, height: 300 };
  const cases = [
    {
      name: 'pinned: drawn at the window clamp, record unchanged',
      note: { x: 1350, y: 2000, width: 300, pinned: true },
      at: { placement: 'pinned', x: 1200, y: 860 },
      record: { x: 1350, y: 2000 },
    },
    {
      name: 'pinned and narrow: all of it stays inside',
      note: { x: 1390, y: -5, width: 120, pinned: true },
      at: { placement: 'pinned', x: 1280, y: 0 },
      record: { x: 1390, y: -5 },
    },
    {
      name: 'free: held sideways only, no limit downwards',
      note: { x: -40, y: 5000, pinned: false },
      at: { placement: 'free', x: 0, y: 5000 },
      record: { x: -40, y: 5000 },
    },
    {
      name: 'anchored: held inside the space and written back',
      note: { x: 950, y: 600, anchor: 'space', pinned: false },
      at: { placement: 'anchored', x: 800, y: 260 },
      record: { x: 800, y: 260 },
    },
    {
      name: 'unreadable positions count as 0, never NaN',
      note: { x: 'links', y: null, anchor: 'space' },
      at: { placement: 'anchored', x: 0, y: 0 },
      record: { x: 0, y: 0 },
    },
  ];
  for (const c of cases) {
    const note = structuredClone(c.note);
    repairNote(note);
    assert.deepEqual(drawnPosition(note, WINDOW, space), c.at, c.name);
    assert.deepEqual({ x: note.x, y: note.y }, c.record, c.name);
  }
  const orphan = { x: 10, y: 20, anchor: 'space', pinned: false };
  assert.equal(drawnPosition(orphan, WINDOW, null).placement, 'free', 'an anchored note without a space lies free');
});

test('drawing repairs pin, mode and items the way the document allows', () => {
  const cases = [
    { note: {}, repaired: { pinned: true, mode: 'text', items: [] } },
    { note: { pinned: 'ja', mode: 'liste', items: 'x' }, repaired: { pinned: true, mode: 'text', items: [] } },
    {
      note: { pinned: false, mode: 'check', items: [{ t: 'a', d: true }] },
      repaired: { pinned: false, mode: 'check', items: [{ t: 'a', d: true }] },
    },
    { note: { pinned: true, anchor: 'space' }, repaired: { pinned: false, anchor: 'space', mode: 'text', items: [] } },
  ];
  for (const c of cases) {
    const note = structuredClone(c.note);
    repairNote(note);
    assert.deepEqual(note, c.repaired);
  }
});

test('pinning and unpinning keep the note where it is shown, also while the page is scrolled', () => {
  const scrolled = { x: 0, y: 500 };
  const cases = [
    {
      name: 'unpinning adds the scroll offset',
      note: { x: 200, y: 100, pinned: true },
      shown: { x: 200, y: 100 },
      after: { x: 200, y: 600, pinned: false },
    },
    {
      name: 'pinning takes it off again',
      note: { x: 200, y: 600, pinned: false },
      shown: { x: 200, y: 100 },
      after: { x: 200, y: 100, pinned: true },
    },
    {
      name: 'a free note above the visible area comes to the top edge',
      note: { x: 200, y: 300, pinned: false },
      shown: { x: 200, y: -200 },
      after: { x: 200, y: 0, pinned: true },
    },
    {
      // Drawn clamped at 1200/860; unpinning must start from there, not from 5000.
      name: 'a pinned note drawn clamped takes its shown position',
      note: { x: 5000, y: 5000, pinned: true },
      shown: { x: 1200, y: 860 },
      after: { x: 1200, y: 1360, pinned: false },
    },
    {
      name: 'an anchored note leaves the space and is pinned where it is shown',
      note: { x: 30, y: 40, pinned: false, anchor: 'space' },
      shown: { x: 130, y: 340 },
      after: { x: 130, y: 340, pinned: true, anchor: '' },
    },
  ];
  for (const c of cases) {
    const note = structuredClone(c.note);
    const doc = { notes: [note] };
    assert.equal(togglePin(doc, note, c.shown, scrolled), true, c.name);
    assert.deepEqual(note, { ...c.note, ...c.after }, c.name);
  }
});

test('a dragged note follows the pointer within the window; a free one has no limit downwards', () => {
  const cases = [
    { note: { pinned: true }, to: { x: 1390, y: 2000 }, width: 300, scroll: { x: 0, y: 700 }, at: { x: 1200, y: 860 } },
    { note: { pinned: true }, to: { x: -20, y: -20 }, width: 150, scroll: NO_SCROLL, at: { x: 0, y: 0 } },
    {
      note: { pinned: false },
      to: { x: 1300, y: 880 },
      width: 150,
      scroll: { x: 0, y: 700 },
      at: { x: 1250, y: 1580 },
    },
    { note: { pinned: false }, to: { x: 10, y: -900 }, width: 300, scroll: { x: 0, y: 100 }, at: { x: 10, y: 0 } },
  ];
  for (const c of cases) {
    const note = { ...c.note };
    assert.deepEqual(dragTo(note, c.to, c.width, WINDOW, c.scroll), c.at);
    assert.deepEqual({ x: note.x, y: note.y }, c.at);
  }
});

test('a note released on the space is anchored by its page position, measured inside the space border', () => {
  // The space's border box starts at page y 900 and is 600 high; its 1 px
  // border puts the padding box, where notes are placed, at 901 / 101.
  const rect = { top: 900, left: 100, width: 1000, height: 600, innerTop: 901, innerLeft: 101 };
  const cases = [
    { name: 'top edge 20 above the space', note: { x: 150, y: 880, pinned: false }, anchored: { x: 49, y: 0 } },
    { name: 'top edge on the bottom edge', note: { x: 150, y: 1500, pinned: false }, anchored: { x: 49, y: 599 } },
    { name: 'one below the bottom edge', note: { x: 150, y: 1501, pinned: false }, anchored: null },
    { name: 'more than 20 above', note: { x: 150, y: 879, pinned: false }, anchored: null },
    {
      name: 'left of the space: only the height counts',
      note: { x: 0, y: 1000, pinned: false },
      anchored: { x: 0, y: 99 },
    },
    {
      name: 'a pinned note counts by its page position',
      note: { x: 150, y: 300, pinned: true },
      scroll: { x: 0, y: 700 },
      anchored: { x: 49, y: 99 },
    },
    {
      name: 'a pinned note at the same window place without scrolling stays out',
      note: { x: 150, y: 300, pinned: true },
      anchored: null,
    },
  ];
  for (const c of cases) {
    const note = structuredClone(c.note);
    const doc = { notes: [note] };
    const dropped = dropOnSpace(doc, note, rect, c.scroll ?? NO_SCROLL);
    assert.equal(dropped, c.anchored !== null, c.name);
    if (c.anchored)
      assert.deepEqual(note, { x: c.anchored.x, y: c.anchored.y, pinned: false, anchor: 'space' }, c.name);
    else assert.deepEqual(note, c.note, c.name);
  }
  const note = { x: 150, y: 1500, pinned: false };
  dropOnSpace({ notes: [note] }, note, rect, NO_SCROLL);
  repairNote(note);
  drawnPosition(note, WINDOW, { width: 998, height: 600 });
  assert.equal(note.y, 560, 'then held 40 above the space bottom');
  assert.equal(dropOnSpace({ notes: [note] }, { y: 1000 }, rect, NO_SCROLL), false, 'a note not in the document stays');
  assert.equal(dropOnSpace({ notes: [note] }, note, null, NO_SCROLL), false, 'no space, no drop');
});

test('the start-up migration anchors free notes on the space and passes over everything else', () => {
  const rect = { top: 900, left: 100, width: 1000, height: 600, innerTop: 901, innerLeft: 101 };
  const doc = {
    notes: [
      null,
      'text',
      { id: 'free-on', x: 300, y: 1000, pinned: false },
      { id: 'free-off', x: 300, y: 1600, pinned: false },
      { id: 'pinned-on', x: 300, y: 1000, pinned: true },
      { id: 'no-pin', x: 300, y: 1000 },
      { id: 'bad-y', x: 300, y: 'oben', pinned: false },
      { id: 'anchored', x: 5, y: 5, pinned: false, anchor: 'space' },
    ],
  };
  const before = structuredClone(doc);
  assert.equal(migrateIntoSpace(doc, rect), true);
  assert.deepEqual(doc.notes[2], { id: 'free-on', x: 199, y: 99, pinned: false, anchor: 'space' });
  assert.deepEqual(
    [doc.notes[0], doc.notes[1], ...doc.notes.slice(3)],
    [before.notes[0], before.notes[1], ...before.notes.slice(3)],
  );
  assert.equal(migrateIntoSpace(doc, rect), false, 'nothing more to move');
  assert.equal(migrateIntoSpace(structuredClone(before), null), false, 'a low space takes no notes');
});

test('the space height follows the bar within 0..3000 and pushes anchored notes up when it shrinks', () => {
  const drags = [
    { start: 0, dy: 5000, height: 3000 },
    { start: 400, dy: -401, height: 0 },
    { start: 400, dy: 120.4, height: 520 },
  ];
  for (const c of drags) assert.equal(draggedSpaceHeight(c.start, c.dy), c.height);
  const doc = {
    notes: [
      null,
      { y: 500, anchor: 'space' },
      { y: 100, anchor: 'space' },
      { y: 700, pinned: false },
      { y: 700, pinned: true },
    ],
  };
  assert.equal(holdInSpaceHeight(doc, 300), 260);
  assert.deepEqual(
    doc.notes.map((note) => note?.y),
    [undefined, 260, 100, 700, 700],
  );
  holdInSpaceHeight(doc, 0);
  assert.deepEqual(doc.notes[1].y, 0, 'a collapsed space keeps its notes at its top edge');
  assert.equal(doc.notes[1].anchor, 'space');
});

test('a window resize pulls pinned notes back both ways, free notes sideways, anchored ones into the space width', () => {
  const small = { width: 1024, height: 700 };
  const space = { width: 980, height: 400 };
  const cases = [
    { note: { x: 1300, y: 850, pinned: true }, width: 300, at: { x: 824, y: 660 } },
    { note: { x: 1300, y: 2850, pinned: false }, width: 300, at: { x: 824, y: 2850 } },
    { note: { x: 1300, y: 350, pinned: false, anchor: 'space' }, width: 300, at: { x: 780, y: 350 } },
    { note: { x: 1000, y: 10, pinned: true }, width: 100, at: { x: 924, y: 10 } },
  ];
  for (const c of cases) {
    const note = { ...c.note };
    assert.deepEqual(reclampNote(note, c.width, small, space), c.at);
    assert.deepEqual({ x: note.x, y: note.y }, c.at);
  }
});

test('a measured size of 0 × 0 (a hidden or removed view) is never taken', () => {
  const note = { width: 300, height: 220 };
  const doc = { notes: [note] };
  const cases = [
    { width: 0, height: 0, changed: false },
    { width: 320, height: 0, changed: false },
    { width: 300, height: 220, changed: false },
    { width: 340.5, height: 260, changed: true },
  ];
  for (const c of cases) assert.equal(setNoteSize(doc, note, c.width, c.height), c.changed, `${c.width} × ${c.height}`);
  assert.deepEqual(note, { width: 340.5, height: 260 });
  assert.equal(setNoteSize({ notes: [] }, note, 500, 500), false);
});

test('titles are trimmed and cut to 60 code units, never inside an emoji', () => {
  const a59 = 'a'.repeat(59);
  const cases = [
    { name: 'blanks only', text: '   ', title: '' },
    { name: 'trimmed', text: '  Einkauf  ', title: 'Einkauf' },
    { name: 'exactly 60', text: 'b'.repeat(60), title: 'b'.repeat(60) },
    { name: 'cut to 60', text: 'c'.repeat(75), title: 'c'.repeat(60) },
    { name: 'an emoji across the cut is left out whole', text: `${a59}📝 Rest`, title: a59 },
    { name: 'an emoji that ends at 60 stays', text: `${'a'.repeat(58)}📝 Rest`, title: `${'a'.repeat(58)}📝` },
    { name: 'no string', text: 42, title: '' },
  ];
  for (const c of cases) {
    const title = cutTitle(c.text);
    assert.equal(title, c.title, c.name);
    assert.ok(!/[\ud800-\udbff]$/.test(title), `${c.name}: no lone high surrogate`);
  }
  const note = { title: 'Alt' };
  assert.equal(renameNote({ notes: [note] }, note, '  Neu  '), true);
  assert.equal(note.title, 'Neu');
});

test('text and checklist convert into each other line by line', () => {
  const cases = [
    {
      name: 'the documented example',
      text: 'Milch\n\n✓ Brot\n  Eier  ',
      items: [
        { t: 'Milch', d: false },
        { t: 'Brot', d: true },
        { t: 'Eier', d: false },
      ],
      back: 'Milch\n✓ Brot\nEier',
    },
    { name: 'a mark without a blank', text: '✓Brot', items: [{ t: 'Brot', d: true }], back: '✓ Brot' },
    { name: 'a mark alone', text: '✓', items: [{ t: '', d: true }], back: '✓ ' },
    {
      name: 'the open mark of a copy stays in the text',
      text: '☐ Brot',
      items: [{ t: '☐ Brot', d: false }],
      back: '☐ Brot',
    },
    {
      name: 'line feeds with carriage returns',
      text: 'a\r\nb\r\n',
      items: [
        { t: 'a', d: false },
        { t: 'b', d: false },
      ],
      back: 'a\nb',
    },
    {
      name: 'markup stays text',
      text: '<img src=x onerror=alert(1)>',
      items: [{ t: '<img src=x onerror=alert(1)>', d: false }],
      back: '<img src=x onerror=alert(1)>',
    },
  ];
  for (const c of cases) {
    assert.deepEqual(parseChecklist(c.text), c.items, c.name);
    assert.equal(printChecklist(c.items), c.back, c.name);
    assert.deepEqual(
      parseChecklist(printChecklist(c.items)),
      c.items.filter((item) => item.t !== '' || item.d),
      c.name,
    );
  }
  assert.equal(
    printChecklist([
      { t: '', d: false },
      { t: 'x', d: false },
    ]),
    '\nx',
    'an empty item becomes an empty line',
  );
});

test('switching the mode fills the other form and keeps both in the record', () => {
  const note = { mode: 'text', content: 'Milch\n✓ Brot', items: [{ t: 'alt', d: false }] };
  const doc = { notes: [note] };
  assert.equal(switchMode(doc, note), true);
  assert.deepEqual(note, {
    mode: 'check',
    content: 'Milch\n✓ Brot',
    items: [
      { t: 'Milch', d: false },
      { t: 'Brot', d: true },
    ],
  });
  note.items.push(null, { t: 'Eier', d: false });
  assert.equal(switchMode(doc, note), true);
  assert.equal(note.mode, 'text');
  assert.equal(note.content, 'Milch\n✓ Brot\nEier');
  assert.equal(note.items.length, 4, 'the items stay as they were');
});

test('copying gives the text, or the checklist with its marks; closing asks only when something was written', () => {
  const cases = [
    { note: { mode: 'text', content: 'Hallo\nWelt' }, copy: 'Hallo\nWelt', content: true },
    { note: { mode: 'text', content: ' \n\t ' }, copy: ' \n\t ', content: false },
    { note: { mode: 'text' }, copy: '', content: false },
    {
      note: {
        mode: 'check',
        content: 'alt',
        items: [
          { t: 'Milch', d: true },
          { t: 'Brot', d: false },
        ],
      },
      copy: '✓ Milch\n☐ Brot',
      content: true,
    },
    { note: { mode: 'check', content: 'alt', items: [{ t: '  ', d: true }, null] }, copy: '✓   ', content: false },
  ];
  for (const c of cases) {
    assert.equal(copyText(c.note), c.copy);
    assert.equal(hasContent(c.note), c.content, JSON.stringify(c.note));
  }
});

test('checklist items are added trimmed, never blank, and removed by reference', () => {
  const note = { mode: 'check', items: [] };
  const doc = { notes: [note] };
  assert.equal(addItem(doc, note, '   '), null);
  const first = addItem(doc, note, '  Milch ');
  const second = addItem(doc, note, 'Milch');
  assert.deepEqual(note.items, [
    { t: 'Milch', d: false },
    { t: 'Milch', d: false },
  ]);
  assert.equal(removeItem(doc, note, second), true);
  assert.equal(note.items[0], first, 'the item pointed at goes, not the first equal one');
  assert.equal(removeItem(doc, note, second), false);
});

test('an edit of a note that left the document, or shares its id with another, lands on nothing else', () => {
  const twin = { id: 'note-1', content: 'eins', x: 1, y: 1, pinned: true };
  const other = { id: 'note-1', content: 'zwei', x: 2, y: 2, pinned: true };
  const doc = { notes: [twin, other] };
  assert.equal(removeNote(doc, other), true);
  assert.deepEqual(doc.notes, [twin], 'the second of two notes with one id is removed');
  const gone = { id: 'note-1', content: 'weg', x: 3, y: 3, pinned: true };
  const before = structuredClone(doc);
  const cases = [
    () => removeNote(doc, gone),
    () => togglePin(doc, gone, { x: 0, y: 0 }, NO_SCROLL),
    () => renameNote(doc, gone, 'x'),
    () => switchMode(doc, gone),
    () => addItem(doc, gone, 'x'),
    () => setNoteSize(doc, gone, 10, 10),
  ];
  for (const run of cases) assert.ok(!run(), String(run));
  assert.deepEqual(doc, before);
});
