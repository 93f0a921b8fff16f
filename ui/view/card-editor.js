// The card dialog: creating a card, changing its symbol, title and accent
// colour.
import { state } from '../deck/state.js';
import { addCard, updateCard } from '../deck/edits.js';
import { documentChanged } from '../deck/changes.js';
import { t } from '../presentation/text-table.js';
import { elementById, fragmentOf } from '../presentation/dom.js';
import { showMessage } from './messages.js';
import { registerDialog, showDialog, hideDialog, singleClick } from './overlays.js';
import { resetSymbolField, symbolToSave, wireSymbolField } from './symbol-field.js';
import { attachSymbolPicker, preparePicker } from './emoji-picker.js';

// The order is the order of the dots in the dialog; values are stored as written.
export const CARD_COLORS = Object.freeze(
  [
    { key: '', k: 'color_none' },
    { key: '#009999', k: 'color_teal' },
    { key: '#2f6fd6', k: 'color_blue' },
    { key: '#7b2fff', k: 'color_violet' },
    { key: '#2ea043', k: 'color_green' },
    { key: '#f0b429', k: 'color_yellow' },
    { key: '#e5484d', k: 'color_red' },
    { key: '#d6409f', k: 'color_pink' },
    { key: '#64748b', k: 'color_gray' },
  ].map(Object.freeze),
);

const OVERLAY_ID = 'card-modal-overlay';
const DEFAULT_CARD_ICON = '📁';

// `{ mode: 'add' | 'edit', card }` while the dialog is open; the chosen colour.
let context = null;
let colorSel = '';

function makeColorDot({ key, k }) {
  const dot = document.createElement('button');
  dot.type = 'button';
  dot.className = key ? 'color-dot' : 'color-dot color-none';
  dot.dataset.color = key;
  dot.title = t(k);
  dot.setAttribute('aria-label', t(k));
  if (key) dot.style.background = key;
  if (key === colorSel) dot.classList.add('selected');
  return dot;
}

// A colour that came in by import and is none of the dots stays selected
// (no dot marked) until the user clicks a dot.
export function buildColorGrid(value) {
  colorSel = typeof value === 'string' ? value : '';
  elementById('card-color-grid').replaceChildren(fragmentOf(CARD_COLORS.map(makeColorDot)));
}

function openCardDialog(next, titleKey) {
  context = next;
  const card = next.card ?? {};
  elementById('card-modal-title').textContent = t(titleKey);
  resetSymbolField(elementById('card-input-icon'), elementById('card-icon-preview'), DEFAULT_CARD_ICON, card.icon);
  preparePicker(elementById('card-emoji-grid'), { adding: next.mode === 'add' });
  elementById('card-input-name').value = typeof card.title === 'string' ? card.title : '';
  buildColorGrid(card.color);
  showDialog(OVERLAY_ID, { focus: elementById('card-input-name') });
}

export function openAddCard() {
  openCardDialog({ mode: 'add' }, 'cm_add_title');
}

export function openEditCard(card) {
  openCardDialog({ mode: 'edit', card }, 'cm_edit_title');
}

export function closeCardModal() {
  hideDialog(OVERLAY_ID);
  context = null;
}

export function saveCard() {
  if (!context) return;
  const icon = symbolToSave(elementById('card-input-icon'), DEFAULT_CARD_ICON);
  const title = elementById('card-input-name').value.trim();
  if (!title) {
    showMessage(t('alert_cardname'));
    return;
  }
  const fields = { icon, title, color: colorSel };
  if (context.mode === 'add') addCard(state.appData, fields);
  else updateCard(state.appData, context.card, fields);
  closeCardModal();
  documentChanged();
}

export function initCardEditor() {
  registerDialog(OVERLAY_ID, closeCardModal);
  wireSymbolField(elementById('card-input-icon'), elementById('card-icon-preview'), DEFAULT_CARD_ICON);
  attachSymbolPicker(
    elementById('card-emoji-grid'),
    elementById('card-input-icon'),
    elementById('card-icon-preview'),
    DEFAULT_CARD_ICON,
  );
  elementById('card-color-grid').addEventListener('click', (event) => {
    const dot = event.target.closest('.color-dot');
    if (dot) buildColorGrid(dot.dataset.color);
  });
  elementById('card-modal-cancel').addEventListener('click', closeCardModal);
  elementById('card-modal-save').addEventListener('click', singleClick(saveCard));
}
