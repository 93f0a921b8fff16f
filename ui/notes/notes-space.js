// The notes space below the deck: a pin board whose height the user sets by
// dragging the bar beneath it. Anchored notes live inside it, so they move
// with the deck's height.
import { state } from '../deck/state.js';
import { readNotesSpace } from '../deck/document-keys.js';
import { documentChanged } from '../deck/changes.js';
import { draggedSpaceHeight, holdInSpaceHeight, migrateIntoSpace, notesOf, placementOf } from './note-edits.js';
import { openLifetime } from '../deck/lifetime.js';
import { elementById } from '../presentation/dom.js';

// A space lower than this accepts no drops and migrates no notes.
const MIN_DROP_HEIGHT = 40;

const space = () => elementById('notes-space');
const bar = () => elementById('notes-space-bar');

/** The space's view, or null when the page has none. */
export const notesSpaceView = space;

/** Its inner width (where anchored notes are held sideways) and its height. */
export function spaceSize() {
  const view = space();
  return view ? { width: view.clientWidth, height: view.offsetHeight } : null;
}

/**
 * Gives the space the stored height and pushes anchored notes up until at
 * least 40 px of each stays inside. Never redraws the notes.
 */
export function applyNotesSpace() {
  const height = readNotesSpace(state.appData.notesSpace);
  const view = space();
  if (!view) return;
  view.style.height = `${height}px`;
  view.classList.toggle('active', height > 0);
  const limit = holdInSpaceHeight(state.appData, height);
  for (const note of view.querySelectorAll(':scope > .sticky-note')) {
    if (parseFloat(note.style.top) > limit) note.style.top = `${limit}px`;
  }
}

/**
 * The space's page rectangle, or null when it is too low to take notes.
 * `top`, `left` and `height` are its border box, which the drop band is
 * measured against; notes are placed in its padding box, which starts a
 * border's width further in (`innerTop`, `innerLeft`).
 */
export function spaceDocRect() {
  const view = space();
  if (!view || view.offsetHeight < MIN_DROP_HEIGHT) return null;
  const box = view.getBoundingClientRect();
  const top = box.top + window.scrollY;
  const left = box.left + window.scrollX;
  return {
    top,
    left,
    width: view.clientWidth,
    height: view.offsetHeight,
    innerTop: top + view.clientTop,
    innerLeft: left + view.clientLeft,
  };
}

/** Free notes lying on the space are anchored to it. Returns whether any changed. */
export function migrateNotesIntoSpace() {
  // Measuring the space lays out the whole deck: only done when a note could move.
  if (!notesOf(state.appData).some((note) => placementOf(note) === 'free')) return false;
  return migrateIntoSpace(state.appData, spaceDocRect());
}

function setHeight(height) {
  state.appData.notesSpace = height;
  applyNotesSpace();
}

// Saves the height without redrawing the deck: nothing of it changed.
const saveHeight = () => documentChanged({ deck: false });

/**
 * Wires the bar once: a drag sets the height live (0 to 3000) and saves on
 * release; a double click collapses the space.
 */
export function initNotesSpaceBar() {
  const view = bar();
  if (!view) return;
  let drag = null;
  view.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || drag) return;
    // No text selection while dragging.
    event.preventDefault();
    const startY = event.clientY;
    const startHeight = readNotesSpace(state.appData.notesSpace);
    drag = openLifetime();
    // Captured, so that a release outside the window still ends the drag.
    view.setPointerCapture?.(event.pointerId);
    const end = () => {
      if (!drag) return;
      drag.close();
      drag = null;
      saveHeight();
    };
    drag.on(view, 'pointermove', (move) => setHeight(draggedSpaceHeight(startHeight, move.clientY - startY)));
    drag.on(view, 'pointerup', end);
    drag.on(view, 'pointercancel', end);
    drag.on(view, 'lostpointercapture', end);
  });
  view.addEventListener('dblclick', () => {
    setHeight(0);
    saveHeight();
  });
}
