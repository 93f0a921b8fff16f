// A small desktop for the end-to-end tests: a virtual X server, a window
// manager and a tray host, plus the X queries the tests need.
//
// The window manager matters: without one, nobody honours the window's
// minimum size or turns Alt+F4 into a close request (xdotool's windowclose
// destroys the window instead of asking it to close).
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import { DEFAULT_TIMEOUT_MS, makeTempDir, startProcess, stopProcess, waitFor, within } from './process.js';

const run = promisify(execFile);

const WM_CONFIG = `<?xml version="1.0"?>
<JWM>
  <Key mask="A" key="F4">close</Key>
</JWM>
`;

const TRAY_ARGS = [
  '--edge',
  'bottom',
  '--align',
  'right',
  '--widthtype',
  'pixel',
  '--width',
  '200',
  '--heighttype',
  'pixel',
  '--height',
  '32',
];

// Xvfb picks a free display itself and writes its number to fd 3.
async function startXServer() {
  const xvfb = startProcess('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'pipe', 'pipe'],
    name: 'Xvfb',
  });
  let announced = '';
  const display = await within(
    'Xvfb to announce its display',
    new Promise((resolve, reject) => {
      xvfb.child.stdio[3].on('data', (chunk) => {
        announced += chunk.toString();
        if (announced.includes('\n')) resolve(`:${announced.trim()}`);
      });
      xvfb.exited.then(({ code }) => reject(new Error(`Xvfb ended with ${code}: ${xvfb.output}`)), reject);
    }),
  ).catch(async (err) => {
    await stopProcess(xvfb);
    throw err;
  });
  return { xvfb, display };
}

// X queries bound to one display.
export function xTools(display) {
  const env = { ...process.env, DISPLAY: display };
  const tool = async (command, args) => (await run(command, args, { env, timeout: DEFAULT_TIMEOUT_MS })).stdout;

  const xdotool = (...args) => tool('xdotool', args);

  async function windowInfo(id) {
    const text = await tool('xwininfo', ['-id', String(id)]);
    const field = (label) => Number(text.match(new RegExp(`${label}:\\s+(-?\\d+)`))[1]);
    return {
      id: String(id),
      x: field('Absolute upper-left X'),
      y: field('Absolute upper-left Y'),
      width: field('Width'),
      height: field('Height'),
      viewable: /Map State:\s+IsViewable/.test(text),
    };
  }

  async function parentOf(id) {
    const text = await tool('xwininfo', ['-tree', '-id', String(id)]);
    const parent = text.match(/Parent window id:\s+(0x[0-9a-f]+)/i)[1];
    const root = text.match(/Root window id:\s+(0x[0-9a-f]+)/i)[1];
    return parent === root || Number(parent) === 0 ? null : String(parseInt(parent, 16));
  }

  // xdotool answers "no window found" with status 1 and no output.
  async function search(...args) {
    try {
      return (await xdotool('search', ...args)).split('\n').filter(Boolean);
    } catch (err) {
      if (err.code === 1 && !err.stdout) return [];
      throw err;
    }
  }

  async function windowsOf(pid) {
    const ids = await search('--pid', String(pid));
    const windows = [];
    for (const id of ids) {
      try {
        windows.push({ ...(await windowInfo(id)), name: (await xdotool('getwindowname', id)).trimEnd() });
      } catch {
        // the window went away between the search and the query
      }
    }
    return windows;
  }

  async function isInside(id, ancestor) {
    for (let current = await parentOf(id); current; current = await parentOf(current)) {
      if (current === ancestor) return true;
    }
    return false;
  }

  async function clickCentre(window, button) {
    const x = window.x + Math.floor(window.width / 2);
    const y = window.y + Math.floor(window.height / 2);
    // No --sync: it waits for motion and hangs when the pointer is already there.
    await xdotool('mousemove', String(x), String(y), 'click', String(button));
  }

  // The colour on screen at (x, y) as [red, green, blue], 0–255.
  async function pixel(x, y) {
    const text = await tool('import', ['-window', 'root', '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-']);
    const [, r, g, b] = text.match(/\((\d+),(\d+),(\d+)/);
    return [Number(r), Number(g), Number(b)];
  }

  return {
    env,
    xdotool,
    pixel,
    windowInfo,
    windowsOf,
    search,
    isInside,
    clickCentre,
    key: (...keys) => xdotool('key', '--delay', '50', ...keys),
    type: (text) => xdotool('type', '--delay', '20', text),
    activate: (id) => xdotool('windowactivate', '--sync', String(id)),
    resize: (id, width, height) => xdotool('windowsize', '--sync', String(id), String(width), String(height)),
  };
}

// On a loaded machine jwm can still fail to open a display that has just
// answered a client ("could not open display"); a second start then works.
// Any other early end, or a second failure, is a real one.
async function startWindowManager(config, env) {
  for (let attempt = 1; ; attempt++) {
    const wm = startProcess('jwm', ['-f', config], { env, name: 'jwm' });
    // An ended jwm is answered at once rather than polled until the timeout.
    const state = await waitFor('the window manager', async () => {
      if (wm.hasExited()) return 'ended';
      const { stdout } = await run('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env });
      return /window id # 0x/.test(stdout) && 'running';
    }).catch(async (err) => {
      await stopProcess(wm);
      throw err;
    });
    if (state === 'running') return wm;
    await stopProcess(wm);
    if (attempt > 1 || !/could not open display/.test(wm.output)) throw new Error(`jwm ended: ${wm.output}`);
  }
}

// Starts X server, window manager and tray host; `stop()` ends all three.
export async function startDesktop() {
  const dir = await makeTempDir('ankerpad-desktop-');
  const started = [];
  const stop = async () => {
    for (const handle of started.reverse()) await stopProcess(handle);
    await fs.rm(dir, { recursive: true, force: true });
  };
  try {
    const { xvfb, display } = await startXServer();
    started.push(xvfb);
    const x = xTools(display);

    // On a busy machine Xvfb can announce its display a moment before it
    // accepts clients; a window manager started then gives up at once.
    await waitFor('the X server to accept clients', async () => {
      await run('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env: x.env });
      return true;
    });

    const wmConfig = path.join(dir, 'jwmrc');
    await fs.writeFile(wmConfig, WM_CONFIG);
    started.push(await startWindowManager(wmConfig, x.env));

    const tray = startProcess('trayer', TRAY_ARGS, { env: x.env, name: 'trayer' });
    started.push(tray);
    const panel = await waitFor('the tray host window', async () => {
      if (tray.hasExited()) throw new Error(`trayer ended: ${tray.output}`);
      const ids = await x.search('--onlyvisible', '--class', '^trayer$');
      return ids[0];
    });

    return { display, x, trayPanel: panel, dir, stop };
  } catch (err) {
    await stop();
    throw err;
  }
}
