// The night sky's rules: star counts per window, the star lists' text, and
// the moon's phase cycle.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MOON_PHASES, STAR_LAYERS, nextPhase, skySize, starCounts, starShadows } from '../../ui/presentation/sky.js';

test('star counts follow the window area per layer, rounded and kept within 14 to 600', () => {
  const cases = [
    { name: 'the default window', size: [1400, 900], counts: [140, 57, 24] },
    { name: 'a 1280 × 800 window', size: [1280, 800], counts: [114, 47, 20] },
    { name: 'a full-HD window', size: [1920, 1080], counts: [230, 94, 40] },
    { name: 'a 4K window caps the small layer', size: [3840, 2160], counts: [600, 377, 160] },
    { name: 'the smallest main window', size: [1024, 700], counts: [80, 33, 14] },
    { name: 'a tiny window gets the minimum everywhere', size: [100, 100], counts: [14, 14, 14] },
    { name: 'a zero window gets the minimum', size: [0, 0], counts: [14, 14, 14] },
    { name: 'a huge window gets the cap everywhere', size: [10000, 10000], counts: [600, 600, 600] },
    // Areas worth exactly n + ½ stars, above the minimum so the clamp is not what is seen:
    { name: 'an exact half of a small star rounds up', size: [4500, 29], counts: [15, 14, 14] },
    { name: 'just below that half rounds down', size: [4499, 29], counts: [14, 14, 14] },
    { name: 'an exact half of a medium star rounds up', size: [1100, 410], counts: [50, 21, 14] },
  ];
  for (const c of cases) {
    assert.deepEqual(starCounts(...c.size), c.counts, c.name);
  }
});

test('the sky size takes the larger of window and page sizes, and stands in for a zero size', () => {
  const cases = [
    {
      name: 'window larger',
      sizes: { innerWidth: 1400, innerHeight: 900, clientWidth: 1385, clientHeight: 900 },
      want: { width: 1400, height: 900 },
    },
    {
      name: 'page larger',
      sizes: { innerWidth: 800, innerHeight: 600, clientWidth: 900, clientHeight: 650 },
      want: { width: 900, height: 650 },
    },
    {
      name: 'not laid out yet',
      sizes: { innerWidth: 0, innerHeight: 0, clientWidth: 0, clientHeight: 0 },
      want: { width: 1280, height: 800 },
    },
    { name: 'only the height is zero', sizes: { innerWidth: 500, innerHeight: 0 }, want: { width: 500, height: 800 } },
  ];
  for (const c of cases) assert.deepEqual(skySize(c.sizes), c.want, c.name);
});

// A fixed sequence of draws, repeated, so results do not depend on chance.
const sequence = (...values) => {
  let i = 0;
  return () => values[i++ % values.length];
};

// "12px 7px white" → { x: 12, y: 7, colour: 'white' }
const parse = (text) =>
  text.split(', ').map((star) => {
    const m = /^(-?\d+)px (-?\d+)px (\S+)$/.exec(star);
    assert.ok(m, `not a star: "${star}"`);
    return { x: Number(m[1]), y: Number(m[2]), colour: m[3] };
  });

test('every layer gets its count of stars at whole positions inside the window in its own colours', () => {
  const [width, height] = [1400, 900];
  const counts = starCounts(width, height);
  STAR_LAYERS.forEach((layer, i) => {
    const stars = parse(starShadows(counts[i], width, height, layer.colours));
    assert.equal(stars.length, counts[i], layer.name);
    for (const star of stars) {
      assert.ok(Number.isInteger(star.x) && star.x >= 0 && star.x < width, `${layer.name}: x ${star.x}`);
      assert.ok(Number.isInteger(star.y) && star.y >= 0 && star.y < height, `${layer.name}: y ${star.y}`);
      assert.ok(layer.colours.includes(star.colour), `${layer.name}: colour ${star.colour}`);
    }
  });
});

test('the extreme draws land on the first and the last pixel and colour, never outside', () => {
  const colours = ['white', 'white', '#cce'];
  const cases = [
    { name: 'lowest draw', random: sequence(0), want: { x: 0, y: 0, colour: 'white' } },
    { name: 'highest draw', random: sequence(0.999999999), want: { x: 99, y: 49, colour: '#cce' } },
    // A source that hands out 1 (Math.random never does) must not step outside.
    { name: 'a draw of exactly 1', random: sequence(1), want: { x: 99, y: 49, colour: '#cce' } },
    { name: 'a middle draw', random: sequence(0.5, 0.5, 0.4), want: { x: 50, y: 25, colour: 'white' } },
  ];
  for (const c of cases) {
    assert.deepEqual(parse(starShadows(1, 100, 50, colours, c.random)), [c.want], c.name);
  }
});

test('each colour of a layer is drawn with its own share of the chances', () => {
  // Colour draws at the middle of each third of [0, 1): one of each entry.
  const draws = [1 / 6, 3 / 6, 5 / 6];
  const random = sequence(...draws.flatMap((d) => [0, 0, d]));
  const stars = parse(starShadows(3, 10, 10, ['white', 'white', '#cce'], random));
  assert.deepEqual(
    stars.map((s) => s.colour),
    ['white', 'white', '#cce'],
  );
});

test('a layer without stars draws none', () => {
  assert.equal(starShadows(0, 1400, 900, ['white']), 'none');
});

test('the moon steps through its phases in order and comes back to full after five clicks', () => {
  assert.deepEqual(MOON_PHASES, ['full', 'half', 'quarter', 'new', 'halo']);
  const seen = [];
  let phase = 'full';
  for (let click = 0; click < 5; click++) seen.push((phase = nextPhase(phase)));
  assert.deepEqual(seen, ['half', 'quarter', 'new', 'halo', 'full']);
  for (const missing of [undefined, '', 'crescent']) assert.equal(nextPhase(missing), 'half', `after ${missing}`);
});
