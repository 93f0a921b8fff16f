// Edits of the deck as data operations: no DOM, no texts. Views hand in the
// records they show (the record behind a row, not an id looked up again), so
// that an edit always lands on what the user pointed at. An operation whose
// record has left the document meanwhile (a reset or an import while a
// dialog was open) changes nothing and answers false or null.
import { holdsCard, holdsTool } from './records.js';
import { newId } from './ids.js';

/** Appends a new card; returns it. */
export function addCard(doc, { icon, title, color }, now = Date.now) {
  if (!Array.isArray(doc.cards)) doc.cards = [];
  const card = { id: newId('card', now), icon, title, color, tools: [] };
  doc.cards.push(card);
  return card;
}

export function updateCard(doc, card, { icon, title, color }) {
  if (!holdsCard(doc, card)) return false;
  Object.assign(card, { icon, title, color });
  return true;
}

export function removeCard(doc, card) {
  if (!holdsCard(doc, card)) return false;
  doc.cards.splice(doc.cards.indexOf(card), 1);
  return true;
}

/** Appends a new tool to `card`; returns it, or null when the card is gone. */
export function addTool(doc, card, { icon, name, url, type }, now = Date.now) {
  if (!holdsCard(doc, card)) return null;
  if (!Array.isArray(card.tools)) card.tools = [];
  const tool = { id: newId('tool', now), icon, name, url, type };
  card.tools.push(tool);
  return tool;
}

export function updateTool(doc, card, tool, { icon, name, url, type }) {
  if (!holdsCard(doc, card) || !holdsTool(card, tool)) return false;
  Object.assign(tool, { icon, name, url, type });
  return true;
}

export function removeTool(doc, card, tool) {
  if (!holdsCard(doc, card) || !holdsTool(card, tool)) return false;
  card.tools.splice(card.tools.indexOf(tool), 1);
  return true;
}

/**
 * Puts `tool` from `fromCard` at position `index` of `toCard`'s tools, the
 * position counted in the list as it is after the tool was taken out.
 * Returns whether the order changed.
 */
export function moveTool(doc, fromCard, tool, toCard, index) {
  if (!holdsCard(doc, fromCard) || !holdsCard(doc, toCard) || !holdsTool(fromCard, tool)) return false;
  if (!Array.isArray(toCard.tools)) toCard.tools = [];
  const from = fromCard.tools.indexOf(tool);
  fromCard.tools.splice(from, 1);
  const to = Math.max(0, Math.min(index, toCard.tools.length));
  toCard.tools.splice(to, 0, tool);
  return fromCard !== toCard || from !== to;
}

/** Puts `card` at position `index` of the deck, counted without the card. Returns whether the order changed. */
export function moveCard(doc, card, index) {
  if (!holdsCard(doc, card)) return false;
  const from = doc.cards.indexOf(card);
  doc.cards.splice(from, 1);
  const to = Math.max(0, Math.min(index, doc.cards.length));
  doc.cards.splice(to, 0, card);
  return from !== to;
}
