// The clock of the idle motion (see presentation/motion.js). It runs only
// while someone can watch: the window shown and focused, and the system not
// asking for less motion. Otherwise it stops, and the motion waits where it
// is; hidden in the tray, the page runs no timer at all.
import { motionTime, nextMotionStep } from '../presentation/motion.js';

let timer = null;
// The motion clock: how much motion has been shown, in ms.
let now = 0;

const isNight = () => document.body.classList.contains('night-mode');

function step() {
  const night = isNight();
  for (const animation of document.getAnimations()) {
    const time = motionTime(animation.animationName, now, { night });
    if (time !== null) animation.currentTime = time;
  }
}

// One timer to the next step of any motion, so that no wake-up goes by
// without a change to show.
function schedule() {
  const next = nextMotionStep(now, { night: isNight() });
  timer = setTimeout(() => {
    now = next;
    step();
    schedule();
  }, next - now);
}

export function initIdleMotion() {
  const reduced = window.matchMedia('(prefers-reduced-motion: reduce)');
  const update = () => {
    const watched = document.visibilityState === 'visible' && document.hasFocus() && !reduced.matches;
    if (watched && timer === null) schedule();
    if (!watched && timer !== null) {
      clearTimeout(timer);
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
