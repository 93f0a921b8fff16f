// Export and import in the real program: the deck goes out through the host's
// save dialog, driven like a user would, and comes back in by merge.
//
// The program runs in a time zone whose date differs from the UTC date at
// the moment of the test, so that a file name made from the local date
// would show.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { answerMessageBox, deckOf, readStored, recordMessages } from './support/shared.js';
import { pathExists, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

// UTC+14 has another date than UTC from 10:00 UTC to midnight, UTC-12 from
// midnight to 12:00 UTC. The switch at 11:00 leaves an hour either side; only
// a run that crosses midnight UTC would meet equal dates, and the export test
// says so instead of passing without meaning.
function zoneWithOtherDate(now = new Date()) {
  return now.getUTCHours() >= 11
    ? { tz: 'Etc/GMT-14', offsetMinutes: 14 * 60 }
    : { tz: 'Etc/GMT+12', offsetMinutes: -12 * 60 };
}

// The document as the host hands it out: its objects' keys sorted.
function sortedKeys(value) {
  if (Array.isArray(value)) return value.map(sortedKeys);
  if (value === null || typeof value !== 'object') return value;
  return Object.fromEntries(
    Object.keys(value)
      .sort()
      .map((key) => [key, sortedKeys(value[key])]),
  );
}

const dateIn = (iso, offsetMinutes) => new Date(Date.parse(iso) + offsetMinutes * 60000).toISOString().slice(0, 10);

const DOCUMENT = deckOf(
  [
    {
      id: 'card-buero',
      icon: '🧰',
      title: 'Büro & IT',
      color: '#009999',
      tools: [
        { id: 'tool-wiki', icon: '🌍', name: 'Wiki „intern“', url: 'https://wiki.example/', type: 'link' },
        { id: 'tool-ablage', icon: '', name: 'Ablage', url: '/srv/ablage', type: 'path' },
      ],
    },
    { id: 'card-leer', icon: '', title: 'Leer', color: '', tools: [] },
  ],
  {
    // Complete as the page keeps it (the page fills in a note's missing members at start),
    // and away from the top bar, whose buttons the tests click.
    notes: [
      {
        id: 'note-1',
        content: 'Grüße ✓ 中文',
        x: 1000,
        y: 600,
        width: 300,
        height: 220,
        pinned: true,
        mode: 'text',
        items: [],
      },
    ],
  },
);

// Confirms the save dialog's proposed name in the work folder: the name
// field holds the name, and the folder is typed in front of it.
async function saveIntoWorkFolder(app, desktop) {
  const dialog = await app.waitForExtraWindow('the save dialog');
  await desktop.x.activate(dialog.id);
  await desktop.x.key('Home');
  await desktop.x.type(`${app.dirs.work}/`);
  await desktop.x.key('Return');
}

describe('export and import through the real program', { timeout: SUITE_TIMEOUT_MS }, () => {
  const zone = zoneWithOtherDate();
  let desktop;
  let app;
  let exported;

  before(async () => {
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: DOCUMENT, env: { TZ: zone.tz } });
    await app.waitForMainWindow(true);
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('the page runs in the chosen time zone', async () => {
    assert.equal(await app.page.evaluate(() => new Date().getTimezoneOffset()), -zone.offsetMinutes);
  });

  test('export writes the deck with notes to the file chosen in the save dialog, named by the UTC date', async () => {
    const { page } = app;
    await page.click('#btn-help');
    await page.click('#help-content [data-action="help-export"]');
    await page.click('#export-modal-overlay .check-row');
    await page.click('#export-save');

    await saveIntoWorkFolder(app, desktop);
    await page.waitForFunction(() => !document.getElementById('export-modal-overlay').classList.contains('active'));

    const files = await fs.readdir(app.dirs.work);
    assert.equal(files.length, 1, files.join(', '));
    const [name] = files;
    exported = path.join(app.dirs.work, name);
    const text = await fs.readFile(exported, 'utf8');
    const { exportedAt } = JSON.parse(text)._export;
    assert.match(exportedAt, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    assert.equal(name, `ankerpad-settings-${exportedAt.slice(0, 10)}.json`);
    assert.notEqual(dateIn(exportedAt, zone.offsetMinutes), exportedAt.slice(0, 10), 'local and UTC dates differ');

    const expected = JSON.stringify(
      {
        _export: { app: 'Ankerpad', version: 1, exportedAt, includesNotes: true },
        cards: sortedKeys(DOCUMENT.cards),
        notes: sortedKeys(DOCUMENT.notes),
      },
      null,
      2,
    );
    assert.equal(text, expected);
    assert.ok((await fs.readFile(exported)).equals(Buffer.from(expected, 'utf8')), 'UTF-8 without a byte order mark');
  });

  test('importing that file by merge adds copies of its cards with fresh ids and leaves the notes', async () => {
    assert.ok(exported && (await pathExists(exported)), 'the export test ran');
    const { page } = app;
    const { messages, stop } = recordMessages(app);
    try {
      await page.click('#btn-help');
      await page.click('#help-content [data-action="help-import"]');
      await page.setInputFiles('#import-file-input', exported);
      await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
      assert.equal(
        await page.evaluate(() =>
          document.getElementById('import-preview').innerText.split('\n').slice(1, 4).join(' | '),
        ),
        '• 2 Karten | • 2 Tools | • 📝 1 Notizen',
      );
      await page.click('#import-confirm-btn', { noWaitAfter: true });
      await answerMessageBox(app, desktop, { messages, count: 1 });
      assert.deepEqual(messages, ['✅ Import erfolgreich!']);
    } finally {
      stop();
    }

    const stored = await readStored(app);
    assert.deepEqual(stored.notes, DOCUMENT.notes);
    assert.deepEqual(stored.cards.slice(0, 2), DOCUMENT.cards);
    const copies = stored.cards.slice(2);
    assert.equal(copies.length, 2);
    const stamp = copies[0].id.match(/^card-imp-(\d+)-0$/)?.[1];
    assert.ok(stamp, copies[0].id);
    // Programs and paths from a file carry their mark until their first start is allowed.
    for (const tool of copies.flatMap((card) => card.tools)) {
      assert.equal(tool.type === 'link' ? undefined : tool.arrivedVia, tool.type === 'link' ? undefined : 'import');
      assert.equal(tool.trusted, tool.type === 'link' ? undefined : false);
    }
    const plain = (tool) => {
      const copy = { ...tool, id: undefined };
      for (const key of ['trusted', 'arrivedVia', 'arrivedAt']) delete copy[key];
      return copy;
    };
    const withoutIds = (card) => ({ ...card, id: undefined, tools: card.tools.map(plain) });
    assert.deepEqual(copies.map(withoutIds), DOCUMENT.cards.map(withoutIds));
    assert.deepEqual(
      copies.map((card) => [card.id, card.tools.map((tool) => tool.id)]),
      [
        [`card-imp-${stamp}-0`, [`tool-imp-${stamp}-0-0`, `tool-imp-${stamp}-0-1`]],
        [`card-imp-${stamp}-1`, []],
      ],
    );
    assert.equal(await page.locator('#main-grid .card').count(), 4);
  });

  test('a card shared from edit mode is saved alone under its safe name', async () => {
    const { page } = app;
    await page.click('#btn-edit');
    await page.click('.card[data-card-id="card-buero"] [data-action="share-card"]');
    await saveIntoWorkFolder(app, desktop);
    const file = await waitFor('the share file', async () =>
      (await fs.readdir(app.dirs.work)).find((name) => name.startsWith('ankerpad-karte-')),
    );
    const shared = JSON.parse(await fs.readFile(path.join(app.dirs.work, file), 'utf8'));
    assert.equal(file, `ankerpad-karte-büro-it-${shared._export.exportedAt.slice(0, 10)}.json`);
    assert.deepEqual(shared, {
      _export: {
        app: 'Ankerpad',
        version: 1,
        exportedAt: shared._export.exportedAt,
        includesNotes: false,
        singleCard: true,
      },
      cards: [sortedKeys(DOCUMENT.cards[0])],
    });
  });

  test('reset from the help empties the deck after its confirmation and keeps the notes', async () => {
    const { page } = app;
    const { messages, stop } = recordMessages(app);
    try {
      await page.click('#btn-help');
      // The confirmation is asked inside the click: the click ends when it is answered.
      const clicked = page.click('#help-content [data-action="help-reset"]');
      await answerMessageBox(app, desktop, { messages, count: 1 });
      await clicked;
    } finally {
      stop();
    }
    assert.deepEqual(messages, [
      'Wirklich alle Karten & Tools löschen?\n\nDu startest danach mit einem leeren Deck.\nDeine Notizen bleiben erhalten.',
    ]);
    await page.waitForSelector('#main-grid .empty-deck');
    const stored = await waitFor('the empty deck on disk', async () => {
      const doc = await readStored(app);
      return doc.cards.length === 0 && doc;
    });
    assert.deepEqual(stored, { ...sortedKeys(DOCUMENT), cards: [] });
    assert.equal(await page.textContent('#btn-edit'), '✏️ Menü bearbeiten', 'edit mode has ended');
  });

  test('a file in a legacy code page is refused unread, one in UTF-16 with its mark imports with its umlauts', async () => {
    const { page } = app;
    const text = JSON.stringify({ cards: [{ title: 'Büro', tools: [{ name: 'März', url: 'C:\\Daten\\März' }] }] });
    const ansi = path.join(app.dirs.work, 'ansi.json');
    const unicode = path.join(app.dirs.work, 'unicode.json');
    await fs.writeFile(ansi, Buffer.from(text, 'latin1'));
    await fs.writeFile(unicode, Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]));
    const { messages, stop } = recordMessages(app);
    try {
      await page.click('#btn-help');
      await page.click('#help-content [data-action="help-import"]');
      await page.setInputFiles('#import-file-input', ansi);
      await answerMessageBox(app, desktop, { messages, count: 1 });
      assert.equal(await page.isDisabled('#import-confirm-btn'), true);
      await page.setInputFiles('#import-file-input', unicode);
      await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
      await page.click('#import-confirm-btn', { noWaitAfter: true });
      await answerMessageBox(app, desktop, { messages, count: 2 });
    } finally {
      stop();
    }
    assert.deepEqual(messages, ['❌ Datei konnte nicht gelesen werden.', '✅ Import erfolgreich!']);
    const added = (await readStored(app)).cards.at(-1);
    assert.deepEqual([added.title, added.tools[0].name, added.tools[0].url], ['Büro', 'März', 'C:\\Daten\\März']);
  });
});

describe('a stored deck with cards the import would refuse', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;

  before(async () => {
    desktop = await startDesktop();
    const cards = [
      {
        id: 'card-leer',
        icon: '',
        title: '',
        color: '',
        tools: [{ id: 'tool-a', icon: '', name: 'A', url: 'https://a.example/', type: 'link' }],
      },
      { id: 'card-ohne', icon: '🧾', title: 'Ohne Tools', color: '' },
    ];
    app = await startAnkerpad(desktop, { settings: { lang: 'de', notes: [], cards } });
    await app.waitForMainWindow(true);
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('exports a file that its own import takes back by replace, with the same cards and tools', async () => {
    const { page } = app;
    await page.click('#btn-help');
    await page.click('#help-content [data-action="help-export"]');
    await page.click('#export-save');
    await saveIntoWorkFolder(app, desktop);
    await page.waitForFunction(() => !document.getElementById('export-modal-overlay').classList.contains('active'));
    const [name] = await fs.readdir(app.dirs.work);
    const { messages, stop } = recordMessages(app);
    try {
      await page.click('#btn-help');
      await page.click('#help-content [data-action="help-import"]');
      await page.setInputFiles('#import-file-input', path.join(app.dirs.work, name));
      await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
      await page.check('#import-mode-replace');
      // The replace question comes first; the click ends when it is answered,
      // and the result's message box follows at once.
      const clicked = page.click('#import-confirm-btn', { noWaitAfter: true });
      const question = await app.waitForExtraWindow('the replace question');
      await desktop.x.activate(question.id);
      await desktop.x.key('Return');
      await clicked;
      await waitFor('the result to be reported', () => messages.length >= 2);
      await answerMessageBox(app, desktop, { messages, count: 2 });
    } finally {
      stop();
    }
    assert.equal(messages[1], '✅ Import erfolgreich!');
    const stored = await readStored(app);
    assert.deepEqual(
      stored.cards.map((card) => [card.title, card.tools.map((tool) => [tool.name, tool.url])]),
      [
        ['Unbenannt', [['A', 'https://a.example/']]],
        ['Ohne Tools', []],
      ],
    );
  });
});
