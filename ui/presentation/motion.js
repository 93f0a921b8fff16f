// The page's idle motion: the logo's sway, and at night the stars' twinkle
// and the halo's breath. Where the window is drawn without a GPU (remote
// desktops, virtual machines), every frame the page shows costs a repaint of
// the whole window, so the motion is not drawn at the display's 60 frames a
// second: each animation's eased curve is sampled at a few frames a second
// and held from one sample to the next (step-end). The movements are slow
// enough that a step moves the logo by less than a pixel and a star's light
// by a few hundredths. Every step is a whole number of ticks of one clock,
// and the animations start together, so their steps fall on the same frames.

/** Ticks per second of the motion's clock. */
export const MOTION_TICKS_PER_SECOND = 10;

/** CSS's `ease-in-out`, as its cubic Bézier control points. */
export const EASE_IN_OUT = Object.freeze([0.42, 0, 0.58, 1]);

/**
 * The timing function of a cubic Bézier with control points (x1, y1) and
 * (x2, y2), as CSS defines it: progress in time (0..1) to progress of the
 * value.
 */
export function cubicBezier([x1, y1, x2, y2]) {
  const at = (p1, p2, t) => 3 * (1 - t) * (1 - t) * t * p1 + 3 * (1 - t) * t * t * p2 + t * t * t;
  return (x) => {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // x(t) rises monotonically for control points inside 0..1: halve the
    // interval until it is far finer than any value written out.
    let low = 0;
    let high = 1;
    for (let i = 0; i < 40; i++) {
      const mid = (low + high) / 2;
      if (at(x1, x2, mid) < x) low = mid;
      else high = mid;
    }
    return at(y1, y2, (low + high) / 2);
  };
}

/**
 * The motions, with the look they had when drawn at 60 frames a second:
 * each keyframe's values, eased between keyframes by `ease`. `ticksPerStep`
 * slows a motion down to every n-th tick of the clock; `css` writes one
 * sample's values.
 */
export const MOTIONS = Object.freeze([
  {
    name: 'logo-sway',
    seconds: 5,
    ticksPerStep: 1,
    keyframes: [
      { at: 0, values: [-4, 0] },
      { at: 0.5, values: [4, -3] },
      { at: 1, values: [-4, 0] },
    ],
    css: ([angle, lift]) => `transform: rotate(${angle}deg) translateY(${lift}px)`,
  },
  ...[
    ['twinkle-small', 4],
    ['twinkle-medium', 6],
    ['twinkle-large', 8],
  ].map(([name, seconds]) => ({
    name,
    seconds,
    ticksPerStep: 2,
    keyframes: [
      { at: 0, values: [0.3] },
      { at: 0.5, values: [1] },
      { at: 1, values: [0.6] },
    ],
    css: ([opacity]) => `opacity: ${opacity}`,
  })),
  {
    name: 'halo-breathe',
    seconds: 9,
    ticksPerStep: 2,
    keyframes: [
      { at: 0, values: [1] },
      { at: 0.5, values: [1.06] },
      { at: 1, values: [1] },
    ],
    css: ([scale]) => `transform: scale(${scale})`,
  },
]);

const rounded = (value) => Math.round(value * 1000) / 1000;

/** The values of `keyframes` at `progress` (0..1), eased between keyframes. */
export function valuesAt(keyframes, progress, ease = cubicBezier(EASE_IN_OUT)) {
  let next = keyframes.findIndex((frame) => frame.at >= progress);
  if (next <= 0) return keyframes[Math.max(next, 0)].values.map(rounded);
  const from = keyframes[next - 1];
  const to = keyframes[next];
  const eased = ease((progress - from.at) / (to.at - from.at));
  return from.values.map((value, i) => rounded(value + (to.values[i] - value) * eased));
}

/** The samples of one motion: `{ percent, values }` per step, the last at 100 %. */
export function motionSamples(motion, ticksPerSecond = MOTION_TICKS_PER_SECOND) {
  const steps = Math.round((motion.seconds * ticksPerSecond) / motion.ticksPerStep);
  const samples = [];
  for (let i = 0; i <= steps; i++) {
    samples.push({ percent: rounded((i / steps) * 100), values: valuesAt(motion.keyframes, i / steps) });
  }
  return samples;
}

/** The `@keyframes` rule of one motion, its samples held with step-end. */
export function keyframesRule(motion, ticksPerSecond = MOTION_TICKS_PER_SECOND) {
  const frames = motionSamples(motion, ticksPerSecond).map(
    ({ percent, values }) => `${percent}% { ${motion.css(values)}; }`,
  );
  return `@keyframes ${motion.name} { ${frames.join(' ')} }`;
}

/** Adds the motions' keyframes to the page (the stylesheet names them). */
export function installMotion(doc = document) {
  const style = doc.createElement('style');
  style.id = 'motion-keyframes';
  style.textContent = MOTIONS.map((motion) => keyframesRule(motion)).join('\n');
  doc.head.append(style);
}
