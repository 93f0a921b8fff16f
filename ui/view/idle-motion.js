// The clock of the idle motion (see presentation/motion.js). It runs only
// while someone can watch: the window shown and focused, and the system not
// asking for less motion. Otherwise it stops, and the motion waits where it
// is; hidden in the tray, the page runs no timer at all.
import { MOTION_TICK_MS, motionTime } from '../presentation/motion.js';

let timer = null;
let tick = 0;

function step() {
  tick += 1;
  const night = document.body.classList.contains('night-mode');
  for (const animation of document.getAnimations()) {
    const time = motionTime(animation.animationName, tick, { night });
    if (time !== null) animation.currentTime = time;
  }
}

export function initIdleMotion() {
  const reduced = window.matchMedia('(prefers-reduced-motion: reduce)');
  const update = () => {
    const watched = document.visibilityState === 'visible' && document.hasFocus() && !reduced.matches;
    if (watched && timer === null) timer = setInterval(step, MOTION_TICK_MS);
    if (!watched && timer !== null) {
      clearInterval(timer);
      timer = null;
    }
  };
  window.addEventListener('focus', update);
  window.addEventListener('blur', update);
  document.addEventListener('visibilitychange', update);
  reduced.addEventListener('change', update);
  update();
}

/** Whether the clock runs now (for tests). */
export const motionRunning = () => timer !== null;
