// The tool dialog: adding a tool to a card, or changing one. The dialog holds
// the records it was opened for, so saving lands on exactly those.
import { state } from '../deck/state.js';
import { addTool, updateTool } from '../deck/edits.js';
import { documentChanged } from '../deck/changes.js';
import { detectType, DEFAULT_ICONS, stripEnclosingQuotes } from '../deck/tool-types.js';
import { expandedForm, homeFolder, learnExpansions, portableForm } from '../deck/expansion.js';
import { trustTool } from '../deck/trust.js';
import { t } from '../presentation/text-table.js';
import { showMessage } from './messages.js';
import { registerDialog, showDialog, hideDialog, singleClick } from './overlays.js';
import { resetSymbolField, symbolToSave, wireSymbolField } from './symbol-field.js';
import { attachSymbolPicker, preparePicker } from './emoji-picker.js';

const OVERLAY_ID = 'modal-overlay';
const EMPTY_PREVIEW = DEFAULT_ICONS.link;

const el = (id) => document.getElementById(id);

function openToolDialog(next, titleKey, subKey, tool = {}) {
  state.modalContext = next;
  el('modal-title').textContent = t(titleKey);
  el('modal-sub').textContent = t(subKey);
  resetSymbolField(el('input-icon'), el('icon-preview'), EMPTY_PREVIEW, tool.icon);
  preparePicker(el('emoji-grid'), { adding: next.mode === 'add' });
  el('input-name').value = typeof tool.name === 'string' ? tool.name : '';
  el('input-url').value = typeof tool.url === 'string' ? tool.url : '';
  showTargetReading();
  showDialog(OVERLAY_ID, { focus: el('input-name') });
}

// The user's home folder as the host reads it, asked once.
let home;

/**
 * Below the target: what it names on this machine when that differs (plain
 * text), and the portable form of a path typed under the home folder, as a
 * suggestion the user may take with one click; nothing is rewritten unasked.
 */
async function showTargetReading() {
  const typed = el('input-url').value;
  const target = stripEnclosingQuotes(typed);
  if (home === undefined) home = await homeFolder();
  await learnExpansions([target]);
  // The field may have changed while the host answered: the newest call draws.
  if (el('input-url').value !== typed) return;
  const expanded = expandedForm(target);
  el('target-expanded').textContent = expanded;
  el('target-expansion').hidden = expanded === target;
  const portable = portableForm(target, home);
  el('target-portable-text').textContent = portable ?? '';
  el('target-portable').hidden = portable === null;
}

function takePortableForm() {
  const portable = el('target-portable-text').textContent;
  if (!portable) return;
  el('input-url').value = portable;
  el('input-url').focus();
  showTargetReading();
}

export function openAddTool(card) {
  openToolDialog({ mode: 'add', card }, 'tm_add_title', 'tm_add_sub');
}

/**
 * The add dialog filled in with `fields` (`{ icon, name, url }`), for the
 * user to confirm or change: a tool dropped from another program.
 */
export function openAddToolWith(card, fields) {
  openToolDialog({ mode: 'add', card }, 'tm_add_title', 'tm_add_sub', fields);
}

// Also reached outside edit mode: a program tool without a target opens here
// when it is launched, and saving leaves edit mode as it was.
export function openEditTool(card, tool) {
  openToolDialog({ mode: 'edit', card, tool }, 'tm_edit_title', 'tm_edit_sub', tool);
}

export function closeModal() {
  hideDialog(OVERLAY_ID);
  state.modalContext = null;
}

// Reads the dialog into the fields of a tool record. The type follows what
// the target names on this machine.
function readToolFields() {
  const url = stripEnclosingQuotes(el('input-url').value);
  const type = detectType(url, expandedForm(url));
  return {
    icon: symbolToSave(el('input-icon'), DEFAULT_ICONS[type]),
    name: el('input-name').value.trim(),
    url,
    type,
  };
}

// Writes nothing when the card or the tool has left the deck while the
// dialog was open (a reset or import in between); the dialog still closes.
export async function saveModal() {
  const asked = state.modalContext;
  if (!asked) return;
  await learnExpansions([stripEnclosingQuotes(el('input-url').value)]);
  if (state.modalContext !== asked) return;
  const fields = readToolFields();
  if (!fields.name) {
    showMessage(t('alert_name'));
    return;
  }
  const { mode, card, tool } = state.modalContext;
  if (mode === 'add') addTool(state.appData, card, fields);
  // Saved in the dialog, the tool is the user's own from now on.
  else if (updateTool(state.appData, card, tool, fields)) trustTool(tool);
  closeModal();
  documentChanged({ recheck: true });
}

export function initToolEditor() {
  registerDialog(OVERLAY_ID, closeModal);
  wireSymbolField(el('input-icon'), el('icon-preview'), EMPTY_PREVIEW);
  attachSymbolPicker(el('emoji-grid'), el('input-icon'), el('icon-preview'), EMPTY_PREVIEW);
  el('modal-cancel').addEventListener('click', closeModal);
  el('modal-save').addEventListener('click', singleClick(saveModal));
  el('input-url').addEventListener('input', showTargetReading);
  el('target-portable').addEventListener('click', takePortableForm);
}
