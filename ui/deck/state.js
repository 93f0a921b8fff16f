// The interface's global state. One mutable object, so that every module
// reads and writes the same values (ES module bindings cannot be reassigned
// by importers). No DOM here.

export const APP_VERSION = '1.3.0';

/** The state as it is when the page starts. */
export const initialState = () => ({
  appData: { cards: [] },
  dataLoaded: false,
  lastSavedJson: null,
  saveErrorShown: false,
  saveNotesTimer: null,
  reclampTimer: null,
  editMode: false,
  // The tool dialog's context while it is open: `{ mode: 'add' | 'edit', card, tool }`.
  modalContext: null,
  searchQuery: '',
  missingTools: new Set(),
  // The running "open all" (deck/open-all.js), null when none runs.
  openAllRun: null,
  deadCheckTimer: null,
  // The load command's error text when it failed in this run: saving is then
  // held back, so that an unread settings file is never replaced.
  loadFailed: null,
});

export const state = initialState();

/**
 * (Re)starts the pending timer kept in `state[name]`: only the last request
 * of a burst runs.
 */
export function restartTimer(name, delayMs, run) {
  cancelTimer(name);
  state[name] = setTimeout(() => {
    state[name] = null;
    run();
  }, delayMs);
}

export function cancelTimer(name) {
  clearTimeout(state[name]);
  state[name] = null;
}
