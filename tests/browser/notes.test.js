// Sticky notes on the real page: creating, typing, dragging, pinning while
// scrolled, resizing, renaming, checklists, copying, closing, the notes space
// and its bar, and the saves each of them causes, counted at the fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { holdClock, pageSuite } from './harness.js';
import {
  appData,
  editDeck,
  noteView,
  stateValue,
  textNote,
  waitForTwoFrames,
  saveCount,
  storedDoc,
  waitForQuiet,
  waitForSaves,
} from './support.js';

const open = pageSuite();

const box = (page, selector) => page.locator(selector).boundingBox();
const noteRecord = async (page, id) => (await appData(page)).notes.find((n) => n?.id === id);
const storedNote = async (page, id) => (await storedDoc(page)).notes.find((n) => n?.id === id);
const waitForStored = (page, check, arg) => page.waitForFunction(check, arg);

// A save is pending on the 300 ms timer while this is set.
const notesTimerPending = async (page) => (await stateValue(page, 'saveNotesTimer')) !== null;

async function dragBy(page, selector, dx, dy) {
  const at = await box(page, selector);
  const x = at.x + 20;
  const y = at.y + at.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2, { steps: 4 });
  await page.mouse.move(x + dx, y + dy, { steps: 4 });
  await page.mouse.up();
}

const withNotes = (notes, extra = {}) => ({ ...editDeck(), notes, ...extra });

test('a new note starts pinned at 120/120 and is saved at once; typing saves once after the burst', async () => {
  const { page } = await open({ stored: withNotes([]) });
  await page.click('#btn-new-note');
  await waitForSaves(page, 1);
  let stored = await storedDoc(page);
  assert.equal(stored.notes.length, 1);
  const [created] = stored.notes;
  assert.deepEqual(
    { x: created.x, y: created.y, pinned: created.pinned, content: created.content },
    { x: 120, y: 120, pinned: true, content: '' },
  );
  const view = noteView(created.id);
  assert.deepEqual(await box(page, view), { x: 120, y: 120, width: 300, height: 220 });
  await page.click('#btn-new-note');
  await waitForSaves(page, 2);
  assert.equal((await storedDoc(page)).notes[1].x, 148);

  await waitForQuiet(page);
  const before = await saveCount(page);
  // The clock stands still while typing: one burst on any machine.
  await holdClock(page);
  // Its lower left corner: the second note covers the rest.
  await page.click(`${view} .sticky-note-textarea`, { position: { x: 8, y: 150 } });
  await page.keyboard.type('Hallo <b>Welt</b>', { delay: 15 });
  await page.clock.runFor(299);
  assert.equal(await notesTimerPending(page), true, 'saved before the typing was 300 ms quiet');
  await page.clock.runFor(1);
  await waitForSaves(page, before + 1);
  await waitForQuiet(page);
  stored = await storedDoc(page);
  assert.equal(stored.notes[0].content, 'Hallo <b>Welt</b>');
  assert.equal(await saveCount(page), before + 1, 'one save for the whole burst');
  await page.close();
});

test('a focus loss writes pending note edits at once', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a')]) });
  await waitForQuiet(page);
  await page.click(`${noteView('note-a')} .sticky-note-textarea`);
  await page.keyboard.type('eilig');
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await waitForStored(page, () => window.__fakeHost.stored.notes[0].content === 'eilig');
  assert.equal(await notesTimerPending(page), false, 'the pending timer was cancelled');
  await page.close();
});

test('dragging moves a note with the pointer; a press or a double click that barely moves leaves an anchored note in place', async () => {
  const anchored = textNote('note-space', { anchor: 'space', pinned: false, x: 40, y: 30, title: 'Pinnwand' });
  const { page } = await open({ stored: withNotes([textNote('note-a'), anchored], { notesSpace: 400 }) });
  await waitForQuiet(page);
  const before = await saveCount(page);
  await dragBy(page, `${noteView('note-a')} .sticky-note-header`, 150, 90);
  assert.deepEqual((({ x, y }) => ({ x, y }))(await noteRecord(page, 'note-a')), { x: 350, y: 290 });
  assert.deepEqual((({ x, y }) => ({ x, y }))(await box(page, noteView('note-a'))), { x: 350, y: 290 });
  await waitForSaves(page, before + 1);
  assert.equal((await storedNote(page, 'note-a')).x, 350);

  // The press raises the note; the double click renames instead of dragging.
  const spaceNote = `${noteView('note-space')}`;
  const where = await box(page, spaceNote);
  // A hand never holds quite still: the pointer moves a pixel or two in between.
  const title = await box(page, `${spaceNote} .sticky-note-title`);
  await page.mouse.move(title.x + 10, title.y + 5);
  await page.mouse.down({ clickCount: 1 });
  await page.mouse.move(title.x + 12, title.y + 6);
  await page.mouse.up({ clickCount: 1 });
  await page.mouse.down({ clickCount: 2 });
  await page.mouse.move(title.x + 11, title.y + 7);
  await page.mouse.up({ clickCount: 2 });
  assert.equal(await page.locator(`${spaceNote} .sticky-note-title-input`).count(), 1, 'the title field is open');
  assert.equal(await page.locator(`#notes-space > ${spaceNote}`).count(), 1, 'still anchored');
  assert.deepEqual(await box(page, spaceNote), where);
  assert.equal(await page.$eval(noteView('note-a'), (v) => getComputedStyle(v).zIndex), '998');
  assert.equal(await page.$eval(spaceNote, (v) => getComputedStyle(v).zIndex), '999');
  await page.close();
});

test('a release outside the window still ends the drag', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a')]) });
  const at = await box(page, `${noteView('note-a')} .sticky-note-header`);
  const y = at.y + at.height / 2;
  await page.mouse.move(at.x + 20, y);
  await page.mouse.down();
  await page.mouse.move(at.x + 80, y, { steps: 4 });
  await page.mouse.move(3000, y, { steps: 2 });
  await page.mouse.up();
  const left = await page.$eval(noteView('note-a'), (v) => v.style.left);
  assert.equal(left, '1200px', 'held inside the window');
  await page.mouse.move(400, 500, { steps: 4 });
  assert.equal(
    await page.$eval(noteView('note-a'), (v) => v.style.left),
    left,
    'moves after the release do not move the note',
  );
  await page.close();
});

// A click that never scrolls the page first (a pointer click may scroll the
// target into view under load, which would change what the test measures).
const clickInPlace = (page, selector) => page.$eval(selector, (node) => node.click());

test('pinning and unpinning while the page is scrolled keep the note in place on screen', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a', { x: 300, y: 150 })], { notesSpace: 2500 }) });
  await page.evaluate(() => window.scrollTo(0, 500));
  await page.waitForFunction(() => window.scrollY === 500);
  const view = noteView('note-a');
  const before = await box(page, view);
  await clickInPlace(page, `${view} .pin-btn`);
  await waitForStored(page, () => window.__fakeHost.stored.notes[0].pinned === false);
  assert.equal((await storedNote(page, 'note-a')).y, 650);
  assert.deepEqual(await box(page, view), before);
  assert.equal(await page.$eval(`${view} .pin-btn`, (b) => b.classList.contains('pinned')), false);
  // A free note scrolls with the page.
  await page.evaluate(() => window.scrollTo(0, 600));
  await page.waitForFunction(() => window.scrollY === 600);
  assert.equal((await box(page, view)).y, before.y - 100);
  await clickInPlace(page, `${view} .pin-btn`);
  await waitForStored(page, () => window.__fakeHost.stored.notes[0].pinned === true);
  assert.equal((await storedNote(page, 'note-a')).y, 50);
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.waitForFunction(() => window.scrollY === 0);
  assert.equal((await box(page, view)).y, 50, 'a pinned note stays in the window');
  await page.close();
});

test('a pinned note drawn clamped does not jump when it is unpinned', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-far', { x: 900, y: 5000 })], { notesSpace: 3000 }) });
  await page.evaluate(() => window.scrollTo(0, 200));
  await page.waitForFunction(() => window.scrollY === 200);
  const view = noteView('note-far');
  const shown = await box(page, view);
  assert.deepEqual({ x: shown.x, y: shown.y }, { x: 900, y: 860 });
  await page.click(`${view} .pin-btn`);
  await waitForStored(page, () => window.__fakeHost.stored.notes[0].pinned === false);
  assert.deepEqual((({ x, y }) => ({ x, y }))(await storedNote(page, 'note-far')), { x: 900, y: 1060 });
  assert.deepEqual(await box(page, view), shown);
  await page.close();
});

test('resizing stores the outer size after the burst; the note keeps at least 90 × 56', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a')]) });
  await waitForQuiet(page);
  const before = await saveCount(page);
  await page.$eval(noteView('note-a'), (view) => {
    view.style.width = '420px';
    view.style.height = '260px';
  });
  await waitForTwoFrames(page);
  await page.$eval(noteView('note-a'), (view) => {
    view.style.width = '30px';
    view.style.height = '20px';
  });
  await waitForSaves(page, before + 1);
  const stored = await storedNote(page, 'note-a');
  assert.deepEqual({ width: stored.width, height: stored.height }, { width: 90, height: 56 });
  await waitForQuiet(page);
  assert.equal(await saveCount(page), before + 1);

  // A hidden view measures 0 × 0; that is no size to store.
  await page.$eval(noteView('note-a'), (view) => {
    view.style.display = 'none';
  });
  await waitForTwoFrames(page);
  await waitForQuiet(page);
  assert.deepEqual((({ width, height }) => ({ width, height }))(await noteRecord(page, 'note-a')), {
    width: 90,
    height: 56,
  });
  await page.close();
});

test('renaming: Enter keeps the cut title, Escape the old one, a blank title shows the label; keys stay in the field', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a', { title: 'Alt' })]) });
  const view = noteView('note-a');
  const title = `${view} .sticky-note-title`;
  const field = `${view} .sticky-note-title-input`;
  await page.click(`${view} .rename-btn`);
  await page.keyboard.type('Neu');
  await page.keyboard.press('Escape');
  assert.equal(await page.textContent(title), 'Alt');
  assert.equal((await noteRecord(page, 'note-a')).title, 'Alt');

  await page.dblclick(title);
  assert.equal(await page.$eval(field, (f) => [f.value, f.selectionStart, f.selectionEnd].join()), 'Alt,0,3');
  await page.keyboard.press('Control+f');
  assert.equal(
    await page.evaluate(() => document.activeElement.className),
    'sticky-note-title-input',
    'Ctrl+F does not jump to the search',
  );
  await page.fill(field, '<i>Einkauf</i> ' + 'x'.repeat(70));
  await page.keyboard.press('Enter');
  await waitForStored(page, () => window.__fakeHost.stored.notes[0].title?.startsWith('<i>'));
  const stored = (await storedNote(page, 'note-a')).title;
  assert.equal(stored.length, 60);
  assert.equal(await page.textContent(title), stored);
  assert.equal(await page.locator(`${title} i`).count(), 0, 'shown as text');

  await page.click(`${view} .rename-btn`);
  await page.fill(field, '   ');
  await page.keyboard.press('Enter');
  await waitForStored(page, () => window.__fakeHost.stored.notes[0].title === '');
  assert.equal(await page.textContent(title), '📝 Notiz');
  await page.close();
});

test('checklists: converting both ways, ticking and typing on the timer, adding and deleting at once', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a', { content: 'Milch\n\n✓ Brot\n  Eier  ' })]) });
  const view = noteView('note-a');
  await waitForQuiet(page);
  let saves = await saveCount(page);
  await page.click(`${view} .mode-btn`);
  await waitForSaves(page, ++saves);
  assert.deepEqual((await storedNote(page, 'note-a')).items, [
    { t: 'Milch', d: false },
    { t: 'Brot', d: true },
    { t: 'Eier', d: false },
  ]);
  assert.equal(await page.textContent(`${view} .sticky-note-title`), '☑️ Checkliste');
  assert.equal(await page.isVisible(`${view} .sticky-note-textarea`), false);
  assert.deepEqual(
    await page.$$eval(`${view} .note-check-item`, (rows) => rows.map((r) => r.classList.contains('done'))),
    [false, true, false],
  );

  await holdClock(page);
  await page.click(`${view} .note-check-item:nth-child(1) input[type=checkbox]`);
  await page.fill(`${view} .note-check-item:nth-child(3) .note-check-text`, 'Eier (6)');
  assert.equal(await notesTimerPending(page), true);
  await page.clock.runFor(300);
  await page.clock.resume();
  await waitForSaves(page, ++saves);
  assert.deepEqual((await storedNote(page, 'note-a')).items[0], { t: 'Milch', d: true });
  assert.equal((await storedNote(page, 'note-a')).items[2].t, 'Eier (6)');
  assert.equal(await page.$eval(`${view} .note-check-item:nth-child(1)`, (r) => r.classList.contains('done')), true);
  await waitForQuiet(page);
  saves = await saveCount(page);

  const add = `${view} .note-check-add`;
  await page.click(add);
  await page.keyboard.press('Enter');
  await page.keyboard.type('  Käse ');
  await page.keyboard.press('Enter');
  await waitForSaves(page, ++saves);
  assert.equal(
    await page.evaluate(() => document.activeElement.className),
    'note-check-add',
    'the add field keeps the focus',
  );
  assert.equal(await page.inputValue(add), '');
  assert.deepEqual(
    (await storedNote(page, 'note-a')).items.map((i) => i.t),
    ['Milch', 'Brot', 'Eier (6)', 'Käse'],
  );
  await page.hover(`${view} .note-check-item:nth-child(2)`);
  await page.click(`${view} .note-check-item:nth-child(2) .note-check-del`);
  await waitForSaves(page, ++saves);
  assert.deepEqual(
    (await storedNote(page, 'note-a')).items.map((i) => i.t),
    ['Milch', 'Eier (6)', 'Käse'],
  );

  await page.click(`${view} .mode-btn`);
  await waitForSaves(page, ++saves);
  const stored = await storedNote(page, 'note-a');
  assert.equal(stored.mode, 'text');
  assert.equal(stored.content, '✓ Milch\nEier (6)\nKäse');
  assert.equal(await page.inputValue(`${view} .sticky-note-textarea`), stored.content);
  await page.close();
});

test('copying puts the plain text on the clipboard and shows ✅; a refused clipboard shows the error and no tick', async () => {
  const items = [
    { t: 'Milch', d: true },
    { t: '<b>Brot</b>', d: false },
  ];
  const { page, dialogs } = await open({ stored: withNotes([textNote('note-a', { mode: 'check', items })]) });
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(page.url()).origin });
  const copy = `${noteView('note-a')} .copy-btn`;
  // The tick shows for 1.1 s of the page's clock, however long the copy takes.
  await holdClock(page);
  await page.click(copy);
  await page.waitForFunction((sel) => document.querySelector(sel).textContent === '✅', copy);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '✓ Milch\n☐ <b>Brot</b>');
  assert.equal(await page.$eval(copy, (b) => b.classList.contains('copied')), true);
  await page.clock.runFor(1099);
  assert.equal(await page.textContent(copy), '✅');
  await page.clock.runFor(1);
  assert.equal(await page.textContent(copy), '📋');

  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    document.execCommand = () => false;
  });
  const refused = page.waitForEvent('dialog');
  await page.click(copy);
  await refused;
  assert.deepEqual(dialogs, [{ type: 'alert', message: '❌ Kopieren fehlgeschlagen.' }]);
  assert.equal(await page.textContent(copy), '📋');
  await page.close();
});

test('a redraw of the notes keeps what is being typed, the focus, the carets and the scroll positions', async () => {
  const long = Array.from({ length: 60 }, (_, i) => `Zeile ${i}`).join('\n');
  const stored = () =>
    withNotes(
      [
        textNote('note-list', { mode: 'check', items: [{ t: 'Milch', d: false }], x: 40, y: 300 }),
        textNote('note-text', { content: long, x: 400, y: 300 }),
        textNote('note-free', { pinned: false, x: 800, y: 300 }),
      ],
      { notesSpace: 400 },
    );
  const list = noteView('note-list');
  const text = noteView('note-text');
  const cases = [
    {
      name: 'a language switch',
      redraw: (page) =>
        page.evaluate(() => {
          const select = document.getElementById('lang-select');
          select.value = 'en';
          select.dispatchEvent(new Event('change'));
        }),
    },
    {
      // The change notice an import sends once its notes are in the document.
      name: 'an import',
      redraw: (page) =>
        page.evaluate(async () => {
          const { documentChanged } = await import(new URL('deck/changes.js', location.href).href);
          await documentChanged({ notes: true });
        }),
    },
    {
      name: 'another note dropped onto the notes space',
      redraw: async (page) => {
        const space = await box(page, '#notes-space');
        const at = await box(page, noteView('note-free'));
        await dragBy(page, `${noteView('note-free')} .sticky-note-header`, 0, space.y + 40 - at.y);
        await page.waitForSelector(`#notes-space > ${noteView('note-free')}`);
      },
    },
  ];
  for (const c of cases) {
    const { page } = await open({ stored: stored() });
    await waitForQuiet(page);
    await page.$eval(`${text} .sticky-note-textarea`, (area) => {
      area.setSelectionRange(30, 42);
      area.scrollTop = 250;
    });
    await page.click(`${list} .note-check-add`);
    await page.keyboard.type('Halb getippt');
    for (let i = 0; i < 5; i += 1) await page.keyboard.press('ArrowLeft');
    const before = await page.$$eval('.sticky-note', (views) => views.length);
    await c.redraw(page);
    const after = await page.evaluate(
      ([listSel, textSel]) => {
        const add = document.querySelector(`${listSel} .note-check-add`);
        const area = document.querySelector(`${textSel} .sticky-note-textarea`);
        return {
          add: add.value,
          focused: document.activeElement === add,
          caret: [add.selectionStart, add.selectionEnd],
          textCaret: [area.selectionStart, area.selectionEnd],
          textScroll: area.scrollTop,
        };
      },
      [list, text],
    );
    assert.equal(await page.$$eval('.sticky-note', (views) => views.length), before, c.name);
    assert.deepEqual(
      after,
      { add: 'Halb getippt', focused: true, caret: [7, 7], textCaret: [30, 42], textScroll: 250 },
      c.name,
    );
    await page.close();
  }
});

test('note texts, titles and checklist items take their direction from their own text', async () => {
  const { page } = await open({
    stored: withNotes([textNote('note-a', { title: 'ملاحظة', mode: 'check', items: [{ t: 'שלום', d: false }] })]),
  });
  const view = noteView('note-a');
  const directions = (selectors) =>
    page.evaluate((list) => list.map((sel) => document.querySelector(sel)?.dir), selectors);
  const fields = ['.sticky-note-title', '.sticky-note-textarea', '.note-check-text', '.note-check-add'].map(
    (part) => `${view} ${part}`,
  );
  assert.deepEqual(await directions(fields), ['auto', 'auto', 'auto', 'auto']);
  assert.equal(await page.$eval(`${view} .note-check-text`, (field) => getComputedStyle(field).direction), 'rtl');
  await page.click(`${view} .rename-btn`);
  assert.deepEqual(await directions([`${view} .sticky-note-title-input`]), ['auto']);
  await page.close();
});

test('closing asks only when the note holds something, and a declined question keeps it', async () => {
  const stored = withNotes([
    textNote('note-empty', { content: '  \n ' }),
    textNote('note-full', { content: 'wichtig', x: 600 }),
    textNote('note-blank-list', { mode: 'check', items: [{ t: ' ', d: false }], x: 900 }),
  ]);
  const { page, dialogs } = await open({ stored, confirmAnswers: [false, true] });
  await page.click(`${noteView('note-empty')} .close`);
  await page.click(`${noteView('note-blank-list')} .close`);
  await page.waitForFunction(() => window.__fakeHost.stored.notes.length === 1);
  assert.equal(dialogs.length, 0);
  await page.click(`${noteView('note-full')} .close`);
  assert.equal(await page.locator(noteView('note-full')).count(), 1);
  await page.click(`${noteView('note-full')} .close`);
  await page.waitForFunction(() => window.__fakeHost.stored.notes.length === 0);
  assert.deepEqual(
    dialogs.map((d) => d.message),
    ['Notiz wirklich schliessen? Inhalt geht verloren!', 'Notiz wirklich schliessen? Inhalt geht verloren!'],
  );
  assert.equal(await page.locator('.sticky-note').count(), 0);
  await page.close();
});

test('the notes space bar sets the height live, saves on release, and collapses on a double click', async () => {
  const anchored = textNote('note-space', { anchor: 'space', pinned: false, x: 40, y: 250 });
  const { page } = await open({ stored: withNotes([anchored], { notesSpace: 400 }) });
  await waitForQuiet(page);
  let saves = await saveCount(page);
  await page.locator('#notes-space-bar').scrollIntoViewIfNeeded();
  const bar = await box(page, '#notes-space-bar');
  const x = bar.x + bar.width / 2;
  const y = bar.y + bar.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y + 150, { steps: 5 });
  assert.equal(await page.$eval('#notes-space', (s) => s.offsetHeight), 550, 'live while dragging');
  assert.equal(await saveCount(page), saves, 'not saved while dragging');
  await page.mouse.move(x, y - 150, { steps: 5 });
  await page.mouse.up();
  await waitForSaves(page, ++saves);
  assert.equal((await storedDoc(page)).notesSpace, 250);
  const stored = await storedNote(page, 'note-space');
  assert.equal(stored.y, 210, 'the anchored note was pushed up to 40 above the bottom');

  await page.dblclick('#notes-space-grip');
  await waitForSaves(page, ++saves);
  assert.equal((await storedDoc(page)).notesSpace, 0);
  assert.equal(await page.$eval('#notes-space', (s) => s.classList.contains('active')), false);
  assert.equal((await storedNote(page, 'note-space')).anchor, 'space');
  const grid = await box(page, '#main-grid');
  const space = await box(page, '#notes-space');
  assert.equal(space.y, grid.y + grid.height, 'the collapsed space lies directly below the deck');
  assert.equal((await box(page, noteView('note-space'))).y, space.y, 'its note at the space top');
  await page.close();
});

test('a note released on the space is anchored there and moves with the deck', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a', { x: 300, y: 100 })], { notesSpace: 500 }) });
  const space = await box(page, '#notes-space');
  const at = await box(page, noteView('note-a'));
  await dragBy(page, `${noteView('note-a')} .sticky-note-header`, 0, space.y + 60 - at.y);
  await page.waitForFunction(() => window.__fakeHost.stored.notes[0].anchor === 'space');
  assert.equal(await page.locator(`#notes-space > ${noteView('note-a')}`).count(), 1);
  const record = await noteRecord(page, 'note-a');
  assert.deepEqual({ x: record.x, y: record.y, pinned: record.pinned }, { x: 300 - space.x - 1, y: 59, pinned: false });
  const shown = await box(page, noteView('note-a'));
  assert.deepEqual({ x: shown.x, y: shown.y }, { x: 300, y: space.y + 60 }, 'it lands where it was released');

  // Edit mode adds a row of placeholders to the deck: the space and its note move down.
  await page.click('#btn-edit');
  const moved = await box(page, '#notes-space');
  assert.ok(moved.y > space.y);
  assert.equal((await box(page, noteView('note-a'))).y - moved.y, 60);
  await page.close();
});

test('notes lie above the deck and the footer but below every dialog', async () => {
  const { page } = await open({ stored: withNotes([textNote('note-a', { x: 100, y: 250 })]) });
  const at = await box(page, noteView('note-a'));
  const topAt = (x, y) =>
    page.evaluate(
      ([px, py]) => document.elementFromPoint(px, py)?.closest('.sticky-note, .modal-overlay, .card')?.className,
      [x, y],
    );
  assert.equal(await topAt(at.x + 150, at.y + 100), 'sticky-note');
  await page.click('#btn-help');
  await page.waitForFunction(() => document.getElementById('help-modal-overlay').classList.contains('active'));
  assert.match(await topAt(at.x + 5, at.y + 100), /modal-overlay/);
  await page.close();
});

test('a window resize pulls pinned notes in once 400 ms after the last change; an empty window changes nothing', async () => {
  const { page } = await open({
    stored: withNotes([
      textNote('note-a', { x: 1150, y: 820 }),
      textNote('note-b', { x: 1100, y: 3000, pinned: false }),
    ]),
  });
  await waitForQuiet(page);
  const saves = await saveCount(page);
  // A minimised window: the engine reports an empty viewport.
  await page.evaluate(() => {
    const keys = ['innerWidth', 'innerHeight'];
    const saved = keys.map((key) => Object.getOwnPropertyDescriptor(window, key));
    for (const key of keys) Object.defineProperty(window, key, { configurable: true, get: () => 0 });
    window.dispatchEvent(new Event('resize'));
    keys.forEach((key, i) => (saved[i] ? Object.defineProperty(window, key, saved[i]) : delete window[key]));
  });
  assert.deepEqual(
    (({ x, y }) => ({ x, y }))(await noteRecord(page, 'note-a')),
    { x: 1150, y: 820 },
    'an empty window is no size to clamp to',
  );
  // Two changes 200 ms apart on a held clock: the save comes 400 ms after
  // the second, however slow the machine.
  await holdClock(page);
  await page.evaluate(() => {
    window.__widths = [];
    window.addEventListener('resize', () => window.__widths.push(innerWidth));
  });
  for (const width of [1200, 1100]) {
    await page.setViewportSize({ width, height: 700 });
    await page.waitForFunction((w) => window.__widths.includes(w), width);
    await page.clock.runFor(200);
  }
  await page.clock.runFor(199);
  assert.equal(await saveCount(page), saves, 'saved before the window was 400 ms still');
  await page.clock.runFor(1);
  await page.waitForFunction(() => window.__fakeHost.saves.length > 0 && window.__fakeHost.stored.notes[0].x !== 1150);
  await waitForQuiet(page);
  const stored = await storedDoc(page);
  const width = await page.evaluate(() => window.innerWidth);
  assert.deepEqual({ x: stored.notes[0].x, y: stored.notes[0].y }, { x: width - 200, y: 660 });
  assert.deepEqual(
    { x: stored.notes[1].x, y: stored.notes[1].y },
    { x: width - 200, y: 3000 },
    'a free note only sideways',
  );
  assert.equal(await saveCount(page), saves + 1);
  await page.close();
});

test('records that are no objects, missing ids and repeated ids stop nothing and mix up nothing', async () => {
  const stored = withNotes([
    null,
    7,
    { content: 'ohne Id', x: 100, y: 300, pinned: true },
    textNote('note-twin', { content: 'eins', x: 500 }),
    textNote('note-twin', { content: 'zwei', x: 900 }),
  ]);
  const { page, logs } = await open({ stored });
  assert.equal(await page.locator('#main-grid .card').count(), 3, 'the deck is drawn');
  assert.equal(await page.locator('.sticky-note').count(), 3);
  const second = page.locator('.sticky-note').nth(2);
  await second.locator('.sticky-note-textarea').fill('zwei geändert');
  await page.waitForFunction(() => window.__fakeHost.stored.notes[4].content === 'zwei geändert');
  await second.locator('.close').click();
  await page.waitForFunction(() => window.__fakeHost.stored.notes.length === 4);
  const saved = (await storedDoc(page)).notes;
  assert.deepEqual(saved.slice(0, 2), [null, 7], 'kept in place');
  assert.equal(saved[3].content, 'eins', 'the other note with the same id is untouched');
  for (const record of saved.slice(2)) {
    for (const key of ['x', 'y', 'width', 'height']) assert.ok(Number.isFinite(record[key]), `${key} is a number`);
  }
  assert.deepEqual(
    logs.filter((l) => l.startsWith('pageerror')),
    [],
  );
  await page.close();
});

test('an empty deck keeps its notes space over a restart, so anchored notes keep their place', async () => {
  const stored = {
    cards: [],
    notes: [textNote('note-space', { anchor: 'space', pinned: false, x: 20, y: 600 })],
    notesSpace: 800,
  };
  const { page } = await open({ stored });
  await waitForTwoFrames(page);
  assert.equal(await page.$eval('#notes-space', (s) => s.offsetHeight), 800);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await waitForQuiet(page);
  const saved = await storedDoc(page);
  assert.equal(saved.notesSpace, 800);
  assert.equal(saved.notes[0].y, 600);
  await page.close();
});
