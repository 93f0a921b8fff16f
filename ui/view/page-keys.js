// Page-wide keys. Ctrl/Cmd+F is tested before Escape, also while a dialog is
// open. Escape typed in the search box never arrives here: the search stops it.
import { closeAllDialogs } from './dialogs.js';

export function pageKeydown(event) {
  if ((event.ctrlKey || event.metaKey) && !event.altKey && (event.key || '').toLowerCase() === 'f') {
    // Instead of the browser's own find-in-page.
    event.preventDefault();
    const box = document.getElementById('search-box');
    box.focus();
    box.select();
    return;
  }
  if (event.key === 'Escape') closeAllDialogs();
}
