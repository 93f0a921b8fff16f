// The start-up sequence: the stored document becomes the drawn window. The
// order matters (see the notes at the steps); the page's own steps are handed
// in by the composition root, so this module stays free of the DOM.
import { state, APP_VERSION } from './state.js';
import { defaultDocument, storedValue } from './document-keys.js';
import { hasHost, hostBridge, NO_HOST } from './host-bridge.js';
import { loadDocument, sanitizeIds, dedupeIds } from './document.js';
import { migrateToolTypes } from './tool-types.js';
import { expandedForm, learnExpansions } from './expansion.js';
import { forEachTool } from './records.js';
import { saveData, reportSaveProblem } from './save.js';
import { runDeadCheck } from './dead-check.js';
import { logError } from './notify.js';

/**
 * Steps 4 to 6: load, repair ids, allow saving. Answers whether repeated ids
 * were replaced: that repair is saved at once like the migrations, since
 * until then the stored file keeps records that edits cannot tell apart.
 */
export async function loadIntoState() {
  try {
    if (!hasHost()) throw new Error(NO_HOST);
    const result = await hostBridge.loadSettings();
    if (!result.success) {
      state.loadFailed = result.error;
      logError('load_settings fehlgeschlagen:', result.error);
    }
    state.appData = loadDocument(result.success ? result.data : {});
  } catch (error) {
    if (hasHost()) logError('Laden fehlgeschlagen:', error);
    state.appData = defaultDocument();
  }
  const repaired = sanitizeIds(state.appData);
  state.dataLoaded = true;
  state.lastSavedJson = JSON.stringify(state.appData);
  // After lastSavedJson, so that the next save sees this repair as a change.
  return dedupeIds(state.appData, Date.now, repaired) > 0;
}

// Migrations save and wait, so that a healed document is on disk before the
// user can change anything.
async function migrate(run, failureLabel) {
  try {
    if (await run()) await saveData();
  } catch (error) {
    logError(failureLabel, error);
  }
}

/**
 * Runs the whole sequence once. `page` holds the page's own steps:
 * buildSymbolGrids, fillLangSelect, showVersion, applyTheme, showPage,
 * applyNotesSpace, applyLang, generateStars, render, whenShown,
 * migrateNotesIntoSpace, renderNotes, afterFrame. Missing steps are passed
 * over; without `whenShown` the notes are placed at once, without
 * `afterFrame` the targets are checked at once.
 */
export async function runStartup(page) {
  const step = (name, arg) => page[name]?.(arg);
  step('buildSymbolGrids');
  step('fillLangSelect');
  step('showVersion', `v${APP_VERSION}`);
  const idsRepaired = await loadIntoState();
  await migrate(async () => {
    // A type follows what a target names on this machine (`%TOOLS%\x.exe`).
    const targets = [];
    forEachTool(state.appData, (tool) => typeof tool.url === 'string' && targets.push(tool.url));
    await learnExpansions(targets);
    return migrateToolTypes(state.appData, expandedForm) || idsRepaired;
  }, 'Typ-Migration fehlgeschlagen:');
  step('applyTheme', storedValue(state.appData, 'theme') === 'night');
  // The page is drawn for the first time in its stored theme.
  step('showPage');
  // Before any note is drawn, so that notes anchored to the notes space are
  // placed within its real height.
  step('applyNotesSpace');
  step('applyLang', storedValue(state.appData, 'lang'));
  step('generateStars');
  step('render');
  // Placing the stored notes measures the window and the notes space, and
  // keeps what it measured. A page started hidden in the tray is laid out at
  // a minimum size, so the notes wait for the window's first show; the rest
  // of the start does not.
  const placeNotes = async () => {
    await migrate(() => step('migrateNotesIntoSpace'), 'Notiz-Migration:');
    step('renderNotes');
  };
  await (page.whenShown ? page.whenShown(placeNotes) : placeNotes());
  // Thousands of targets take a while to gather and to hear back from; the
  // first frame with the deck comes first.
  if (page.afterFrame) page.afterFrame(runDeadCheck);
  else runDeadCheck();
  if (state.loadFailed !== null) reportSaveProblem('load_failed', state.loadFailed);
}
