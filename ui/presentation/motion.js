// The page's idle motion: the logo's sway, and at night the stars' twinkle
// and the halo's breath. Where the window is drawn without a GPU (remote
// desktops, virtual machines), every frame the page shows costs a repaint of
// the whole window, and an animation that plays by itself asks for a frame
// at the display's rate even between its visible changes. So these
// animations never play: the page's own clock ticks a few times a second and
// sets each one to its time, step by step, on the eased curve the stylesheet
// gives. The movements are slow enough that a step of the sway moves the
// logo by less than a pixel by day. Slower motions step on every n-th tick,
// so that all steps fall on the same frames.

/** One tick of the motion clock. */
export const MOTION_TICK_MS = 100;

/**
 * The stepped animations by their name in the stylesheet: every how many
 * ticks each steps, by day and at night (none: it holds still; by day the
 * sky is invisible). At night the twinkle's steps repaint the whole window,
 * the dearest frames there are, so the sway steps only with every other
 * tick there (a step then moves the logo by about a pixel at its fastest).
 */
export const MOTIONS = Object.freeze({
  'logo-sway': Object.freeze({ day: 1, night: 2 }),
  twinkle: Object.freeze({ night: 4 }),
  'halo-breathe': Object.freeze({ night: 4 }),
});

/**
 * The time in ms the animation `name` is set to at clock tick `tick`, or
 * null when it does not step then (not one of the motions, a slower motion
 * between its steps, or a night motion by day).
 */
export function motionTime(name, tick, { night }) {
  const every = MOTIONS[name]?.[night ? 'night' : 'day'];
  if (!every || tick % every !== 0) return null;
  return tick * MOTION_TICK_MS;
}
