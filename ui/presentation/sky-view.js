// The night sky on the page: writes the star layers and the moon's phase.
// Nothing here saves or listens; the page wires the moon's click and the
// resize wait to these functions.
import { MOON_PHASES, STAR_LAYERS, nextPhase, skySize, starCounts, starShadows } from './sky.js';
import { elementById } from './dom.js';

const PHASE_HOLDERS = ['moon-easter-egg', 'moon-halo'];

/** Writes all three layers' stars for a `width` × `height` window. */
export function paintStars(width, height, random = Math.random) {
  const counts = starCounts(width, height);
  STAR_LAYERS.forEach((layer, i) => {
    const view = document.querySelector(`.${layer.className}`);
    if (view) view.style.boxShadow = starShadows(counts[i], width, height, layer.colours, random);
  });
}

/** Rebuilds the stars for the current window size. */
export function generateStars() {
  const root = document.documentElement;
  const { width, height } = skySize({
    innerWidth: window.innerWidth,
    innerHeight: window.innerHeight,
    clientWidth: root.clientWidth,
    clientHeight: root.clientHeight,
  });
  paintStars(width, height);
}

/** The moon's current phase; `full` when it holds none or an unknown one. */
export function moonPhase() {
  const phase = elementById('moon-easter-egg')?.dataset.phase;
  return MOON_PHASES.includes(phase) ? phase : 'full';
}

/** Shows `phase` on the moon and the halo (anything unknown shows `full`). */
export function setMoonPhase(phase) {
  const shown = MOON_PHASES.includes(phase) ? phase : 'full';
  for (const id of PHASE_HOLDERS) {
    const view = elementById(id);
    if (view) view.dataset.phase = shown;
  }
  return shown;
}

/** The moon's click: one step through the phases. Never saved. */
export function cycleMoonPhase() {
  return setMoonPhase(nextPhase(moonPhase()));
}
