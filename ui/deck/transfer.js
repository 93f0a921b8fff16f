// Decks as files: the export and share files, the checks and the clean-up
// of a file being imported, merge, replace and reset. No DOM and no texts:
// rejections and failures come back as text keys, which the dialogs word.
//
// A file to import comes from anyone. Everything taken from it is rebuilt
// member by member with fresh ids; nothing of it is trusted to have the
// shapes the rest of the page relies on.
import { cardsOf, isRecord, toolsOf } from './records.js';
import { newStamp } from './ids.js';
import { detectType, stripEnclosingQuotes } from './tool-types.js';
import { hasHost, hostBridge } from './host-bridge.js';
import { markArrived } from './trust.js';

export const EXPORT_APP = 'Ankerpad';
export const EXPORT_VERSION = 1;

// The name given to imported tools without one. The same German word in
// every language: it is data, stored in the file and shown in the tray.
export const UNNAMED_TOOL = 'Unbenannt';

const NOTE_TITLE_MAX_UNITS = 60;

// Files above this size are refused before they are read: a deck of
// thousands of tools is a few megabytes, and reading far more would hold the
// page up for nothing.
export const IMPORT_MAX_MB = 20;
export const IMPORT_MAX_BYTES = IMPORT_MAX_MB * 1024 * 1024;

/** Whether a chosen file of `size` bytes may be read at all. */
export const importSizeAllowed = (size) => typeof size === 'number' && size <= IMPORT_MAX_BYTES;
const SAFE_NAME_MAX = 40;

// ---- Text hygiene --------------------------------------------------------

const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/**
 * `text` with every lone surrogate replaced by U+FFFD. The host's JSON
 * reader refuses a lone surrogate, so one such character in an imported
 * file would make every later save of the whole document fail. (Chromium
 * 102 has no String#toWellFormed.)
 */
export const wellFormed = (text) => text.replace(LONE_SURROGATE, '\uFFFD');

/** The first `max` UTF-16 units of `text`, one less rather than half a surrogate pair. */
export function cutUnits(text, max) {
  if (text.length <= max) return text;
  const last = text.charCodeAt(max - 1);
  const end = last >= 0xd800 && last <= 0xdbff ? max - 1 : max;
  return text.slice(0, end);
}

const isFiniteNonZero = (value) => typeof value === 'number' && Number.isFinite(value) && value !== 0;

/**
 * A title or name as the file holds it, as text: a non-empty string, or a
 * finite non-zero number written as its digits. Anything else (objects,
 * lists, booleans) is no name and answers null.
 */
function nameText(value) {
  if (typeof value === 'string') return value === '' ? null : wellFormed(value);
  if (isFiniteNonZero(value)) return String(value);
  return null;
}

const textOr = (value, fallback) => (typeof value === 'string' ? wellFormed(value) : fallback);
const numberOr = (value, fallback) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);

// ---- Writing -------------------------------------------------------------

/** The UTC date of `ms` as YYYY-MM-DD: the date in file names follows UTC, not the local clock. */
export const utcDate = (ms) => new Date(ms).toISOString().slice(0, 10);

/**
 * The card's title made fit for a file name: lower case, runs of other
 * characters than digits, a to z and ä ö ü é è ê à ç as one hyphen, no
 * hyphen at either end, at most 40 characters; "karte" when nothing is left.
 */
export function safeName(title) {
  const text = typeof title === 'string' ? title : isFiniteNonZero(title) ? String(title) : '';
  const name = text
    .toLowerCase()
    .replace(/[^0-9a-zäöüéèêàç]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, SAFE_NAME_MAX);
  return name || 'karte';
}

function fileText(marker, cards, notes) {
  const file = { _export: marker, cards };
  if (notes !== undefined) file.notes = notes;
  return JSON.stringify(file, null, 2);
}

function marker(ms, includesNotes) {
  return { app: EXPORT_APP, version: EXPORT_VERSION, exportedAt: new Date(ms).toISOString(), includesNotes };
}

// A file that export writes must import again to the same deck: the shape
// rules refuse a card whose title is empty or whose tools are no list, so
// such a card is written with the unnamed label and without tools. Elements of the lists that are no records are shown nowhere and
// stay behind: the import would turn them into tools or notes that were
// never there.

function exportedCard(card, unnamed) {
  return { ...card, title: nameText(card.title) === null ? unnamed : card.title, tools: toolsOf(card) };
}

const exportedCards = (doc, unnamed) => cardsOf(doc).map((card) => exportedCard(card, unnamed));

const exportedNotes = (doc) => (isRecord(doc) && Array.isArray(doc.notes) ? doc.notes.filter(isRecord) : []);

/**
 * The whole deck as an export file: `{ defaultName, contents }`. One moment
 * `ms` gives both the name's date and `exportedAt`; `unnamed` is the title
 * written for a card that has none.
 */
export function deckExport(doc, { includeNotes, ms, unnamed = UNNAMED_TOOL }) {
  const notes = includeNotes ? exportedNotes(doc) : undefined;
  return {
    defaultName: `ankerpad-settings-${utcDate(ms)}.json`,
    contents: fileText(marker(ms, Boolean(includeNotes)), exportedCards(doc, unnamed), notes),
  };
}

/** One card as a share file: never with notes. */
export function cardExport(card, { ms, unnamed = UNNAMED_TOOL }) {
  return {
    defaultName: `ankerpad-karte-${safeName(card.title)}-${utcDate(ms)}.json`,
    contents: fileText({ ...marker(ms, false), singleCard: true }, [exportedCard(card, unnamed)]),
  };
}

/** The tools of a file's cards, counted as the import makes them: one per element. */
function countTools(cards) {
  let count = 0;
  for (const card of cards) if (isRecord(card) && Array.isArray(card.tools)) count += card.tools.length;
  return count;
}

/** What the export dialog's summary counts: what the file will hold. */
export function deckCounts(doc) {
  const cards = exportedCards(doc, '');
  return { cards: cards.length, tools: countTools(cards), notes: exportedNotes(doc).length };
}

/**
 * Hands a file to the host's save dialog. Answers `{ saved: path }`,
 * `{ cancelled: true }`, `{ noHost: true }` (the page runs outside the host)
 * or `{ key: 'err_export', detail }`.
 */
export async function saveFile({ defaultName, contents }) {
  if (!hasHost()) return { noHost: true };
  const answer = await hostBridge.exportTextFile(defaultName, contents);
  if (!answer.success) return { key: 'err_export', detail: answer.error };
  return answer.data === null || answer.data === undefined ? { cancelled: true } : { saved: String(answer.data) };
}

// ---- Reading -------------------------------------------------------------

const UTF8_BOM = [0xef, 0xbb, 0xbf];
const UTF16_BOMS = [
  { encoding: 'utf-16le', mark: [0xff, 0xfe] },
  { encoding: 'utf-16be', mark: [0xfe, 0xff] },
];

const startsWith = (bytes, mark) => mark.every((byte, i) => bytes[i] === byte);

/**
 * The text of a chosen file's bytes, or null when they are no text this
 * program wrote or a Windows editor saves: UTF-8, with or without a byte
 * order mark, or UTF-16 behind its byte order mark ("Unicode" in Windows
 * editors). Decoding is strict: a file in a legacy code page would
 * otherwise arrive with replacement characters in its names and paths, and
 * be imported as if nothing were wrong.
 */
export function decodeFileText(buffer) {
  const bytes = buffer instanceof Uint8Array ? buffer : new Uint8Array(buffer);
  let encoding = 'utf-8';
  let start = startsWith(bytes, UTF8_BOM) ? UTF8_BOM.length : 0;
  for (const bom of UTF16_BOMS) {
    if (start === 0 && startsWith(bytes, bom.mark)) {
      encoding = bom.encoding;
      start = bom.mark.length;
    }
  }
  try {
    return new TextDecoder(encoding, { fatal: true, ignoreBOM: true }).decode(bytes.subarray(start));
  } catch {
    return null;
  }
}

/**
 * Checks a parsed file in a fixed order and answers the key of the first
 * rule it breaks, or null when it can be imported. The marker is not
 * required, so a copy of settings.json imports like an export file.
 */
export function validateImportShape(value) {
  if (value === null || typeof value !== 'object') return 'err_notobj';
  if (!Array.isArray(value.cards)) return 'err_nocards';
  for (const card of value.cards) {
    if (!isRecord(card) || nameText(card.title) === null || !Array.isArray(card.tools)) return 'err_cardformat';
  }
  if (Object.hasOwn(value, 'notes') && !Array.isArray(value.notes)) return 'err_notesarr';
  return null;
}

/** The target of a tool in a file, as the import takes it. */
const importedTarget = (tool) =>
  isRecord(tool) && typeof tool.url === 'string' ? wellFormed(stripEnclosingQuotes(tool.url)) : '';

/**
 * What the import preview counts in an accepted file: cards, tools, notes,
 * the programs and paths (which will ask before their first start; typed by
 * `expand`, as the import will), and its export date (first 10 characters) or ''.
 */
export function fileCounts(data, expand = (text) => text) {
  const notes = Array.isArray(data.notes) ? data.notes.length : 0;
  const exportedAt = isRecord(data._export) ? data._export.exportedAt : undefined;
  const kinds = { local: 0, path: 0, link: 0 };
  for (const card of data.cards) {
    for (const tool of card.tools) {
      const url = importedTarget(tool);
      if (url.trim() !== '') kinds[detectType(url, expand(url))] += 1;
    }
  }
  return {
    cards: data.cards.length,
    tools: countTools(data.cards),
    programs: kinds.local,
    paths: kinds.path,
    notes,
    exportedOn: typeof exportedAt === 'string' ? cutUnits(exportedAt, 10) : '',
  };
}

/** Every tool target of a file, for the host to expand before the file is typed. */
export const fileTargets = (data) => data.cards.flatMap((card) => card.tools.map(importedTarget));

const asRecord = (value) => (isRecord(value) ? value : {});

function importedTool(raw, id, expand) {
  const tool = asRecord(raw);
  // The tool dialog's rule: blanks and one pair of quotes around a target
  // would make a link a path that never opens. A target that is no text
  // becomes the program placeholder.
  const url = importedTarget(tool);
  return {
    id,
    icon: textOr(tool.icon, '🔗'),
    name: nameText(tool.name) ?? UNNAMED_TOOL,
    url,
    type: detectType(url, expand(url)),
  };
}

/**
 * New card records for the cards of a file, in file order, with ids
 * `card-imp-<stamp>-<i>` and `tool-imp-<stamp>-<i>-<j>`: one stamp for the
 * whole call, and ids of the file never reused. Only the members the deck
 * knows are taken.
 */
export function regenerateIds(cards, now = Date.now, expand = (text) => text) {
  const stamp = newStamp(now);
  return cards.map((raw, i) => {
    const card = asRecord(raw);
    const tools = Array.isArray(card.tools) ? card.tools : [];
    return {
      id: `card-imp-${stamp}-${i}`,
      icon: textOr(card.icon, '📁'),
      title: nameText(card.title) ?? '',
      color: textOr(card.color, ''),
      tools: tools.map((tool, j) => importedTool(tool, `tool-imp-${stamp}-${i}-${j}`, expand)),
    };
  });
}

function importedItem(raw) {
  const item = asRecord(raw);
  return { t: textOr(item.t, ''), d: item.d === true };
}

/** New note records for the notes of a file, with ids `note-imp-<stamp>-<i>` and a stamp of their own. */
export function regenerateNoteIds(notes, now = Date.now) {
  const stamp = newStamp(now);
  return notes.map((raw, i) => {
    const note = asRecord(raw);
    return {
      id: `note-imp-${stamp}-${i}`,
      title: typeof note.title === 'string' ? cutUnits(wellFormed(note.title), NOTE_TITLE_MAX_UNITS) : '',
      content: textOr(note.content, ''),
      mode: note.mode === 'check' ? 'check' : 'text',
      anchor: note.anchor === 'space' ? 'space' : '',
      items: Array.isArray(note.items) ? note.items.map(importedItem) : [],
      x: numberOr(note.x, 100),
      y: numberOr(note.y, 100),
      width: numberOr(note.width, 300),
      height: numberOr(note.height, 220),
      pinned: note.pinned !== false,
    };
  });
}

/**
 * Applies an accepted file to `doc`: `replace` makes its cards the deck,
 * else they are added after the existing ones; its notes are added after
 * the existing notes only with `includeNotes`. An import never removes a
 * note, and nothing else of the document changes. Its programs and paths
 * are marked as not trusted yet, with the day and whether the file was a
 * shared card; `expand` gives a target as this machine reads it.
 */
export function applyImport(doc, data, { replace, includeNotes, expand }, now = Date.now) {
  const cards = regenerateIds(data.cards, now, expand);
  const arrived = {
    via: isRecord(data._export) && data._export.singleCard === true ? 'card' : 'import',
    at: new Date(now()).toISOString(),
  };
  for (const card of cards) for (const tool of card.tools) markArrived(tool, arrived);
  // Appended one by one: a list spread into push() as arguments overflows
  // the stack from about 120,000 elements.
  if (replace || !Array.isArray(doc.cards)) doc.cards = cards;
  else for (const card of cards) doc.cards.push(card);
  if (includeNotes && Array.isArray(data.notes)) {
    if (!Array.isArray(doc.notes)) doc.notes = [];
    for (const note of regenerateNoteIds(data.notes, now)) doc.notes.push(note);
  }
}

/** Empties the deck. Notes, theme, language and the notes space stay; a note list that is no list becomes empty. */
export function resetDeck(doc) {
  doc.cards = [];
  if (!Array.isArray(doc.notes)) doc.notes = [];
}
