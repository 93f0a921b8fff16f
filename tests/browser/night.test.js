// The night theme on the real page: night colours, the sky with its stars,
// the moon that takes clicks only at night, controls that stay clickable
// above it, the toggle that saves the theme, and the stars that follow the
// window size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { holdClock, pageSuite } from './harness.js';
import { editDeck, toggleEditMode } from './support.js';

const openWithHost = pageSuite();

// End states only: no colour read halfway through a transition.
const STILL = '*, *::before, *::after { transition: none !important; }';

async function open(viewport = { width: 1400, height: 900 }) {
  const { page } = await openWithHost({ stored: editDeck(), viewport });
  await page.addStyleTag({ content: STILL });
  return { page };
}

// Runs `fn(arg)` in the page with `window.__sky` holding the page's own
// sky-view module (the content policy forbids evaluating text).
async function sky(page, fn, arg) {
  await page.evaluate(async () => {
    window.__sky ??= await import(new URL('presentation/sky-view.js', location.href).href);
  });
  return page.evaluate(fn, arg);
}

const setNight = (page, on) => page.evaluate((night) => document.body.classList.toggle('night-mode', night), on);

test('night colours replace the day ones on the page, the cards and the dialogs', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await page.click('#btn-help');
  const cases = [
    {
      name: 'page',
      sel: 'body',
      prop: 'background-image',
      day: 'linear-gradient(135deg, rgb(0, 153, 153), rgb(0, 112, 112))',
      night: 'linear-gradient(rgb(5, 10, 31) 0%, rgb(10, 21, 53) 45%, rgb(16, 42, 85) 100%)',
    },
    { name: 'card', sel: '.card', prop: 'background-color', day: 'rgb(255, 255, 255)', night: 'rgb(19, 30, 61)' },
    {
      name: 'card shadow',
      sel: '.card',
      prop: 'box-shadow',
      day: 'rgba(0, 0, 0, 0.2) 0px 10px 40px 0px',
      night: 'rgba(0, 0, 0, 0.55) 0px 10px 40px 0px, rgba(120, 150, 220, 0.15) 0px 0px 0px 1px',
    },
    { name: 'card title', sel: '.card-title', prop: 'color', day: 'rgb(0, 153, 153)', night: 'rgb(143, 179, 255)' },
    {
      name: 'tool button',
      sel: '.tool-row[data-tool-id="tool-wiki"] .tool-main',
      prop: 'background-color',
      day: 'rgb(245, 245, 245)',
      night: 'rgb(26, 39, 77)',
    },
    {
      name: 'program without a path',
      sel: '.tool-row[data-tool-id="tool-todo"] .tool-main',
      prop: 'background-color',
      day: 'rgb(255, 248, 225)',
      night: 'rgb(255, 248, 225)',
    },
    { name: 'edit bar', sel: '#edit-mode-bar', prop: 'color', day: 'rgb(133, 100, 4)', night: 'rgb(255, 217, 112)' },
    {
      name: 'top-bar button',
      sel: '#btn-help',
      prop: 'background-color',
      day: 'rgba(255, 255, 255, 0.15)',
      night: 'rgba(20, 35, 70, 0.6)',
    },
    {
      name: 'search box keeps its day look',
      sel: '#search-box',
      prop: 'background-color',
      day: 'rgba(255, 255, 255, 0.15)',
      night: 'rgba(255, 255, 255, 0.15)',
    },
    {
      name: 'theme toggle glow',
      sel: '#theme-toggle',
      prop: 'box-shadow',
      day: 'rgba(0, 0, 0, 0.2) 0px 4px 14px 0px',
      night: 'rgba(255, 247, 200, 0.3) 0px 0px 18px 0px',
    },
    {
      name: 'dialog box',
      sel: '#help-modal-overlay .modal',
      prop: 'background-color',
      day: 'rgb(255, 255, 255)',
      night: 'rgb(19, 30, 61)',
    },
    {
      name: 'dialog text',
      sel: '#help-modal-overlay .modal',
      prop: 'color',
      day: 'rgb(51, 51, 51)',
      night: 'rgb(224, 232, 255)',
    },
    {
      name: 'dialog shadow',
      sel: '#help-modal-overlay .modal',
      prop: 'box-shadow',
      day: 'rgba(0, 0, 0, 0.4) 0px 24px 80px 0px',
      night: 'rgba(0, 0, 0, 0.7) 0px 24px 80px 0px',
    },
    {
      name: 'dialog title',
      sel: '#help-modal-overlay .modal-title',
      prop: 'color',
      day: 'rgb(0, 153, 153)',
      night: 'rgb(143, 179, 255)',
    },
    {
      name: 'dialog overlay keeps its dimming',
      sel: '#help-modal-overlay',
      prop: 'background-color',
      day: 'rgba(0, 0, 0, 0.55)',
      night: 'rgba(0, 0, 0, 0.55)',
    },
    {
      name: 'help close button',
      sel: '.help-close',
      prop: 'background-color',
      day: 'rgb(0, 153, 153)',
      night: 'rgb(74, 106, 255)',
    },
    { name: 'footer', sel: '#footer', prop: 'color', day: 'rgb(192, 240, 240)', night: 'rgb(138, 160, 208)' },
    { name: 'night sky', sel: '#night-sky', prop: 'opacity', day: '0', night: '1' },
  ];
  for (const night of [false, true]) {
    await setNight(page, night);
    const seen = await page.evaluate(
      (list) => list.map((c) => getComputedStyle(document.querySelector(c.sel)).getPropertyValue(c.prop)),
      cases,
    );
    cases.forEach((c, i) => assert.equal(seen[i], night ? c.night : c.day, `${c.name}${night ? ', night' : ''}`));
  }
  await page.close();
});

// What the pointer would hit at the moon's centre and at every header and
// top-bar control's centre.
const hits = (page) =>
  page.evaluate(() => {
    const moon = document.getElementById('moon-easter-egg');
    const box = moon.getBoundingClientRect();
    const at = (x, y) => document.elementFromPoint(x, y);
    const hit = at(box.left + box.width / 2, box.top + box.height / 2);
    const controls = [...document.querySelectorAll('#version-badge, #top-bar > *, #theme-toggle, #lang-select')];
    return {
      moon: {
        top: box.top,
        right: document.documentElement.clientWidth - box.right,
        width: box.width,
        height: box.height,
      },
      moonHit: !!hit && moon.contains(hit),
      hitName: hit ? `${hit.tagName}#${hit.id}.${hit.className}` : null,
      controls: controls.map((c) => {
        const r = c.getBoundingClientRect();
        return { id: c.id, hit: at(r.left + r.width / 2, r.top + r.height / 2) === c };
      }),
    };
  });

test('the moon takes clicks at its place only at night, and never from a header control', async () => {
  const viewports = [
    { width: 1400, height: 900 },
    { width: 1024, height: 700 },
    // Narrow enough for the top bar to wrap into rows beneath the moon.
    { width: 700, height: 700 },
  ];
  for (const viewport of viewports) {
    const { page } = await open(viewport);
    try {
      const label = `${viewport.width} × ${viewport.height}`;
      const day = await hits(page);
      assert.deepEqual(day.moon, { top: 60, right: 110, width: 80, height: 80 }, label);
      assert.equal(day.moonHit, false, `${label}, day: the invisible moon took the pointer`);
      await setNight(page, true);
      const night = await hits(page);
      assert.equal(night.moonHit, true, `${label}, night: the pointer reached ${night.hitName}`);
      for (const c of night.controls) assert.ok(c.hit, `${label}, night: ${c.id} lost the pointer`);
      for (const c of day.controls) assert.ok(c.hit, `${label}, day: ${c.id} lost the pointer`);
    } finally {
      await page.close();
    }
  }
});

test('clicks on the moon step it through its phases, and the halo shows only at night in the halo phase', async () => {
  const { page } = await open();
  await setNight(page, true);
  const look = () =>
    page.evaluate(() => {
      const moon = document.getElementById('moon-easter-egg');
      const visible = (sel) =>
        [...moon.querySelectorAll(sel)]
          .filter((n) => getComputedStyle(n).opacity === '1')
          .map((n) => n.className.replace(/^moon-\w+ /, ''));
      return {
        phase: moon.dataset.phase,
        halo: document.getElementById('moon-halo').dataset.phase,
        fill: visible('.moon-fill').join(),
        craters: visible('.moon-crater').length,
        haloOpacity: getComputedStyle(document.getElementById('moon-halo')).opacity,
      };
    });
  const steps = [
    { phase: 'full', fill: 'moon-fill-full', craters: 2, haloOpacity: '0' },
    { phase: 'half', fill: 'moon-fill-half', craters: 2, haloOpacity: '0' },
    { phase: 'quarter', fill: 'moon-fill-quarter', craters: 0, haloOpacity: '0' },
    { phase: 'new', fill: 'moon-fill-new', craters: 0, haloOpacity: '0' },
    { phase: 'halo', fill: 'moon-fill-full', craters: 2, haloOpacity: '0.85' },
    { phase: 'full', fill: 'moon-fill-full', craters: 2, haloOpacity: '0' },
  ];
  for (const [n, want] of steps.entries()) {
    if (n > 0) await page.click('#moon-easter-egg');
    assert.deepEqual(await look(), { ...want, halo: want.phase }, `after ${n} clicks`);
  }
  // In the halo phase by day the halo stays invisible.
  await sky(page, () => window.__sky.setMoonPhase('halo'));
  await setNight(page, false);
  assert.equal((await look()).haloOpacity, '0');
  await page.close();
});

test('the star painter fills each layer with its count of stars inside the window, twinkling by CSS alone at night', async () => {
  const { page } = await open();
  await setNight(page, true);
  const layers = await sky(page, () => {
    window.__sky.paintStars(1400, 900);
    return ['stars-small', 'stars-medium', 'stars-large'].map((name) => {
      const layer = document.querySelector(`.${name}`);
      const style = getComputedStyle(layer);
      const stars = style.boxShadow.split(/,\s*(?![^(]*\))/).map((s) =>
        s
          .match(/-?\d+px/g)
          .slice(0, 2)
          .map(parseFloat),
      );
      const [twinkle] = layer.getAnimations();
      return {
        name,
        count: stars.length,
        inside: stars.every(
          ([x, y]) => Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < 1400 && y >= 0 && y < 900,
        ),
        size: `${style.width} × ${style.height}`,
        twinkle: twinkle && {
          name: twinkle.animationName,
          period: twinkle.effect.getTiming().duration,
          direction: twinkle.effect.getTiming().direction,
          state: twinkle.playState,
        },
        pointer: style.pointerEvents,
      };
    });
  });
  const want = [
    { name: 'stars-small', count: 140, size: '2px × 2px', period: 4000 },
    { name: 'stars-medium', count: 57, size: '3px × 3px', period: 6000 },
    { name: 'stars-large', count: 24, size: '4px × 4px', period: 8000 },
  ];
  want.forEach((w, i) => {
    const got = layers[i];
    assert.equal(got.count, w.count, w.name);
    assert.equal(got.inside, true, `${w.name}: a star outside the window`);
    assert.equal(got.size, w.size, w.name);
    assert.deepEqual(
      got.twinkle,
      { name: 'twinkle', period: w.period, direction: 'alternate', state: 'paused' },
      w.name,
    );
    assert.equal(got.pointer, 'none', w.name);
  });
  await page.close();
});

const shadowCounts = (page) =>
  page.evaluate(() =>
    ['stars-small', 'stars-medium', 'stars-large'].map(
      (name) =>
        document
          .querySelector(`.${name}`)
          .style.boxShadow.split(/,\s*(?![^(]*\))/)
          .filter(Boolean).length,
    ),
  );

test('the toggle switches the theme and saves it; only the exact value night starts at night', async () => {
  const starts = [
    ['night', true],
    ['Night', false],
    ['dark', false],
    [true, false],
  ];
  for (const [theme, night] of starts) {
    const { page } = await openWithHost({ stored: { ...editDeck(), theme } });
    assert.equal(await page.evaluate(() => document.body.classList.contains('night-mode')), night, String(theme));
    await page.close();
  }
  const { page, dialogs } = await openWithHost({ stored: editDeck(), saveFailures: 1 });
  await page.click('#theme-toggle');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'save_settings'));
  assert.equal(
    await page.evaluate(() => document.body.classList.contains('night-mode')),
    true,
    'a failed save keeps the look',
  );
  assert.equal(await page.textContent('#theme-toggle'), '☀️');
  assert.equal(dialogs.length, 1, 'the failure is reported once');
  await page.click('#theme-toggle');
  await page.waitForFunction(() => window.__fakeHost.saves.length >= 1);
  await page.click('#theme-toggle');
  await page.waitForFunction(() => window.__fakeHost.saves.length >= 2);
  assert.equal((await page.evaluate(() => window.__fakeHost.stored)).theme, 'night');
  assert.equal(dialogs.length, 1);
  await page.close();
});

test('the stars are counted from the window size at start and once after a burst of resizes', async () => {
  const sizes = [
    [{ width: 1400, height: 900 }, [140, 57, 24]],
    [{ width: 1024, height: 700 }, null],
    [{ width: 2400, height: 1400 }, null],
  ];
  for (const [viewport, expected] of sizes) {
    const { page } = await openWithHost({ stored: editDeck(), viewport });
    const counts = await shadowCounts(page);
    const want = await sky(
      page,
      ({ width, height }) =>
        import(new URL('presentation/sky.js', location.href).href).then((m) => m.starCounts(width, height)),
      viewport,
    );
    assert.deepEqual(counts, expected ?? want, `${viewport.width}x${viewport.height}`);
    await page.close();
  }
  // The page's clock stands still while the window changes four times, so
  // that the burst is one burst on any machine; the resizes are each waited
  // for before the clock moves.
  const { page } = await openWithHost({ stored: editDeck() });
  await holdClock(page);
  await page.evaluate(() => {
    window.__paints = 0;
    window.__widths = [];
    new MutationObserver(() => window.__paints++).observe(document.querySelector('.stars-small'), { attributes: true });
    window.addEventListener('resize', () => window.__widths.push(innerWidth));
  });
  const paints = () => page.evaluate(() => window.__paints);
  for (const width of [1300, 1200, 1100, 1000]) {
    await page.setViewportSize({ width, height: 800 });
    await page.waitForFunction((w) => window.__widths.includes(w), width);
  }
  await page.clock.runFor(149);
  assert.equal(await paints(), 0, 'painted before the burst was 150 ms quiet');
  await page.clock.runFor(1);
  assert.equal(await paints(), 1);
  await page.clock.runFor(5000);
  assert.equal(await paints(), 1, 'painted again without a resize');
  assert.deepEqual(
    await shadowCounts(page),
    await page.evaluate(() =>
      import(new URL('presentation/sky.js', location.href).href).then((m) => m.starCounts(innerWidth, innerHeight)),
    ),
  );
  await page.close();
});
