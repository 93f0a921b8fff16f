// Runs the real page in Debian's Chromium with a fake `ankerpadHost` backed by
// an in-memory store. The page is served from a small loopback HTTP server,
// because Chromium refuses module scripts from file:// URLs.
import http from 'node:http';
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

// The page as the program ships it, written by the build (build/page: the
// modules bundled into one script, see tools/PageBundler.h); ANKERPAD_UI_DIR
// serves another copy (a benchmark's baseline, or ui/ itself).
const UI_DIR = path.resolve(
  process.env.ANKERPAD_UI_DIR || path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build/page'),
);
const MIME = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export async function startServer() {
  await fs.access(path.join(UI_DIR, 'index.html')).catch(() => {
    throw new Error(`no page at ${UI_DIR}: build the program first (cmake --build build)`);
  });
  const server = http.createServer(async (req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.resolve(UI_DIR, '.' + (rel === '/' ? '/index.html' : rel));
    if (!file.startsWith(UI_DIR + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await fs.readFile(file);
      res.writeHead(200, { 'Content-Type': MIME[path.extname(file)] ?? 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

// Bound for one action or wait of a page: only a hang fails it, never a
// machine that is slow because it is busy.
export const PAGE_TIMEOUT_MS = 60000;

// One browser per test file; each page gets a context of its own, so that
// what one test sets for its context (a controlled clock, permissions)
// never reaches another test's page.
export async function launchBrowser() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--disable-quic',
    ],
  });
  return {
    browser,
    async newPage() {
      const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
      context.setDefaultTimeout(PAGE_TIMEOUT_MS);
      const page = await context.newPage();
      page.once('close', () => context.close().catch(() => {}));
      return page;
    },
    close: () => browser.close(),
  };
}

// Installed into the page before any of its scripts run. `options` is plain JSON.
function installFakeHost(options) {
  if (options.noHost) return;
  const host = {
    stored: options.stored === undefined ? {} : options.stored,
    loadFails: !!options.loadFails,
    saveFailures: options.saveFailures || 0, // refuse this many saves, then accept
    existing: options.existing || {}, // path -> exists; default true
    dropped: options.dropped || [], // the paths of a drop from another program
    inspect: options.inspect || {}, // path -> what inspect_paths answers; default missing
    calls: [],
    // The page clock's time of each call, in the order of `calls`.
    calledAt: [],
    // Calls not answered yet.
    unanswered: 0,
    saves: [],
    handlers: {},
    // Commands named in `options.hold` wait until `release(command)` is called.
    held: Object.fromEntries((options.hold || []).map((command) => [command, []])),
    release(command) {
      const waiting = host.held[command] || [];
      delete host.held[command];
      for (const go of waiting) go();
    },
  };
  const answer = (command, args) => {
    switch (command) {
      case 'load_settings':
        if (host.loadFails) throw 'Kanal nicht verfügbar';
        return JSON.parse(JSON.stringify(host.stored));
      case 'save_settings':
        if (host.saveFailures > 0) {
          host.saveFailures--;
          throw 'Zugriff verweigert';
        }
        host.stored = JSON.parse(JSON.stringify(args.data));
        host.saves.push(host.stored);
        return null;
      case 'check_paths':
        return args.paths.map((p) => host.existing[p] !== false);
      // What the window saw of the last drop from another program, taken once.
      case 'take_dropped_paths': {
        const paths = host.dropped;
        host.dropped = [];
        return paths;
      }
      case 'inspect_paths':
        return args.paths.map((p) => host.inspect[p] ?? { kind: 'missing' });
      // This machine's environment, as a small stand-in: HOME is /home/test, and nothing
      // else is set.
      case 'expand_paths':
        return args.paths.map((p) =>
          p.replace(/^~(?=\/|$)/, '/home/test').replace(/\$\{HOME\}|\$HOME\b/g, '/home/test'),
        );
      case 'launch_exe':
      case 'open_url':
      case 'open_path':
      case 'export_text_file':
      case 'page_hidden':
        return null;
      default:
        throw 'Unbekannter Befehl: ' + command;
    }
  };
  // The host answers on real time: it lies outside the page, and a test that
  // holds the page's clock must still get its answers.
  const later = setTimeout.bind(window);
  window.__fakeHost = host;
  window.ankerpadHost = {
    invoke(command, args) {
      host.calls.push({ command, args: JSON.parse(JSON.stringify(args ?? {})) });
      host.calledAt.push(performance.now());
      host.unanswered++;
      const reply = () =>
        new Promise((resolve, reject) => {
          later(() => {
            const custom = host.handlers[command];
            host.unanswered--;
            try {
              resolve(custom ? custom(args) : answer(command, args));
            } catch (e) {
              reject(String(e));
            }
          }, options.delayMs || 0);
        });
      if (host.held[command]) return new Promise((go) => host.held[command].push(go)).then(reply);
      return reply();
    },
  };
}

// Opens the page with a fake host. Returns { page, dialogs, logs } where
// `dialogs` records every alert/confirm text; confirms are answered from
// `confirmAnswers` (default: accept).
export async function openPage(browser, serverUrl, options = {}) {
  const page = await browser.newPage();
  if (options.viewport) await page.setViewportSize(options.viewport);
  const dialogs = [];
  const confirmAnswers = options.confirmAnswers ? [...options.confirmAnswers] : [];
  page.on('dialog', async (dialog) => {
    dialogs.push({ type: dialog.type(), message: dialog.message() });
    if (dialog.type() === 'confirm' && confirmAnswers.length && !confirmAnswers.shift()) await dialog.dismiss();
    else await dialog.accept();
  });
  const logs = [];
  page.on('console', (msg) => logs.push(msg.text()));
  page.on('pageerror', (err) => logs.push('pageerror: ' + err.message));
  await page.addInitScript(installFakeHost, options);
  await page.goto(serverUrl + 'index.html');
  if (options.waitForStart !== false) await page.waitForFunction(() => window.__ankerpadStarted === true);
  return { page, dialogs, logs };
}

const HOUR_MS = 3600000;

/**
 * Holds the page's clock: from here on the page's timers and animation
 * frames run only when the test moves time on (`page.clock.runFor(ms)`) or
 * lets it run again (`page.clock.resume()`), however slow the machine is.
 * Timers started before this run on real time.
 */
export async function holdClock(page) {
  const now = Date.now();
  await page.clock.install({ time: now });
  // pauseAt moves to a time still ahead; an hour is out of reach of any
  // machine between the two calls.
  await page.clock.pauseAt(now + HOUR_MS);
}

/** The document as the fake host holds it on its "disk". */
export const storedDoc = (page) => page.evaluate(() => window.__fakeHost.stored);

export const hostCalls = (page, command) =>
  page.evaluate((c) => window.__fakeHost.calls.filter((x) => !c || x.command === c), command);

/**
 * One server and one browser for the calling test file (starting Chromium
 * costs about a second). Returns `open(options)`, which opens the page like
 * `openPage`.
 */
export function pageSuite() {
  let server;
  let browser;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  return (options = {}) => openPage(browser, server.url, options);
}
