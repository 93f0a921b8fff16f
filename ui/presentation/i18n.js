// Putting the text table into the page's static views. DOM only: which views
// are redrawn after a language change is decided in view/language.js.
import { LANG_LIST, t } from './text-table.js';
import { fragmentOf } from './dom.js';

// The few rich texts of the table are trusted constants, yet they are built
// by construction as well: a non-breaking space entity, a bold lead-in and the
// dimmed part of a label are all the markup they use. Anything else in them
// is shown as the text it is.
const RICH_PART = /<b>(.*?)<\/b>|<span class="label-dim">(.*?)<\/span>/g;

/** A fragment for one rich text of the table. */
export function richText(text) {
  const fragment = document.createDocumentFragment();
  const plain = (part) => part.replaceAll('&nbsp;', '\u00a0').replaceAll('&amp;', '&');
  let at = 0;
  for (const match of text.matchAll(RICH_PART)) {
    if (match.index > at) fragment.append(plain(text.slice(at, match.index)));
    const node = document.createElement(match[1] !== undefined ? 'b' : 'span');
    if (match[2] !== undefined) node.className = 'label-dim';
    node.textContent = plain(match[1] ?? match[2]);
    fragment.append(node);
    at = match.index + match[0].length;
  }
  if (at < text.length) fragment.append(plain(text.slice(at)));
  return fragment;
}

const BINDINGS = [
  [
    'data-i18n',
    (node, text) => {
      node.textContent = text;
    },
  ],
  [
    'data-i18n-html',
    (node, text) => {
      node.replaceChildren(richText(text));
    },
  ],
  [
    'data-i18n-ph',
    (node, text) => {
      node.placeholder = text;
    },
  ],
  [
    'data-i18n-title',
    (node, text) => {
      node.title = text;
    },
  ],
];

/** Gives every bound view below `root` its text in the current language. */
export function applyTexts(root = document) {
  for (const [attribute, apply] of BINDINGS) {
    for (const node of root.querySelectorAll(`[${attribute}]`)) apply(node, t(node.getAttribute(attribute)));
  }
}

export function fillLangSelect(select, code) {
  select.replaceChildren(
    fragmentOf(
      LANG_LIST.map(({ code: value, name, label }) => {
        const option = document.createElement('option');
        option.value = value;
        option.textContent = label;
        option.title = name;
        return option;
      }),
    ),
  );
  select.value = code;
}
