// Edit mode is page state only: switching it redraws the deck with or
// without its editing controls and never touches the document.
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { render } from './deck-view.js';

export function toggleEditMode() {
  state.editMode = !state.editMode;
  document.getElementById('edit-mode-bar').classList.toggle('active', state.editMode);
  document.getElementById('btn-edit').textContent = t(state.editMode ? 'btn_done' : 'btn_edit');
  render();
}
