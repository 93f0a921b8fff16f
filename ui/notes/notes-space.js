// The notes space below the deck: a pin board whose height the user sets.
import { state } from '../deck/state.js';
import { readNotesSpace } from '../deck/document.js';

// A space lower than this accepts no drops and migrates no notes.
const MIN_DROP_HEIGHT = 40;
// Notes whose top edge lies this far above the space still land on it.
const DROP_TOLERANCE = 20;

const space = () => document.getElementById('notes-space');
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** Gives the space its stored height. */
export function applyNotesSpace() {
  const height = readNotesSpace(state.appData.notesSpace);
  const view = space();
  if (!view) return;
  view.style.height = `${height}px`;
  view.classList.toggle('active', height > 0);
}

/** The space's rectangle in page coordinates, or null when it is too low to hold notes. */
export function spaceDocRect() {
  const view = space();
  if (!view || view.offsetHeight < MIN_DROP_HEIGHT) return null;
  const box = view.getBoundingClientRect();
  return {
    top: box.top + window.scrollY,
    left: box.left + window.scrollX,
    width: box.width,
    height: view.offsetHeight,
  };
}

/** Free notes lying on the space are anchored to it. Returns whether any changed. */
export function migrateNotesIntoSpace() {
  const rect = spaceDocRect();
  if (!rect || !Array.isArray(state.appData.notes)) return false;
  let changed = false;
  for (const note of state.appData.notes) {
    // Only free notes: not anchored, and pinned explicitly false (anything
    // else counts as pinned to the window).
    if (!isRecord(note) || note.anchor === 'space' || note.pinned !== false) continue;
    const y = Number(note.y);
    if (!(y >= rect.top - DROP_TOLERANCE && y <= rect.top + rect.height)) continue;
    note.anchor = 'space';
    note.x = Math.max(0, (Number(note.x) || 0) - rect.left);
    note.y = Math.max(0, y - rect.top);
    changed = true;
  }
  return changed;
}
