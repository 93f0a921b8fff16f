// Starts the real program on a test desktop, isolated from the machine's
// user: its own settings folder, runtime folder (single-instance guard) and
// home, a loopback debugging port for playwright, and a logging `xdg-open`
// stub first on PATH so that opened links and paths become observable.
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { freePort, makeTempDir, PAGE_TIMEOUT_MS, startProcess, stopProcess, waitFor, within } from './process.js';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const BINARY = process.env.ANKERPAD_BIN || path.join(REPO, 'build', 'ankerpad');
export const WINDOW_TITLE = 'Ankerpad – Harbour Edition';
export const PAGE_URL = 'ankerpad://app/index.html';

async function writeExecutable(file, text) {
  await fs.writeFile(file, text, { mode: 0o755 });
}

// Writes `settings` (a string as it stands, anything else as JSON) where the
// program looks for its settings.
async function writeSettings(file, settings) {
  await fs.mkdir(path.dirname(file), { recursive: true });
  await fs.writeFile(file, typeof settings === 'string' ? settings : JSON.stringify(settings));
}

function programEnv(dirs, display) {
  const env = {
    ...process.env,
    DISPLAY: display,
    HOME: dirs.home,
    XDG_CONFIG_HOME: dirs.config,
    XDG_RUNTIME_DIR: dirs.runtime,
    XDG_DATA_HOME: path.join(dirs.home, 'data'),
    XDG_CACHE_HOME: path.join(dirs.home, 'cache'),
    PATH: `${dirs.bin}:${process.env.PATH}`,
    // No session bus: the tray icon must dock through XEmbed in the tray
    // host, not through a status-notifier service of the surrounding desktop.
    DBUS_SESSION_BUS_ADDRESS: `unix:path=${path.join(dirs.root, 'no-bus')}`,
    // We run as root here; the engine refuses its sandbox for root.
    QTWEBENGINE_DISABLE_SANDBOX: '1',
  };
  delete env.QTWEBENGINE_REMOTE_DEBUGGING;
  delete env.WAYLAND_DISPLAY;
  return env;
}

async function prepareDirs() {
  const root = await makeTempDir('ankerpad-e2e-');
  const dirs = {
    root,
    home: path.join(root, 'home'),
    config: path.join(root, 'config'),
    runtime: path.join(root, 'runtime'),
    bin: path.join(root, 'bin'),
    work: path.join(root, 'work'),
    openLog: path.join(root, 'xdg-open.log'),
  };
  for (const dir of [dirs.home, dirs.config, dirs.bin, dirs.work]) await fs.mkdir(dir, { recursive: true });
  await fs.mkdir(dirs.runtime, { mode: 0o700 });
  // One line per argument, so that the tests can compare whole arguments; the
  // environment it was started with beside it, put in place whole so that a
  // test that sees the file never reads it half-written.
  await writeExecutable(
    path.join(dirs.bin, 'xdg-open'),
    `#!/bin/sh\nenv > '${dirs.openLog}.env.part'\nmv '${dirs.openLog}.env.part' '${dirs.openLog}.env'\n` +
      `printf '%s\\n' "$@" >> '${dirs.openLog}'\n`,
  );
  return dirs;
}

// The command lines of the processes in the program's process group (the
// engine's helpers stay in it).
async function processesOf(groupId) {
  const found = [];
  for (const entry of await fs.readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await fs.readFile(`/proc/${entry}/stat`, 'utf8').catch(() => null);
    if (!stat || Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[2]) !== groupId) continue;
    found.push((await fs.readFile(`/proc/${entry}/cmdline`, 'utf8').catch(() => '')).split('\0').join(' '));
  }
  return found;
}

// Connects to the page of the program behind `port`; `program` (a handle of
// ours, or null for one another program started) ends the wait when it ends.
export async function connectToPage(port, program, { untilStarted }) {
  const endpoint = `http://127.0.0.1:${port}`;
  await waitFor('the debugging port', async () => {
    if (program?.hasExited()) throw new Error(`program ended early:\n${program.output}`);
    return (await fetch(`${endpoint}/json/version`)).ok;
  });
  const browser = await chromium.connectOverCDP(endpoint, { noDefaults: true, timeout: PAGE_TIMEOUT_MS });
  const page = await waitFor('the Ankerpad page', () =>
    browser
      .contexts()
      .flatMap((c) => c.pages())
      .find((p) => p.url() === PAGE_URL),
  );
  page.context().setDefaultTimeout(PAGE_TIMEOUT_MS);
  // The page announces the end of its own start-up; tests begin after it, so
  // that its loading and first saves do not race with theirs.
  if (untilStarted) await waitForStart(page);
  return { browser, page };
}

export function waitForStart(page) {
  // Polled on a timer: a window that starts hidden in the tray draws no
  // frames, so waiting for animation frames could wait forever.
  return page.waitForFunction(
    () => window.__ankerpadStarted === true && typeof window.ankerpadHost?.invoke === 'function',
    undefined,
    { polling: 100 },
  );
}

// `binary` is the program file to start (the build's by default, an
// installed one, say); with `onPath` the build's program is also on PATH as
// `ankerpad`, as an installed one is.
// `onSpawn` (optional) sees the program's process handle as soon as it runs.
// With `connected` false nothing connects to the page (a start with the
// session has none until its window is first shown); `app.connect()` does.
// `env` adds variables to the program's environment (a time zone). `args`
// are given to the program, `wrapper` (a command and its arguments) starts
// it, `settingsMode` is the settings file's mode. With `untilStarted` false
// the page is connected but its start-up not waited for. A message box at
// start holds the engine's debugging port up too: `beforeConnect(app)` runs
// first and can answer it on the desktop.
export async function startAnkerpad(
  desktop,
  {
    settings,
    settingsMode,
    onSpawn,
    env: extraEnv = {},
    args = [],
    wrapper = [],
    untilStarted = true,
    connected = true,
    beforeConnect,
    binary = BINARY,
    onPath = false,
  } = {},
) {
  const dirs = await prepareDirs();
  if (onPath) await fs.symlink(BINARY, path.join(dirs.bin, 'ankerpad'));
  const settingsFile = path.join(dirs.config, 'zz.tallwick.ankerpad', 'settings.json');
  if (settings !== undefined) await writeSettings(settingsFile, settings);
  if (settingsMode !== undefined) await fs.chmod(settingsFile, settingsMode);
  const env = { ...programEnv(dirs, desktop.display), ...extraEnv };
  const port = await freePort();
  const [command, ...commandArgs] = [...wrapper, binary, ...args];
  const program = startProcess(command, commandArgs, {
    env: { ...env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` },
    name: 'ankerpad',
  });
  onSpawn?.(program);
  const { x } = desktop;
  let browser;

  const app = {
    dirs,
    // The program's environment without the debugging port: what a second
    // start from the same user session sees.
    env,
    settingsFile,
    program,
    port,
    // Calls a host command from inside the page and returns its outcome as
    // { ok: true, value } or { ok: false, error } (the rejection as it came).
    invoke(command, args) {
      return app.page.evaluate(
        ([c, a]) =>
          window.ankerpadHost.invoke(c, a).then(
            (value) => ({ ok: true, value }),
            (error) => ({ ok: false, error }),
          ),
        [command, args],
      );
    },

    async windows() {
      return x.windowsOf(program.pid);
    },

    async waitForMainWindow(viewable) {
      return waitFor(`the main window to be ${viewable ? 'shown' : 'hidden'}`, async () => {
        const win = (await app.windows()).find((w) => w.name === WINDOW_TITLE);
        return win && win.viewable === viewable && win;
      });
    },

    async mainWindowCount() {
      return (await app.windows()).filter((w) => w.name === WINDOW_TITLE).length;
    },

    // Alt+F4 through the window manager: a real close request, as the
    // window's close button sends it.
    async closeMainWindow() {
      const win = await app.waitForMainWindow(true);
      await x.activate(win.id);
      await x.key('alt+F4');
      return app.waitForMainWindow(false);
    },

    // The engine's page renderers of the program.
    async renderers() {
      return (await processesOf(program.pid)).filter((cmdline) => cmdline.includes('--type=renderer'));
    },

    // The program's window that the tray host has taken in.
    async trayIcon() {
      return waitFor('the tray icon to dock', async () => {
        for (const win of await app.windows()) {
          if (win.viewable && win.width > 0 && (await x.isInside(win.id, desktop.trayPanel))) return win;
        }
        return null;
      });
    },

    // Viewable windows of the program besides the main window and the tray
    // icon: the tray menu, the save dialog.
    async extraWindows() {
      const icon = await app.trayIcon();
      return (await app.windows()).filter((w) => w.viewable && w.name !== WINDOW_TITLE && w.id !== icon.id);
    },

    async waitForExtraWindow(what) {
      return waitFor(what, async () => (await app.extraWindows())[0]);
    },

    async clickTray(button) {
      await x.clickCentre(await app.trayIcon(), button);
    },

    async openTrayMenu() {
      await app.clickTray(3);
      return app.waitForExtraWindow('the tray menu');
    },

    // The quit item is the menu's last entry; Up from an unselected menu lands
    // on it.
    async quitFromTray() {
      await app.openTrayMenu();
      await x.key('Up', 'Return');
      return within('the program to end after quit', program.exited);
    },

    // A second start as a user would do it: same user folders, no debugging.
    startSecond() {
      return startProcess(binary, [], { env, name: 'ankerpad (second start)' });
    },

    // The engine refuses to freeze or discard a page while a debugger is
    // attached to it: tests of the hidden window let go of the page first and
    // take it up again with connect() once the window is back.
    async disconnect() {
      await browser?.close().catch(() => {});
      browser = undefined;
      app.page = undefined;
    },

    async connect({ untilStarted = true } = {}) {
      await app.disconnect();
      ({ browser, page: app.page } = await connectToPage(port, program, { untilStarted }));
      return app.page;
    },

    async openedArguments() {
      const text = await fs.readFile(dirs.openLog, 'utf8').catch(() => '');
      return text.split('\n').filter(Boolean);
    },

    async stop() {
      await browser?.close().catch(() => {});
      await stopProcess(program);
      await fs.rm(dirs.root, { recursive: true, force: true });
    },
  };

  try {
    await beforeConnect?.(app);
    if (connected) ({ browser, page: app.page } = await connectToPage(port, program, { untilStarted }));
  } catch (err) {
    await app.stop();
    throw new Error(`${err.message}\nprogram output:\n${program.output}`);
  }
  return app;
}
