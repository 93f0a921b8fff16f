// The night sky's behaviour: the stars are written for the window's size
// when the night shows them, and again 150 ms after the last resize of a
// burst, on a timer of their own; the moon steps through its phases on a
// click at night. Nothing of it is saved.
import { generateStars, cycleMoonPhase } from '../presentation/sky-view.js';
import { elementById } from '../presentation/dom.js';

const STAR_DELAY_MS = 150;

let starTimer = null;
// Whether the stars on the page fit the window's size.
let starsFit = false;

const isNight = () => document.body.classList.contains('night-mode');

/**
 * Writes the stars if the night shows them and they do not fit the window.
 * By day the sky is transparent: stars written then would only cost the
 * start a layout and the drawing of three window-sized layers.
 */
export function showStarsAtNight() {
  if (!isNight() || starsFit) return;
  generateStars();
  starsFit = true;
}

export function initNightSky() {
  window.addEventListener('resize', () => {
    starsFit = false;
    clearTimeout(starTimer);
    starTimer = setTimeout(() => {
      starTimer = null;
      showStarsAtNight();
    }, STAR_DELAY_MS);
  });
  elementById('moon-easter-egg').addEventListener('click', () => {
    // By day the moon is invisible and takes no clicks; the stylesheet says
    // so too, this keeps a synthetic click from changing it.
    if (isNight()) cycleMoonPhase();
  });
}
