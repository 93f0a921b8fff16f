// Page-wide keys. Ctrl/Cmd+F is tested before Escape, also while a dialog is
// open. Escape typed in the search box never arrives here: the search stops it.
import { closeAllDialogs } from './overlays.js';

export function pageKeydown(event) {
  if ((event.ctrlKey || event.metaKey) && !event.altKey && (event.key || '').toLowerCase() === 'f') {
    // Instead of the browser's own find-in-page.
    event.preventDefault();
    const box = document.getElementById('search-box');
    box.focus();
    box.select();
    return;
  }
  // An input method that is composing (a Chinese user dismissing the
  // candidate list) takes Escape for itself.
  if (event.key === 'Escape' && !event.isComposing && event.keyCode !== 229) closeAllDialogs();
}
