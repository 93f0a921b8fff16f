// The drop rules of drag and drop, on top of the plain moves of edits.js.
// A dragged tool lands directly before the tool it was dropped on, or at the
// end of a card; a dragged card lands before or after the card it was
// dropped on. Each answers whether the order changed, so that a drop that
// moves nothing writes nothing.
import { holdsCard, holdsTool } from './records.js';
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
