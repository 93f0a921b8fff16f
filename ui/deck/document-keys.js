// The top-level keys of the stored document that the page knows, in one
// table: what each stands for while it is missing or unusable (`fallback`),
// and the check a stored value must pass to be used (`check`). `fresh` keys
// make up the document the page starts from when nothing usable is stored;
// `keptWithoutCards` keys are taken over from a stored document without
// cards (loadDocument). Keys the page does not know are kept as they are.
import { isRecord } from './records.js';

const nonEmptyText = (value) => typeof value === 'string' && value !== '';

/** The notes space grows to at most this height. */
export const NOTES_SPACE_MAX = 3000;

export const DOCUMENT_KEYS = Object.freeze({
  cards: Object.freeze({ fallback: () => [], check: Array.isArray, fresh: true }),
  notes: Object.freeze({ fallback: () => [], check: Array.isArray, fresh: true, keptWithoutCards: true }),
  // Night while it says 'night', day otherwise.
  theme: Object.freeze({ fallback: () => 'day', check: nonEmptyText, keptWithoutCards: true }),
  lang: Object.freeze({ fallback: () => 'de', check: nonEmptyText, keptWithoutCards: true }),
  // A height in pixels, read by readNotesSpace; text is read for its leading integer.
  notesSpace: Object.freeze({
    fallback: () => 0,
    check: (value) => typeof value === 'number' || typeof value === 'string',
    keptWithoutCards: true,
  }),
  // The global shortcut; '' means none.
  hotkey: Object.freeze({ fallback: () => 'Ctrl+Alt+Space', check: (value) => typeof value === 'string' }),
  // The start with the session, only when switched on.
  autostart: Object.freeze({ fallback: () => false, check: (value) => typeof value === 'boolean' }),
});

/** The value of `key` in `doc` when it passes the key's check, else the key's fallback. */
export function storedValue(doc, key) {
  const { check, fallback } = DOCUMENT_KEYS[key];
  return isRecord(doc) && check(doc[key]) ? doc[key] : fallback();
}

/** The document used when nothing usable is stored: a fresh one each time. */
export function defaultDocument() {
  const doc = {};
  for (const [key, { fresh, fallback }] of Object.entries(DOCUMENT_KEYS)) if (fresh) doc[key] = fallback();
  return doc;
}

/** `notesSpace` as a height: its leading integer, clamped to 0..NOTES_SPACE_MAX. */
export function readNotesSpace(value) {
  // parseInt on a number would read 1e21 as 1; numbers are truncated instead.
  const parsed = typeof value === 'number' ? Math.trunc(value) : parseInt(value, 10);
  if (!Number.isFinite(parsed)) return 0;
  return Math.min(NOTES_SPACE_MAX, Math.max(0, parsed));
}
