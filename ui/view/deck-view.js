// Drawing the deck and wiring its grid. The deck is rebuilt as a whole from
// appData on every change; filtering only shows and hides what is drawn
// (search-display.js). Nothing is bound per row: one listener per event kind
// on the grid dispatches on `data-action`, and finds the records behind the
// row in the maps filled while drawing (deck-drawing.js).
import { state } from '../deck/state.js';
import { cardsOf } from '../deck/records.js';
import { foldText, indexDeck, foldIndex, searchDeck } from '../deck/search.js';
import { t } from '../presentation/text-table.js';
import { afterFrame } from '../presentation/dom.js';
import {
  button,
  cardOf,
  clearDrawing,
  createCardEl,
  createEmptyDeck,
  deckGrid,
  drawing,
  toolOf,
  viewOf,
} from './deck-drawing.js';
import { EAGER_ENTRIES, buildAround, buildCard, observeUnbuilt } from './lazy-cards.js';
import { forgetChoice } from './search-choice.js';
import { showResult } from './search-display.js';

/** Redraws the whole deck grid from appData and edit mode. */
export function render() {
  // Empty means no card records: elements that are not records are kept in
  // the document but drawn as nothing.
  const cards = cardsOf(state.appData);
  clearDrawing();
  if (cards.length === 0) {
    deckGrid().replaceChildren(createEmptyDeck());
    forgetChoice();
    return;
  }
  drawing.index = indexDeck(cards);
  const count = drawing.index.tools.length;
  drawing.rows = new Array(count);
  drawing.big = count > EAGER_ENTRIES;
  drawing.built = new Uint8Array(cards.length);
  drawing.estimatedRows = new Int32Array(cards.length).fill(-1);
  drawing.rowShown = new Uint8Array(count).fill(1);
  drawing.rowDead = new Uint8Array(count);
  // Search and dead marks live outside the document: the new entries get
  // them as they are built. Positions of the old drawing mean nothing now.
  forgetChoice(searchDeck(drawing.index, foldText(state.searchQuery)));
  const content = document.createDocumentFragment();
  cards.forEach((card, position) => {
    content.append(createCardEl(card, position));
    if (drawing.index.cards[position].first < EAGER_ENTRIES) buildCard(position);
  });
  if (state.editMode) content.append(button('add-card-placeholder', t('add_card_ph'), '', 'add-card'));
  deckGrid().replaceChildren(content);
  // The cards were built with the result above; no second search.
  showResult();
  observeUnbuilt();
  foldAfterFrame(drawing.index);
}

// The search texts are folded once the drawing is on screen (thousands of
// tools take tens of milliseconds), so that the first keystroke finds them
// ready; a search that comes first folds them itself. A hidden window draws
// no frames and leaves them to it.
function foldAfterFrame(index) {
  afterFrame(() => {
    if (drawing.index === index) foldIndex(index);
  });
}

/**
 * The control that stands where `control` stood before the last redraw:
 * the same action on the same record's new view. A dialog opened from the
 * deck gives the focus back there after the redraw its saving caused.
 */
export function focusSuccessor(control) {
  const action = control.dataset?.action;
  if (!action) return null;
  const row = control.closest('.tool-row');
  const cardView = control.closest('.card');
  const record = row ? toolOf(row) : cardView && cardOf(cardView);
  const scope = record ? viewOf(record) : deckGrid();
  return scope?.querySelector(`[data-action="${action}"]`) ?? null;
}

// ---- Actions ------------------------------------------------------------

/** What a control of the grid points at: `{ action, card, tool, control }`. */
function actionTarget(target) {
  const control = target.closest('[data-action]');
  if (!control || !deckGrid().contains(control)) return null;
  const row = control.closest('.tool-row');
  const cardView = control.closest('.card');
  return {
    action: control.dataset.action,
    card: cardView ? cardOf(cardView) : undefined,
    tool: row ? toolOf(row) : undefined,
    control,
  };
}

/**
 * Wires the grid once. `actions` maps each `data-action` to a handler taking
 * `{ card, tool, control }`; launching is ignored in edit mode.
 */
export function initDeckView(actions) {
  const run = (found) => {
    if (!found) return;
    if (found.action === 'launch' && state.editMode) return;
    actions[found.action]?.(found);
  };
  deckGrid().addEventListener('click', (event) => {
    const found = actionTarget(event.target);
    if (!found) return;
    event.preventDefault();
    // The second click of a double click is no second request: it would
    // start a program twice, or hit what the first click's dialog left
    // under the pointer.
    if (event.detail > 1) return;
    run(found);
  });
  // Tab walks from tool to tool: the cards next to the focused one must
  // have their entries, though they may lie beyond what is built yet.
  deckGrid().addEventListener('focusin', (event) => {
    const position = drawing.cardViews.indexOf(event.target.closest('.card'));
    if (position !== -1) buildAround(position);
  });
  // Link entries are no real links, so Enter does not click them by itself.
  // `actions.keydown` gets every key first and answers whether it took it.
  deckGrid().addEventListener('keydown', (event) => {
    if (actions.keydown?.(event)) return;
    if (event.key !== 'Enter' || !event.target.matches('.tool-link')) return;
    event.preventDefault();
    run(actionTarget(event.target));
  });
}
