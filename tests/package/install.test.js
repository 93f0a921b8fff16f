// The Debian package on this machine, as a user gets it: installed with apt,
// the installed program started on a virtual desktop with a tray host and
// again through its menu entry, then purged. The tests share one
// installation and depend on their order; the last one purges it.
//
// It installs into /usr and so needs root (CI runs as root). It takes the
// package that scripts/package.sh built (ANKERPAD_DEB names another one).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from '../e2e/support/ankerpad.js';
import { startDesktop } from '../e2e/support/desktop.js';
import { SUITE_TIMEOUT_MS, pathExists, startProcess, stopProcess, waitFor, within } from '../e2e/support/process.js';

const run = promisify(execFile);
const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const APP_ID = 'zz.tallwick.ankerpad';
const INSTALLED_BINARY = '/usr/bin/ankerpad';
const MENU_ENTRY = `/usr/share/applications/${APP_ID}.desktop`;
const APT_ENV = { ...process.env, DEBIAN_FRONTEND: 'noninteractive' };

async function packageFile() {
  if (process.env.ANKERPAD_DEB) return path.resolve(process.env.ANKERPAD_DEB);
  const folder = path.join(REPO, 'build', 'package');
  const debs = (await fs.readdir(folder).catch(() => [])).filter((name) => /^ankerpad_.*\.deb$/.test(name));
  if (debs.length !== 1)
    throw new Error(`expected one package in ${folder} (bash scripts/package.sh), found ${debs.length}`);
  return path.join(folder, debs[0]);
}

async function isInstalled() {
  try {
    const { stdout } = await run('dpkg-query', ['-W', '-f=${Status}', 'ankerpad']);
    return stdout.includes('install ok installed');
  } catch {
    return false;
  }
}

const apt = (...args) => run('apt-get', ['-y', '-q', ...args], { env: APT_ENV, timeout: 240000, maxBuffer: 1 << 24 });

// A deck in the settings the program reads, kept to compare after the purge.
const userDeck = {
  lang: 'de',
  theme: 'day',
  notes: [],
  cards: [{ id: 'card-a', icon: '🧰', title: 'Werkzeuge', color: '', tools: [] }],
};

// apt's triggers (manual pages, icon cache, menu database) take most of the
// time, up to a minute and a half for the purge on a busy machine.
const PACKAGE_SUITE_TIMEOUT_MS = 2.5 * SUITE_TIMEOUT_MS;

describe('the Debian package, installed, started and purged', { timeout: PACKAGE_SUITE_TIMEOUT_MS }, () => {
  if (process.getuid?.() !== 0) {
    test('needs root to install into /usr', { skip: 'not root' }, () => {});
    return;
  }
  let deb;
  let installedFiles;
  let desktop;
  let app;

  before(async () => {
    deb = await packageFile();
    // A run that died half-way leaves its installation behind.
    if (await isInstalled()) await apt('purge', 'ankerpad');
    await apt('install', '--no-install-recommends', deb);
    const { stdout } = await run('dpkg-query', ['-L', 'ankerpad']);
    const listed = stdout.split('\n').filter(Boolean);
    installedFiles = [];
    for (const entry of listed) if ((await fs.lstat(entry)).isFile()) installedFiles.push(entry);
    desktop = await startDesktop();
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
    if (await isInstalled()) await apt('purge', 'ankerpad');
  });

  test('apt installs the program, its menu entry, its icon in every size and its metainfo under /usr', () => {
    const expected = [
      INSTALLED_BINARY,
      MENU_ENTRY,
      `/usr/share/metainfo/${APP_ID}.metainfo.xml`,
      '/usr/share/man/man1/ankerpad.1.gz',
      '/usr/share/doc/ankerpad/copyright',
      '/usr/share/doc/ankerpad/changelog.gz',
      ...[16, 24, 32, 48, 64, 128, 256].map((size) => `/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png`),
    ];
    assert.deepEqual([...installedFiles].sort(), expected.sort());
  });

  test('the installed program draws its page, docks its tray icon and names its window by the application id', async () => {
    app = await startAnkerpad(desktop, { binary: INSTALLED_BINARY, settings: userDeck });
    const icon = await app.trayIcon();
    assert.ok(icon.width > 0 && icon.height > 0, `docked icon has no area: ${JSON.stringify(icon)}`);

    const win = await app.waitForMainWindow(true);
    // Left of the header, where the day theme's teal background shows.
    const [red, green, blue] = await desktop.x.pixel(win.x + 40, win.y + 120);
    assert.ok(red < 80 && green > 100 && blue > 100, `not the page's teal: ${red},${green},${blue}`);
    assert.equal(await app.page.locator('.card .card-name').first().textContent(), 'Werkzeuge');

    // The class half of WM_CLASS is what the entry's StartupWMClass matches.
    const { stdout } = await run('xprop', ['-id', win.id, 'WM_CLASS'], { env: desktop.x.env });
    assert.match(stdout, new RegExp(`WM_CLASS\\(STRING\\) = "ankerpad", "${APP_ID.replace(/\./g, '\\.')}"`));
  });

  test('started from its menu entry (dex), it brings the running instance back and ends the launch feedback', async () => {
    await app.closeMainWindow();
    // The startup-notification messages go to the root window; xev shows
    // them. The running instance was started without a token, so any such
    // message comes from the start through the menu entry.
    const watcher = startProcess('xev', ['-root', '-event', 'property'], { env: desktop.x.env, name: 'xev' });
    // Listening once it reports a property set on the root window.
    await waitFor('xev to listen', async () => {
      await run('xprop', ['-root', '-f', '_ANKERPAD_TEST', '8s', '-set', '_ANKERPAD_TEST', 'ready'], {
        env: desktop.x.env,
      });
      return watcher.output.includes('PropertyNotify');
    });
    // dex runs the entry's Exec line as a desktop session does, here with
    // the launch token a menu hands over; --wait returns when that start
    // has handed over and ended.
    const dex = startProcess('dex', ['--wait', MENU_ENTRY], {
      env: { ...app.env, DESKTOP_STARTUP_ID: 'menu-start_TIME0' },
      name: 'dex',
    });
    try {
      const ended = await within('the start from the menu entry to end', dex.exited);
      assert.deepEqual(ended, { code: 0, signal: null }, dex.output);
      await app.waitForMainWindow(true);
      assert.equal(await app.mainWindowCount(), 1);
      assert.equal(app.program.hasExited(), false);
      // Without the "remove" message the desktop's busy feedback would run
      // on although no new window comes.
      await waitFor('the launch feedback to be ended', () => watcher.output.includes('(_NET_STARTUP_INFO_BEGIN)'));
    } finally {
      await stopProcess(dex);
      await stopProcess(watcher);
    }
  });

  test("purging removes every file the package installed and leaves the user's settings.json as it was", async () => {
    const ended = await app.quitFromTray();
    assert.deepEqual(ended, { code: 0, signal: null }, app.program.output);
    const settingsBefore = await fs.readFile(app.settingsFile);

    await apt('purge', 'ankerpad');
    assert.equal(await isInstalled(), false);
    const left = [];
    for (const file of installedFiles) if (await pathExists(file)) left.push(file);
    assert.deepEqual(left, []);
    assert.deepEqual(await fs.readFile(app.settingsFile), settingsBefore);
    assert.deepEqual(JSON.parse(settingsBefore.toString('utf8')).cards[0].title, 'Werkzeuge');
  });
});
