// The night sky's rules, free of the DOM: how many stars a window gets, where
// they fall, and the order of the moon's phases.

/**
 * The three star layers, bottom to top. `area` is the window area in px²
 * that holds one star; a colour is drawn from `colours` with equal chance per
 * entry, so white is twice as likely as #cce among the small stars.
 */
export const STAR_LAYERS = Object.freeze([
  Object.freeze({
    name: 'small',
    className: 'stars-small',
    area: 9000,
    colours: Object.freeze(['white', 'white', '#cce']),
  }),
  Object.freeze({ name: 'medium', className: 'stars-medium', area: 22000, colours: Object.freeze(['white', '#ffe']) }),
  Object.freeze({ name: 'large', className: 'stars-large', area: 52000, colours: Object.freeze(['white', '#ffe']) }),
]);

export const MIN_STARS = 14;
// Caps the cost of a very large window at 600 dots per layer.
export const MAX_STARS = 600;

/** The moon's phases in click order; after the last comes the first. */
export const MOON_PHASES = Object.freeze(['full', 'half', 'quarter', 'new', 'halo']);

/**
 * The sky's size: the larger of the window's inner size and the page's client
 * size per direction, with 1280 × 800 standing in for a size of 0 (a window
 * that has not been laid out yet).
 */
export function skySize({ innerWidth = 0, innerHeight = 0, clientWidth = 0, clientHeight = 0 }) {
  return {
    width: Math.max(innerWidth, clientWidth) || 1280,
    height: Math.max(innerHeight, clientHeight) || 800,
  };
}

/** Stars per layer for a window, in `STAR_LAYERS` order. */
export function starCounts(width, height) {
  // Dividing the whole area by the layer's area keeps exact halves exact
  // (a density of 1/9000 is not), so they round upwards as they should.
  const area = Math.max(0, width) * Math.max(0, height);
  return STAR_LAYERS.map((layer) => Math.min(MAX_STARS, Math.max(MIN_STARS, Math.round(area / layer.area))));
}

/** A whole number in 0 .. n − 1 from `random` (a [0, 1) source). */
const pick = (n, random) => Math.min(n - 1, Math.max(0, Math.floor(random() * n)));

/**
 * The box-shadow text of one layer: `count` dots at whole-number positions
 * inside `width` × `height`, each coloured from `colours`. `random` is
 * injectable for tests; it defaults to Math.random.
 */
export function starShadows(count, width, height, colours, random = Math.random) {
  const w = Math.max(1, Math.floor(width));
  const h = Math.max(1, Math.floor(height));
  const stars = [];
  for (let i = 0; i < count; i++) {
    const x = pick(w, random);
    const y = pick(h, random);
    stars.push(`${x}px ${y}px ${colours[pick(colours.length, random)]}`);
  }
  return stars.length ? stars.join(', ') : 'none';
}

/** The phase after `phase`; an unknown or missing phase counts as `full`. */
export function nextPhase(phase) {
  const at = MOON_PHASES.indexOf(phase);
  return MOON_PHASES[((at < 0 ? 0 : at) + 1) % MOON_PHASES.length];
}
