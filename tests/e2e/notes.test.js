// Sticky notes in the real program: what the user does with a note reaches
// settings.json and comes back unchanged after a restart, the copy button
// fills the X clipboard, and a smaller window pulls pinned notes in with one
// save.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { deckOf, readStored } from './support/shared.js';
import { DEFAULT_TIMEOUT_MS, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

const run = promisify(execFile);

const deckDocument = () => deckOf([{ id: 'card-a', icon: '🧰', title: 'Werkzeuge', color: '', tools: [] }]);

// Nothing pending in the page and nothing it holds unsaved. The state module
// is kept on window first: a wait condition must answer synchronously.
async function waitForQuiet(app) {
  await app.page.evaluate(async () => {
    window.__noteState ??= (await import(new URL('deck/state.js', location.href).href)).state;
  });
  await app.page.waitForFunction(() => {
    const state = window.__noteState;
    return (
      state.saveNotesTimer === null &&
      state.reclampTimer === null &&
      state.lastSavedJson === JSON.stringify(state.appData)
    );
  });
}

async function showAndFocus(desktop, app) {
  const win = await app.waitForMainWindow(true);
  await desktop.x.activate(win.id);
  await app.page.waitForFunction(() => document.hasFocus());
  return win;
}

async function dragHeader(page, selector, dx, dy) {
  const at = await page.locator(`${selector} .sticky-note-header`).boundingBox();
  const x = at.x + 20;
  const y = at.y + at.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2, { steps: 5 });
  await page.mouse.move(x + dx, y + dy, { steps: 5 });
  await page.mouse.up();
}

describe('sticky notes in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;

  before(async () => {
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: deckDocument() });
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('a note created, typed into, moved and unpinned survives a restart byte for byte', async () => {
    await showAndFocus(desktop, app);
    const { page } = app;
    await page.click('#btn-new-note');
    const view = '.sticky-note';
    await page.click(`${view} .sticky-note-textarea`);
    await page.keyboard.type('Einkauf');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Milch <b>frisch</b>');
    await dragHeader(page, view, 200, 100);
    await page.click(`${view} .pin-btn`);
    await waitForQuiet(app);
    const stored = await readStored(app);
    assert.equal(stored.notes.length, 1);
    const [saved] = stored.notes;
    assert.deepEqual(
      {
        content: saved.content,
        x: saved.x,
        y: saved.y,
        pinned: saved.pinned,
        width: saved.width,
        height: saved.height,
        mode: saved.mode,
      },
      { content: 'Einkauf\nMilch <b>frisch</b>', x: 320, y: 220, pinned: false, width: 300, height: 220, mode: 'text' },
    );
    const bytes = await fs.promises.readFile(app.settingsFile, 'utf8');

    await app.quitFromTray();
    await app.stop();
    app = await startAnkerpad(desktop, { settings: bytes });
    await showAndFocus(desktop, app);
    const again = app.page;
    assert.equal(await again.inputValue(`${view} .sticky-note-textarea`), saved.content);
    const shown = await again.locator(view).boundingBox();
    assert.deepEqual(shown, { x: 320, y: 220, width: 300, height: 220 });
    assert.equal(await again.$eval(`${view} .pin-btn`, (b) => b.classList.contains('pinned')), false);
    // A focus loss flushes; with nothing changed, nothing is written.
    await again.evaluate(() => window.dispatchEvent(new Event('blur')));
    await waitForQuiet(app);
    assert.equal(await fs.promises.readFile(app.settingsFile, 'utf8'), bytes);
  });

  test('the copy button puts the checklist as plain text on the X clipboard', async () => {
    await showAndFocus(desktop, app);
    const { page } = app;
    const view = '.sticky-note';
    await page.click(`${view} .mode-btn`);
    await page.click(`${view} .note-check-item:nth-child(1) input[type=checkbox]`);
    const want = '✓ Einkauf\n☐ Milch <b>frisch</b>';
    await page.click(`${view} .copy-btn`);
    // The tick shows only for a moment; the clipboard is what counts.
    await waitFor('the checklist on the clipboard', async () => {
      const { stdout } = await run('xclip', ['-o', '-selection', 'clipboard'], {
        env: desktop.x.env,
        timeout: DEFAULT_TIMEOUT_MS,
      });
      if (stdout !== want) throw new Error(`the clipboard holds ${JSON.stringify(stdout)}`);
      return true;
    });
  });

  test('a language switch redraws the notes and keeps what is typed in the add field', async () => {
    await showAndFocus(desktop, app);
    const { page } = app;
    const view = '.sticky-note';
    await page.click(`${view} .note-check-add`);
    await page.keyboard.type('Halb getippt');
    await page.selectOption('#lang-select', 'en');
    await page.waitForFunction(
      () => document.querySelector('.sticky-note .sticky-note-title').textContent === '☑️ Checklist',
    );
    assert.equal(await page.inputValue(`${view} .note-check-add`), 'Halb getippt');
    await page.selectOption('#lang-select', 'de');
    await page.fill(`${view} .note-check-add`, '');
  });

  test('a smaller window pulls pinned notes back inside and saves once', async () => {
    const win = await showAndFocus(desktop, app);
    const { page } = app;
    const view = '.sticky-note';
    await page.click(`${view} .pin-btn`);
    await dragHeader(page, view, 2000, 2000);
    await waitForQuiet(app);
    const placed = (await readStored(app)).notes[0];
    assert.deepEqual({ x: placed.x, y: placed.y, pinned: placed.pinned }, { x: 1200, y: 860, pinned: true });

    // Each save replaces settings.json by renaming the temporary file onto it.
    const folder = app.settingsFile.slice(0, app.settingsFile.lastIndexOf('/'));
    let saves = 0;
    const watcher = fs.watch(folder, (type, name) => {
      if (type === 'rename' && name === 'settings.json') saves += 1;
    });
    try {
      await desktop.x.resize(win.id, 1100, 800);
      await page.waitForFunction(() => window.innerWidth === 1100 && window.innerHeight === 800);
      await waitFor('the reclamped note on disk', async () => (await readStored(app)).notes[0].x === 900);
      await waitForQuiet(app);
      const stored = (await readStored(app)).notes[0];
      assert.deepEqual({ x: stored.x, y: stored.y }, { x: 900, y: 760 });
      assert.equal(saves, 1);
    } finally {
      watcher.close();
      await desktop.x.resize(win.id, 1400, 900);
    }
  });
});

describe('notes of a start in the tray', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;

  before(async () => {
    desktop = await startDesktop();
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('a note anchored far right on the notes space keeps its place through a hidden start and the first show', async () => {
    const note = {
      id: 'note-right',
      anchor: 'space',
      x: 700,
      y: 100,
      width: 300,
      height: 220,
      pinned: false,
      content: 'rechts',
    };
    app = await startAnkerpad(desktop, {
      args: ['--autostart'],
      settings: { ...deckDocument(), notesSpace: 600, notes: [note] },
      connected: false,
    });
    await app.trayIcon();
    // The second start hands over to the running one, which shows its window
    // and only then builds its page.
    app.startSecond();
    await app.waitForMainWindow(true);
    await app.connect();
    await app.page.waitForSelector('#notes-space .sticky-note');
    await waitForQuiet(app);
    const [stored] = (await readStored(app)).notes;
    assert.deepEqual({ x: stored.x, y: stored.y, anchor: stored.anchor }, { x: 700, y: 100, anchor: 'space' });
    const shownAt = await app.page.$eval('#notes-space .sticky-note', (view) => ({
      left: view.style.left,
      top: view.style.top,
    }));
    assert.deepEqual(shownAt, { left: '700px', top: '100px' });
  });
});
