// Export, import, card sharing and reset on the real page with the fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import {
  appData,
  editDeck,
  jsonFile,
  openFromHelp,
  overlayActive,
  saveCount,
  storedDoc,
  toggleEditMode,
  waitForSaves,
} from './support.js';

const open = pageSuite();

const IMPORT_OK = '✅ Import erfolgreich!';
const SAVE_FAIL_START = '⚠️ Deine Änderungen konnten nicht gespeichert werden!';

const colleague = () => ({
  _export: { app: 'Ankerpad', version: 1, exportedAt: '2026-03-01T23:30:00.123Z', includesNotes: true },
  cards: [
    {
      id: 'card-werk',
      title: 'Vom Kollegen',
      tools: [{ id: 'tool-wiki', name: 'Sein Wiki', url: ' https://kollege.example/ ' }],
    },
  ],
  notes: [{ id: 'n-fremd', content: 'Notiz des Kollegen' }],
});

// Texts that a legacy code page writes differently from UTF-8.
const colleagueIn1252 = () => ({ cards: [{ title: 'Büro', tools: [{ name: 'März', url: 'C:\\Daten\\März' }] }] });

async function chooseFile(page, file) {
  await page.setInputFiles('#import-file-input', file);
}

const previewText = (page) => page.evaluate(() => document.getElementById('import-preview').innerText);
const importState = (page) =>
  page.evaluate(() => ({
    preview: !document.getElementById('import-preview').hidden,
    modes: !document.getElementById('import-mode-row').hidden,
    notesRow: !document.getElementById('import-notes-row').hidden,
    button: !document.getElementById('import-confirm-btn').disabled,
    chosen: document.getElementById('import-file-input').value !== '',
  }));
const EMPTY = { preview: false, modes: false, notesRow: false, button: false, chosen: false };

const messages = (dialogs) => dialogs.map((d) => d.message);

// The text of the next alert or confirmation; call before the step that shows it.
const nextMessage = (page) => page.waitForEvent('dialog').then((dialog) => dialog.message());

test('the import preview shows the file as plain text, markup in its date included', async () => {
  const { page, dialogs } = await open({ stored: editDeck() });
  await openFromHelp(page, 'help-import');
  const file = colleague();
  file._export.exportedAt = '<img src=x onerror="window.__pwned=1">';
  file.cards.push({ title: 42, tools: [] });
  await chooseFile(page, jsonFile(file));
  await page.waitForFunction(() => !document.getElementById('import-preview').hidden);
  assert.deepEqual((await previewText(page)).split('\n'), [
    '✅ Datei gelesen:',
    '• 2 Karten',
    '• 1 Tools',
    '• 📝 1 Notizen',
    'Exportiert am: <img src=x',
  ]);
  assert.equal(await page.locator('#import-preview img').count(), 0);
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  assert.deepEqual(await importState(page), { preview: true, modes: true, notesRow: true, button: true, chosen: true });
  assert.deepEqual(messages(dialogs), []);
  await page.close();
});

test('a rejected file shows its message and empties the dialog, even after an accepted one', async () => {
  const { page, dialogs } = await open({ stored: editDeck() });
  await openFromHelp(page, 'help-import');
  const cases = [
    { name: 'not JSON', file: jsonFile('{"cards": ['), message: '❌ Datei ist kein gültiges JSON.' },
    { name: 'not an object', file: jsonFile('"cards"'), message: '❌ Datei ist kein gültiges JSON-Objekt.' },
    {
      name: 'no cards',
      file: jsonFile({ notes: [] }),
      message: '❌ Datei enthält kein "cards"-Array – ist das wirklich ein Ankerpad-Export?',
    },
    {
      name: 'a card without title',
      file: jsonFile({ cards: [{ tools: [] }] }),
      message: '❌ Eine Karte hat ein ungültiges Format.',
    },
    {
      name: 'notes null',
      file: jsonFile({ cards: [], notes: null }),
      message: '❌ Notes-Feld ist vorhanden, aber kein Array.',
    },
    {
      // Blob.text() would have made "B\uFFFDro" of it and imported that.
      name: 'a file saved in Windows-1252',
      file: {
        name: 'ansi.json',
        mimeType: 'application/json',
        buffer: Buffer.from(JSON.stringify(colleagueIn1252()), 'latin1'),
      },
      message: '❌ Datei konnte nicht gelesen werden.',
    },
  ];
  for (const c of cases) {
    await chooseFile(page, jsonFile(colleague()));
    await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
    const message = nextMessage(page);
    await chooseFile(page, c.file);
    assert.equal(await message, c.message, c.name);
    assert.deepEqual(await importState(page), EMPTY, c.name);
  }
  assert.equal(dialogs.length, cases.length);
  // The import button applies nothing now, and the deck is as it was.
  await page.evaluate(() => document.getElementById('import-confirm-btn').click());
  assert.deepEqual((await appData(page)).cards, editDeck().cards);
  await page.close();
});

test('a file with a byte order mark is read; one whose note list is empty shows no notes row', async () => {
  const { page } = await open({ stored: editDeck() });
  await openFromHelp(page, 'help-import');
  const file = { ...colleague(), notes: [] };
  await chooseFile(page, jsonFile(`\uFEFF${JSON.stringify(file)}`));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  assert.deepEqual(await importState(page), {
    preview: true,
    modes: true,
    notesRow: false,
    button: true,
    chosen: true,
  });
  assert.ok(!(await previewText(page)).includes('📝'));
  // Closing forgets the file; the next opening is empty, the chooser too, so the same file can be chosen again.
  await page.keyboard.press('Escape');
  await openFromHelp(page, 'help-import');
  assert.deepEqual(await importState(page), EMPTY);
  await chooseFile(page, jsonFile(`\uFEFF${JSON.stringify(file)}`));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  await page.close();
});

test('files in UTF-16 with their byte order mark import with their texts intact', async () => {
  const text = JSON.stringify(colleagueIn1252());
  const cases = [
    { name: 'UTF-16 LE', buffer: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]) },
    { name: 'UTF-16 BE', buffer: Buffer.concat([Buffer.from([0xfe, 0xff]), Buffer.from(text, 'utf16le').swap16()]) },
  ];
  for (const c of cases) {
    const { page } = await open({ stored: editDeck() });
    await openFromHelp(page, 'help-import');
    await chooseFile(page, { name: 'unicode.json', mimeType: 'application/json', buffer: c.buffer });
    await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
    const message = nextMessage(page);
    await page.click('#import-confirm-btn');
    assert.equal(await message, IMPORT_OK, c.name);
    const added = (await storedDoc(page)).cards.at(-1);
    assert.deepEqual(
      [added.title, added.tools[0].name, added.tools[0].url],
      ['Büro', 'März', 'C:\\Daten\\März'],
      c.name,
    );
    await page.close();
  }
});

test('an export of cards the import would refuse imports again, and preview and summary count the same', async () => {
  const stored = {
    ...editDeck(),
    cards: [
      {
        id: 'card-leer',
        icon: '',
        title: '',
        color: '',
        tools: [{ id: 'tool-a', icon: '', name: 'A', url: 'https://a.example/', type: 'link' }, null],
      },
      { id: 'card-ohne', icon: '🧾', title: 'Ohne Tools', color: '' },
    ],
  };
  const { page } = await open({ stored });
  await openFromHelp(page, 'help-export');
  const summary = await page.evaluate(() => document.getElementById('export-summary').innerText.split('\n'));
  await page.click('#export-save');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'export_text_file'));
  const [call] = await hostCalls(page, 'export_text_file');
  await page.keyboard.press('Escape');
  await openFromHelp(page, 'help-import');
  await chooseFile(page, jsonFile(call.args.contents));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  const preview = (await previewText(page)).split('\n');
  assert.deepEqual(summary.slice(1, 3), ['• 2 Karten', '• 1 Tools']);
  assert.deepEqual(preview.slice(1, 3), summary.slice(1, 3));
  await page.check('#import-mode-replace');
  const message = page.waitForEvent('dialog', { predicate: (dialog) => dialog.type() === 'alert' });
  await page.click('#import-confirm-btn');
  assert.equal((await message).message(), IMPORT_OK);
  const cards = (await storedDoc(page)).cards;
  assert.deepEqual(
    cards.map((card) => [card.title, card.tools.map((tool) => tool.name)]),
    [
      ['Unbenannt', ['A']],
      ['Ohne Tools', []],
    ],
  );
  await page.close();
});

test('an import that fails on the way is reported, and the dialog does not stay behind a disabled button', async () => {
  const { page, dialogs } = await open({ stored: editDeck() });
  // A deck the import cannot append to stands in for any fault on the way.
  await page.evaluate(async () => {
    const { state } = await import(new URL('deck/state.js', location.href).href);
    Object.freeze(state.appData.cards);
  });
  await openFromHelp(page, 'help-import');
  await chooseFile(page, jsonFile(colleague()));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  const message = nextMessage(page);
  await page.click('#import-confirm-btn');
  assert.match(await message, /^❌ Import fehlgeschlagen: .+/);
  assert.equal(await overlayActive(page, 'import-modal-overlay'), false);
  assert.deepEqual(
    messages(dialogs).filter((text) => text === IMPORT_OK),
    [],
  );
  await page.close();
});

test('without the host the export becomes a download under the same name', async () => {
  const { page } = await open({ noHost: true });
  await openFromHelp(page, 'help-export');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-save')]);
  assert.match(download.suggestedFilename(), /^ankerpad-settings-\d{4}-\d\d-\d\d\.json$/);
  assert.equal(await overlayActive(page, 'export-modal-overlay'), false);
  await page.close();
});

test('a double click on Import, or another click while the host saves, imports once', async () => {
  const { page, dialogs } = await open({ stored: editDeck(), hold: ['save_settings'] });
  await openFromHelp(page, 'help-import');
  await chooseFile(page, jsonFile(colleague()));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  await page.dblclick('#import-confirm-btn');
  await page.evaluate(() => document.getElementById('import-confirm-btn').click());
  await page.waitForFunction(() => window.__fakeHost.held.save_settings?.length === 1);
  // Nothing reported before the save is done.
  assert.deepEqual(messages(dialogs), []);
  const message = nextMessage(page);
  await page.evaluate(() => window.__fakeHost.release('save_settings'));
  assert.equal(await message, IMPORT_OK);
  assert.equal(await overlayActive(page, 'import-modal-overlay'), false);
  assert.equal(await saveCount(page), 1);
  const stored = await storedDoc(page);
  assert.deepEqual(
    stored.cards.map((c) => c.title),
    ['Werkzeug', 'Blau', 'Fremd', 'Vom Kollegen'],
  );
  const imported = stored.cards[3];
  assert.match(imported.id, /^card-imp-\d+-0$/);
  assert.deepEqual(
    imported.tools.map(({ id, ...rest }) => rest),
    [{ icon: '🔗', name: 'Sein Wiki', url: 'https://kollege.example/', type: 'link' }],
  );
  assert.deepEqual(stored.notes, [], 'notes stay out unless ticked');
  assert.deepEqual(messages(dialogs), [IMPORT_OK]);
  assert.equal(await page.locator('.card[data-card-id^="card-imp-"]').count(), 1, 'the deck shows the imported card');
  await page.close();
});

test('replace asks first; cancel keeps the file pending, OK replaces the cards and adds the ticked notes', async () => {
  const stored = {
    ...editDeck(),
    notes: [{ id: 'n-mine', content: 'meine' }],
    theme: 'night',
    lang: 'de',
    notesSpace: 250,
  };
  const { page, dialogs } = await open({ stored, confirmAnswers: [false, true] });
  await openFromHelp(page, 'help-import');
  await chooseFile(page, jsonFile(colleague()));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  await page.click('#import-mode-row .check-row:nth-child(2)');
  await page.click('#import-notes-row .check-row');
  await page.click('#import-confirm-btn');
  assert.equal(await overlayActive(page, 'import-modal-overlay'), true);
  // The notes' first size report may save at start; the deck stays as it was.
  assert.deepEqual((await appData(page)).cards, stored.cards);
  assert.deepEqual((await importState(page)).button, true, 'the file is still pending');
  const done = page.waitForEvent('dialog', (dialog) => dialog.type() === 'alert');
  await page.click('#import-confirm-btn');
  await done;
  assert.equal(await overlayActive(page, 'import-modal-overlay'), false);
  const confirmText =
    '♻️ Wirklich ALLE Karten und Tools überschreiben?\n\nDeine Notizen bleiben erhalten – nur Karten/Tools werden ersetzt.';
  assert.deepEqual(messages(dialogs), [confirmText, confirmText, IMPORT_OK]);
  const saved = await storedDoc(page);
  assert.deepEqual(
    saved.cards.map((c) => c.title),
    ['Vom Kollegen'],
  );
  assert.deepEqual(
    saved.notes.map((n) => n.content),
    ['meine', 'Notiz des Kollegen'],
  );
  assert.match(saved.notes[1].id, /^note-imp-\d+-0$/);
  assert.deepEqual([saved.theme, saved.lang, saved.notesSpace], ['night', 'de', 250]);
  await page.close();
});

test('an import whose save fails never reports success, also after the one-time save message', async () => {
  const { page, dialogs } = await open({ stored: editDeck(), saveFailures: 2 });
  for (const round of [1, 2, 3]) {
    await openFromHelp(page, 'help-import');
    await chooseFile(page, jsonFile(colleague()));
    await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
    const message = nextMessage(page);
    await page.click('#import-confirm-btn');
    const shown = await message;
    assert.equal(await overlayActive(page, 'import-modal-overlay'), false);
    if (round < 3) {
      assert.ok(shown.startsWith(SAVE_FAIL_START), `round ${round}: ${shown}`);
      assert.ok(shown.includes('Zugriff verweigert'), `round ${round}`);
    } else {
      assert.equal(shown, IMPORT_OK);
    }
  }
  assert.equal(messages(dialogs).filter((m) => m === IMPORT_OK).length, 1);
  await page.close();
});

test('a reset whose save fails says so, also after the one-time save message', async () => {
  const { page, dialogs } = await open({ stored: editDeck(), saveFailures: 2 });
  const waitForDialogs = async (count) => {
    while (dialogs.length < count) await page.waitForEvent('dialog');
  };
  // The first failure of the run shows the one-time message.
  await page.click('#theme-toggle');
  await waitForDialogs(1);
  assert.ok(dialogs[0].message.startsWith(SAVE_FAIL_START), dialogs[0].message);
  await openFromHelp(page, 'help-reset');
  await waitForDialogs(3);
  assert.equal(dialogs[1].type, 'confirm');
  assert.equal(dialogs[2].type, 'alert');
  assert.ok(dialogs[2].message.startsWith(SAVE_FAIL_START), dialogs[2].message);
  assert.ok(dialogs[2].message.includes('Zugriff verweigert'));
  await page.close();
});

test('the export dialog: summary, the name and text sent to the save dialog, cancel keeps it open, an error shows the prefix', async () => {
  const stored = {
    ...editDeck(),
    notes: [
      { id: 'n1', content: 'privat' },
      { id: 'n2', content: 'auch' },
    ],
  };
  const { page, dialogs } = await open({ stored });
  await openFromHelp(page, 'help-export');
  const summary = () => page.evaluate(() => document.getElementById('export-summary').innerText.split('\n'));
  assert.deepEqual(await summary(), [
    '📋 Export-Übersicht:',
    '• 3 Karten',
    '• 4 Tools',
    '• 🚫 Notizen NICHT mit exportiert',
  ]);
  await page.click('#export-modal-overlay .check-row');
  assert.deepEqual((await summary())[3], '• 📝 2 Notizen (mit dabei)');

  // The fake host answers null: the user cancelled the save dialog.
  await page.click('#export-save');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'export_text_file'));
  const [call] = await hostCalls(page, 'export_text_file');
  const file = JSON.parse(call.args.contents);
  assert.equal(call.args.defaultName, `ankerpad-settings-${file._export.exportedAt.slice(0, 10)}.json`);
  assert.equal(file._export.includesNotes, true);
  // The notes as the page holds them, their defaults filled in at start.
  assert.deepEqual(file.notes, (await appData(page)).notes);
  assert.deepEqual(
    file.notes.map((note) => note.content),
    ['privat', 'auch'],
  );
  assert.deepEqual(file.cards, stored.cards);
  await page.waitForFunction(() => !document.getElementById('export-save').disabled);
  assert.equal(await overlayActive(page, 'export-modal-overlay'), true);

  await page.evaluate(() => {
    window.__fakeHost.handlers.export_text_file = () => {
      throw 'Datenträger voll';
    };
  });
  const message = nextMessage(page);
  await page.click('#export-save');
  assert.equal(await message, '❌ Export fehlgeschlagen: Datenträger voll');
  assert.equal(await overlayActive(page, 'export-modal-overlay'), true);

  // Reopened: notes unticked again. A double click saves once; a saved file closes the dialog.
  await page.keyboard.press('Escape');
  await openFromHelp(page, 'help-export');
  assert.equal(await page.isChecked('#export-include-notes'), false);
  await page.evaluate(() => {
    window.__fakeHost.handlers.export_text_file = () => '/home/u/ankerpad.json';
    window.__fakeHost.held.export_text_file = [];
  });
  await page.dblclick('#export-save');
  await page.evaluate(() => document.getElementById('export-save').click());
  await page.waitForFunction(() => window.__fakeHost.held.export_text_file?.length === 1);
  await page.evaluate(() => window.__fakeHost.release('export_text_file'));
  await page.waitForFunction(() => !document.getElementById('export-modal-overlay').classList.contains('active'));
  const calls = await hostCalls(page, 'export_text_file');
  assert.equal(calls.length, 3);
  assert.equal(JSON.parse(calls[2].args.contents)._export.includesNotes, false);
  assert.equal(JSON.parse(calls[2].args.contents).notes, undefined);
  assert.equal(dialogs.length, 1, 'no message reports success');
  await page.close();
});

test('the card share button saves that one card under its safe name, once at a time', async () => {
  const { page, dialogs } = await open({ stored: editDeck(), hold: ['export_text_file'] });
  await toggleEditMode(page);
  const share = '.card[data-card-id="card-werk"] [data-action="share-card"]';
  await page.click(share);
  await page.click('.card[data-card-id="card-blau"] [data-action="share-card"]');
  await page.evaluate(() => window.__fakeHost.release('export_text_file'));
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'export_text_file'));
  await page.waitForFunction((s) => !document.querySelector(s).disabled, share);
  const calls = await hostCalls(page, 'export_text_file');
  assert.equal(calls.length, 1, 'the second share waited for nothing and was dropped');
  const file = JSON.parse(calls[0].args.contents);
  assert.equal(calls[0].args.defaultName, `ankerpad-karte-werkzeug-${file._export.exportedAt.slice(0, 10)}.json`);
  assert.deepEqual(file._export.singleCard, true);
  assert.deepEqual(file._export.includesNotes, false);
  assert.deepEqual(file.cards, [editDeck().cards[0]]);
  assert.deepEqual(messages(dialogs), []);
  await page.close();
});

test('reset from the help asks first, empties the deck, keeps notes and preferences, and ends edit mode', async () => {
  // The note lies away from the top bar, whose edit button the test clicks.
  const stored = {
    ...editDeck(),
    notes: [{ id: 'n1', content: 'bleibt', x: 900, y: 600 }],
    theme: 'night',
    lang: 'de',
    notesSpace: 120,
  };
  const { page, dialogs } = await open({ stored, confirmAnswers: [false, true] });
  await toggleEditMode(page);
  await openFromHelp(page, 'help-reset');
  const resetText =
    'Wirklich alle Karten & Tools löschen?\n\nDu startest danach mit einem leeren Deck.\nDeine Notizen bleiben erhalten.';
  assert.deepEqual(messages(dialogs), [resetText]);
  assert.equal(await page.locator('#main-grid .card').count(), 3, 'cancel changes nothing');
  assert.equal(await page.textContent('#btn-edit'), '✅ Fertig');
  const before = await appData(page);
  const saves = await saveCount(page);
  await openFromHelp(page, 'help-reset');
  await waitForSaves(page, saves + 1);
  const saved = await storedDoc(page);
  assert.deepEqual(saved, { ...before, cards: [] });
  assert.equal(await page.locator('#main-grid .empty-deck').count(), 1);
  assert.equal(await page.textContent('#btn-edit'), '✏️ Menü bearbeiten');
  assert.equal(await page.evaluate(() => document.getElementById('edit-mode-bar').classList.contains('active')), false);
  assert.equal(await overlayActive(page, 'help-modal-overlay'), false);
  await page.close();
});
