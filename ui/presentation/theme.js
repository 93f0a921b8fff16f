// Day and night theme. The page shows night exactly while `night-mode` is set
// on the body; the stylesheets do the rest.
import { elementById } from './dom.js';

// Fixed German in every language; a language switch replaces the tooltip
// with the table's own until the next theme switch.
const TO_DAY = 'Tagmodus aktivieren';
const TO_NIGHT = 'Nachtmodus aktivieren';

/** Shows night for `true` or `'night'`, day for anything else. Does not save. */
export function applyTheme(night) {
  const isNight = night === true || night === 'night';
  document.body.classList.toggle('night-mode', isNight);
  const toggle = elementById('theme-toggle');
  if (!toggle) return;
  toggle.textContent = isNight ? '☀️' : '🌙';
  toggle.title = isNight ? TO_DAY : TO_NIGHT;
}
