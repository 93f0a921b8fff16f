// The page's shared rules and its languages and themes, in the real program:
// repaired ids reach the disk, a double click starts a program once, Tab
// stays in a dialog, and the language and theme survive a restart.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad, waitForStart } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { readStored, waitForTwoFrames } from './support/shared.js';
import { makeTempDir, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

// How many processes run the script `file` (a shell has it as its argument).
async function running(file) {
  let count = 0;
  for (const pid of await fs.readdir('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    const commandLine = await fs.readFile(`/proc/${pid}/cmdline`, 'utf8').catch(() => '');
    if (commandLine.split('\0').includes(file)) count++;
  }
  return count;
}

describe('the page in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let fixture;
  let app;
  const runLog = () => path.join(fixture, 'runs.log');
  const countProgram = () => path.join(fixture, 'count.exe');

  before(async () => {
    fixture = await makeTempDir('ankerpad-page-');
    await fs.writeFile(countProgram(), `#!/bin/sh\necho ran >> '${runLog()}'\n`, { mode: 0o755 });
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, {
      // The host then writes the labels of every new tray menu to its error output.
      env: { QT_LOGGING_RULES: 'ankerpad.tray.menu.debug=true' },
      settings: {
        lang: 'de',
        notes: [],
        cards: [
          null,
          {
            id: 'dup',
            icon: '',
            title: 'Eins',
            color: '',
            tools: [{ id: 't', icon: '', name: 'Zähler', url: countProgram(), type: 'local' }],
          },
          {
            id: 'dup',
            icon: '',
            title: 'Zwei',
            color: '',
            tools: [{ id: 't', icon: '', name: 'Netz', url: 'https://example.org/', type: 'link' }],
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

  test('repeated ids are repaired at start and written to disk; foreign elements stay', async () => {
    const stored = await waitFor('the repaired file', async () => {
      const doc = await readStored(app);
      return doc.cards[2].id !== 'dup' && doc;
    });
    assert.equal(stored.cards[0], null);
    assert.equal(stored.cards[1].id, 'dup');
    assert.match(stored.cards[2].id, /^card-fix-\d+-0$/);
    assert.match(stored.cards[2].tools[0].id, /^tool-fix-\d+-1$/);
  });

  test('a double click on a program tool starts it once', async () => {
    await app.page.locator('.tool-row', { hasText: 'Zähler' }).locator('.tool-main').dblclick();
    // The host takes the page's commands in order and answers a start once
    // the program runs: when a later command is answered, every start the
    // clicks asked for has happened, and once none of them runs any more,
    // each has written its line.
    assert.deepEqual(await app.invoke('check_paths', { paths: [] }), { ok: true, value: [] });
    await waitFor('the started programs to end', async () => (await running(countProgram())) === 0);
    assert.equal((await fs.readFile(runLog(), 'utf8')).trim().split('\n').length, 1);
  });

  test('Tab stays inside an open dialog, and Escape gives the focus back to its opener', async () => {
    const { page } = app;
    await page.click('#btn-new-card');
    await page.waitForFunction(() => document.activeElement?.id === 'card-input-name');
    for (let i = 0; i < 15; i++) await page.keyboard.press('Tab');
    assert.equal(
      await page.evaluate(() => Boolean(document.activeElement.closest('#card-modal-overlay .modal'))),
      true,
    );
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'btn-new-card');
  });

  // The tray names the file's null card with its unnamed word, as every card that is no object.
  test('French and then Chinese are saved and shown, help included, and the tray menu follows', async () => {
    const { page } = app;
    for (const [lang, edit, help, tray] of [
      ['fr', '✏️ Modifier le menu', /Ouvrir les outils/, ['⚓ Ouvrir Ankerpad', '📁  Sans nom', '❌ Quitter Ankerpad']],
      ['zh', '✏️ 编辑菜单', /[\u4e00-\u9fff]/, ['⚓ 打开 Ankerpad', '📁  未命名', '❌ 退出 Ankerpad']],
    ]) {
      await page.selectOption('#lang-select', lang);
      await waitFor(`the file to hold ${lang}`, async () => (await readStored(app)).lang === lang);
      // The open item first, the cards (the file's null card named with the unnamed word), the quit item last.
      const [open, unnamed, quit] = tray;
      const menuLines = () => app.program.output.split('\n').filter((line) => line.includes('tray menu: '));
      const isMenu = (line) =>
        line.includes(`tray menu: ${open} | ${unnamed} | Eins | Zwei | `) && line.endsWith(` | ${quit}`);
      await waitFor(`the ${lang} tray menu`, () => menuLines().some(isMenu)).catch((error) => {
        throw new Error(`${error.message}; the menus so far:\n${menuLines().join('\n')}`);
      });
      assert.equal(await page.textContent('#btn-edit'), edit);
      assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
      assert.match(await page.textContent('#help-content h3'), help);
    }
  });

  test("by day the logo sways in the page clock's steps, each at one of the equal shares of its swing", async () => {
    // The clock runs only while the window has the focus.
    const win = await app.waitForMainWindow(true);
    await desktop.x.activate(win.id);
    await app.page.waitForFunction(() => document.hasFocus());
    const swayTime = () =>
      app.page.evaluate(() => document.querySelector('.logo').getAnimations()[0]?.currentTime ?? 0);
    const seen = [];
    for (let i = 0; i < 3; i++) {
      const last = await swayTime();
      await app.page.waitForFunction(
        (before) => (document.querySelector('.logo').getAnimations()[0]?.currentTime ?? 0) > before,
        last,
      );
      seen.push(await swayTime());
    }
    const { times, period } = await app.page.evaluate(async () => {
      const motion = await import(new URL('presentation/motion.js', location.href).href);
      return { times: [...motion.DAY_SWAY_TIMES], period: motion.SWAY_PERIOD_MS };
    });
    for (const t of seen) assert.ok(times.includes(t % period || period), `the sway at ${t} ms`);
    assert.equal(await app.page.evaluate(() => document.querySelector('.logo').getAnimations()[0].playState), 'paused');
  });

  test('the night theme is saved and comes back after a restart, with the moon taking clicks', async () => {
    // Switched while the search hides the card "Eins": it comes back in the
    // night look at once, without fading from the day one.
    const gridFades = () =>
      app.page.evaluate(() => document.getAnimations().filter((a) => a.effect?.target?.closest?.('#main-grid')).length);
    await app.page.fill('#search-box', 'netz');
    await app.page.waitForSelector('.card.filtered-out .card-name >> text=Eins', { state: 'attached' });
    await app.page.click('#theme-toggle');
    await waitFor('the file to hold night', async () => (await readStored(app)).theme === 'night');
    await waitFor('the switch to be drawn', async () => (await gridFades()) === 0);
    await app.page.fill('#search-box', '');
    await waitForTwoFrames(app.page);
    assert.equal(await gridFades(), 0, 'nothing in the deck fades');
    const saved = await fs.readFile(app.settingsFile, 'utf8');
    await app.stop();
    app = await startAnkerpad(desktop, { settings: saved });
    const { page } = app;
    assert.equal(await page.evaluate(() => document.body.classList.contains('night-mode')), true);
    // Drawn in the stored theme from the first frame on: a reload records
    // what each frame shows.
    await page.addInitScript(() => {
      window.__frames = [];
      // Watched however long the start takes, and a few frames beyond it.
      let afterStart = 0;
      const watch = () => {
        const body = document.body;
        const shown = body !== null && getComputedStyle(body).display !== 'none';
        window.__frames.push(shown ? (body.classList.contains('night-mode') ? 'night' : 'day') : 'nothing');
        if (window.__ankerpadStarted === true) afterStart++;
        if (afterStart < 5) requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    });
    await page.reload();
    await waitForStart(page);
    await waitForTwoFrames(page);
    const drawn = await page.evaluate(() => [...new Set(window.__frames)].filter((frame) => frame !== 'nothing'));
    assert.deepEqual(drawn, ['night'], 'no frame shows the page by day');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'zh');
    const stars = await page.evaluate(() => document.querySelector('.stars-small').style.boxShadow.length);
    assert.ok(stars > 0, 'the stars are painted at start');
    const hit = await page.evaluate(() => {
      const moon = document.getElementById('moon-easter-egg').getBoundingClientRect();
      return (
        document.elementFromPoint(moon.x + moon.width / 2, moon.y + moon.height / 2)?.closest('#moon-easter-egg') !==
        null
      );
    });
    assert.equal(hit, true, 'the moon is on top at its place');
    await page.click('#moon-easter-egg');
    assert.equal(await page.getAttribute('#moon-easter-egg', 'data-phase'), 'half');
    if (process.env.ANKERPAD_SHOTS)
      await page.screenshot({ path: path.join(process.env.ANKERPAD_SHOTS, 'night-zh.png') });
  });
});
