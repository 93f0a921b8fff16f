// The one routine through which the document reaches the disk.
import { state, restartTimer, cancelTimer } from './state.js';
import { hasHost, hostBridge, NO_HOST } from './host-bridge.js';
import { report, logError } from './notify.js';

const NOTES_SAVE_DELAY_MS = 300;

// The host's own error texts are German; this one stands in for an empty one.
const REFUSED = 'Speichern wurde vom Backend abgelehnt';

/**
 * Reports a save problem to the user, once per run. `key` is `save_failed`
 * (detail: the error text) or `load_failed` (detail: why loading failed, so
 * that nothing is saved in this run).
 */
export function reportSaveProblem(key, detail) {
  if (state.saveErrorShown) return;
  state.saveErrorShown = true;
  report(key, detail);
}

/**
 * Whether the failure of a save the user was promised an answer to (an
 * import, a reset) is still to be shown. `shownBefore` is
 * `state.saveErrorShown` as it was before that save: the save shows only the
 * first failure of a run itself, so any later one would go unseen.
 */
export const failureUnseen = (saved, shownBefore) => !saved.success && (shownBefore || !state.saveErrorShown);

async function write(json) {
  if (state.loadFailed !== null) return { key: 'load_failed', detail: state.loadFailed };
  if (!hasHost()) return { key: 'save_failed', detail: NO_HOST };
  // The host gets a copy parsed from the very text that becomes
  // lastSavedJson, so an edit made while the host answers is not counted
  // as saved.
  const outcome = await hostBridge.saveSettings(JSON.parse(json));
  if (outcome.success) {
    state.lastSavedJson = json;
    return null;
  }
  return { key: 'save_failed', detail: outcome.error || REFUSED };
}

/**
 * Writes `appData` if loading has finished and the document changed. Never
 * rejects; a failure keeps the change in memory and the next trigger retries.
 * Answers `{ success: true }` (also when there was nothing to write) or
 * `{ success: false, key, detail }`, so that a caller which promises the user
 * a result (an import) can tell.
 */
export async function saveData() {
  try {
    // Focus loss and resizes can come before loading is done; saving then
    // would replace the stored deck with the still-empty one.
    if (!state.dataLoaded) return { success: true };
    const json = JSON.stringify(state.appData);
    // An unchanged document is not written, so that the host's backup copy
    // stays a copy of the previous state, not of the same one.
    if (json === state.lastSavedJson) return { success: true };
    const failure = await write(json);
    if (failure === null) return { success: true };
    logError('saveData fehlgeschlagen:', failure.detail);
    reportSaveProblem(failure.key, failure.detail);
    return { success: false, ...failure };
  } catch (error) {
    logError('saveData fehlgeschlagen:', error);
    return { success: false, key: 'save_failed', detail: String(error?.message ?? error) };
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
