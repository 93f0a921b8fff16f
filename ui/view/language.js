// Switching the interface language: every bound text, the help, the edit
// button and the select follow at once; the views redraw through `redraw`,
// which main.js hands in.
import { state } from '../deck/state.js';
import { saveData } from '../deck/save.js';
import { setCurrentLang, t } from '../presentation/text-table.js';
import { applyTexts } from '../presentation/i18n.js';
import { renderHelp } from './help.js';
import { elementById } from '../presentation/dom.js';

let redraw = () => {};
let rebuildPickers = () => {};

export function initLanguage(hooks) {
  redraw = hooks.redraw;
  rebuildPickers = hooks.rebuildPickers ?? rebuildPickers;
}

/**
 * Makes `code` the current language (German when it is none) and brings every
 * text up to date. Does not save. `deck: false` leaves the deck to the
 * caller: start-up draws it once, after this.
 */
export function applyLang(code, { deck = true } = {}) {
  const lang = setCurrentLang(code);
  state.appData.lang = lang;
  document.documentElement.lang = lang;
  applyTexts();
  renderHelp();
  elementById('btn-edit').textContent = t(state.editMode ? 'btn_done' : 'btn_edit');
  const select = elementById('lang-select');
  if (select.value !== lang) select.value = lang;
  // The pickers carry texts of their own (tooltip of "∅", the expander);
  // rebuilt, they also lose their marks while the fields keep their values.
  rebuildPickers();
  redraw({ deck });
}

/** The language select's action. */
export function changeLang(code) {
  applyLang(code);
  return saveData();
}
