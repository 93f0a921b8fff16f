// The text table and its lookup. No DOM here, so that node tests can use `t`
// too; putting the texts into the page is i18n.js's job.
import { DE } from './texts-de.js';
import { EN } from './texts-en.js';

export const LANG_LIST = Object.freeze([
  { code: 'de', name: 'Deutsch', label: 'DE' },
  { code: 'en', name: 'English', label: 'EN' },
  { code: 'fr', name: 'Français', label: 'FR' },
  { code: 'it', name: 'Italiano', label: 'IT' },
  { code: 'es', name: 'Español', label: 'ES' },
  { code: 'zh', name: '中文', label: '中文' },
]);

// French, Italian, Spanish and Chinese hold only their first rows so far;
// every other key falls back to German through `t`.
export const I18N = {
  de: DE,
  en: EN,
  fr: {
    btn_edit: '✏️ Modifier le menu',
    btn_done: '✅ Terminé',
    btn_new_note: '📝 Nouvelle note',
    note_title: '📝 Note',
    check_title: '☑️ Checklist',
    board_grip: '📌 ⇕ Tableau d’épingles',
    lang_title: 'Langue',
    confirm_note: 'Vraiment fermer cette note ? Son contenu sera perdu !',
  },
  it: {
    btn_edit: '✏️ Modifica menu',
    btn_done: '✅ Fatto',
    btn_new_note: '📝 Nuova nota',
    note_title: '📝 Nota',
    check_title: '☑️ Checklist',
    board_grip: '📌 ⇕ Bacheca',
    lang_title: 'Lingua',
    confirm_note: 'Chiudere davvero questa nota? Il contenuto andrà perso!',
  },
  es: {
    btn_edit: '✏️ Editar menú',
    btn_done: '✅ Listo',
    btn_new_note: '📝 Nueva nota',
    note_title: '📝 Nota',
    check_title: '☑️ Checklist',
    board_grip: '📌 ⇕ Tablón',
    lang_title: 'Idioma',
    confirm_note: '¿Cerrar esta nota? ¡Su contenido se perderá!',
  },
  zh: {
    btn_edit: '✏️ 编辑菜单',
    btn_done: '✅ 完成',
    btn_new_note: '📝 新建便签',
    note_title: '📝 便签',
    check_title: '☑️ 清单',
    board_grip: '📌 ⇕ 便签板',
    lang_title: '语言',
    confirm_note: '确定关闭此便签？内容将丢失！',
  },
};

const has = (map, key) => map !== undefined && Object.hasOwn(map, key) && map[key] !== undefined && map[key] !== null;

let current = 'de';

/** Whether `code` names a language of the table. Only strings are codes. */
export const isLangCode = (code) => typeof code === 'string' && Object.hasOwn(I18N, code);

export const currentLang = () => current;

/** Makes `code` the current language, German when it is none of the table's; answers the code in force. */
export function setCurrentLang(code) {
  current = isLangCode(code) ? code : 'de';
  return current;
}

/** The text of `key` in the current language, else German, else the key. */
export function t(key) {
  const map = I18N[current] ?? I18N.de;
  if (has(map, key)) return map[key];
  if (has(I18N.de, key)) return I18N.de[key];
  return key;
}
