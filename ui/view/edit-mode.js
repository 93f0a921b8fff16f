// Edit mode is page state only: switching it shows or hides the editing
// controls and never touches the document. The caller redraws the deck.
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { elementById } from '../presentation/dom.js';

export function toggleEditMode() {
  state.editMode = !state.editMode;
  elementById('edit-mode-bar').classList.toggle('active', state.editMode);
  elementById('btn-edit').textContent = t(state.editMode ? 'btn_done' : 'btn_edit');
}

/** Leaves edit mode if it is on. The caller redraws the deck. */
export function endEditMode() {
  if (state.editMode) toggleEditMode();
}
