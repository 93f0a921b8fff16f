// The text table and its lookup. No DOM here, so that node tests can use `t`
// too; putting the texts into the page is i18n.js's job.
import { DE } from './texts-de.js';
import { EN } from './texts-en.js';
import { FR } from './texts-fr.js';
import { IT } from './texts-it.js';
import { ES } from './texts-es.js';
import { ZH } from './texts-zh.js';

export const LANG_LIST = Object.freeze([
  { code: 'de', name: 'Deutsch', label: 'DE' },
  { code: 'en', name: 'English', label: 'EN' },
  { code: 'fr', name: 'Français', label: 'FR' },
  { code: 'it', name: 'Italiano', label: 'IT' },
  { code: 'es', name: 'Español', label: 'ES' },
  { code: 'zh', name: '中文', label: '中文' },
]);

export const I18N = { de: DE, en: EN, fr: FR, it: IT, es: ES, zh: ZH };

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

/** `template` with each `{name}` replaced by `values[name]`. */
export const fillIn = (template, values) =>
  Object.entries(values).reduce((text, [key, value]) => text.split(`{${key}}`).join(String(value)), template);
