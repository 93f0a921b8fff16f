// Emptying the deck, from the help dialog. The notes and the preferences
// stay; edit mode ends, since there is nothing left to edit.
import { state } from '../deck/state.js';
import { resetDeck } from '../deck/transfer.js';
import { documentChanged } from '../deck/changes.js';
import { failureUnseen } from '../deck/save.js';
import { t } from '../presentation/text-table.js';
import { askConfirm, showOutcome } from './messages.js';
import { endEditMode } from './edit-mode.js';

/** Answers the save's outcome, or null when the user cancelled. */
export async function resetAll() {
  if (!askConfirm(t('confirm_reset'))) return null;
  resetDeck(state.appData);
  // Before the save is awaited: the redraw that follows the change must
  // already show the empty deck without edit controls.
  endEditMode();
  const shownBefore = state.saveErrorShown;
  const saved = await documentChanged();
  // The cards would come back at the next start: the user must know.
  if (failureUnseen(saved, shownBefore)) showOutcome(saved);
  return saved;
}
