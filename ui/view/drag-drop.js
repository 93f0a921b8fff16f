// Drag and drop in edit mode: tools onto tools and cards, cards beside cards;
// and in and out of edit mode, drops from other programs onto cards.
// One listener per drag event kind on the document; each drag of the page
// owns a lifetime from its start to its drop or its end, whichever comes
// first. A move redraws the deck, which detaches the dragged row: its
// `dragend` may then never reach the document, so every drop ends the drag
// as well, and the source's own `dragend` is heard on the element itself.
import { state } from '../deck/state.js';
import { isRecord } from '../deck/records.js';
import { moveToolBefore, moveToolToEnd, moveCardBeside } from '../deck/moves.js';
import { documentChanged } from '../deck/changes.js';
import { openLifetime } from '../deck/lifetime.js';
import { deckViewsAt } from './deck-drawing.js';
import { carriesUsable, readCarried, takeDrop } from './desktop-drops.js';
import { elementById } from '../presentation/dom.js';

export const CARD_DRAG_TYPE = 'application/x-ankerpad-card';
// The card is held by the pointer near its top left corner, as if by its grip.
const DRAG_IMAGE_OFFSET = 20;
const CARD_MARKS = ['drag-over', 'card-drop-before', 'card-drop-after', 'drop-target'];

// The drag started on this page: { kind: 'tool' | 'card', tool, card, view,
// source, life }, or null.
let drag = null;
// The row and card that show a drop mark now; any drag can set them.
let markedRow = null;
let markedCard = null;

function markRow(row) {
  if (markedRow === row) return;
  markedRow?.classList.remove('drag-over');
  row?.classList.add('drag-over');
  markedRow = row;
}

function unmarkCard(node) {
  for (const name of CARD_MARKS) node.classList.remove(name);
}

function markCard(view, mark) {
  if (markedCard && markedCard !== view) unmarkCard(markedCard);
  for (const name of CARD_MARKS) view?.classList.toggle(name, name === mark);
  markedCard = view;
}

/** Removes the drop markers from every card and row of the grid. */
export function clearCardDropMarkers() {
  markRow(null);
  markCard(null, null);
  const grid = elementById('main-grid');
  for (const node of grid.querySelectorAll('.drag-over, .card-drop-before, .card-drop-after, .drop-target')) {
    unmarkCard(node);
  }
}

function endDrag() {
  if (drag) {
    drag.source.classList.remove('dragging');
    drag.view?.classList.remove('card-dragging');
    drag.life.close();
    drag = null;
  }
  clearCardDropMarkers();
}

function beginDrag(next, event) {
  endDrag();
  drag = { ...next, life: openLifetime() };
  event.dataTransfer.effectAllowed = 'move';
  drag.life.on(next.source, 'dragend', endDrag);
}

function startToolDrag(event, { row, tool, card }) {
  beginDrag({ kind: 'tool', tool, card, view: null, source: row }, event);
  event.dataTransfer.setData('text/plain', JSON.stringify({ toolId: tool.id, cardId: card.id }));
  // Faded only after the engine has taken its picture of the row.
  drag.life.later(() => row.classList.add('dragging'), 0);
}

function startCardDrag(event, grip, { view, card }) {
  beginDrag({ kind: 'card', tool: null, card, view, source: grip }, event);
  event.dataTransfer.setData(CARD_DRAG_TYPE, card.id);
  event.dataTransfer.setDragImage(view, DRAG_IMAGE_OFFSET, DRAG_IMAGE_OFFSET);
  drag.life.later(() => view.classList.add('card-dragging'), 0);
}

function onDragStart(event) {
  if (!state.editMode) return;
  const at = deckViewsAt(event.target);
  if (!at.card) return;
  if (event.target === at.row && at.tool) startToolDrag(event, at);
  else if (event.target.classList?.contains('card-drag-handle')) startCardDrag(event, event.target, at);
}

const carriesFiles = (event) => Array.from(event.dataTransfer?.types ?? []).includes('Files');

// Right of the card's middle is after it, anything else before it; only the
// horizontal half counts, since the cards are laid out in rows.
function sideOf(event, view) {
  const box = view.getBoundingClientRect();
  return event.clientX > box.left + box.width / 2 ? 'card-drop-after' : 'card-drop-before';
}

function accept(event, effect) {
  event.preventDefault();
  event.dataTransfer.dropEffect = effect;
}

// A drag from another program, in and out of edit mode: a card that can
// take what it carries shows where the tools will go and answers with a
// copy, never a move (the other program keeps its file); anything else
// answers none, so that a file is never opened in place of the page.
function foreignDragOver(event, at) {
  markRow(null);
  if (at.card && carriesUsable(event.dataTransfer)) {
    markCard(at.view, 'drop-target');
    accept(event, 'copy');
    return;
  }
  markCard(null, null);
  if (at.card || carriesFiles(event)) accept(event, 'none');
}

function onDragOver(event) {
  const at = deckViewsAt(event.target);
  if (!drag) {
    foreignDragOver(event, at);
    return;
  }
  if (!state.editMode || !at.card) {
    markRow(null);
    markCard(null, null);
    // Outside the cards nothing takes a drag of this page (the search box
    // or a note would take the tool's text).
    accept(event, 'none');
    return;
  }
  // The dragged tool's own row shows no mark.
  markRow(at.row && !(drag.kind === 'tool' && at.tool === drag.tool) ? at.row : null);
  let taken = Boolean(at.row);
  if (drag.kind === 'tool') {
    markCard(at.view, 'drag-over');
    taken = true;
  } else if (drag.kind === 'card' && at.card !== drag.card) {
    markCard(at.view, sideOf(event, at.view));
    taken = true;
  } else {
    markCard(null, null);
  }
  accept(event, taken ? 'move' : 'none');
}

// A mark stays while the pointer is within its view; the next dragover
// sets what is under the pointer again.
function onDragLeave(event) {
  const to = event.relatedTarget;
  if (markedRow && !(to && markedRow.contains(to))) markRow(null);
  if (markedCard && !(to && markedCard.contains(to))) markCard(null, null);
}

// Only the drag in progress moves a tool: its payload must name the very
// tool and card this page started dragging. Anything else is foreign.
function payloadMatches(event, live) {
  let payload;
  try {
    payload = JSON.parse(event.dataTransfer.getData('text/plain'));
  } catch {
    return false;
  }
  return isRecord(payload) && payload.toolId === live.tool.id && payload.cardId === live.card.id;
}

function dropInCard(event, live, at) {
  const doc = state.appData;
  if (live.kind === 'tool') {
    if (!payloadMatches(event, live)) return false;
    // On a row: before that tool (its own row included: nothing moves).
    if (at.row && at.tool) return moveToolBefore(doc, live.card, live.tool, at.card, at.tool);
    return moveToolToEnd(doc, live.card, live.tool, at.card);
  }
  if (at.card === live.card) return false;
  return moveCardBeside(doc, live.card, at.card, sideOf(event, at.view) === 'card-drop-after');
}

function onDrop(event) {
  const at = deckViewsAt(event.target);
  const live = drag;
  if (!live) {
    const usable = Boolean(at.card) && carriesUsable(event.dataTransfer);
    if (usable || carriesFiles(event)) event.preventDefault();
    // Read now: the drag's data is gone once the event is over.
    const carried = usable ? readCarried(event.dataTransfer) : null;
    endDrag();
    if (carried) takeDrop(at.card, carried);
    return;
  }
  const inCard = state.editMode && Boolean(at.card);
  event.preventDefault();
  const changed = inCard ? dropInCard(event, live, at) : false;
  endDrag();
  // A drop that leaves the order as it was writes nothing.
  if (changed) documentChanged();
}

/** Wires drag and drop once; it acts only while edit mode is on. */
export function initDragDrop() {
  // Capturing: the page decides before a text field or a note takes the drop.
  const options = { capture: true };
  document.addEventListener('dragstart', onDragStart, options);
  document.addEventListener('dragover', onDragOver, options);
  document.addEventListener('dragleave', onDragLeave, options);
  document.addEventListener('drop', onDrop, options);
}
