// The import dialog: a file chosen on the page is read, checked and shown
// as a preview; the import button applies it by merge or replace. The
// dialog is either empty (no file accepted) or holds one pending file, and
// a rejected file returns it to empty, so that what the preview shows is
// always what the button applies.
import { state } from '../deck/state.js';
import { documentChanged } from '../deck/changes.js';
import { failureUnseen } from '../deck/save.js';
import { errorText } from '../deck/host-bridge.js';
import {
  applyImport,
  decodeFileText,
  fileCounts,
  fileTargets,
  IMPORT_MAX_MB,
  importSizeAllowed,
  validateImportShape,
} from '../deck/transfer.js';
import { expandedForm, learnExpansions } from '../deck/expansion.js';
import { logError } from '../deck/notify.js';
import { parseBookmarks } from '../deck/bookmarks.js';
import { nameWithoutExtension } from '../deck/drop-items.js';
import { fillIn, t } from '../presentation/text-table.js';
import { askConfirm, showMessage, showOutcome } from './messages.js';
import { registerDialog, showDialog, hideDialog, singleClick } from './overlays.js';
import { afterFrame, elementById, fragmentOf, newElement, word } from '../presentation/dom.js';

const OVERLAY_ID = 'import-modal-overlay';

const chooser = () => elementById('import-file-input');
const importButton = () => elementById('import-confirm-btn');

function line(className, ...parts) {
  const node = newElement('div', className);
  for (const part of parts) node.append(part);
  return node;
}

// The parsed content of the accepted file, or null.
let pendingImportData = null;
// Counts the files chosen: a slow read of an earlier file that ends after a
// later choice is dropped.
let reading = 0;
// Counts the dialog's openings, so that an import finishing late closes only
// the opening it was started from.
let opening = 0;

/** The empty state: no pending file, nothing shown, notes unticked, merge selected, button disabled. */
function resetDialog() {
  pendingImportData = null;
  reading += 1;
  chooser().value = '';
  elementById('import-preview').hidden = true;
  elementById('import-preview').replaceChildren();
  elementById('import-mode-row').hidden = true;
  elementById('import-notes-row').hidden = true;
  elementById('import-include-notes').checked = false;
  elementById('import-mode-merge').checked = true;
  showBusy(false);
  importButton().disabled = true;
}

/** While a file is read and checked, the import button says so and takes no click. */
function showBusy(busy) {
  const button = importButton();
  button.classList.toggle('busy', busy);
  button.setAttribute('aria-busy', String(busy));
  button.textContent = t(busy ? 'imp_reading' : 'imp_btn');
  button.dataset.i18n = busy ? 'imp_reading' : 'imp_btn';
  if (busy) button.disabled = true;
}

// One frame, so that the busy state is drawn before the page parses a big file.
const nextFrame = () => new Promise(afterFrame);

export function openImportModal() {
  opening += 1;
  resetDialog();
  showDialog(OVERLAY_ID, { focus: chooser() });
}

export function closeImportModal() {
  hideDialog(OVERLAY_ID);
  resetDialog();
}

function reject(text) {
  resetDialog();
  showMessage(text);
}

// The preview's heading and its counted lines (`[number, word key]`).
function countedLines(headingKey, counted) {
  const heading = newElement('strong');
  heading.append(word(headingKey));
  return [heading, ...counted.map(([count, key]) => line('preview-line', `• ${count} `, word(key)))];
}

function showPreview(data) {
  const counts = fileCounts(data, expandedForm);
  const lines = countedLines('imp_read', [
    [counts.cards, 'exp_cards'],
    [counts.tools, 'exp_tools'],
  ]);
  if (counts.notes > 0) lines.push(line('preview-line', `• 📝 ${counts.notes} `, word('word_notes')));
  if (counts.programs + counts.paths > 0) {
    lines.push(
      line('preview-line preview-untrusted', fillIn(t('imp_untrusted'), { p: counts.programs, q: counts.paths })),
    );
  }
  // Text from the file: only ever as text.
  if (counts.exportedOn) lines.push(line('preview-exported', word('imp_exported'), counts.exportedOn));
  showPreviewLines(lines, counts.notes > 0);
}

// Shows an accepted file's preview and the choices that apply it.
function showPreviewLines(lines, withNotes) {
  const preview = elementById('import-preview');
  preview.replaceChildren(fragmentOf(lines));
  preview.hidden = false;
  elementById('import-mode-row').hidden = false;
  elementById('import-notes-row').hidden = !withNotes;
  importButton().disabled = false;
}

// A browser's bookmarks file: what it brings, and what it leaves out and why.
function showBookmarksPreview(counts) {
  const lines = countedLines('bm_read', [
    [counts.cards, 'exp_cards'],
    [counts.links, 'word_links'],
  ]);
  const left = Object.entries(counts.skipped).filter(([, count]) => count > 0);
  const total = left.reduce((sum, [, count]) => sum + count, 0);
  if (total > 0) {
    lines.push(line('preview-line', `• ${fillIn(t('bm_left_out'), { n: total })}`));
    for (const [reason, count] of left)
      lines.push(line('preview-line preview-sub', `– ${count} × `, word(`bm_skip_${reason}`)));
  }
  showPreviewLines(lines, false);
}

/**
 * The parse of a read file: a browser's bookmarks file as cards of links,
 * anything else as JSON. Answers `{ data, bookmarks }` (bookmarks: the
 * counts for the preview, or null) or `{ problem }` with the text to show.
 */
function parseImportText(text, fileName) {
  const bookmarks = parseBookmarks(text, nameWithoutExtension(fileName ?? ''));
  if (bookmarks) return { data: bookmarks.data, bookmarks: bookmarks.counts };
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    // Markup that is no bookmarks file gets its own word: "not JSON" would puzzle.
    return { problem: text.trimStart().startsWith('<') ? t('err_no_bookmarks') : t('err_json') };
  }
  const problem = validateImportShape(data);
  return problem ? { problem: `❌ ${t(problem)}` } : { data, bookmarks: null };
}

// Parses and checks the text of a chosen file; an accepted one becomes the pending file.
async function accept(text, fileName, ticket) {
  const parsed = parseImportText(text, fileName);
  if (parsed.problem) {
    reject(parsed.problem);
    return;
  }
  // Its targets are typed as this machine reads them, for the counts and the import.
  if (!parsed.bookmarks) await learnExpansions(fileTargets(parsed.data));
  if (ticket !== reading) return;
  showBusy(false);
  pendingImportData = parsed.data;
  if (parsed.bookmarks) showBookmarksPreview(parsed.bookmarks);
  else showPreview(parsed.data);
}

/** Reads, parses and checks a chosen file; an accepted one becomes the pending file. */
export async function handleImportFileSelect(file) {
  if (!file) return;
  // Refused before a byte is read.
  if (!importSizeAllowed(file.size)) {
    reject(fillIn(t('err_filesize'), { mb: IMPORT_MAX_MB }));
    return;
  }
  const ticket = ++reading;
  showBusy(true);
  let text = null;
  try {
    // The bytes, not file.text(): that one never fails, it puts a
    // replacement character for every byte that is no UTF-8.
    text = decodeFileText(await file.arrayBuffer());
    await nextFrame();
  } catch (error) {
    logError('Datei lesen fehlgeschlagen:', error);
  }
  if (ticket !== reading) return;
  // Null: unreadable, or bytes that are neither UTF-8 nor marked UTF-16.
  if (text === null) {
    reject(t('err_fileread'));
    return;
  }
  try {
    await accept(text, file.name, ticket);
  } catch (error) {
    logError('Import fehlgeschlagen:', error);
    if (ticket === reading) reject(t('err_import') + errorText(error));
  }
}

/**
 * Applies the pending file. The file is taken and the button disabled before
 * anything waits, so that a second click cannot apply it again; success is
 * reported only when the save succeeded, and any failure is reported.
 */
export async function doImport() {
  const data = pendingImportData;
  if (!data) return;
  const replace = elementById('import-mode-replace').checked;
  if (replace && !askConfirm(t('confirm_replace'))) return;
  const includeNotes = elementById('import-include-notes').checked && Array.isArray(data.notes);
  const started = opening;
  pendingImportData = null;
  importButton().disabled = true;
  const shownBefore = state.saveErrorShown;
  let saved;
  try {
    applyImport(state.appData, data, { replace, includeNotes, expand: expandedForm });
    saved = await documentChanged({ recheck: true, notes: includeNotes });
  } catch (error) {
    // The dialog must never stay behind a disabled button without a word.
    logError('Import fehlgeschlagen:', error);
    if (started === opening) closeImportModal();
    showOutcome({ key: 'err_import', detail: errorText(error) });
    return;
  }
  if (started === opening) closeImportModal();
  if (saved.success) showMessage(t('imp_ok'));
  else if (failureUnseen(saved, shownBefore)) showOutcome(saved);
}

export function initImportDialog() {
  registerDialog(OVERLAY_ID, closeImportModal);
  chooser().addEventListener('change', () => handleImportFileSelect(chooser().files[0]));
  elementById('import-cancel').addEventListener('click', closeImportModal);
  importButton().addEventListener('click', singleClick(doImport));
}
