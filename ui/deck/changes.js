// The one change notice. An edit of the document announces itself here; the
// notice saves the document and tells the views, which main.js subscribes.
// Views never redraw each other directly.
import { saveData } from './save.js';
import { scheduleDeadCheck } from './dead-check.js';

const subscribers = [];

/** `listener(change)` runs after every announced change. */
export function onDocumentChanged(listener) {
  subscribers.push(listener);
}

/**
 * Announces a change of `appData`: saves at once, redraws through the
 * subscribers, and with `recheck` schedules the dead-link check. `change`
 * tells the subscribers what to draw: `notes: true` when notes changed
 * behind their views' back (an import), `deck: false` when the deck did not
 * change (a note's own edit, which its view has drawn).
 * Returns the save's outcome, for the few callers that wait for it.
 */
export function documentChanged(change = {}) {
  const saved = saveData();
  for (const listener of subscribers) listener(change);
  if (change.recheck) scheduleDeadCheck();
  return saved;
}
