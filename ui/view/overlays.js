// The dialogs' shared rules. A dialog is shown by the `active` flag on its
// overlay; each registers its own closing operation, which Escape and a click
// on the dimmed area run. While a dialog is open, Tab stays inside it, and on
// closing the focus goes back to the control that opened it.
import { openLifetime } from '../deck/lifetime.js';
import { elementById } from '../presentation/dom.js';

// The first field is focused a moment after opening, so that the entrance
// animation has started and the caret lands in a visible box.
const FOCUS_DELAY_MS = 100;

const FOCUSABLE = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

const dialogs = new Map(); // overlay id -> { close, open: lifetime | null, opener }

const overlay = (id) => elementById(id);

// Finds the replacement of an opener that a redraw removed; main.js hands in
// the deck view's.
let focusFallback = () => null;

export function setFocusFallback(find) {
  focusFallback = find;
}

/** Registers a dialog's closing operation; it must call hideDialog(id). */
export function registerDialog(id, close) {
  dialogs.set(id, { close, open: null, opener: null });
}

export const isDialogOpen = (id) => Boolean(dialogs.get(id)?.open);

export const anyDialogOpen = () => [...dialogs.values()].some((entry) => Boolean(entry.open));

function visibleFocusables(box) {
  return [...box.querySelectorAll(FOCUSABLE)].filter((node) => !node.disabled && node.getClientRects().length > 0);
}

// Tab and Shift+Tab wrap inside the dialog's box instead of walking into the
// deck behind it, where Enter would start a tool.
function trapTab(box, event) {
  if (event.key !== 'Tab') return;
  const nodes = visibleFocusables(box);
  if (nodes.length === 0) return;
  const first = nodes[0];
  const last = nodes[nodes.length - 1];
  const inside = box.contains(document.activeElement);
  if (event.shiftKey && (document.activeElement === first || !inside)) {
    event.preventDefault();
    last.focus();
  } else if (!event.shiftKey && (document.activeElement === last || !inside)) {
    event.preventDefault();
    first.focus();
  }
}

/**
 * Shows a dialog. `focus` is the field to focus after opening; the control
 * that has the focus now gets it back when the dialog closes.
 */
export function showDialog(id, { focus = null } = {}) {
  const entry = dialogs.get(id);
  const view = overlay(id);
  const box = view.querySelector('.modal') ?? view;
  if (!entry.open) {
    entry.opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    entry.open = openLifetime();
    entry.open.on(document, 'keydown', (event) => trapTab(box, event));
  }
  view.classList.add('active');
  // At once into the box, until its first field takes the focus: left on the
  // control behind, the focus would take Enter to the deck (a tool, or the
  // opener again).
  if (!box.contains(document.activeElement)) {
    box.tabIndex = -1;
    box.focus({ preventScroll: true });
  }
  if (focus) entry.open.later(() => focus.focus(), FOCUS_DELAY_MS);
}

/** Hides a dialog; a dialog that is not open only stays hidden. */
export function hideDialog(id) {
  const entry = dialogs.get(id);
  overlay(id).classList.remove('active');
  if (!entry?.open) return;
  entry.open.close();
  entry.open = null;
  const opener = entry.opener;
  entry.opener = null;
  if (!opener || opener === document.body) return;
  // After the current task: closing by saving redraws the deck right after,
  // and the opener may be replaced by then.
  queueMicrotask(() => {
    const active = document.activeElement;
    if (active && active !== document.body && !overlay(id).contains(active)) return;
    const target = opener.isConnected ? opener : focusFallback(opener);
    target?.focus();
  });
}

/** Runs every dialog's closing operation, open or not. */
export function closeAllDialogs() {
  for (const { close } of dialogs.values()) close();
}

/**
 * Only a click that both starts and ends on the dimmed area closes: a text
 * selection dragged from a field out of the box ends with a click on the
 * overlay too, and must not throw the user's entries away. The second click
 * of a double click is no new request.
 */
export function initOverlays() {
  let pressed = null;
  document.addEventListener('pointerdown', (event) => {
    pressed = dialogs.has(event.target.id) ? event.target : null;
  });
  document.addEventListener('click', (event) => {
    const target = event.target;
    const wasPressed = pressed === target;
    pressed = null;
    if (!wasPressed || event.detail > 1 || !dialogs.has(target.id)) return;
    dialogs.get(target.id).close();
  });
}

/** Wraps a click handler so that the second click of a double click does nothing. */
export const singleClick = (handler) => (event) => {
  if (event.detail > 1) return;
  handler(event);
};
