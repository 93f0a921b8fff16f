// Deleting a tool or a card, each after its confirmation. The focus then goes
// to the neighbouring row or card, not to the page's start.
import { state } from '../deck/state.js';
import { cardsOf, toolsOf } from '../deck/records.js';
import { removeCard, removeTool } from '../deck/edits.js';
import { documentChanged } from '../deck/changes.js';
import { t } from '../presentation/text-table.js';
import { askConfirm } from './messages.js';
import { viewOf } from './deck-drawing.js';

const neighbour = (list, record) => {
  const index = list.indexOf(record);
  return list[index + 1] ?? list[index - 1] ?? null;
};

function focusView(record) {
  const view = record && viewOf(record);
  view?.querySelector('[data-action]')?.focus();
}

export function deleteTool(card, tool) {
  if (!askConfirm(t('confirm_del_tool'))) return;
  const next = neighbour(toolsOf(card), tool) ?? card;
  if (!removeTool(state.appData, card, tool)) return;
  documentChanged();
  focusView(next);
}

export function deleteCard(card) {
  if (!askConfirm(t('confirm_del_card'))) return;
  const next = neighbour(cardsOf(state.appData), card);
  if (!removeCard(state.appData, card)) return;
  documentChanged();
  focusView(next);
}
