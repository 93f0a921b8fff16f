// Background check of program and path targets. Web links are never tested,
// so the check needs no network.
import { state, restartTimer } from './state.js';
import { hostBridge } from './host-bridge.js';
import { forEachTool } from './records.js';

const DEAD_CHECK_DELAY_MS = 400;

// Drawing the marks is the view's job; the composition root hands it in.
let paintMarks = () => {};

export function setDeadMarkPainter(painter) {
  paintMarks = painter;
}

/** Program and path tools with a target, in deck order: `{ id, target }`. */
export function collectCheckTargets(doc) {
  const targets = [];
  forEachTool(doc, (tool) => {
    if (tool.type !== 'local' && tool.type !== 'path') return;
    if (typeof tool.url !== 'string' || tool.url.trim() === '') return;
    targets.push({ id: tool.id, target: tool.url.trim() });
  });
  return targets;
}

/** One check 400 ms after the last request of a burst. */
export function scheduleDeadCheck() {
  restartTimer('deadCheckTimer', DEAD_CHECK_DELAY_MS, runDeadCheck);
}

export async function runDeadCheck() {
  if (!hostBridge || typeof hostBridge.checkPaths !== 'function') return;
  const targets = collectCheckTargets(state.appData);
  if (targets.length === 0) {
    state.missingTools = new Set();
    paintMarks();
    return;
  }
  const answer = await hostBridge.checkPaths(targets.map((entry) => entry.target));
  // A failed or malformed answer keeps the previous marks.
  if (!Array.isArray(answer) || answer.length !== targets.length) return;
  // Matched to the ids of this request, not to positions in the deck, which
  // may have changed while the host was answering.
  state.missingTools = new Set(targets.filter((_, i) => answer[i] === false).map((entry) => entry.id));
  paintMarks();
}
