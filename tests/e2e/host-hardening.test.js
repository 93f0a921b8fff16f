// The host against a hostile or unlucky outside world, in the real program:
// a settings file it may not read, one nested far too deep, programs it starts,
// engine flags on its command line, and a page that reaches for more than the
// command channel.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import net from 'node:net';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { PAGE_URL, startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { deckOf } from './support/shared.js';
import { freePort, pathExists, SUITE_TIMEOUT_MS, waitFor, within } from './support/process.js';

const DECK = deckOf([{ id: 'card-1', icon: '🧰', title: 'Werkstatt', color: '', tools: [] }]);

// Root reads any file whatever its mode; without these two capabilities it
// is held to the mode like every other user.
const WITHOUT_FILE_OVERRIDE = ['setpriv', '--bounding-set=-dac_override,-dac_read_search', '--'];

function portAnswers(port) {
  return new Promise((resolve) => {
    const socket = net.connect({ host: '127.0.0.1', port });
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

async function companions(settingsFile) {
  const present = [];
  for (const suffix of ['bak', 'corrupt', 'tmp']) {
    if (await pathExists(`${settingsFile}.${suffix}`)) present.push(suffix);
  }
  return present;
}

describe('the host under adverse conditions', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  const running = [];
  const start = async (options) => {
    const app = await startAnkerpad(desktop, options);
    running.push(app);
    return app;
  };

  before(async () => {
    desktop = await startDesktop();
  });

  after(async () => {
    for (const app of running) await app.stop();
    await desktop?.stop();
  });

  test('a settings file the user cannot read is neither emptied nor replaced', async () => {
    const stored = JSON.stringify(DECK);
    const app = await start({
      settings: stored,
      settingsMode: 0o000,
      wrapper: WITHOUT_FILE_OVERRIDE,
      // The page says why it will not save; its message box holds the start-up.
      beforeConnect: async (starting) => {
        const message = await starting.waitForExtraWindow('the message that nothing will be saved');
        await desktop.x.activate(message.id);
        await desktop.x.key('Return');
      },
    });

    const loaded = await app.invoke('load_settings', {});
    assert.equal(loaded.ok, false, 'the unreadable deck was answered as a document');
    assert.match(loaded.error, /Permission denied/);
    // An ordinary save of the run: a language switch, then a round trip that
    // comes after any save it sent.
    await app.page.selectOption('#lang-select', 'en');
    await app.invoke('check_paths', { paths: [] });

    assert.equal(await fs.readFile(app.settingsFile, 'utf8'), stored);
    assert.deepEqual(await companions(app.settingsFile), []);
    assert.match(app.program.output, /settings\.json nicht lesbar: Permission denied/);
  });

  test('a settings file nested 200,000 deep is reported and kept, and the program stays up', async () => {
    const deep = `{"cards":[],"x":${'['.repeat(200000)}${']'.repeat(200000)}}`;
    const app = await start({ settings: deep });

    assert.deepEqual(await app.invoke('load_settings', {}), { ok: true, value: {} });
    assert.equal(await fs.readFile(`${app.settingsFile}.corrupt`, 'utf8'), deep);
    assert.match(app.program.output, /settings\.json defekt: Die Daten sind zu tief verschachtelt/);

    // Built in the page: playwright's own argument passing does not finish on such a value.
    const saved = await app.page.evaluate((depth) => {
      const x = JSON.parse('['.repeat(depth) + ']'.repeat(depth));
      return window.ankerpadHost.invoke('save_settings', { data: { cards: [], x } }).then(
        (value) => ({ ok: true, value }),
        (error) => ({ ok: false, error }),
      );
    }, 600);
    assert.deepEqual(saved, {
      ok: false,
      error: 'save_settings: Die Daten sind zu tief verschachtelt (mehr als 512 Ebenen)',
    });
    assert.equal(app.program.hasExited(), false);
    assert.deepEqual(await app.invoke('check_paths', { paths: [] }), { ok: true, value: [] });
  });

  test('a started program holds no descriptor of the host besides standard input, output and error', async () => {
    const app = await start();
    const script = path.join(app.dirs.work, 'fds.exe');
    // The shell's own listing; its only descriptor of its own is the script.
    await fs.writeFile(script, '#!/bin/sh\nexec >"$0.fds.part"\nls -l /proc/$$/fd\nmv "$0.fds.part" "$0.fds"\n', {
      mode: 0o755,
    });
    assert.deepEqual(await app.invoke('launch_exe', { exePath: script }), { ok: true, value: null });
    await waitFor('the program to list its descriptors', () => pathExists(`${script}.fds`));

    const open = (await fs.readFile(`${script}.fds`, 'utf8'))
      .split('\n')
      .map((line) => line.match(/ (\d+) -> (.*)$/))
      .filter(Boolean)
      .map(([, fd, target]) => ({ fd: Number(fd), target }));
    assert.deepEqual(
      open.filter((d) => d.fd <= 2).map((d) => d.fd),
      [0, 1, 2],
    );
    const inherited = open.filter((d) => d.fd > 2 && d.target !== script);
    assert.deepEqual(inherited, [], 'descriptors handed down from the host');
  });

  test("a started program gets the environment the host was started with, not the engine's additions", async () => {
    const app = await start({ env: { ANKERPAD_TEST_MARK: 'vom Start' } });
    const script = path.join(app.dirs.work, 'env.exe');
    await fs.writeFile(script, '#!/bin/sh\nenv > "$0.part"\nmv "$0.part" "$0.env"\n', { mode: 0o755 });
    const variables = async (file) => (await fs.readFile(file, 'utf8')).split('\n').filter(Boolean);

    // Started by the host itself, and by the system's opener it starts.
    assert.deepEqual(await app.invoke('launch_exe', { exePath: script }), { ok: true, value: null });
    await waitFor('the program to write its environment', () => pathExists(`${script}.env`));
    assert.deepEqual(await app.invoke('open_url', { url: 'https://example.com/' }), { ok: true, value: null });
    await waitFor('the opener to write its environment', () => pathExists(`${app.dirs.openLog}.env`));

    for (const file of [`${script}.env`, `${app.dirs.openLog}.env`]) {
      const env = await variables(file);
      assert.ok(env.includes('ANKERPAD_TEST_MARK=vom Start'), file);
      assert.deepEqual(
        env.filter((line) => line.startsWith('force_s3tc_enable=')),
        [],
        `${file}: the engine's own variable reached the started program`,
      );
    }
  });

  test('the window does not stay on another document, not even an empty one, and the host answers only its own page', async () => {
    const app = await start();
    const refusals = () => app.program.output.match(/Navigation abgewiesen: about:blank/g)?.length ?? 0;
    // Every empty document calls the host as soon as it can, as a script there could.
    await app.page.addInitScript(() => {
      if (window.location.href !== 'about:blank') return;
      setTimeout(() => window.ankerpadHost.invoke('check_paths', { paths: [] }), 0);
    });
    const ways = [
      ['from a script of the page', () => app.page.evaluate(() => window.location.assign('about:blank'))],
      ['over the debugging port', () => app.page.goto('about:blank').catch(() => {})],
    ];
    for (const [index, [way, navigate]] of ways.entries()) {
      await navigate();
      await waitFor(`the host to refuse the navigation ${way}`, () => refusals() === index + 1);
      await waitFor(`the program's page back ${way}`, async () => {
        const back = await app.page.evaluate(() => window.__ankerpadStarted === true && window.location.href);
        return back === PAGE_URL;
      });
      assert.deepEqual(await app.invoke('check_paths', { paths: [''] }), { ok: true, value: [false] }, way);
    }
    await waitFor("the empty document's call refused", () =>
      app.program.output.includes('Befehle einer fremden Seite abgewiesen: about:blank'),
    );
  });

  test('engine flags on the command line open no debugging port; a second channel client on the page cannot cut the host off', async () => {
    const flagPort = await freePort();
    const app = await start({ args: ['--webEngineArgs', `--remote-debugging-port=${flagPort}`] });
    // The engine is up and serves the test's own port: it has read its flags.
    assert.equal(await portAnswers(flagPort), false, 'a debugging port opened from the command line');

    // A second web channel client on the page, as a script with the page's
    // rights could make one to call deleteLater on the host object. The
    // transport's handler stays the bridge's, so the client cannot even start.
    const attempt = await app.page.evaluate(() => {
      /* global QWebChannel, qt -- the page globals of Qt's web channel */
      try {
        new QWebChannel(qt.webChannelTransport, (channel) => channel.objects.ankerpadHost.deleteLater());
        return 'started';
      } catch (error) {
        return String(error);
      }
    });
    assert.match(attempt, /TypeError/);
    const answer = await within('an answer after deleteLater', app.invoke('check_paths', { paths: [''] }));
    assert.deepEqual(answer, { ok: true, value: [false] });
  });
});
