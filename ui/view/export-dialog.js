// The export dialog and card sharing: both hand a file to the host's save
// dialog. While one save dialog is open, further exports and shares are
// ignored and their buttons disabled, so that a double click or an impatient
// second click never asks twice.
import { state } from '../deck/state.js';
import { holdsCard } from '../deck/records.js';
import { cardExport, deckCounts, deckExport, saveFile } from '../deck/transfer.js';
import { logError } from '../deck/notify.js';
import { t } from '../presentation/text-table.js';
import { showOutcome } from './messages.js';
import { registerDialog, showDialog, hideDialog, singleClick } from './overlays.js';
import { elementById, newElement, word } from '../presentation/dom.js';

const OVERLAY_ID = 'export-modal-overlay';

function line(lead, text) {
  const node = newElement('div', 'summary-line');
  node.append('• ', lead, text);
  return node;
}

let saving = false;
// Counts the dialog's openings, so that an export finishing late closes only
// the opening it was started from.
let opening = 0;

/** Rewrites the summary for the document as it is now and the notes checkbox. */
export function updateExportSummary() {
  const counts = deckCounts(state.appData);
  const withNotes = elementById('export-include-notes').checked;
  const heading = newElement('strong');
  heading.append(word('exp_overview'));
  const notesLine = withNotes ? line(`📝 ${counts.notes} `, word('exp_notes_in')) : line('🚫 ', word('exp_notes_out'));
  elementById('export-summary').replaceChildren(
    heading,
    line(`${counts.cards} `, word('exp_cards')),
    line(`${counts.tools} `, word('exp_tools')),
    notesLine,
  );
}

export function openExportModal() {
  opening += 1;
  elementById('export-include-notes').checked = false;
  updateExportSummary();
  showDialog(OVERLAY_ID, { focus: elementById('export-save') });
}

export function closeExportModal() {
  hideDialog(OVERLAY_ID);
}

// Without the host (the page opened in a browser) the browser's download
// takes the file.
function download({ defaultName, contents }) {
  const url = URL.createObjectURL(new Blob([contents], { type: 'application/json' }));
  const link = newElement('a');
  link.href = url;
  link.download = defaultName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

/**
 * Saves `file` through the host and answers whether it was saved (or
 * downloaded). A cancelled save dialog is silent; a failure is shown.
 */
async function deliver(file) {
  const outcome = await saveFile(file);
  if (outcome.noHost) {
    download(file);
    return true;
  }
  if (outcome.key) showOutcome(outcome);
  return Boolean(outcome.saved);
}

// Runs one save at a time; `controls` are disabled while it runs.
async function exclusively(controls, run) {
  if (saving) return;
  saving = true;
  for (const control of controls) control.disabled = true;
  try {
    await run();
  } catch (error) {
    logError('Export fehlgeschlagen:', error);
  } finally {
    saving = false;
    for (const control of controls) control.disabled = false;
  }
}

/** The export dialog's save button. The file is made now: later edits do not reach it. */
export function doExport() {
  const started = opening;
  const file = deckExport(state.appData, {
    includeNotes: elementById('export-include-notes').checked,
    ms: Date.now(),
    unnamed: t('unnamed'),
  });
  return exclusively([elementById('export-save')], async () => {
    if ((await deliver(file)) && started === opening) closeExportModal();
  });
}

/** The 📤 of a card in edit mode: that one card as a file of its own. */
export function shareCard(card, control) {
  if (!holdsCard(state.appData, card)) return undefined;
  const file = cardExport(card, { ms: Date.now(), unnamed: t('unnamed') });
  return exclusively(control ? [control, elementById('export-save')] : [elementById('export-save')], () =>
    deliver(file),
  );
}

export function initExportDialog() {
  registerDialog(OVERLAY_ID, closeExportModal);
  elementById('export-include-notes').addEventListener('change', updateExportSummary);
  elementById('export-cancel').addEventListener('click', closeExportModal);
  elementById('export-save').addEventListener('click', singleClick(doExport));
}
