// The real program's window and tray icon on a virtual desktop. The tests of
// this file share one running program and depend on their order: the last
// one ends it through the tray menu.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { SUITE_TIMEOUT_MS, waitFor, within } from './support/process.js';

describe('main window and tray icon', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;

  before(async () => {
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { env: { QT_LOGGING_RULES: 'ankerpad.rendering.debug=true' } });
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  test('the tray icon docks in the tray host', async () => {
    const icon = await app.trayIcon();
    assert.ok(icon.width > 0 && icon.height > 0, `docked icon has no area: ${JSON.stringify(icon)}`);
  });

  // The virtual display has no graphics driver: its OpenGL is Mesa's software
  // rasteriser, which the program leaves aside.
  test('with only a software OpenGL the page is drawn without it, and shows', async () => {
    assert.match(app.program.output, /rendering: software, in place of OpenGL: llvmpipe/);
    const win = await app.waitForMainWindow(true);
    // Left of the header, where the day theme's teal background shows.
    const [red, green, blue] = await desktop.x.pixel(win.x + 40, win.y + 120);
    assert.ok(red < 80 && green > 100 && blue > 100, `not the page's teal: ${red},${green},${blue}`);
  });

  test('the main window opens at 1400 × 900 and cannot be made smaller than 1024 × 700', async () => {
    const win = await app.waitForMainWindow(true);
    assert.deepEqual({ width: win.width, height: win.height }, { width: 1400, height: 900 });

    await desktop.x.resize(win.id, 500, 400);
    const shrunk = await waitFor('the window manager to answer the resize', async () => {
      const now = await desktop.x.windowInfo(win.id);
      return now.width !== 1400 && now;
    });
    assert.deepEqual({ width: shrunk.width, height: shrunk.height }, { width: 1024, height: 700 });

    await desktop.x.resize(win.id, 1400, 900);
  });

  test('closing the window hides it and a left click on the tray icon shows the same page again', async () => {
    await app.page.evaluate(() => {
      window.__e2eMarker = 'page kept';
    });
    await app.closeMainWindow();
    assert.equal(app.program.hasExited(), false, 'closing the window ended the program');

    await app.clickTray(1);
    await app.waitForMainWindow(true);
    assert.equal(await app.page.evaluate(() => window.__e2eMarker), 'page kept');
    assert.equal(await app.mainWindowCount(), 1);
  });

  test('a second start ends with status 0 and brings the hidden window back', async () => {
    await app.closeMainWindow();
    const second = app.startSecond();
    const ended = await within('the second start to end', second.exited);
    assert.deepEqual(ended, { code: 0, signal: null }, second.output);

    await app.waitForMainWindow(true);
    assert.equal(await app.mainWindowCount(), 1);
    assert.equal(await app.page.evaluate(() => window.__e2eMarker), 'page kept');
  });

  test('the quit item of the tray menu ends the program with status 0', async () => {
    const ended = await app.quitFromTray();
    assert.deepEqual(ended, { code: 0, signal: null }, app.program.output);
  });
});
