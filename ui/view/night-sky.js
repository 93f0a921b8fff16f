// The night sky's behaviour: the stars follow the window size, 150 ms after
// the last resize of a burst, on a timer of their own; the moon steps through
// its phases on a click at night. Nothing of it is saved.
import { generateStars, cycleMoonPhase } from '../presentation/sky-view.js';
import { elementById } from '../presentation/dom.js';

const STAR_DELAY_MS = 150;

let starTimer = null;

export function initNightSky() {
  window.addEventListener('resize', () => {
    clearTimeout(starTimer);
    starTimer = setTimeout(() => {
      starTimer = null;
      generateStars();
    }, STAR_DELAY_MS);
  });
  elementById('moon-easter-egg').addEventListener('click', () => {
    // By day the moon is invisible and takes no clicks; the stylesheet says
    // so too, this keeps a synthetic click from changing it.
    if (document.body.classList.contains('night-mode')) cycleMoonPhase();
  });
}
