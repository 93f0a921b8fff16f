// Turning the host's answer into the document in memory, and repairing what
// a hand-edited file can break. Pure: no host, no DOM.
import { defaultDocument } from './state.js';

const ID_RULE = /^[\w-]+$/;

const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const nonEmptyText = (value) => typeof value === 'string' && value !== '';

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
  if (!isRecord(doc) || !Array.isArray(doc.cards)) return 0;
  for (const card of doc.cards) {
    if (!isRecord(card)) continue;
    repair(card, 'card');
    if (!Array.isArray(card.tools)) continue;
    for (const tool of card.tools) if (isRecord(tool)) repair(tool, 'tool');
  }
  return n;
}

/**
 * The document to work with, given what load_settings answered.
 *
 * A deck with cards is used as it comes, unknown keys included. Otherwise the
 * page starts from the default document and keeps only the notes, theme and
 * language of the answer. A `cards` value that is not an array cannot be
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
      if (Array.isArray(answer.notes)) doc.notes = answer.notes;
      if (nonEmptyText(answer.theme)) doc.theme = answer.theme;
      if (nonEmptyText(answer.lang)) doc.lang = answer.lang;
    }
  }
  if (!Array.isArray(doc.notes)) doc.notes = [];
  return doc;
}

/** `notesSpace` as a height: its leading integer, clamped to 0..3000. */
export function readNotesSpace(value) {
  // parseInt on a number would read 1e21 as 1; numbers are truncated instead.
  const parsed = typeof value === 'number' ? Math.trunc(value) : parseInt(value, 10);
  if (!Number.isFinite(parsed)) return 0;
  return Math.min(3000, Math.max(0, parsed));
}
