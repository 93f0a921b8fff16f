// The interface's global state. One mutable object, so that every module
// reads and writes the same values (ES module bindings cannot be reassigned
// by importers). No DOM here.

export const APP_VERSION = '1.3.0';

// Never changed itself: wherever it is used, a deep copy is taken.
export const DEFAULT_DATA = Object.freeze({ cards: Object.freeze([]), notes: Object.freeze([]) });

/** A deep copy of DEFAULT_DATA, the document used when nothing usable is stored. */
export const defaultDocument = () => structuredClone(DEFAULT_DATA);

/** The state as it is when the page starts. */
export const initialState = () => ({
  appData: { cards: [] },
  dataLoaded: false,
  lastSavedJson: null,
  saveErrorShown: false,
  saveNotesTimer: null,
  reclampTimer: null,
  editMode: false,
  modalContext: null,
  cardModalMode: 'add',
  editCardId: null,
  cardColorSel: '',
  dragSrcTool: null,
  dragSrcCard: null,
  dragSrcCardReorder: null,
  searchQuery: '',
  missingTools: new Set(),
  deadCheckTimer: null,
  currentLang: 'de',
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
