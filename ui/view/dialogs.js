// Rules shared by the six dialogs: each is shown by the `active` flag on its
// overlay, a click on the dimmed area closes it, Escape closes them all.
// Closing never asks and never saves.
import { closeModal } from './tool-editor.js';
import { closeCardModal } from './card-editor.js';
import { showOverlay, hideOverlay } from './overlay.js';

const HELP = 'help-modal-overlay';
const CHANGELOG = 'changelog-modal-overlay';
const EXPORT = 'export-modal-overlay';
const IMPORT = 'import-modal-overlay';

export function openHelp() { showOverlay(HELP); }
export function closeHelp() { hideOverlay(HELP); }
export function openChangelog() { showOverlay(CHANGELOG); }
export function closeChangelog() { hideOverlay(CHANGELOG); }
export function openExportModal() { showOverlay(EXPORT); }
export function closeExportModal() { hideOverlay(EXPORT); }
export function openImportModal() { showOverlay(IMPORT); }
export function closeImportModal() { hideOverlay(IMPORT); }

function closers() {
  return [
    ['modal-overlay', closeModal],
    ['card-modal-overlay', closeCardModal],
    [HELP, closeHelp],
    [EXPORT, closeExportModal],
    [IMPORT, closeImportModal],
    [CHANGELOG, closeChangelog],
  ];
}

export function closeAllDialogs() {
  for (const [, close] of closers()) close();
}

// Only a click that both starts and ends on the dimmed area closes: a text
// selection dragged from a field out of the box ends with a click on the
// overlay too, and must not throw the user's entries away.
function closeOnDimmedClick(overlay, close) {
  let pressedOnOverlay = false;
  overlay.addEventListener('pointerdown', (event) => {
    pressedOnOverlay = event.target === overlay;
  });
  overlay.addEventListener('click', (event) => {
    if (event.target === overlay && pressedOnOverlay) close();
    pressedOnOverlay = false;
  });
}

export function initDialogs() {
  for (const [id, close] of closers()) closeOnDimmedClick(document.getElementById(id), close);
  // The help content is exchanged on every language change, so its closing
  // button is found by delegation rather than bound once.
  document.getElementById(HELP).addEventListener('click', (event) => {
    if (event.target.closest('[data-action="close-help"]')) closeHelp();
  });
  document.getElementById('changelog-ok').addEventListener('click', closeChangelog);
  document.getElementById('export-cancel').addEventListener('click', closeExportModal);
  document.getElementById('import-cancel').addEventListener('click', closeImportModal);
}
