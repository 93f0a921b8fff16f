// Reordering with the keyboard in edit mode, by the same rules as dragging:
// Alt+↑/↓ moves the focused tool within its card, Alt+←/→ to the end of the
// card before or after; Alt+←/→ on a card's header moves the card. Each
// move saves once; the focus stays on the moved item, and a live region
// tells screen readers where it is now.
import { state } from '../deck/state.js';
import { cardsOf, textOf, toolsOf } from '../deck/records.js';
import { stepCard, stepTool, toolToNeighbourCard } from '../deck/moves.js';
import { documentChanged } from '../deck/changes.js';
import { fillIn, t } from '../presentation/text-table.js';
import { deckViewsAt, viewOf } from './deck-drawing.js';
import { elementById } from '../presentation/dom.js';

const STEPS = { ArrowUp: -1, ArrowDown: 1, ArrowLeft: -1, ArrowRight: 1 };

function announce(text) {
  const region = elementById('move-status');
  // Emptied first: the same words twice in a row are announced again.
  region.textContent = '';
  requestAnimationFrame(() => {
    region.textContent = text;
  });
}

function toolPlace(tool, card) {
  const tools = toolsOf(card);
  return fillIn(t('move_tool_pos'), {
    name: textOf(tool.name),
    pos: tools.indexOf(tool) + 1,
    count: tools.length,
    card: textOf(card.title),
  });
}

function cardPlace(card) {
  const cards = cardsOf(state.appData);
  return fillIn(t('move_card_pos'), { name: textOf(card.title), pos: cards.indexOf(card) + 1, count: cards.length });
}

// The same control on the moved record's new view, after the redraw.
function refocus(record, action) {
  const view = viewOf(record);
  const target = (action && view?.querySelector(`[data-action="${action}"]`)) || view?.querySelector('[data-action]');
  target?.focus();
}

/** Handles Alt+arrow keys on the deck in edit mode; answers whether the key was taken. */
export function reorderKeydown(event) {
  if (!state.editMode || !event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return false;
  if (!(event.key in STEPS)) return false;
  const at = deckViewsAt(event.target);
  if (!at.card) return false;
  const step = STEPS[event.key];
  const vertical = event.key === 'ArrowUp' || event.key === 'ArrowDown';
  const action = event.target.closest('[data-action]')?.dataset.action;
  const doc = state.appData;
  let moved;
  let record;
  if (at.row && at.tool) {
    record = at.tool;
    moved = vertical ? stepTool(doc, at.card, at.tool, step) : toolToNeighbourCard(doc, at.card, at.tool, step);
  } else if (!vertical && event.target.closest('.card-header')) {
    record = at.card;
    moved = stepCard(doc, at.card, step);
  } else {
    return false;
  }
  // Taken also at the ends: the key must not scroll the page or go back in history.
  event.preventDefault();
  if (!moved) {
    announce(t('move_edge'));
    return true;
  }
  documentChanged();
  refocus(record, action);
  const card = record === at.tool ? cardsOf(doc).find((c) => toolsOf(c).includes(at.tool)) : null;
  announce(card ? toolPlace(at.tool, card) : cardPlace(at.card));
  return true;
}
