// Applying a language to the page. The table and `t` live in text-table.js,
// which has no DOM, so that the deck logic can use them too.
import { state } from '../deck/state.js';
import { saveData } from '../deck/save.js';
import { I18N, LANG_LIST, t } from './text-table.js';
import { render } from '../view/deck-view.js';
import { renderNotes } from '../notes/notes.js';

export { I18N, LANG_LIST, t };

const BINDINGS = [
  ['data-i18n', (node, text) => { node.textContent = text; }],
  // Only trusted constants of the text table are bound as markup.
  ['data-i18n-html', (node, text) => { node.innerHTML = text; }],
  ['data-i18n-ph', (node, text) => { node.placeholder = text; }],
  ['data-i18n-title', (node, text) => { node.title = text; }],
];

const HELP_CONTENT = 'help-content';

/** Keeps the page's built-in German help, so that German can be restored. */
export function captureGermanHelp() {
  const help = document.getElementById(HELP_CONTENT);
  if (help && I18N.de.help === null) I18N.de.help = help.innerHTML;
}

export function fillLangSelect() {
  const select = document.getElementById('lang-select');
  select.replaceChildren(...LANG_LIST.map(({ code, name, label }) => {
    const option = document.createElement('option');
    option.value = code;
    option.textContent = label;
    option.title = name;
    return option;
  }));
  select.value = state.currentLang;
}

/** Makes `code` the current language and brings every text up to date. Does not save. */
export function applyLang(code) {
  state.currentLang = Object.hasOwn(I18N, code) ? code : 'de';
  state.appData.lang = state.currentLang;
  document.documentElement.lang = state.currentLang;
  for (const [attribute, apply] of BINDINGS) {
    for (const node of document.querySelectorAll(`[${attribute}]`)) apply(node, t(node.getAttribute(attribute)));
  }
  const help = document.getElementById(HELP_CONTENT);
  if (help && typeof I18N.de.help === 'string') help.innerHTML = t('help');
  document.getElementById('btn-edit').textContent = t(state.editMode ? 'btn_done' : 'btn_edit');
  const select = document.getElementById('lang-select');
  if (select.value !== state.currentLang) select.value = state.currentLang;
  render();
  renderNotes();
}

/** The language select's action. */
export function changeLang(code) {
  applyLang(code);
  return saveData();
}
