// The page's idle motion: the logo's sway, and at night the stars' twinkle
// and the halo's breath. Where the window is drawn without a GPU (remote
// desktops, virtual machines), every frame the page shows costs a repaint of
// the whole window, and an animation that plays by itself asks for a frame
// at the display's rate even between its visible changes. So these
// animations never play: the page's own clock sets each one to its time,
// step by step, on the eased curve the stylesheet gives.
//
// By day the sway steps wherever its eased curve has moved by one equal
// share of the swing: often where the logo moves fast, seldom where it turns,
// each step under a pixel at the anchor's tip: 4.4 steps a second, where an
// even pace needs more than 6 for that. At night the twinkle's steps
// repaint the whole window, the dearest frames there are; all night motions
// step on the same even ticks, the sway on every other one (a step then
// moves the logo by about a pixel at its fastest).

/** One tick of the night's clock. */
export const MOTION_TICK_MS = 100;

/** Every how many ticks each night motion steps; none steps by day but the sway. */
export const MOTIONS = Object.freeze({
  'logo-sway': Object.freeze({ night: 2 }),
  twinkle: Object.freeze({ night: 4 }),
  'halo-breathe': Object.freeze({ night: 4 }),
});

// At night something steps every this many ms: the most frequent motion's
// interval, of which the others' are multiples.
const NIGHT_STEP_MS =
  MOTION_TICK_MS * Object.values(MOTIONS).reduce((least, { night }) => Math.min(least, night), Infinity);

/** The sway's period and the stylesheet's ease-in-out for each half of it. */
export const SWAY_PERIOD_MS = 5000;
/** Steps per half of the sway by day: equal shares of the swing. */
export const SWAY_STEPS = 11;

// CSS's ease-in-out, cubic-bezier(0.42, 0, 0.58, 1): time share x(s) and
// swing share y(s) of the curve's parameter s, both rising from 0 to 1.
const bezier = (p1, p2, s) => 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
const timeOf = (s) => bezier(0.42, 0.58, s);
const swingOf = (s) => bezier(0, 1, s);

// The parameter at which `rising` (timeOf or swingOf) reaches `value`.
function parameterAt(rising, value) {
  let low = 0;
  let high = 1;
  for (let i = 0; i < 40; i++) {
    const s = (low + high) / 2;
    if (rising(s) < value) low = s;
    else high = s;
  }
  return (low + high) / 2;
}

/** The share of the swing done at share `x` of a half's time. */
export const easeInOut = (x) => swingOf(parameterAt(timeOf, x));

// The inverse: the share of a half's time at which share `y` of the swing is done.
const timeShareAt = (y) => timeOf(parameterAt(swingOf, y));

/** The sway's steps by day within one period, in ms from its start, ending with the period. */
export const DAY_SWAY_TIMES = Object.freeze(
  (() => {
    const half = SWAY_PERIOD_MS / 2;
    const rising = [];
    for (let i = 1; i <= SWAY_STEPS; i++) rising.push(Math.round(timeShareAt(i / SWAY_STEPS) * half));
    // The way back is the way out, mirrored in time.
    return [...rising, ...rising.map((t) => t + half)];
  })(),
);

/** The first time on the motion clock after `now` at which any motion steps. */
export function nextMotionStep(now, { night }) {
  if (night) return (Math.floor(now / NIGHT_STEP_MS) + 1) * NIGHT_STEP_MS;
  const period = Math.floor(now / SWAY_PERIOD_MS) * SWAY_PERIOD_MS;
  const within = now - period;
  return period + DAY_SWAY_TIMES.find((t) => t > within);
}

/**
 * The time in ms the animation `name` is set to at `now` on the motion
 * clock, or null when it does not step then (not one of the motions, or not
 * one of its steps, or a night motion by day).
 */
export function motionTime(name, now, { night }) {
  if (night) {
    const every = MOTIONS[name]?.night;
    return every && now % (every * MOTION_TICK_MS) === 0 ? now : null;
  }
  if (name !== 'logo-sway') return null;
  return DAY_SWAY_TIMES.includes(now % SWAY_PERIOD_MS || SWAY_PERIOD_MS) ? now : null;
}
