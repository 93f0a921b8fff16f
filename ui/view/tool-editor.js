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
import { elementById } from '../presentation/dom.js';

const OVERLAY_ID = 'modal-overlay';
const EMPTY_PREVIEW = DEFAULT_ICONS.link;

function openToolDialog(next, titleKey, subKey, tool = {}) {
  state.modalContext = next;
  elementById('modal-title').textContent = t(titleKey);
  elementById('modal-sub').textContent = t(subKey);
  resetSymbolField(elementById('input-icon'), elementById('icon-preview'), EMPTY_PREVIEW, tool.icon);
  preparePicker(elementById('emoji-grid'), { adding: next.mode === 'add' });
  elementById('input-name').value = typeof tool.name === 'string' ? tool.name : '';
  elementById('input-url').value = typeof tool.url === 'string' ? tool.url : '';
  showTargetReading();
  showDialog(OVERLAY_ID, { focus: elementById('input-name') });
}

// The user's home folder as the host reads it, asked once.
let home;

/**
 * Below the target: what it names on this machine when that differs (plain
 * text), and the portable form of a path typed under the home folder, as a
 * suggestion the user may take with one click; nothing is rewritten unasked.
 */
async function showTargetReading() {
  const typed = elementById('input-url').value;
  const target = stripEnclosingQuotes(typed);
  if (home === undefined) home = await homeFolder();
  await learnExpansions([target]);
  // The field may have changed while the host answered: the newest call draws.
  if (elementById('input-url').value !== typed) return;
  const expanded = expandedForm(target);
  elementById('target-expanded').textContent = expanded;
  elementById('target-expansion').hidden = expanded === target;
  const portable = portableForm(target, home);
  elementById('target-portable-text').textContent = portable ?? '';
  elementById('target-portable').hidden = portable === null;
}

function takePortableForm() {
  const portable = elementById('target-portable-text').textContent;
  if (!portable) return;
  elementById('input-url').value = portable;
  elementById('input-url').focus();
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
  const url = stripEnclosingQuotes(elementById('input-url').value);
  const type = detectType(url, expandedForm(url));
  return {
    icon: symbolToSave(elementById('input-icon'), DEFAULT_ICONS[type]),
    name: elementById('input-name').value.trim(),
    url,
    type,
  };
}

// Writes nothing when the card or the tool has left the deck while the
// dialog was open (a reset or import in between); the dialog still closes.
export async function saveModal() {
  const asked = state.modalContext;
  if (!asked) return;
  await learnExpansions([stripEnclosingQuotes(elementById('input-url').value)]);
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
  wireSymbolField(elementById('input-icon'), elementById('icon-preview'), EMPTY_PREVIEW);
  attachSymbolPicker(elementById('emoji-grid'), elementById('input-icon'), elementById('icon-preview'), EMPTY_PREVIEW);
  elementById('modal-cancel').addEventListener('click', closeModal);
  elementById('modal-save').addEventListener('click', singleClick(saveModal));
  elementById('input-url').addEventListener('input', showTargetReading);
  elementById('target-portable').addEventListener('click', takePortableForm);
}
