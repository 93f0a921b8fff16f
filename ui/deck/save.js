// The one routine through which the document reaches the disk.
import { state, restartTimer, cancelTimer } from './state.js';
import { hostBridge, NO_HOST } from './host-bridge.js';
import { showMessage, logError } from './notify.js';
import { t } from '../presentation/text-table.js';

const NOTES_SAVE_DELAY_MS = 300;

const REFUSED = 'Speichern wurde vom Backend abgelehnt';

/** Why saving is held back after the settings file could not be read. */
export const loadFailedText = (error) =>
  `Die gespeicherten Einstellungen konnten nicht geladen werden (${error}). ` +
  'Damit sie nicht überschrieben werden, wird in dieser Sitzung nichts gespeichert.';

/** Shows the save-failure message, once per run. */
export function reportSaveProblem(error) {
  if (state.saveErrorShown) return;
  state.saveErrorShown = true;
  showMessage(t('save_fail_pre') + error + t('save_fail_post'));
}

async function write(json) {
  if (state.loadFailed !== null) return loadFailedText(state.loadFailed);
  if (!hostBridge) return NO_HOST;
  // The host gets a copy parsed from the very text that becomes
  // lastSavedJson, so an edit made while the host answers is not counted
  // as saved.
  const outcome = await hostBridge.saveSettings(JSON.parse(json));
  if (outcome.success) {
    state.lastSavedJson = json;
    return null;
  }
  return outcome.error || REFUSED;
}

/**
 * Writes `appData` if loading has finished and the document changed. Never
 * rejects; a failure keeps the change in memory and the next trigger retries.
 */
export async function saveData() {
  try {
    // Focus loss and resizes can come before loading is done; saving then
    // would replace the stored deck with the still-empty one.
    if (!state.dataLoaded) return;
    const json = JSON.stringify(state.appData);
    // An unchanged document is not written, so that the host's backup copy
    // stays a copy of the previous state, not of the same one.
    if (json === state.lastSavedJson) return;
    const error = await write(json);
    if (error === null) return;
    logError('saveData fehlgeschlagen:', error);
    reportSaveProblem(error);
  } catch (error) {
    logError('saveData fehlgeschlagen:', error);
  }
}

/** Coalesces bursts of note edits into one save. */
export function debouncedSaveNotes() {
  restartTimer('saveNotesTimer', NOTES_SAVE_DELAY_MS, saveData);
}

/**
 * Saves pending edits at once. Runs when the window loses focus, so that
 * everything is on disk before the program can be ended from the tray.
 */
export function flushSaves() {
  cancelTimer('saveNotesTimer');
  cancelTimer('reclampTimer');
  return saveData();
}
