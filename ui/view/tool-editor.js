// The tool dialog: adding a tool to a card, changing one, deleting one.
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { saveData } from '../deck/save.js';
import { scheduleDeadCheck } from '../deck/dead-check.js';
import { detectType, DEFAULT_ICONS, stripEnclosingQuotes } from '../deck/tool-types.js';
import { showMessage, askConfirm } from '../deck/notify.js';
import { render } from './deck-view.js';
import { showOverlay, hideOverlay } from './overlay.js';
import { resetSymbolField, symbolToSave, wireSymbolField } from './symbol-field.js';

const OVERLAY_ID = 'modal-overlay';
const EMPTY_PREVIEW = DEFAULT_ICONS.link;

const el = (id) => document.getElementById(id);
const findCard = (cardId) => (state.appData.cards || []).find((card) => card.id === cardId);

function openToolDialog(context, titleKey, subKey, tool = {}) {
  state.modalContext = context;
  el('modal-title').textContent = t(titleKey);
  el('modal-sub').textContent = t(subKey);
  resetSymbolField(el('input-icon'), el('icon-preview'), EMPTY_PREVIEW, tool.icon);
  el('input-name').value = tool.name ?? '';
  el('input-url').value = tool.url ?? '';
  showOverlay(OVERLAY_ID, el('input-name'));
}

export function openAddTool(cardId) {
  openToolDialog({ mode: 'add', cardId }, 'tm_add_title', 'tm_add_sub');
}

// Also reached outside edit mode: a program tool without a target opens here
// when it is launched, and saving leaves edit mode as it was.
export function openEditTool(tool, cardId) {
  openToolDialog({ mode: 'edit', cardId, toolId: tool.id }, 'tm_edit_title', 'tm_edit_sub', tool);
}

export function closeModal() {
  hideOverlay(OVERLAY_ID);
  state.modalContext = null;
}

// Reads the dialog into the fields of a tool record.
function readToolFields() {
  const url = stripEnclosingQuotes(el('input-url').value);
  const type = detectType(url);
  return {
    icon: symbolToSave(el('input-icon'), DEFAULT_ICONS[type]),
    name: el('input-name').value.trim(),
    url,
    type,
  };
}

// Writes nothing when the card or the tool has vanished while the dialog
// was open (a reset or import in between); the dialog still closes.
function writeTool(context, fields) {
  const card = findCard(context.cardId);
  if (!card) return;
  if (context.mode === 'add') {
    if (!Array.isArray(card.tools)) card.tools = [];
    card.tools.push({ id: 'tool-' + Date.now(), ...fields });
    return;
  }
  const tool = (card.tools || []).find((x) => x.id === context.toolId);
  if (tool) Object.assign(tool, fields);
}

export function saveModal() {
  const context = state.modalContext;
  if (!context) return;
  const fields = readToolFields();
  if (!fields.name) {
    showMessage(t('alert_name'));
    return;
  }
  writeTool(context, fields);
  saveData();
  closeModal();
  render();
  scheduleDeadCheck();
}

export function deleteTool(toolId, cardId) {
  if (!askConfirm(t('confirm_del_tool'))) return;
  const tools = findCard(cardId)?.tools;
  const index = Array.isArray(tools) ? tools.findIndex((x) => x.id === toolId) : -1;
  if (index >= 0) tools.splice(index, 1);
  saveData();
  render();
}

export function initToolEditor() {
  wireSymbolField(el('input-icon'), el('icon-preview'), EMPTY_PREVIEW);
  el('modal-cancel').addEventListener('click', closeModal);
  el('modal-save').addEventListener('click', saveModal);
}
