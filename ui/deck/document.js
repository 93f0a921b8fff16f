// Turning the host's answer into the document in memory, and repairing what
// a hand-edited file can break. Pure: no host, no DOM.
import { DOCUMENT_KEYS, defaultDocument, storedValue } from './document-keys.js';
import { cardsOf, isRecord, toolsOf } from './records.js';

const ID_RULE = /^[\w-]+$/;

/**
 * Replaces card and tool ids that break the id rule, in deck order, with one
 * counter for cards and tools. Valid ids are never touched. Returns the
 * number of ids replaced.
 */
export function sanitizeIds(doc, now = Date.now) {
  let n = 0;
  const repair = (record, prefix) => {
    if (typeof record.id === 'string' && ID_RULE.test(record.id)) return;
    record.id = `${prefix}-fix-${now()}-${n}`;
    n += 1;
  };
  for (const card of cardsOf(doc)) {
    repair(card, 'card');
    for (const tool of toolsOf(card)) repair(tool, 'tool');
  }
  return n;
}

/**
 * Gives every later occurrence of a card id, and of a tool id anywhere in
 * the deck, a fresh id of the repair form, continuing the counter of
 * sanitizeIds (`counter`). Rows, dialogs and dead marks tell records apart
 * by id, so a repeated id would let an edit of one record land on another.
 * Returns the number of ids replaced.
 */
export function dedupeIds(doc, now = Date.now, counter = 0) {
  let n = counter;
  const cardIds = new Set();
  const toolIds = new Set();
  const unique = (record, seen, prefix) => {
    if (seen.has(record.id)) {
      record.id = `${prefix}-fix-${now()}-${n}`;
      n += 1;
    }
    seen.add(record.id);
  };
  for (const card of cardsOf(doc)) {
    unique(card, cardIds, 'card');
    for (const tool of toolsOf(card)) unique(tool, toolIds, 'tool');
  }
  return n - counter;
}

/**
 * The document to work with, given what load_settings answered.
 *
 * A deck with cards is used as it comes, unknown keys included. Otherwise the
 * page starts from the default document and keeps only the notes, theme,
 * language and notes-space height of the answer: without the height, notes
 * anchored to the space would be drawn on a space of height 0 and saved at
 * its top edge. A `cards` value that is not an array cannot be
 * drawn; the rest of such a document is kept rather than replaced by the
 * empty default, so that the next save does not wipe it.
 */
export function loadDocument(answer) {
  let doc;
  if (isRecord(answer) && Array.isArray(answer.cards) && answer.cards.length > 0) {
    doc = answer;
  } else if (isRecord(answer) && 'cards' in answer && !Array.isArray(answer.cards)) {
    doc = { ...answer, cards: [] };
  } else {
    doc = defaultDocument();
    if (isRecord(answer)) {
      for (const [key, { check, keptWithoutCards }] of Object.entries(DOCUMENT_KEYS)) {
        if (keptWithoutCards && check(answer[key])) doc[key] = answer[key];
      }
    }
  }
  doc.notes = storedValue(doc, 'notes');
  return doc;
}
