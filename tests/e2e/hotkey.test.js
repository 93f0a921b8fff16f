// The global shortcut and the start with the session in the real program on a
// virtual desktop: the shortcut from another program's window, the settings
// dialog with the start with the session, a shortcut that another program
// holds, the start in the tray, and "open all" of a card.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { BINARY, WINDOW_TITLE, connectToPage, startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { readStored, searchBoxReady } from './support/shared.js';
import { pathExists, startProcess, stopProcess, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

const execFileAsync = promisify(execFile);
const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const GRABBER = process.env.ANKERPAD_KEY_GRABBER || path.join(REPO, 'build', 'ankerpad_key_grabber');

// X modifier masks and keysyms, as the grabber takes them.
const CTRL_ALT = '0xc';
const KEYSYM_SPACE = '0x20';

const ENTRY = 'autostart/zz.tallwick.ankerpad.desktop';

const TWO_LINKS = {
  cards: [
    {
      id: 'card-links',
      title: 'Links',
      tools: [
        { id: 'tool-a', name: 'A', url: 'https://a.example/', type: 'link' },
        { id: 'tool-b', name: 'B', url: 'https://b.example/', type: 'link' },
      ],
    },
  ],
  notes: [],
};

// Another program's window that takes the focus; with `grab`, it also holds
// that key combination for the whole display.
async function startOtherProgram(desktop, grab) {
  const args = grab ? ['--grab', ...grab] : [];
  const other = startProcess(GRABBER, args, { env: desktop.x.env, name: 'key-grabber' });
  await waitFor('the other program to be ready', () => {
    if (other.hasExited()) throw new Error(`key-grabber ended: ${other.output}`);
    return other.output.includes('ready');
  });
  const [id] = await waitFor('the other window', async () => {
    const ids = await desktop.x.search('--onlyvisible', '--name', '^key-grabber$');
    return ids.length > 0 && ids;
  });
  return { other, id, refused: other.output.includes('grab refused') };
}

const activeWindow = async (desktop) => (await desktop.x.xdotool('getactivewindow')).trim();

// With Ankerpad hidden in the tray and some search text typed, `keys` pressed
// in the other program's window bring it up with the search text selected.
async function summonFromOtherProgram(desktop, app, other, keys) {
  await app.page.evaluate(() => {
    document.getElementById('search-box').value = 'anker';
  });
  await app.closeMainWindow();
  await desktop.x.activate(other.id);
  await desktop.x.key(keys);
  const win = await app.waitForMainWindow(true);
  await waitFor('the search box to have the focus and its text selected', () => searchBoxReady(app.page));
  assert.equal(await activeWindow(desktop), win.id);
  return win;
}

describe('global shortcut and start with the session', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;

  before(async () => {
    desktop = await startDesktop();
  });

  after(async () => {
    await desktop?.stop();
  });

  describe('with the default shortcut', () => {
    let app;
    let other;

    before(async () => {
      app = await startAnkerpad(desktop);
      other = await startOtherProgram(desktop);
    });

    after(async () => {
      await stopProcess(other?.other);
      await app?.stop();
    });

    test('Ctrl+Alt+Space from another window shows Ankerpad with the search text selected; again hides it', async () => {
      await summonFromOtherProgram(desktop, app, other, 'ctrl+alt+space');

      await desktop.x.key('ctrl+alt+space');
      await app.waitForMainWindow(false);
      assert.equal(app.program.hasExited(), false);
    });

    test('behind another window, the shortcut brings Ankerpad to the front instead of hiding it', async () => {
      await desktop.x.key('ctrl+alt+space');
      const win = await app.waitForMainWindow(true);
      await waitFor('Ankerpad in front', async () => (await activeWindow(desktop)) === win.id);
      await desktop.x.activate(other.id);

      await desktop.x.key('ctrl+alt+space');
      await waitFor('Ankerpad in front again', async () => (await activeWindow(desktop)) === win.id);
      assert.equal((await desktop.x.windowInfo(win.id)).viewable, true);
    });

    test('the settings dialog switches the autostart entry and shows what the system has', async () => {
      const entry = path.join(app.dirs.config, ENTRY);
      const box = app.page.locator('#settings-autostart');
      await app.page.click('#btn-settings');
      await app.page.waitForSelector('#settings-modal-overlay.active');
      await waitFor('the dialog to read the state', async () => (await box.isEnabled()) && true);
      assert.equal(await box.isChecked(), false);

      await box.click();
      await waitFor('the autostart entry', () => pathExists(entry));
      const text = await fs.readFile(entry, 'utf8');
      assert.match(text, /^\[Desktop Entry\]\n/);
      assert.ok(text.includes(`Exec="${BINARY}" --autostart\n`), text);
      await waitFor('the switch stored', async () => (await readStored(app)).autostart === true);

      await box.click();
      await waitFor('the entry removed', async () => !(await pathExists(entry)));
      await waitFor('the switch stored off', async () => (await readStored(app)).autostart === false);

      // Switched on, then removed by hand: the dialog opened again shows it off.
      await box.click();
      await waitFor('the autostart entry', () => pathExists(entry));
      await app.page.click('#settings-close');
      await fs.rm(entry);
      await app.page.click('#btn-settings');
      await waitFor('the dialog to show the entry gone', async () => !(await box.isChecked()));
      await app.page.click('#settings-close');
    });

    test('an everyday combination pressed in the dialog is refused with its reason, and the host refuses it too', async () => {
      await app.page.click('#btn-settings');
      await app.page.waitForSelector('#settings-modal-overlay.active');
      await waitFor('the dialog to read the state', () => app.page.isEnabled('#settings-hotkey'));
      await app.page.focus('#settings-hotkey');
      await desktop.x.key('ctrl+v');
      await waitFor(
        'the field to show what was pressed',
        async () => (await app.page.inputValue('#settings-hotkey')) === 'Ctrl+V',
      );
      assert.equal(
        await app.page.textContent('#settings-hotkey-status'),
        '⚠️ Ctrl+V geht nicht: Damit wird in jedem Programm ausgeschnitten, kopiert oder eingefügt.',
      );
      await app.page.click('#settings-close');
      await app.page.waitForSelector('#settings-modal-overlay.active', { state: 'hidden' });
      assert.equal((await app.invoke('get_hotkey_state', {})).value.hotkey.hotkey, 'Ctrl+Alt+Space');

      for (const [hotkey, detail] of [
        ['Ctrl+V', 'clipboard'],
        ['Alt+F4', 'close'],
        ['Alt+Tab', 'switch'],
        ['F5', 'modifier'],
      ]) {
        const answer = await app.invoke('set_hotkey', { hotkey });
        assert.deepEqual(answer.value, { accepted: false, hotkey, problem: { reason: 'reserved', detail } }, hotkey);
      }
      assert.equal((await app.invoke('get_hotkey_state', {})).value.hotkey.hotkey, 'Ctrl+Alt+Space');
    });

    test('a combination pressed in the dialog becomes the shortcut only with the confirm button', async () => {
      await app.page.click('#btn-settings');
      await waitFor('the dialog to read the state', () => app.page.isEnabled('#settings-hotkey'));
      await app.page.focus('#settings-hotkey');
      await desktop.x.key('ctrl+alt+k');
      await waitFor(
        'the field to show what was pressed',
        async () => (await app.page.inputValue('#settings-hotkey')) === 'Ctrl+Alt+K',
      );
      // Pressed but not confirmed: the host still holds the old one.
      assert.equal((await app.invoke('get_hotkey_state', {})).value.hotkey.hotkey, 'Ctrl+Alt+Space');
      assert.notEqual((await readStored(app)).hotkey, 'Ctrl+Alt+K');
      await app.page.click('#settings-close');
      await waitFor('the new shortcut stored', async () => (await readStored(app)).hotkey === 'Ctrl+Alt+K');
      await app.page.waitForSelector('#settings-modal-overlay.active', { state: 'hidden' });

      await desktop.x.activate(other.id);
      await desktop.x.key('ctrl+alt+space');
      const win = await app.waitForMainWindow(true);
      assert.notEqual(await activeWindow(desktop), win.id, 'the old shortcut still works');
      await desktop.x.key('ctrl+alt+k');
      await waitFor('Ankerpad in front', async () => (await activeWindow(desktop)) === win.id);
    });
  });

  describe('when another program holds Ctrl+Alt+Space', () => {
    let app;
    let grabber;

    before(async () => {
      grabber = await startOtherProgram(desktop, [CTRL_ALT, KEYSYM_SPACE]);
      assert.equal(grabber.refused, false, grabber.other.output);
      app = await startAnkerpad(desktop, { args: ['--autostart'], settings: TWO_LINKS, connected: false });
    });

    after(async () => {
      await app?.stop();
      await stopProcess(grabber?.other);
    });

    test('started by the session, the program waits in the tray without its window or page until called', async () => {
      await app.trayIcon();
      // Nothing that only a shown window needs: no window at all, no page renderer.
      assert.deepEqual(
        (await app.windows()).filter((w) => w.name === WINDOW_TITLE),
        [],
      );
      assert.deepEqual(await app.renderers(), []);
      await app.clickTray(1);
      await app.waitForMainWindow(true);
      await app.connect();
      assert.equal(await app.page.locator('.card[data-card-id="card-links"]').count(), 1);
    });

    test('the dialog reports the taken shortcut, and the host refuses it again when asked', async () => {
      await app.page.click('#btn-settings');
      await waitFor('the report', async () => (await app.page.textContent('#settings-hotkey-status')).includes('⚠️'));
      assert.equal(await app.page.inputValue('#settings-hotkey'), 'Ctrl+Alt+Space');
      assert.equal(await app.page.getAttribute('#settings-hotkey-status', 'class'), 'settings-status settings-problem');
      await app.page.click('#settings-close');

      const again = await app.invoke('set_hotkey', { hotkey: 'Ctrl+Alt+Space' });
      assert.deepEqual(again.value.accepted, false);
      assert.equal(again.value.problem.reason, 'taken');
      const state = await app.invoke('get_hotkey_state', {});
      assert.deepEqual(
        { active: state.value.hotkey.active, reason: state.value.hotkey.problem.reason },
        { active: false, reason: 'taken' },
      );
    });

    test('the open-all button of a card opens its links in order', async () => {
      await app.page.click('.card[data-card-id="card-links"] [data-action="open-card"]');
      await waitFor('both links opened', async () => (await app.openedArguments()).length === 2);
      assert.deepEqual(await app.openedArguments(), ['https://a.example/', 'https://b.example/']);
    });
  });

  describe('on a German keyboard layout', () => {
    let app;
    let other;
    const layout = (name) => execFileAsync('setxkbmap', ['-display', desktop.display, name]);

    before(async () => {
      // Y and Z change places: a key recorded by its place would be grabbed on the other one.
      await layout('de');
      app = await startAnkerpad(desktop);
      other = await startOtherProgram(desktop);
    });

    after(async () => {
      await stopProcess(other?.other);
      await app?.stop();
      await layout('us');
    });

    test('Ctrl+Alt+Z pressed in the dialog is the key labelled Z, on the desktop too', async () => {
      // The other program took the focus when it started.
      await desktop.x.activate((await app.waitForMainWindow(true)).id);
      await app.page.click('#btn-settings');
      await waitFor('the dialog to read the state', () => app.page.isEnabled('#settings-hotkey'));
      await app.page.focus('#settings-hotkey');
      await desktop.x.key('ctrl+alt+z');
      await waitFor(
        'the field to show what was pressed',
        async () => (await app.page.inputValue('#settings-hotkey')) === 'Ctrl+Alt+Z',
      );
      await app.page.click('#settings-close');
      await waitFor('the new shortcut stored', async () => (await readStored(app)).hotkey === 'Ctrl+Alt+Z');
      await summonFromOtherProgram(desktop, app, other, 'ctrl+alt+z');
    });
  });

  describe('the autostart entry started as a session does', () => {
    const entryOf = (app) => path.join(app.dirs.config, ENTRY);
    const running = [];
    after(async () => {
      for (const handle of running) await stopProcess(handle);
    });

    // Writes the entry from the program's own dialog command, ends the program,
    // and starts the entry with `launcher`; answers the page of the program it
    // started, which waits in the tray.
    async function startEntry(app, launcher) {
      assert.deepEqual((await app.invoke('set_autostart', { enabled: true })).value, {
        autostart: true,
        autostartProblem: null,
      });
      const entry = entryOf(app);
      const text = await fs.readFile(entry, 'utf8');
      await app.quitFromTray();
      const started = startProcess(launcher[0], [...launcher.slice(1), entry], {
        env: { ...app.env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${app.port}` },
        name: launcher[0],
      });
      running.push(started);
      // A start with the session builds no page until the window is first
      // shown: once it sits in the tray, a second start hands over to it and
      // brings the window up. Started any earlier, the second start would be
      // the first instance itself.
      const pid = await waitFor('the program the entry started', async () => {
        const found = await execFileAsync('pgrep', ['-f', '--', ' --autostart$']).catch(() => null);
        for (const candidate of (found?.stdout ?? '').split('\n').filter(Boolean)) {
          // Ours: started with this test's runtime folder.
          const environ = await fs.readFile(`/proc/${candidate}/environ`, 'utf8').catch(() => '');
          if (environ.split('\0').includes(`XDG_RUNTIME_DIR=${app.dirs.runtime}`)) return Number(candidate);
        }
        return null;
      });
      await waitFor('its tray icon', async () => {
        for (const win of await desktop.x.windowsOf(pid)) {
          if (win.viewable && win.width > 0 && (await desktop.x.isInside(win.id, desktop.trayPanel))) return true;
        }
        return false;
      });
      assert.equal((await app.startSecond().exited).code, 0, 'the second start hands over');
      const { browser, page } = await connectToPage(app.port, null, { untilStarted: true });
      const state = await page.evaluate(() => window.ankerpadHost.invoke('get_hotkey_state', {}));
      await browser.close();
      return { text, state, started };
    }

    const launchers = [
      ['dex', ['dex']],
      ["GLib's launcher", ['gio', 'launch']],
    ];

    for (const [name, launcher] of launchers) {
      test(`an installed program's entry names the command, and ${name} starts it`, async () => {
        const app = await startAnkerpad(desktop, { onPath: true });
        try {
          const { text, state, started } = await startEntry(app, launcher);
          assert.ok(text.includes('\nExec=ankerpad --autostart\n'), text);
          assert.equal(state.autostart, true, 'the program started from the entry sees it as its own');
          await stopProcess(started);
        } finally {
          await app.stop();
        }
      });

      test(`${name} starts the entry of a program whose path holds "%" and a blank`, async () => {
        const folder = path.join(path.dirname(BINARY), 'e2e-autostart', '100% sicher');
        await fs.mkdir(folder, { recursive: true });
        const binary = path.join(folder, 'ankerpad');
        await fs.rm(binary, { force: true });
        await fs.link(BINARY, binary);
        const app = await startAnkerpad(desktop, { binary });
        try {
          const { text, state, started } = await startEntry(app, launcher);
          assert.doesNotMatch(text.match(/^Exec=.*$/m)[0], /%/);
          assert.equal(state.autostart, true, 'the entry starts the program at that path');
          await stopProcess(started);
        } finally {
          await app.stop();
          await fs.rm(path.dirname(folder), { recursive: true, force: true });
        }
      });
    }
  });
});
