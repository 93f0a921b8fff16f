// The card dialog: creating a card, changing its symbol, title and accent
// colour, deleting it with all its tools.
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { saveData } from '../deck/save.js';
import { showMessage, askConfirm } from '../deck/notify.js';
import { render } from './deck-view.js';
import { showOverlay, hideOverlay } from './overlay.js';
import { resetSymbolField, symbolToSave, wireSymbolField } from './symbol-field.js';

// The order is the order of the dots in the dialog; values are stored as written.
export const CARD_COLORS = Object.freeze([
  { key: '', k: 'color_none' },
  { key: '#009999', k: 'color_teal' },
  { key: '#2f6fd6', k: 'color_blue' },
  { key: '#7b2fff', k: 'color_violet' },
  { key: '#2ea043', k: 'color_green' },
  { key: '#f0b429', k: 'color_yellow' },
  { key: '#e5484d', k: 'color_red' },
  { key: '#d6409f', k: 'color_pink' },
  { key: '#64748b', k: 'color_gray' },
].map(Object.freeze));

const OVERLAY_ID = 'card-modal-overlay';
const DEFAULT_CARD_ICON = '📁';

const el = (id) => document.getElementById(id);
const cards = () => state.appData.cards || [];

function makeColorDot({ key, k }) {
  const dot = document.createElement('button');
  dot.type = 'button';
  dot.className = key ? 'color-dot' : 'color-dot color-none';
  dot.dataset.color = key;
  dot.title = t(k);
  dot.setAttribute('aria-label', t(k));
  if (key) dot.style.background = key;
  if (key === state.cardColorSel) dot.classList.add('selected');
  dot.addEventListener('click', () => buildColorGrid(key));
  return dot;
}

// A colour that came in by import and is none of the dots stays selected
// (no dot marked) until the user clicks a dot.
export function buildColorGrid(value) {
  state.cardColorSel = value ?? '';
  el('card-color-grid').replaceChildren(...CARD_COLORS.map(makeColorDot));
}

function openCardDialog(mode, titleKey, card = {}) {
  state.cardModalMode = mode;
  state.editCardId = card.id ?? null;
  el('card-modal-title').textContent = t(titleKey);
  resetSymbolField(el('card-input-icon'), el('card-icon-preview'), DEFAULT_CARD_ICON, card.icon);
  el('card-input-name').value = card.title ?? '';
  buildColorGrid(card.color);
  showOverlay(OVERLAY_ID, el('card-input-name'));
}

export function openAddCard() {
  openCardDialog('add', 'cm_add_title');
}

export function openEditCard(cardId) {
  const card = cards().find((c) => c.id === cardId);
  if (card) openCardDialog('edit', 'cm_edit_title', card);
}

export function closeCardModal() {
  hideOverlay(OVERLAY_ID);
}

export function saveCard() {
  const icon = symbolToSave(el('card-input-icon'), DEFAULT_CARD_ICON);
  const title = el('card-input-name').value.trim();
  if (!title) {
    showMessage(t('alert_cardname'));
    return;
  }
  const color = state.cardColorSel || '';
  if (state.cardModalMode === 'add') {
    if (!Array.isArray(state.appData.cards)) state.appData.cards = [];
    state.appData.cards.push({ id: 'card-' + Date.now(), icon, title, color, tools: [] });
  } else {
    const card = cards().find((c) => c.id === state.editCardId);
    if (card) Object.assign(card, { icon, title, color });
  }
  saveData();
  closeCardModal();
  render();
}

export function deleteCard(cardId) {
  if (!askConfirm(t('confirm_del_card'))) return;
  const index = cards().findIndex((c) => c.id === cardId);
  if (index >= 0) state.appData.cards.splice(index, 1);
  saveData();
  render();
}

export function initCardEditor() {
  wireSymbolField(el('card-input-icon'), el('card-icon-preview'), DEFAULT_CARD_ICON);
  el('card-modal-cancel').addEventListener('click', closeCardModal);
  el('card-modal-save').addEventListener('click', saveCard);
}
