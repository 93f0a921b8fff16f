// Decks that travel, in the real program: targets written with `~/` and
// `$HOME` start what they name on this machine and stay stored as typed;
// a program that came with an import asks before its first start, from the
// window and from the tray, and keeps its trust after a restart; and a folder
// that does not answer holds up neither the window, the tray nor the other
// tools' marks.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { answerMessageBox, ranMarker, readStored, waitForTwoFrames, writeProgram } from './support/shared.js';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import {
  makeTempDir,
  pathExists,
  startProcess,
  stopProcess,
  SUITE_TIMEOUT_MS,
  waitFor,
  within,
} from './support/process.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const execFileAsync = promisify(execFile);

const question = (page) =>
  page.evaluate(() => ({
    open: document.getElementById('trust-modal-overlay').classList.contains('active'),
    entries: [...document.querySelectorAll('#trust-list .trust-entry')].map((entry) => entry.innerText),
  }));
const questionOpen = (page) =>
  page.waitForFunction(() => document.getElementById('trust-modal-overlay').classList.contains('active'));

describe('portable targets and tools from elsewhere in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;
  let fixture;
  let home;
  const row = (name) => app.page.locator('#main-grid .tool-row', { hasText: name });

  before(async () => {
    fixture = await makeTempDir('ankerpad-travel-');
    for (const name of ['window.exe', 'tray.exe']) await writeProgram(path.join(fixture, name));
    home = path.join(fixture, 'home');
    await fs.mkdir(path.join(home, 'bin'), { recursive: true });
    await writeProgram(path.join(home, 'bin', 'run.exe'));
    await fs.mkdir(path.join(home, 'Ablage'));
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, {
      env: { HOME: home },
      settings: {
        lang: 'en',
        notes: [],
        cards: [
          {
            id: 'card-travel',
            title: 'Travel',
            tools: [
              { id: 'tool-home-prog', icon: '💻', name: 'Home program', url: '~/bin/run.exe', type: 'local' },
              { id: 'tool-home-path', icon: '📂', name: 'Home folder', url: '$HOME/Ablage', type: 'path' },
              {
                id: 'tool-unset',
                icon: '💻',
                name: 'Unset variable',
                url: '${ANKERPAD_E2E_UNSET}/x.exe',
                type: 'local',
              },
            ],
          },
        ],
      },
    });
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
    if (fixture) await fs.rm(fixture, { recursive: true, force: true });
  });

  test('a ~/ program and a $HOME path start what they name; settings.json keeps the variables', async () => {
    await row('Home program').locator('.tool-main').click();
    await waitFor('the program under ~/ to run', () => pathExists(ranMarker(path.join(home, 'bin', 'run.exe'))));
    await row('Home folder').locator('.tool-main').click();
    await waitFor('the opener to be asked', async () => (await app.openedArguments()).length > 0);
    assert.deepEqual(await app.openedArguments(), [path.join(home, 'Ablage')], 'the opener sees the expanded path');

    const answer = await app.invoke('expand_paths', {
      paths: ['~/bin/run.exe', '$HOME/Ablage', '${ANKERPAD_E2E_UNSET}/x.exe'],
    });
    assert.deepEqual(answer, {
      ok: true,
      value: [path.join(home, 'bin/run.exe'), path.join(home, 'Ablage'), '${ANKERPAD_E2E_UNSET}/x.exe'],
    });
    // A save of the whole deck (the language), then the file as written.
    await app.page.selectOption('#lang-select', 'de');
    await waitFor('the save', async () => (await readStored(app)).lang === 'de');
    const urls = (await readStored(app)).cards[0].tools.map((t) => t.url);
    assert.deepEqual(urls, ['~/bin/run.exe', '$HOME/Ablage', '${ANKERPAD_E2E_UNSET}/x.exe']);
  });

  test('a target naming an unset variable counts as missing and gets the dead mark', async () => {
    await waitFor('the marks', async () =>
      (await row('Unset variable').getAttribute('class')).includes('tool-missing'),
    );
    assert.equal((await row('Home program').getAttribute('class')).includes('tool-missing'), false);
    assert.equal((await row('Home folder').getAttribute('class')).includes('tool-missing'), false);
  });

  test('an imported program asks on its first start from the window and from the tray, and starts after "Run"', async () => {
    const file = path.join(fixture, 'ankerpad-karte-kim.json');
    await fs.writeFile(
      file,
      JSON.stringify({
        _export: {
          app: 'Ankerpad',
          version: 1,
          exportedAt: '2026-12-15T08:00:00.000Z',
          includesNotes: false,
          singleCard: true,
        },
        cards: [
          {
            title: 'From Kim',
            tools: [
              { name: 'Kim window', url: path.join(fixture, 'window.exe') },
              { name: 'Kim tray', url: path.join(fixture, 'tray.exe') },
            ],
          },
        ],
      }),
    );
    const { page } = app;
    await page.click('#btn-help');
    await page.click('#help-content [data-action="help-import"]');
    await page.setInputFiles('#import-file-input', file);
    await page.waitForFunction(() => !document.getElementById('import-preview').hidden);
    assert.match(await page.locator('#import-preview').innerText(), /2 Programme und 0 Pfade/);
    // The success message is a modal box: the click ends once it is answered.
    const clicked = page.click('#import-confirm-btn');
    assert.equal(await answerMessageBox(app, desktop), '✅ Import erfolgreich!');
    await clicked;

    await row('Kim window').locator('.tool-main').click();
    await questionOpen(page);
    const shown = await question(page);
    assert.ok(shown.entries[0].includes(path.join(fixture, 'window.exe')), shown.entries[0]);
    assert.ok(shown.entries[0].includes('From Kim'), shown.entries[0]);
    assert.equal(
      await pathExists(ranMarker(path.join(fixture, 'window.exe'))),
      false,
      'nothing started before the answer',
    );
    await page.click('#trust-run');
    await waitFor('the imported program to run', () => pathExists(ranMarker(path.join(fixture, 'window.exe'))));

    // From the tray: the second card's second tool. The tray starts nothing
    // itself; the window comes up with the question.
    await waitFor('the tray menu with the imported card', async () => (await readStored(app)).cards.length === 2);
    await app.closeMainWindow();
    await app.openTrayMenu();
    await desktop.x.key('Down', 'Down', 'Down', 'Right', 'Down', 'Return');
    await app.waitForMainWindow(true);
    await questionOpen(page);
    assert.ok((await question(page)).entries[0].includes('Kim tray'));
    assert.equal(await pathExists(ranMarker(path.join(fixture, 'tray.exe'))), false, 'the tray did not start it');
    await page.click('#trust-run');
    await waitFor('the program from the tray to run', () => pathExists(ranMarker(path.join(fixture, 'tray.exe'))));
    const stored = await readStored(app);
    assert.deepEqual(
      stored.cards[1].tools.map((t) => 'trusted' in t),
      [false, false],
      'both are trusted and saved',
    );
  });

  test('the trust survives a restart: the trusted program starts without a question', async () => {
    const stored = await fs.readFile(app.settingsFile, 'utf8');
    await app.quitFromTray();
    await app.stop();
    await fs.rm(ranMarker(path.join(fixture, 'window.exe')));
    app = await startAnkerpad(desktop, { settings: stored, env: { HOME: home } });
    await row('Kim window').locator('.tool-main').click();
    await waitFor('the program to run again', () => pathExists(ranMarker(path.join(fixture, 'window.exe'))));
    assert.equal((await question(app.page)).open, false);
  });
});

describe('a folder that does not answer', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;
  let fixture;
  let mount;
  let fuse;
  let release;
  const row = (name) => app.page.locator('#main-grid .tool-row', { hasText: name });
  const marked = async (name) => (await row(name).getAttribute('class')).includes('tool-missing');

  before(async () => {
    fixture = await makeTempDir('ankerpad-hang-');
    mount = path.join(fixture, 'share');
    release = path.join(fixture, 'release');
    await fs.mkdir(mount);
    await writeProgram(path.join(fixture, 'ok.exe'));
    // Debian's own python3, which has python3-fusepy.
    fuse = startProcess('/usr/bin/python3', [path.join(HERE, 'helpers', 'hanging-fs.py'), mount, release], {
      name: 'hanging-fs',
    });
    await waitFor('the folder to be mounted', async () => {
      if (fuse.hasExited()) throw new Error(`hanging-fs ended: ${fuse.output}`);
      return (await fs.readFile('/proc/self/mounts', 'utf8')).includes(` ${mount} `);
    });
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, {
      settings: {
        lang: 'de',
        notes: [],
        cards: [
          {
            id: 'card-share',
            title: 'Share',
            tools: [
              { id: 'tool-hang-prog', name: 'Hangs program', url: path.join(mount, 'tool.exe'), type: 'local' },
              { id: 'tool-hang-path', name: 'Hangs folder', url: path.join(mount, 'Team'), type: 'path' },
              { id: 'tool-ok', name: 'Works', url: path.join(fixture, 'ok.exe'), type: 'local' },
              { id: 'tool-gone', name: 'Gone', url: path.join(fixture, 'gone.exe'), type: 'local' },
            ],
          },
        ],
      },
    });
  });

  after(async () => {
    // Let the hanging look-ups go, then take the folder away.
    if (release) await fs.writeFile(release, '').catch(() => {});
    await app?.stop();
    await desktop?.stop();
    if (mount) await execFileAsync('fusermount', ['-u', '-z', mount]).catch(() => {});
    if (fuse) await stopProcess(fuse);
    if (fixture) await fs.rm(fixture, { recursive: true, force: true });
  });

  test('while its look-ups hang, the page answers, the tray menu opens and the other tools get their marks', async () => {
    await waitFor('a look-up in the folder to hang', () => fuse.output.includes('lookup /'));
    await waitFor('the mark of the missing program', () => marked('Gone'));
    assert.equal(
      await fs.access(release).then(
        () => true,
        () => false,
      ),
      false,
      'the folder still hangs',
    );
    // Two frames drawn: the window's thread is free.
    assert.equal(
      await within(
        'two frames',
        waitForTwoFrames(app.page).then(() => true),
        5000,
      ),
      true,
    );
    assert.deepEqual(
      [await marked('Works'), await marked('Hangs program'), await marked('Hangs folder')],
      [false, false, false],
      'unknown is no mark',
    );
    await app.openTrayMenu();
    await desktop.x.key('Escape');
  });

  test('launching a tool from that folder reports after its time limit instead of hanging', async () => {
    const clicked = row('Hangs program').locator('.tool-main').click();
    assert.match(await answerMessageBox(app, desktop), /Keine Antwort vom Dateisystem nach 3 s: .*share\/tool\.exe/);
    await clicked;
    // Meanwhile the rest still works.
    await row('Works').locator('.tool-main').click();
    await waitFor('the other program to run', () => pathExists(ranMarker(path.join(fixture, 'ok.exe'))));
  });
});
