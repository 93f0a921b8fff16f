// Page-wide keys. Ctrl/Cmd+F is tested before Escape, also while a dialog is
// open. Escape typed in the search box never arrives here: the search stops it.
import { anyDialogOpen, closeAllDialogs } from './overlays.js';
import { elementById } from '../presentation/dom.js';

const isFindKey = (event) =>
  (event.ctrlKey || event.metaKey) && !event.altKey && (event.key || '').toLowerCase() === 'f';

export function pageKeydown(event) {
  // A field that took the key for itself (the shortcut field records Ctrl+F) keeps it.
  if (event.defaultPrevented) return;
  if (isFindKey(event)) {
    // Instead of the browser's own find-in-page.
    event.preventDefault();
    // The search box lies behind the dialogs, where Enter would start a tool
    // while a dialog is still open: they close first, as with Escape, and
    // keep nothing that was typed into them.
    closeAllDialogs();
    if (anyDialogOpen()) return;
    const box = elementById('search-box');
    box.focus();
    box.select();
    return;
  }
  // An input method that is composing (a Chinese user dismissing the
  // candidate list) takes Escape for itself.
  if (event.key === 'Escape' && !event.isComposing && event.keyCode !== 229) closeAllDialogs();
}

// Keys whose press starts, opens or confirms what has the focus.
const ACTIVATING_KEYS = new Set(['Enter', ' ']);

// Where a held key types: Enter and blanks in a text area, blanks in a field.
function typesText(target, key) {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target instanceof HTMLTextAreaElement) return true;
  return key === ' ' && target instanceof HTMLInputElement && typeof target.selectionStart === 'number';
}

/**
 * A held key repeats its keydown many times a second. A repeat of Enter or
 * Space never starts, opens or confirms anything, wherever the focus is (the
 * search box, a tool, a dialog's button): one press, one action. Listens
 * first of all, on the window in the capture phase; where the key types
 * text it keeps typing.
 */
export function swallowActivatingRepeat(event) {
  if (!event.repeat || !ACTIVATING_KEYS.has(event.key) || typesText(event.target, event.key)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
}
