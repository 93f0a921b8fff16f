// The drop rules of drag and drop, on top of the plain moves of edits.js.
// A dragged tool lands directly before the tool it was dropped on, or at the
// end of a card; a dragged card lands before or after the card it was
// dropped on. Each answers whether the order changed, so that a drop that
// moves nothing writes nothing.
import { holdsCard, holdsTool, isRecord } from './records.js';
import { moveTool, moveCard } from './edits.js';

/** Moves `tool` from `fromCard` to the place directly before `target` in `toCard`. */
export function moveToolBefore(doc, fromCard, tool, toCard, target) {
  if (tool === target || !holdsCard(doc, toCard) || !holdsTool(toCard, target)) return false;
  if (!holdsTool(fromCard, tool)) return false;
  const from = fromCard.tools.indexOf(tool);
  const at = toCard.tools.indexOf(target);
  // Taking the tool out of its own card moves every later tool one place up.
  const index = fromCard === toCard && from < at ? at - 1 : at;
  return moveTool(doc, fromCard, tool, toCard, index);
}

/** Moves `tool` from `fromCard` to the end of `toCard`, which may be its own card. */
export function moveToolToEnd(doc, fromCard, tool, toCard) {
  if (!holdsCard(doc, toCard)) return false;
  return moveTool(doc, fromCard, tool, toCard, Infinity);
}

/** Moves `card` to just before `target`, or just after it with `placeAfter`. */
export function moveCardBeside(doc, card, target, placeAfter) {
  if (card === target || !holdsCard(doc, card) || !holdsCard(doc, target)) return false;
  const from = doc.cards.indexOf(card);
  const at = doc.cards.indexOf(target);
  const index = (from < at ? at - 1 : at) + (placeAfter ? 1 : 0);
  return moveCard(doc, card, index);
}

/**
 * Keyboard moves, by the same rules as the drops above: `step` -1 moves
 * `tool` one place up in its card, +1 one place down. Answers whether the
 * order changed (not at either end).
 */
export function stepTool(doc, card, tool, step) {
  if (!holdsCard(doc, card) || !holdsTool(card, tool)) return false;
  const from = card.tools.indexOf(tool);
  const neighbour = nextRecord(card.tools, from, step);
  if (neighbour === null) return false;
  if (step < 0) return moveToolBefore(doc, card, tool, card, neighbour);
  const after = nextRecord(card.tools, card.tools.indexOf(neighbour), 1);
  return after === null ? moveToolToEnd(doc, card, tool, card) : moveToolBefore(doc, card, tool, card, after);
}

/** Moves `tool` to the end of the card before (`step` -1) or after (+1) its own. */
export function toolToNeighbourCard(doc, card, tool, step) {
  if (!holdsCard(doc, card) || !holdsTool(card, tool)) return false;
  const target = nextRecord(doc.cards, doc.cards.indexOf(card), step);
  return target !== null && moveToolToEnd(doc, card, tool, target);
}

/** Moves `card` one place back (`step` -1) or on (+1) in the deck. */
export function stepCard(doc, card, step) {
  if (!holdsCard(doc, card)) return false;
  const target = nextRecord(doc.cards, doc.cards.indexOf(card), step);
  return target !== null && moveCardBeside(doc, card, target, step > 0);
}

// The next record from `index` in direction `step`, passing over elements
// of a hand-edited file that are no records; null at the end.
function nextRecord(list, index, step) {
  for (let i = index + step; i >= 0 && i < list.length; i += step) {
    if (isRecord(list[i])) return list[i];
  }
  return null;
}
