// What several end-to-end test files share: stored decks, programs that
// leave a mark when they run, the settings file as the program wrote it, and
// waits on the page, the host's message boxes and the screen. Starting the
// program is in ankerpad.js, the desktop in desktop.js.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import { waitFor } from './process.js';

// ---------------------------------------------------------------------------
// Decks and programs

/** A stored deck in German by day, with `cards` and no notes; `fields` adds or replaces keys. */
export const deckOf = (cards, fields = {}) => ({ lang: 'de', theme: 'day', notes: [], cards, ...fields });

/** The card "Ablage" (`card-ablage`) with one path tool, "Share" (`tool-share`, /srv/share). */
export const shareCard = () => ({
  id: 'card-ablage',
  icon: '📂',
  title: 'Ablage',
  color: '',
  tools: [{ id: 'tool-share', icon: '📂', name: 'Share', url: '/srv/share', type: 'path' }],
});

/**
 * 200 cards of 50 links each, 10,000 tools: tool `t-c-t` is "Werkzeug c.t"
 * in card `c-c` ("Karte c").
 */
export function bigDeck() {
  const cards = [];
  for (let c = 0; c < 200; c++) {
    const tools = [];
    for (let t = 0; t < 50; t++) {
      tools.push({
        id: `t-${c}-${t}`,
        icon: '🔗',
        name: `Werkzeug ${c}.${t}`,
        url: `https://intranet.example/${c}/${t}`,
        type: 'link',
      });
    }
    cards.push({ id: `c-${c}`, icon: '🧰', title: `Karte ${c}`, color: '', tools });
  }
  return deckOf(cards);
}

/** Writes a program that, when it runs, leaves the marker `ranMarker(file)` beside itself. */
export const writeProgram = (file) => fs.writeFile(file, '#!/bin/sh\necho ran > "$0.ran"\n', { mode: 0o755 });
export const ranMarker = (program) => `${program}.ran`;

/** The document in the program's settings file, as the program last wrote it. */
export const readStored = async (app) => JSON.parse(await fs.readFile(app.settingsFile, 'utf8'));

// ---------------------------------------------------------------------------
// Waits

/** Resolves once the page has drawn two more frames: whatever the last change started shows by then. */
export const waitForTwoFrames = (page) =>
  page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));

/** Whether the window has the focus, in the search box, with all of its text selected. */
export const searchBoxReady = (page) =>
  page.evaluate(() => {
    const box = document.getElementById('search-box');
    return (
      document.hasFocus() &&
      document.activeElement === box &&
      box.selectionStart === 0 &&
      box.selectionEnd === box.value.length
    );
  });

/**
 * Records the texts of the page's message boxes from now on, as the
 * debugging port reports them; `stop()` ends the recording.
 */
export function recordMessages(app) {
  const messages = [];
  const record = (dialog) => messages.push(dialog.message());
  app.page.on('dialog', record);
  return { messages, stop: () => app.page.off('dialog', record) };
}

/**
 * The page's message boxes are the host's own modal windows: the debugging
 * port reports their text, and the user's Return answers them (OK). Answers
 * the open box and waits until `messages` (of a `recordMessages`) holds
 * `count` texts; without them it records just this box. Returns the
 * `count`th text.
 */
export async function answerMessageBox(app, desktop, { messages, count = 1 } = {}) {
  const own = messages ? null : recordMessages(app);
  const texts = messages ?? own.messages;
  try {
    const box = await app.waitForExtraWindow('the message box');
    await desktop.x.activate(box.id);
    await desktop.x.key('Return');
    await waitFor('the message box to close', async () => (await app.extraWindows()).length === 0);
    await waitFor('its text to be reported', () => texts.length >= count);
    return texts[count - 1];
  } finally {
    own?.stop();
  }
}

// ---------------------------------------------------------------------------
// The screen

/**
 * An element of the page in screen coordinates, for pointer moves on the
 * desktop: its centre, or at most `maxDown` pixels below its top. The web
 * view fills the window's client area at one device pixel per CSS pixel.
 */
export async function screenPoint(page, win, selector, { maxDown } = {}) {
  const box = await page.$eval(
    selector,
    (node, limit) => {
      const r = node.getBoundingClientRect();
      const down = limit === null ? r.height / 2 : Math.min(r.height / 2, limit);
      return { x: r.left + r.width / 2, y: r.top + down, ratio: window.devicePixelRatio, width: innerWidth };
    },
    maxDown ?? null,
  );
  assert.equal(box.ratio, 1);
  assert.equal(box.width, win.width, 'the page is as wide as the window');
  return { x: Math.round(win.x + box.x), y: Math.round(win.y + box.y) };
}

/**
 * Moves the held pointer from `from` to `to` in four steps, then nudges it
 * there until `arrived()` answers true: the engine hears a drag only while
 * the pointer moves over it.
 */
export async function dragPointerTo(desktop, from, to, what, arrived) {
  const { xdotool } = desktop.x;
  for (let i = 1; i <= 4; i++) {
    const x = from.x + ((to.x - from.x) * i) / 4;
    const y = from.y + ((to.y - from.y) * i) / 4;
    await xdotool('mousemove', String(Math.round(x)), String(Math.round(y)));
  }
  let nudge = 0;
  await waitFor(what, async () => {
    nudge = (nudge + 1) % 3;
    await xdotool('mousemove', String(to.x + nudge), String(to.y));
    return arrived();
  });
}
