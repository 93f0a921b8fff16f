// Guarded access to the document's records. A hand-edited file can hold
// anything in `cards` and `tools` (null, numbers, lists); such elements stay
// in the arrays, because they are the user's bytes, but every reader passes
// over them through these accessors.

export const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** The card records of `doc`, in deck order. */
export const cardsOf = (doc) => (isRecord(doc) && Array.isArray(doc.cards) ? doc.cards.filter(isRecord) : []);

/** The tool records of `card`, in order. */
export const toolsOf = (card) => (isRecord(card) && Array.isArray(card.tools) ? card.tools.filter(isRecord) : []);

/** Calls `visit(tool, card)` for every tool record of every card record. */
export function forEachTool(doc, visit) {
  for (const card of cardsOf(doc)) for (const tool of toolsOf(card)) visit(tool, card);
}

/** Whether `card` is still one of the deck's cards (a reset or import may have replaced it). */
export const holdsCard = (doc, card) => isRecord(doc) && Array.isArray(doc.cards) && doc.cards.includes(card);

/** Whether `tool` still sits in `card`. */
export const holdsTool = (card, tool) => isRecord(card) && Array.isArray(card.tools) && card.tools.includes(tool);

export const textOf = (value) => (typeof value === 'string' ? value : '');
