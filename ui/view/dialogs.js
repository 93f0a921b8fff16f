// The changelog dialog, and the export and import dialogs' frames: opening,
// closing and their registration with the shared dialog rules.
import { CHANGELOG } from '../presentation/changelog.js';
import { registerDialog, showDialog, hideDialog } from './overlays.js';

const CHANGELOG_ID = 'changelog-modal-overlay';
const EXPORT_ID = 'export-modal-overlay';
const IMPORT_ID = 'import-modal-overlay';

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

/** Fills the changelog body in stored order, all of it as plain text. */
export function renderChangelog() {
  const blocks = CHANGELOG.map(({ version, date, changes }) => {
    const head = el('div', 'cl-head');
    head.append(el('span', 'cl-version', `v${version}`), el('span', 'cl-date', date));
    const list = el('ul', 'cl-changes');
    for (const change of changes ?? []) list.append(el('li', '', change));
    const entry = el('div', 'cl-entry');
    entry.append(head, list);
    return entry;
  });
  document.getElementById('changelog-body').replaceChildren(...blocks);
}

export function openChangelog() {
  renderChangelog();
  showDialog(CHANGELOG_ID, { focus: document.getElementById('changelog-ok') });
}
export const closeChangelog = () => hideDialog(CHANGELOG_ID);
export const openExportModal = () => showDialog(EXPORT_ID);
export const closeExportModal = () => hideDialog(EXPORT_ID);
export const openImportModal = () => showDialog(IMPORT_ID);
export const closeImportModal = () => hideDialog(IMPORT_ID);

export function initDialogs() {
  registerDialog(CHANGELOG_ID, closeChangelog);
  registerDialog(EXPORT_ID, closeExportModal);
  registerDialog(IMPORT_ID, closeImportModal);
  document.getElementById('changelog-ok').addEventListener('click', closeChangelog);
  document.getElementById('export-cancel').addEventListener('click', closeExportModal);
  document.getElementById('import-cancel').addEventListener('click', closeImportModal);
}
