// The theme toggle's action: switch, store and save, waiting for the save.
// A failed save keeps the new look; saveData reports it once.
import { state } from '../deck/state.js';
import { saveData } from '../deck/save.js';
import { applyTheme } from '../presentation/theme.js';

export async function toggleTheme() {
  const next = document.body.classList.contains('night-mode') ? 'day' : 'night';
  applyTheme(next);
  state.appData.theme = next;
  await saveData();
}
