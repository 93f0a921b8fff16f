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
 * may carry more for the subscribers (`notes: true` when notes changed).
 * Returns the save's outcome, for the few callers that wait for it.
 */
export function documentChanged(change = {}) {
  const saved = saveData();
  for (const listener of subscribers) listener(change);
  if (change.recheck) scheduleDeadCheck();
  return saved;
}
