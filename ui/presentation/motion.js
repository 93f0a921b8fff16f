// The page's idle motion: the logo's sway, and at night the stars' twinkle
// and the halo's breath. Where the window is drawn without a GPU (remote
// desktops, virtual machines), every frame the page shows costs a repaint of
// the whole window, and an animation that plays by itself asks for a frame
// at the display's rate even between its visible changes. So these
// animations never play: the page's own clock ticks a few times a second and
// sets each one to its time, step by step, on the eased curve the stylesheet
// gives. The movements are slow enough that a step of the sway moves the
// logo by less than a pixel. Slower motions step on every n-th tick, so all
// steps fall on the same frames.

/** One tick of the motion clock. */
export const MOTION_TICK_MS = 100;

/**
 * The stepped animations by their name in the stylesheet: how many ticks one
 * step lasts, and whether they are seen only at night (by day the sky is
 * invisible and holds still).
 */
export const MOTIONS = Object.freeze({
  'logo-sway': Object.freeze({ ticksPerStep: 1, nightOnly: false }),
  twinkle: Object.freeze({ ticksPerStep: 4, nightOnly: true }),
  'halo-breathe': Object.freeze({ ticksPerStep: 4, nightOnly: true }),
});

/**
 * The time in ms the animation `name` is set to at clock tick `tick`, or
 * null when it does not step then (not one of the motions, a slower motion
 * between its steps, or a night motion by day).
 */
export function motionTime(name, tick, { night }) {
  const motion = MOTIONS[name];
  if (!motion || (motion.nightOnly && !night) || tick % motion.ticksPerStep !== 0) return null;
  return tick * MOTION_TICK_MS;
}
