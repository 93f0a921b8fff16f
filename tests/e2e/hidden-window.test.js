// The window in the tray, in the real program: its page frozen while hidden
// and discarded after the discard delay (shortened here through the test
// seam), the deck as it was when the window comes back, an open dialog that
// keeps the page, and the global shortcut pressed while the program starts.
//
// The engine refuses to freeze a page that a debugger is attached to, so the
// tests let go of the page before hiding the window and connect again after.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { bigDeck, searchBoxReady } from './support/shared.js';
import { SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

const LOG = { QT_LOGGING_RULES: 'ankerpad.lifecycle.debug=true' };

const DECK = {
  theme: 'night',
  lang: 'en',
  cards: [
    {
      id: 'card-a',
      icon: '🧰',
      title: 'Werkzeuge',
      color: '',
      tools: [{ id: 'tool-a', name: 'A', url: 'https://a.example/', type: 'link' }],
    },
    { id: 'card-b', icon: '📁', title: 'Ablage', color: '', tools: [] },
  ],
  notes: [{ id: 'note-1', content: 'Milch kaufen', x: 900, y: 300, w: 220, h: 160, color: '#fff59d' }],
};

const logged = (app, pattern) => waitFor(`the log to say ${pattern}`, () => pattern.test(app.program.output));

describe('the window hidden in the tray', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;

  before(async () => {
    desktop = await startDesktop();
  });

  after(async () => {
    await desktop?.stop();
  });

  describe('with a short discard delay', () => {
    let app;

    before(async () => {
      app = await startAnkerpad(desktop, { settings: DECK, env: { ...LOG, ANKERPAD_DISCARD_AFTER_MS: '300' } });
      await app.waitForMainWindow(true);
    });

    after(async () => {
      await app?.stop();
    });

    test('after the discard, showing the window draws the stored deck and the search box has the focus', async () => {
      await app.page.evaluate(() => {
        window.__e2eMarker = 'first page';
      });
      const before = await app.renderers();
      assert.equal(before.length, 1);
      await app.disconnect();
      await app.closeMainWindow();
      await logged(app, /page now .*Discarded/);
      await waitFor('the page renderer to end', async () => (await app.renderers()).length === 0);

      await app.clickTray(1);
      await app.waitForMainWindow(true);
      const page = await app.connect();
      await waitFor('the search box to have the focus', () => searchBoxReady(page));
      const seen = await page.evaluate(() => ({
        marker: window.__e2eMarker ?? null,
        discarded: document.wasDiscarded,
        night: document.body.classList.contains('night-mode'),
        lang: document.getElementById('lang-select').value,
        cards: [...document.querySelectorAll('#main-grid > .card')].map((n) => n.dataset.cardId),
        notes: [...document.querySelectorAll('.sticky-note-textarea')].map((n) => n.value),
      }));
      assert.deepEqual(seen, {
        marker: null,
        discarded: true,
        night: true,
        lang: 'en',
        cards: ['card-a', 'card-b'],
        notes: ['Milch kaufen'],
      });
    });

    test('a dialog open when the window hides keeps the page, and is still open with its entries when it comes back', async () => {
      await app.page.evaluate(() => {
        window.__e2eMarker = 'kept page';
      });
      await app.page.click('#btn-new-card');
      await app.page.waitForSelector('#card-modal-overlay.active');
      await app.page.fill('#card-input-name', 'Halb fertig');
      const renderer = await app.renderers();
      await app.disconnect();
      await app.closeMainWindow();
      await logged(app, /page kept: the page has an open dialog/);
      assert.deepEqual(await app.renderers(), renderer, 'the same renderer still runs');

      await app.clickTray(1);
      await app.waitForMainWindow(true);
      const page = await app.connect();
      assert.deepEqual(
        await page.evaluate(() => ({
          marker: window.__e2eMarker,
          open: document.getElementById('card-modal-overlay').classList.contains('active'),
          name: document.getElementById('card-input-name').value,
        })),
        { marker: 'kept page', open: true, name: 'Halb fertig' },
      );
      await page.click('#card-modal-cancel');
    });
  });

  describe('with the discard delay as shipped', () => {
    let app;

    before(async () => {
      app = await startAnkerpad(desktop, { settings: DECK, env: LOG });
      await app.waitForMainWindow(true);
    });

    after(async () => {
      await app?.stop();
    });

    test('a window shown again before the delay ends gets its frozen page back as it was', async () => {
      await app.page.fill('#search-box', 'werk');
      await app.page.evaluate(() => {
        window.__e2eMarker = 'frozen page';
      });
      await app.disconnect();
      await app.closeMainWindow();
      await logged(app, /page now .*Frozen/);

      await app.clickTray(1);
      await app.waitForMainWindow(true);
      const page = await app.connect();
      assert.deepEqual(
        await page.evaluate(() => ({ marker: window.__e2eMarker, query: document.getElementById('search-box').value })),
        { marker: 'frozen page', query: 'werk' },
      );
    });
  });

  describe('started with the session', () => {
    let app;

    before(async () => {
      app = await startAnkerpad(desktop, { args: ['--autostart'], settings: bigDeck(), connected: false });
    });

    after(async () => {
      await app?.stop();
    });

    test('the shortcut pressed while the program starts focuses the search box once the page is up', async () => {
      await app.trayIcon();
      // At once: the window, its page and the 10,000 tools come only now.
      await desktop.x.key('ctrl+alt+space');
      await app.waitForMainWindow(true);
      const page = await app.connect({ untilStarted: false });
      await waitFor('the search box to have the focus and its text selected', () => searchBoxReady(page));
      assert.equal(await page.evaluate(() => window.__ankerpadStarted), true);
    });
  });
});
