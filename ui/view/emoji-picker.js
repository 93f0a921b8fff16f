// The symbol picker of the tool and card dialogs: a row of favourites headed
// by the no-symbol choice, and a full list that unfolds on request. It only
// fills its dialog's symbol field, preview and no-symbol flag; the dialog's
// save decides what is stored.
//
// Marks compare texts exactly: ⚙ typed without the emoji selector U+FE0F
// marks no button, while a favourite and its twin in the full list (and the
// two compasses) light up together.
import { t } from '../presentation/text-table.js';
import { fragmentOf } from '../presentation/dom.js';
import { clearNoSymbol, isNoSymbol, setNoSymbol } from './symbol-field.js';

// The no-symbol choice is a button like the others; its symbol is the sign
// the preview shows for it, so that typing that sign marks it too.
const NO_SYMBOL = '∅';

// prettier-ignore
export const EMOJI_FAVORITES = Object.freeze([
  '⚙️', '🔨', '💻', '🖥️', '🖨️', '📁', '📂', '📧', '🔗', '🌐', '✅', '❌', '⚠️', '🗓️',
]);

// The people at work are joined by a zero-width joiner (five UTF-16 units,
// one more than the field lets anybody type); written as escapes, since the
// joiner is invisible in an editor and easily lost.
// prettier-ignore
export const EMOJI_LIST = Object.freeze([
  '🔧', '🔨', '⚙️', '🛠️', '🔩', '💻', '🖥️', '🖨️', '⌨️', '🖱️',
  '📄', '📋', '📁', '📂', '🗂️', '📊', '📈', '📉', '📝', '✏️',
  '📧', '📨', '📩', '📬', '💬', '📞', '☎️', '📱', '🔔', '📢',
  '🔗', '🌐', '🗺️', '🧭', '📍', '🔍', '🔎', '🏠', '🚀', '⭐',
  '✅', '❌', '⚠️', '🔒', '🔓', '🔑', '💡', '🎯', '🏆', '💰',
  '👤', '👥', '🤝', '👨\u200D💼', '👩\u200D💼', '🧑\u200D💻', '📌', '🗓️', '⏱️', '✈️',
  '🧰', '🪛', '🗜️', '📏', '📐', '✂️', '🖊️', '🖍️', '📎', '🖇️',
  '🗄️', '💾', '📀', '🔌', '⚡', '🔋', '📡', '🛰️', '🏭', '🏗️',
  '🚧', '🦺', '🧯', '🌡️', '🧪', '⚗️', '🧲', '📦', '🚚', '🛒',
  '💳', '🧾', '📇', '🗒️', '📚', '🎓', '🎧', '🖼️', '🧭', '⚓',
]);

// picker area -> { field, preview, defaultPreview }, one entry per dialog.
const pickers = new Map();

function symbolButton(symbol, title) {
  const node = document.createElement('button');
  node.type = 'button';
  node.className = 'emoji-btn';
  node.dataset.symbol = symbol;
  node.title = title;
  node.textContent = symbol;
  return node;
}

const expanderOf = (area) => area.querySelector('.emoji-more');
const fullListOf = (area) => area.querySelector('.emoji-list');

function showFullList(area, shown) {
  const list = fullListOf(area);
  if (!list) return;
  list.hidden = !shown;
  const expander = expanderOf(area);
  expander.textContent = t(shown ? 'less_sym' : 'more_sym');
  expander.setAttribute('aria-expanded', String(shown));
}

/** Builds the picker in `area` from scratch: nothing marked, the full list folded. */
export function buildEmojiGrid(area) {
  const none = symbolButton(NO_SYMBOL, t('none_sym_title'));
  none.classList.add('emoji-none');
  none.dataset.pick = 'none';
  const row = document.createElement('div');
  row.className = 'emoji-row';
  row.append(none, fragmentOf(EMOJI_FAVORITES.map((symbol) => symbolButton(symbol, symbol))));
  const expander = document.createElement('button');
  expander.type = 'button';
  expander.className = 'emoji-more';
  const list = document.createElement('div');
  list.className = 'emoji-list';
  list.append(fragmentOf(EMOJI_LIST.map((symbol) => symbolButton(symbol, symbol))));
  area.replaceChildren(row, expander, list);
  showFullList(area, false);
}

/** Rebuilds every attached picker; at start and on every language change. */
export function buildSymbolGrids() {
  for (const area of pickers.keys()) buildEmojiGrid(area);
}

/** Marks exactly the buttons whose symbol is `value`; null marks none. */
export function markSymbol(area, value) {
  for (const node of area.querySelectorAll('.emoji-btn')) {
    const on = value !== null && node.dataset.symbol === value;
    node.classList.toggle('selected', on);
    node.setAttribute('aria-pressed', String(on));
  }
}

/** Folds the full list away; every opening of a dialog does it. */
export function resetEmojiPicker(area) {
  showFullList(area, false);
}

// Written straight into the field: the field's typing limit does not apply,
// so the joined emoji of the list arrive whole.
export function selectEmoji(symbol, field, preview, area) {
  field.value = symbol;
  clearNoSymbol(field);
  preview.textContent = symbol;
  markSymbol(area, symbol);
}

export function selectNoIcon(field, preview, area) {
  setNoSymbol(field, preview);
  markSymbol(area, NO_SYMBOL);
}

/** After the field's own handling of a keystroke: marks what the preview now shows. */
export function onIconInput(field, area, defaultPreview) {
  markSymbol(area, field.value || defaultPreview);
}

/**
 * Sets the picker up for an opening of its dialog, after the field was
 * filled: the stored symbol marked (or "∅" when the dialog opens in the
 * no-symbol state), or nothing when adding; the full list folded.
 */
export function preparePicker(area, { adding }) {
  const { field } = pickers.get(area);
  if (adding) markSymbol(area, null);
  else markSymbol(area, isNoSymbol(field) ? NO_SYMBOL : field.value);
  resetEmojiPicker(area);
}

/**
 * Wires the picker of one dialog, once: one click listener on its area (the
 * area's content is rebuilt, the area stays) and the marks on typing.
 */
export function attachSymbolPicker(area, field, preview, defaultPreview) {
  pickers.set(area, { field, preview, defaultPreview });
  area.addEventListener('click', (event) => {
    const control = event.target.closest('button');
    if (!control || !area.contains(control)) return;
    if (control.classList.contains('emoji-more')) showFullList(area, fullListOf(area).hidden);
    else if (control.dataset.pick === 'none') selectNoIcon(field, preview, area);
    else if (control.dataset.symbol !== undefined) selectEmoji(control.dataset.symbol, field, preview, area);
  });
  field.addEventListener('input', () => onIconInput(field, area, defaultPreview));
}
