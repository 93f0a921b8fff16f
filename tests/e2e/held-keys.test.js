// Keys in the real program, pressed on the virtual desktop: a held Enter
// starts, opens or confirms once (the page's own repeats and the repeats that
// reach the host's message boxes), Ctrl+F with a dialog open closes it before
// Enter in the search starts anything, and a long "open all" shows its run
// and ends with Escape.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { startAnkerpad, WINDOW_TITLE } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { makeTempDir, startProcess, stopProcess, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

const HUGE = 200;

function deck(folder) {
  const links = (prefix, count) =>
    Array.from({ length: count }, (_, i) => ({
      id: `${prefix}-${i}`,
      name: `${prefix} ${i}`,
      url: `https://${prefix}${i}.example/`,
      type: 'link',
    }));
  return {
    lang: 'de',
    notes: [],
    cards: [
      {
        id: 'card-keys',
        title: 'Tasten',
        tools: [
          { id: 'tool-folder', name: 'Ablage', url: folder, type: 'path' },
          { id: 'tool-broken', name: 'Kaputt', url: '/nicht/da/werkzeug.exe', type: 'local' },
          { id: 'tool-link', name: 'Wiki', url: 'https://held.example/', type: 'link' },
        ],
      },
      { id: 'card-many', title: 'Viele', tools: links('many', 7) },
      { id: 'card-huge', title: 'Riesig', tools: links('huge', HUGE) },
    ],
  };
}

describe('held keys, Ctrl+F and a long "open all" in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;
  let folder;
  const messages = [];

  before(async () => {
    folder = await makeTempDir('ankerpad-held-');
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: deck(folder) });
    await app.waitForMainWindow(true);
    // The page's message boxes are the host's own windows: the debugging
    // port reports their texts, and the keys on the desktop answer them.
    app.page.on('dialog', (dialog) => messages.push(dialog.message()));
    // Counts the releases of Enter that reach the page: once the release is
    // counted, every repeat before it has been handled.
    // Also keeps the presses of Enter that reached the page's handlers, for
    // the failure messages.
    await app.page.evaluate(() => {
      window.__enterReleases = 0;
      window.__enterPresses = [];
      window.addEventListener('keyup', (event) => {
        if (event.key === 'Enter') window.__enterReleases += 1;
      });
      document.addEventListener(
        'keydown',
        (event) => {
          if (event.key === 'Enter') window.__enterPresses.push(event.repeat ? 'repeat' : 'press');
        },
        true,
      );
    });
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  const mainWindow = async () => (await app.windows()).find((w) => w.name === WINDOW_TITLE);
  const focusWindow = async () => desktop.x.activate((await mainWindow()).id);
  const releases = () => app.page.evaluate(() => window.__enterReleases);

  // Counts the presses of `key` that the X server delivers to `windowId`,
  // as a second client listening there (xev): a held key's repeats arrive
  // as presses.
  async function watchPresses(windowId, key) {
    const xev = startProcess('xev', ['-id', String(windowId), '-event', 'keyboard'], {
      env: desktop.x.env,
      name: 'xev',
    });
    let text = '';
    xev.child.stdout.on('data', (chunk) => {
      text += chunk.toString();
    });
    const presses = (name) => text.split('KeyPress event').filter((block) => block.includes(`, ${name})`)).length;
    // Listening once a press of Shift, which no control takes, shows up.
    await waitFor('xev to listen', async () => {
      await desktop.x.key('shift');
      return presses('Shift_L') > 0;
    });
    return { presses: () => presses(key), stop: () => stopProcess(xev) };
  }

  // Holds Enter down until the window (the main window unless `inBox`
  // finds a message box it opened) has received five repeats.
  async function holdEnter(inBox = async () => null) {
    await desktop.x.xdotool('keydown', 'Return');
    const box = await inBox();
    const watch = await watchPresses(box ?? (await mainWindow()).id, 'Return');
    try {
      await waitFor('five repeats of the held Enter', () => watch.presses() >= 5);
    } finally {
      await desktop.x.xdotool('keyup', 'Return');
      await watch.stop();
    }
  }

  async function releaseEnterInPage(hold) {
    const before = await releases();
    await hold();
    await waitFor('the release of Enter in the page', async () => (await releases()) > before);
  }

  const boxes = () => app.extraWindows();

  test('a held Enter in the search box and on a focused tool starts the tool once', async () => {
    const accepted = [folder, pathToFileURL(folder).href];
    const cases = [
      {
        name: 'search box',
        focus: async () => {
          await app.page.fill('#search-box', 'ablage');
          await app.page.focus('#search-box');
        },
      },
      { name: 'focused tool', focus: () => app.page.focus('.tool-row[data-tool-id="tool-folder"] .tool-main') },
    ];
    for (const [i, c] of cases.entries()) {
      await focusWindow();
      await c.focus();
      await releaseEnterInPage(() => holdEnter());
      const opened = await waitFor(`${c.name}: the folder opened`, async () => {
        const lines = await app.openedArguments();
        return lines.length > i && lines;
      });
      const presses = await app.page.evaluate(() => window.__enterPresses.join(' '));
      assert.equal(opened.length, i + 1, `${c.name}: ${opened.join(', ')}; Enter in the page: ${presses}`);
      assert.ok(accepted.includes(opened[i]), opened[i]);
    }
    await app.page.fill('#search-box', '');
  });

  test('a held Enter keeps typing line breaks into a note', async () => {
    await focusWindow();
    await app.page.click('#btn-new-note');
    await app.page.focus('.sticky-note-textarea');
    await releaseEnterInPage(() => holdEnter());
    const breaks = (await app.page.inputValue('.sticky-note-textarea')).split('\n').length - 1;
    assert.ok(breaks >= 5, `${breaks} line breaks`);
  });

  test('a held Enter answers no message box: neither the confirmation of "open all" nor a failure', async () => {
    const cases = [
      {
        name: 'open all of seven links',
        focus: '.card[data-card-id="card-many"] [data-action="open-card"]',
        // Escape answers the confirmation with Cancel.
        answer: 'Escape',
        message: 'Alle 7 Tools der Karte „Viele“ öffnen?\n\n💻 Programme: 0\n📂 Pfade: 0\n🔗 Links: 7',
      },
      {
        name: 'a program that is not there',
        focus: '.tool-row[data-tool-id="tool-broken"] .tool-main',
        answer: 'Return',
        message: /^❌ Fehler: /,
      },
    ];
    for (const c of cases) {
      const openedBefore = (await app.openedArguments()).length;
      messages.length = 0;
      await app.page.evaluate(() => {
        window.__barShown = false;
        const bar = document.getElementById('open-all-bar');
        new MutationObserver(() => {
          if (bar.classList.contains('active')) window.__barShown = true;
        }).observe(bar, { attributes: true });
      });
      await focusWindow();
      await app.page.focus(c.focus);
      await holdEnter(async () => {
        const box = await app.waitForExtraWindow(`${c.name}: the message box`);
        await desktop.x.activate(box.id);
        return box.id;
      });
      // Keys reach the box in the order they were pressed: had a repeat
      // answered it, this key would reach the page and start again.
      await desktop.x.key(c.answer);
      await waitFor(`${c.name}: the box to close`, async () => (await boxes()).length === 0);
      await waitFor(`${c.name}: its text`, () => messages.length > 0);
      assert.equal(messages.length, 1, `${c.name}: ${messages.join(' | ')}`);
      if (typeof c.message === 'string') assert.equal(messages[0], c.message);
      else assert.match(messages[0], c.message);
      assert.equal(await app.page.evaluate(() => window.__barShown), false, `${c.name}: no run started`);
      assert.equal((await app.openedArguments()).length, openedBefore, `${c.name}: nothing opened`);
    }
  });

  test('Ctrl+F with a dialog open closes it, and Enter in the search then starts the hit', async () => {
    await focusWindow();
    await app.page.click('#btn-help');
    await app.page.waitForSelector('#help-modal-overlay.active');
    const openedBefore = (await app.openedArguments()).length;
    await desktop.x.key('ctrl+f');
    await app.page.waitForFunction(() => document.activeElement?.id === 'search-box');
    assert.equal(await app.page.locator('.modal-overlay.active').count(), 0, 'no dialog open behind the search');
    await desktop.x.type('wiki');
    await app.page.waitForSelector('.tool-row.best-hit[data-tool-id="tool-link"]');
    await desktop.x.key('Return');
    await waitFor('the link to open', async () => (await app.openedArguments()).length > openedBefore);
    assert.deepEqual((await app.openedArguments()).slice(openedBefore), ['https://held.example/']);
    await desktop.x.key('Escape');
  });

  test('a long "open all" names what it opens, shows its run, and Escape ends it early', async () => {
    const openedBefore = (await app.openedArguments()).length;
    messages.length = 0;
    await focusWindow();
    const clicked = app.page.click('.card[data-card-id="card-huge"] [data-action="open-card"]', { noWaitAfter: true });
    const box = await app.waitForExtraWindow('the confirmation');
    await desktop.x.activate(box.id);
    await desktop.x.key('Return');
    await clicked;
    assert.deepEqual(messages, [
      `Alle ${HUGE} Tools der Karte „Riesig“ öffnen?\n\n💻 Programme: 0\n📂 Pfade: 0\n🔗 Links: ${HUGE}`,
    ]);
    const opened = async () => (await app.openedArguments()).length - openedBefore;
    await waitFor('the first links to open', async () => (await opened()) >= 3);
    const progress = await app.page.evaluate(() => ({
      shown: document.getElementById('open-all-bar').getClientRects().length > 0,
      text: `${document.getElementById('open-all-text').textContent} ${document.getElementById('open-all-count').textContent}`,
    }));
    assert.equal(progress.shown, true);
    assert.match(progress.text, new RegExp(`^Öffne „Riesig“: \\d+ von ${HUGE}$`));
    await focusWindow();
    await desktop.x.key('Escape');
    await app.page.waitForFunction(() => document.getElementById('open-all-bar').getClientRects().length === 0);
    // The bar's last words name how many the run started before it ended.
    const last = await app.page.textContent('#open-all-count');
    const started = Number(new RegExp(`^(\\d+) von ${HUGE}$`).exec(last)?.[1]);
    assert.ok(started >= 3 && started < HUGE, `${last}: ended early`);
    await waitFor('the started links in the log', async () => (await opened()) >= started);
    assert.deepEqual(
      (await app.openedArguments()).slice(openedBefore).sort(),
      Array.from({ length: started }, (_, i) => `https://huge${i}.example/`).sort(),
      'the first ones of the card, and no more',
    );
  });
});
