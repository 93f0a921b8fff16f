// The seven host commands, called from inside the real page through
// `ankerpadHost`, with their effects observed on disk, in processes and in
// the logging `xdg-open` stub.
//
// The page itself saves its document whenever the window loses focus, so the
// tests that read settings.json run first, before any dialog takes the focus.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { ranMarker, writeProgram } from './support/shared.js';
import { pathExists, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

// Valid JSON in a layout the program would never write itself.
// No notes: the page would fill in their defaults at start and save the file over.
const STORED_TEXT = '{"zahl":7,   "cards":[],\n\n "notes" : [ ] , "gruss":"Grüße", "lang":"fr"}';

const DOCUMENT = {
  zahl: 2,
  übrig: true,
  cards: [{ title: 'Werkstatt & Büro', tools: [], id: 'card-1', icon: '🧰', color: '#ff8800' }],
  notes: [],
  theme: 'night',
  notesSpace: 0,
  ratio: 1.5,
  text: 'Zeile 1\n"zitiert" \\ 中文',
  lang: 'de',
  leer: {},
};

// Keys sorted byte by byte ("übrig" after every ASCII key), two blanks per
// level, characters unescaped, and no line feed after the last brace.
const EXPECTED_FILE = String.raw`{
  "cards": [
    {
      "color": "#ff8800",
      "icon": "🧰",
      "id": "card-1",
      "title": "Werkstatt & Büro",
      "tools": []
    }
  ],
  "lang": "de",
  "leer": {},
  "notes": [],
  "notesSpace": 0,
  "ratio": 1.5,
  "text": "Zeile 1\n\"zitiert\" \\ 中文",
  "theme": "night",
  "zahl": 2,
  "übrig": true
}`;

describe('host commands called from the page', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;
  let work;

  before(async () => {
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: STORED_TEXT });
    work = app.dirs.work;
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('load_settings answers the stored document whatever its layout', async () => {
    assert.deepEqual(await app.invoke('load_settings', {}), { ok: true, value: JSON.parse(STORED_TEXT) });
  });

  test('save_settings writes the document with sorted keys and two-blank indentation, without a final newline', async () => {
    assert.deepEqual(await app.invoke('save_settings', { data: DOCUMENT }), { ok: true, value: null });
    assert.equal(await fs.readFile(app.settingsFile, 'utf8'), EXPECTED_FILE);
    assert.deepEqual(await app.invoke('load_settings', {}), { ok: true, value: DOCUMENT });
  });

  test('launch_exe starts programs named .exe and refuses anything else', async () => {
    const script = (name) => path.join(work, name);
    for (const name of ['Werkzeug.exe', 'Gross Geschrieben.EXE', 'notiz.txt']) {
      await writeProgram(script(name));
    }
    const missing = script('fehlt.exe');
    const cases = [
      {
        name: 'a plain path',
        arg: script('Werkzeug.exe'),
        outcome: { ok: true, value: null },
        runs: script('Werkzeug.exe'),
      },
      {
        name: 'a quoted path with blanks around it and the extension in capitals',
        arg: `  "${script('Gross Geschrieben.EXE')}" `,
        outcome: { ok: true, value: null },
        runs: script('Gross Geschrieben.EXE'),
      },
      {
        name: 'a file that is not an .exe',
        arg: script('notiz.txt'),
        outcome: { ok: false, error: 'Nur .exe Dateien erlaubt' },
      },
      {
        name: 'a missing program',
        arg: `${missing} `,
        outcome: { ok: false, error: `Datei nicht gefunden: ${missing}` },
      },
    ];
    for (const c of cases) {
      assert.deepEqual(await app.invoke('launch_exe', { exePath: c.arg }), c.outcome, c.name);
      if (c.runs) await waitFor(`${c.name} to run`, () => pathExists(ranMarker(c.runs)));
    }
    assert.equal(await pathExists(ranMarker(script('notiz.txt'))), false, 'the refused text file was run');
  });

  test('open_url and open_path hand their target to the system opener and refuse the wrong kind', async () => {
    const folder = path.join(work, 'Ordner mit Leerzeichen');
    await fs.mkdir(folder);
    const cases = [
      {
        name: 'a web address',
        command: 'open_url',
        args: { url: ' https://example.org/Pfad/Seite?q=1 ' },
        opens: 'https://example.org/Pfad/Seite?q=1',
      },
      { name: 'a quoted folder', command: 'open_path', args: { targetPath: `"${folder}"` }, opens: folder },
      {
        name: 'an address that is not http(s)',
        command: 'open_url',
        args: { url: 'ftp://example.org/' },
        error: 'Ungültiges URL-Protokoll. Nur https:// und http:// erlaubt.',
      },
      {
        name: 'a web address as a path',
        command: 'open_path',
        args: { targetPath: 'https://example.org/' },
        error: 'Weblinks bitte als 🌐 Link anlegen, nicht als Pfad.',
      },
      { name: 'an empty path', command: 'open_path', args: { targetPath: '""' }, error: 'Kein Pfad angegeben.' },
      {
        name: 'a missing path',
        command: 'open_path',
        args: { targetPath: path.join(work, 'nirgends') },
        error: `Pfad nicht gefunden:\n${path.join(work, 'nirgends')}`,
      },
    ];
    const expectedOpened = [];
    for (const c of cases) {
      const outcome = await app.invoke(c.command, c.args);
      if (c.error) {
        assert.deepEqual(outcome, { ok: false, error: c.error }, c.name);
        continue;
      }
      assert.deepEqual(outcome, { ok: true, value: null }, c.name);
      expectedOpened.push(c.opens);
      // The opener runs detached; its log line comes when it comes.
      const opened = await waitFor(`${c.name} to reach xdg-open`, async () => {
        const lines = await app.openedArguments();
        return lines.length === expectedOpened.length && lines;
      });
      const last = opened.at(-1);
      // A path may reach the opener as itself or as its file URL.
      const accepted = [c.opens, pathToFileURL(c.opens).href];
      assert.ok(accepted.includes(last), `${c.name}: xdg-open got ${JSON.stringify(last)}`);
    }
    assert.equal((await app.openedArguments()).length, expectedOpened.length, 'a refused target reached the opener');
  });

  test('check_paths answers one boolean per path, in order', async () => {
    const file = path.join(work, 'da.txt');
    await fs.writeFile(file, 'x');
    const paths = ['', '  ', work, `"${work}"`, ` "${file}" `, path.join(work, 'fehlt.txt')];
    assert.deepEqual(await app.invoke('check_paths', { paths }), {
      ok: true,
      value: [false, false, true, true, true, false],
    });
    assert.deepEqual(await app.invoke('check_paths', { paths: [] }), { ok: true, value: [] });
  });

  test('export_text_file answers null when the save dialog is cancelled', async () => {
    await app.waitForMainWindow(true);
    const pending = app.invoke('export_text_file', { defaultName: 'ankerpad-settings-test.json', contents: 'nie' });
    const dialog = await app.waitForExtraWindow('the save dialog');
    await desktop.x.activate(dialog.id);
    await desktop.x.key('Escape');
    assert.deepEqual(await pending, { ok: true, value: null });
  });

  test('export_text_file writes the contents to the path chosen in the save dialog', async () => {
    const target = path.join(work, 'export-ziel.txt');
    const contents = 'Grüße aus dem Export\n中文 ✓\n';
    const pending = app.invoke('export_text_file', { defaultName: 'notizen.txt', contents });
    const dialog = await app.waitForExtraWindow('the save dialog');
    await desktop.x.activate(dialog.id);
    await desktop.x.key('ctrl+a');
    await desktop.x.type(target);
    await desktop.x.key('Return');
    assert.deepEqual(await pending, { ok: true, value: target });
    assert.equal(await fs.readFile(target, 'utf8'), contents);
  });

  test('a call with a missing argument or an unknown command is refused with a text that names it', async () => {
    const cases = [
      { name: 'launch_exe without exePath', command: 'launch_exe', args: {}, mentions: ['launch_exe', 'exePath'] },
      { name: 'open_url with a number', command: 'open_url', args: { url: 42 }, mentions: ['open_url', 'url'] },
      { name: 'check_paths without paths', command: 'check_paths', args: {}, mentions: ['check_paths', 'paths'] },
      {
        name: 'export_text_file without contents',
        command: 'export_text_file',
        args: { defaultName: 'a.txt' },
        mentions: ['export_text_file', 'contents'],
      },
      { name: 'an unknown command', command: 'format_disk', args: {}, mentions: ['format_disk'] },
    ];
    for (const c of cases) {
      const outcome = await app.invoke(c.command, c.args);
      assert.equal(outcome.ok, false, `${c.name} was accepted`);
      assert.equal(typeof outcome.error, 'string', `${c.name}: rejection is not a text`);
      for (const word of c.mentions)
        assert.ok(outcome.error.includes(word), `${c.name}: "${outcome.error}" does not name ${word}`);
    }
  });
});
