// Day and night theme. The page shows night exactly while `night-mode` is set
// on the body; the stylesheets do the rest.
import { state } from '../deck/state.js';
import { saveData } from '../deck/save.js';
import { logError } from '../deck/notify.js';

// Fixed German in every language; a language switch replaces the tooltip
// with the table's own until the next theme switch.
const TO_DAY = 'Tagmodus aktivieren';
const TO_NIGHT = 'Nachtmodus aktivieren';

/** Shows night for `true` or `'night'`, day for anything else. Does not save. */
export function applyTheme(night) {
  const isNight = night === true || night === 'night';
  document.body.classList.toggle('night-mode', isNight);
  const toggle = document.getElementById('theme-toggle');
  if (!toggle) return;
  toggle.textContent = isNight ? '☀️' : '🌙';
  toggle.title = isNight ? TO_DAY : TO_NIGHT;
}

/** The theme toggle's action: switch, store and save, waiting for the save. */
export async function toggleTheme() {
  const next = document.body.classList.contains('night-mode') ? 'day' : 'night';
  applyTheme(next);
  state.appData.theme = next;
  try {
    await saveData();
  } catch (error) {
    logError('Theme save failed:', error);
  }
}
