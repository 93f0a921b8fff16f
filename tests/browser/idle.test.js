// The page while nobody uses it: the idle motion stepped by the page's own
// clock, which stops when the window is hidden or the system asks for less
// motion, and the answer the hidden page gives the host before it may be
// frozen and discarded.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import { launchDeck } from './support.js';

const openWithHost = pageSuite();

// Chromium without a window never hides its page: the test says so itself.
const hide = (page) =>
  page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });

const clock = (page) =>
  page.evaluate(async () => {
    const { motionRunning } = await import(new URL('view/idle-motion.js', location.href).href);
    const time = (sel) => document.querySelector(sel).getAnimations()[0]?.currentTime ?? null;
    return { running: motionRunning(), sway: time('.logo'), twinkle: time('.stars-small') };
  });

test('the sway and, at night, the twinkle move in whole steps of the page clock and never play by themselves', async () => {
  const { page } = await openWithHost({ stored: { ...launchDeck(), theme: 'night' } });
  await page.waitForFunction(() => document.querySelector('.stars-small').getAnimations()[0]?.currentTime >= 800);
  const seen = await clock(page);
  assert.equal(seen.running, true);
  assert.equal(seen.sway % 200, 0, `sway at ${seen.sway} ms`);
  assert.equal(seen.twinkle % 400, 0, `twinkle at ${seen.twinkle} ms`);
  const states = await page.evaluate(() =>
    document
      .getAnimations()
      .filter((a) => a.animationName)
      .map((a) => a.playState),
  );
  assert.ok(states.length >= 4 && states.every((s) => s === 'paused'), states.join());
  await page.close();
});

test('by day the invisible sky holds still while the logo sways', async () => {
  const { page } = await openWithHost({ stored: { ...launchDeck(), theme: 'day' } });
  await page.waitForFunction(() => document.querySelector('.logo').getAnimations()[0]?.currentTime >= 500);
  assert.equal((await clock(page)).twinkle, 0);
  await page.close();
});

test('the clock stops while the window is hidden, and the motion stops when the system asks for less', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  assert.equal((await clock(page)).running, true);
  await hide(page);
  assert.equal((await clock(page)).running, false);
  await page.close();

  const { page: calm } = await openWithHost({ stored: launchDeck() });
  await calm.emulateMedia({ reducedMotion: 'reduce' });
  await calm.waitForFunction(() => document.querySelector('.logo').getAnimations().length === 0);
  // The media query's change comes as an event of its own, after the style.
  await calm.waitForFunction(async () => {
    const { motionRunning } = await import(new URL('view/idle-motion.js', location.href).href);
    return !motionRunning();
  });
  await calm.close();
});

test('hidden, the page writes what is pending and tells the host whether it may be discarded', async () => {
  const cases = [
    { name: 'nothing open', prepare: async () => {}, discardable: true },
    {
      name: 'a dialog open',
      prepare: async (page) => {
        await page.click('#btn-new-card');
        await page.waitForSelector('#card-modal-overlay.active');
      },
      discardable: false,
    },
    { name: 'edit mode', prepare: (page) => page.click('#btn-edit'), discardable: false },
    {
      name: 'an edit the host refused to save',
      saveFailures: 1,
      prepare: (page) =>
        page.evaluate(async () => {
          const { state } = await import(new URL('deck/state.js', location.href).href);
          state.appData.cards[0].title = 'Geändert';
        }),
      discardable: false,
    },
    {
      name: 'a note edit waiting for its save',
      prepare: (page) =>
        page.evaluate(async () => {
          const { state } = await import(new URL('deck/state.js', location.href).href);
          const { debouncedSaveNotes } = await import(new URL('deck/save.js', location.href).href);
          state.appData.cards[0].title = 'Notiz';
          debouncedSaveNotes();
        }),
      discardable: true,
      saved: 'Notiz',
    },
  ];
  for (const c of cases) {
    const { page } = await openWithHost({ stored: launchDeck(), saveFailures: c.saveFailures ?? 0 });
    await c.prepare(page);
    await hide(page);
    await page.waitForFunction(() => window.__fakeHost.calls.some((call) => call.command === 'page_hidden'));
    const [call] = await hostCalls(page, 'page_hidden');
    assert.deepEqual(call.args, { discardable: c.discardable }, c.name);
    if (c.saved) {
      const stored = await page.evaluate(() => window.__fakeHost.stored.cards[0].title);
      assert.equal(stored, c.saved, `${c.name}: written before the answer`);
    }
    await page.close();
  }
});
