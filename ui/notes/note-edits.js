// Note records as data: creating, placing, pinning, converting and editing
// them, with no DOM and no texts, so that every rule is node-tested. The
// views hand in the record they show (never an id looked up again: ids of
// hand-edited or imported notes may be missing or repeated) together with
// what only the page can measure (where the note is shown, the window's and
// the notes space's size, the scroll offsets). A record that has left the
// document meanwhile changes nothing.
import { isRecord, textOf } from '../deck/records.js';
import { newId } from '../deck/ids.js';
import { NOTES_SPACE_MAX, storedValue } from '../deck/document-keys.js';

export const DEFAULT_WIDTH = 300;
export const DEFAULT_HEIGHT = 220;
export const TITLE_MAX = 60;
// At least this much of a wide note stays inside the window or space sideways,
export const KEEP_VISIBLE_X = 200;
// and this much (about the header) vertically.
export const KEEP_VISIBLE_Y = 40;
// Notes whose top edge lies this far above the notes space still land on it.
export const DROP_TOLERANCE = 20;

const FIRST_OFFSET = 120;
const OFFSET_STEP = 28;
const OFFSET_WRAP = 220;
const DONE_MARK = '✓';

/** Makes `notes` a list when it is none. */
export function ensureNotesArray(doc) {
  doc.notes = storedValue(doc, 'notes');
  return doc.notes;
}

/** The note records of `doc`, in list order; other elements are the user's bytes and stay untouched. */
export const notesOf = (doc) => (isRecord(doc) && Array.isArray(doc.notes) ? doc.notes.filter(isRecord) : []);

export const holdsNote = (doc, note) => isRecord(doc) && Array.isArray(doc.notes) && doc.notes.includes(note);

/** A finite number from a stored value, else `fallback`: a stored text or null must never become NaN. */
export function finite(value, fallback = 0) {
  const number =
    typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  return Number.isFinite(number) ? number : fallback;
}

const clamp = (value, low, high) => Math.min(Math.max(value, low), Math.max(low, high));

/** Width and height as drawn: 0, missing or unreadable values give 300 × 220. */
export function noteSize(note) {
  const width = finite(note.width);
  const height = finite(note.height);
  return { width: width > 0 ? width : DEFAULT_WIDTH, height: height > 0 ? height : DEFAULT_HEIGHT };
}

export const isAnchored = (note) => note.anchor === 'space';

/** `anchored`, `pinned` (to the window) or `free` (on the page). */
export const placementOf = (note) => (isAnchored(note) ? 'anchored' : note.pinned === false ? 'free' : 'pinned');

/**
 * The window clamp: x within 0 .. width − min(w, 200), y within
 * 0 .. height − 40, so that a note can always be grabbed again.
 */
export function clampToViewport(x, y, w, viewport) {
  return {
    x: clamp(finite(x), 0, viewport.width - Math.min(w, KEEP_VISIBLE_X)),
    y: clamp(finite(y), 0, viewport.height - KEEP_VISIBLE_Y),
  };
}

/** The same clamp against the notes space (its inner width, its height). */
export const clampToSpace = (x, y, w, space) => clampToViewport(x, y, w, space);

/** Appends a new window-pinned note, each one a little lower and further right than the one before. */
export function createNote(doc, now = Date.now) {
  const notes = ensureNotesArray(doc);
  const at = FIRST_OFFSET + ((notes.length * OFFSET_STEP) % OFFSET_WRAP);
  const note = {
    id: newId('note', now),
    content: '',
    x: at,
    y: at,
    width: DEFAULT_WIDTH,
    height: DEFAULT_HEIGHT,
    pinned: true,
  };
  notes.push(note);
  return note;
}

/** The repairs made when a record is drawn: a boolean pin, a known mode, an item list. */
export function repairNote(note) {
  if (typeof note.pinned !== 'boolean') note.pinned = true;
  if (note.mode !== 'check') note.mode = 'text';
  if (!Array.isArray(note.items)) note.items = [];
  if (isAnchored(note)) note.pinned = false;
}

/**
 * Where a note is drawn, and what the record takes from that: an anchored
 * note is held inside the space and keeps the held values; a pinned note is
 * drawn at the window clamp and a free one held sideways only, both keeping
 * their stored values. `space` is null when the page has no notes space.
 */
export function drawnPosition(note, viewport, space) {
  const { width } = noteSize(note);
  const placement = space || !isAnchored(note) ? placementOf(note) : 'free';
  if (placement === 'anchored') {
    const held = clampToSpace(note.x, note.y, width, space);
    note.x = held.x;
    note.y = held.y;
    return { placement, ...held };
  }
  if (placement === 'pinned') return { placement, ...clampToViewport(note.x, note.y, width, viewport) };
  return {
    placement,
    x: clamp(finite(note.x), 0, viewport.width - Math.min(width, KEEP_VISIBLE_X)),
    y: Math.max(0, finite(note.y)),
  };
}

/**
 * Takes an anchored note off the notes space at the page position where it
 * is shown (`shown`: its window position; `scroll`: the page's offsets). It
 * is then a free note. Answers whether it was anchored.
 */
export function leaveSpace(doc, note, shown, scroll) {
  if (!holdsNote(doc, note) || !isAnchored(note)) return false;
  note.anchor = '';
  note.pinned = false;
  note.x = shown.x;
  note.y = shown.y + scroll.y;
  return true;
}

/**
 * The pin button: a window-pinned note becomes free, a free or anchored one
 * window-pinned, and it stays where it is on screen. The record first takes
 * the position it is shown at: a note drawn clamped keeps its unclamped
 * values otherwise, and would jump when it is converted.
 */
export function togglePin(doc, note, shown, scroll) {
  if (!holdsNote(doc, note)) return false;
  leaveSpace(doc, note, shown, scroll);
  if (placementOf(note) === 'pinned') {
    note.x = shown.x;
    note.y = shown.y + scroll.y;
    note.pinned = false;
  } else {
    note.x = shown.x;
    note.y = Math.max(0, shown.y);
    note.pinned = true;
  }
  return true;
}

/**
 * The record's position while it is dragged, from the note's new window
 * position: pinned notes stay inside the window, free ones only sideways and
 * above the page's top.
 */
export function dragTo(note, windowPos, width, viewport, scroll) {
  const x = clamp(windowPos.x, 0, viewport.width - Math.min(width, KEEP_VISIBLE_X));
  const y =
    placementOf(note) === 'pinned'
      ? clamp(windowPos.y, 0, viewport.height - KEEP_VISIBLE_Y)
      : Math.max(0, windowPos.y + scroll.y);
  note.x = x;
  note.y = y;
  return { x, y };
}

const onSpaceBand = (top, rect) => top >= rect.top - DROP_TOLERANCE && top <= rect.top + rect.height;

/**
 * The drop rule. `rect` is the space's page rectangle (border box `top`,
 * `left`, `height`; `innerTop`, `innerLeft`: the corner of its padding box,
 * where anchored notes are placed), or null when the space is too low.
 * Answers whether the note became anchored.
 */
export function dropOnSpace(doc, note, rect, scroll) {
  if (!rect || !holdsNote(doc, note) || isAnchored(note)) return false;
  const pinned = placementOf(note) === 'pinned';
  const pageX = finite(note.x) + (pinned ? scroll.x : 0);
  const pageY = finite(note.y) + (pinned ? scroll.y : 0);
  if (!onSpaceBand(pageY, rect)) return false;
  note.anchor = 'space';
  note.pinned = false;
  note.x = Math.max(0, pageX - rect.innerLeft);
  note.y = Math.max(0, pageY - rect.innerTop);
  return true;
}

/** The start-up migration: free notes lying on the space are anchored to it. Answers whether any changed. */
export function migrateIntoSpace(doc, rect) {
  if (!rect) return false;
  let changed = false;
  for (const note of notesOf(doc)) {
    if (placementOf(note) !== 'free') continue;
    const y = finite(note.y, NaN);
    if (!Number.isFinite(y) || !onSpaceBand(y, rect)) continue;
    note.anchor = 'space';
    note.x = Math.max(0, finite(note.x) - rect.innerLeft);
    note.y = Math.max(0, y - rect.innerTop);
    changed = true;
  }
  return changed;
}

/** Shrinking the space pushes anchored notes up until 40 px of each stays inside. */
export function holdInSpaceHeight(doc, height) {
  const limit = Math.max(0, height - KEEP_VISIBLE_Y);
  for (const note of notesOf(doc)) {
    if (isAnchored(note) && finite(note.y) > limit) note.y = limit;
  }
  return limit;
}

/** The space's height while its bar is dragged `dy` px from where it was pressed. */
export const draggedSpaceHeight = (startHeight, dy) => clamp(Math.round(startHeight + dy), 0, NOTES_SPACE_MAX);

/**
 * A window resize: anchored notes are held sideways inside the space, the
 * others inside the window; pinned notes also vertically. Answers the new
 * position.
 */
export function reclampNote(note, width, viewport, space) {
  if (isAnchored(note) && space) {
    note.x = clamp(finite(note.x), 0, space.width - Math.min(width, KEEP_VISIBLE_X));
  } else {
    note.x = clamp(finite(note.x), 0, viewport.width - Math.min(width, KEEP_VISIBLE_X));
    if (placementOf(note) === 'pinned') note.y = clamp(finite(note.y), 0, viewport.height - KEEP_VISIBLE_Y);
  }
  return { x: note.x, y: note.y };
}

/**
 * Takes a measured size. A view that is hidden or already removed measures
 * 0 × 0, which is no size the user gave it. Answers whether it changed.
 */
export function setNoteSize(doc, note, width, height) {
  if (!holdsNote(doc, note) || !(width > 0) || !(height > 0)) return false;
  if (note.width === width && note.height === height) return false;
  note.width = width;
  note.height = height;
  return true;
}

/** `text` trimmed and cut to 60 UTF-16 units, never between the two halves of a surrogate pair. */
export function cutTitle(text) {
  let title = textOf(text).trim();
  if (title.length > TITLE_MAX) {
    const code = title.charCodeAt(TITLE_MAX - 1);
    const splitsPair = code >= 0xd800 && code <= 0xdbff;
    title = title.slice(0, splitsPair ? TITLE_MAX - 1 : TITLE_MAX).trimEnd();
  }
  return title;
}

export function renameNote(doc, note, text) {
  if (!holdsNote(doc, note)) return false;
  note.title = cutTitle(text);
  return true;
}

/** The note's own title, trimmed, or '' when the standard label of its mode is shown. */
export const ownTitle = (note) => textOf(note.title).trim();

export const titleKey = (note) => (note.mode === 'check' ? 'check_title' : 'note_title');

export function removeNote(doc, note) {
  if (!holdsNote(doc, note)) return false;
  doc.notes.splice(doc.notes.indexOf(note), 1);
  return true;
}

export const itemsOf = (note) => (Array.isArray(note.items) ? note.items.filter(isRecord) : []);

const isBlank = (value) => textOf(value).trim() === '';

/** Whether closing would lose something the user wrote. */
export function hasContent(note) {
  if (note.mode === 'check') return itemsOf(note).some((item) => !isBlank(item.t));
  return !isBlank(note.content);
}

/** Lines of text to checklist items: blank lines dropped, a leading ✓ marks an item done. */
export function parseChecklist(text) {
  return textOf(text)
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '')
    .map((line) =>
      line.startsWith(DONE_MARK) ? { t: line.slice(DONE_MARK.length).trimStart(), d: true } : { t: line, d: false },
    );
}

/** Checklist items to lines of text: done items behind "✓ ". */
export const printChecklist = (items) =>
  items.map((item) => (item.d === true ? `${DONE_MARK} ${textOf(item.t)}` : textOf(item.t))).join('\n');

/** What the copy button puts on the clipboard: the text, or every item with its mark. */
export function copyText(note) {
  if (note.mode !== 'check') return textOf(note.content);
  return itemsOf(note)
    .map((item) => `${item.d === true ? '✓' : '☐'} ${textOf(item.t)}`)
    .join('\n');
}

/** Switches between text and checklist, converting the one into the other. */
export function switchMode(doc, note) {
  if (!holdsNote(doc, note)) return false;
  if (note.mode === 'check') {
    note.content = printChecklist(itemsOf(note));
    note.mode = 'text';
  } else {
    note.items = parseChecklist(note.content);
    note.mode = 'check';
  }
  return true;
}

export function setContent(doc, note, text) {
  if (!holdsNote(doc, note)) return false;
  note.content = text;
  return true;
}

const holdsItem = (doc, note, item) => holdsNote(doc, note) && Array.isArray(note.items) && note.items.includes(item);

export function setItemDone(doc, note, item, done) {
  if (!holdsItem(doc, note, item)) return false;
  item.d = done;
  return true;
}

export function setItemText(doc, note, item, text) {
  if (!holdsItem(doc, note, item)) return false;
  item.t = text;
  return true;
}

export function removeItem(doc, note, item) {
  if (!holdsItem(doc, note, item)) return false;
  note.items.splice(note.items.indexOf(item), 1);
  return true;
}

/** Appends an open item; a blank text adds nothing. Answers the item or null. */
export function addItem(doc, note, text) {
  if (!holdsNote(doc, note) || isBlank(text)) return null;
  if (!Array.isArray(note.items)) note.items = [];
  const item = { t: text.trim(), d: false };
  note.items.push(item);
  return item;
}
