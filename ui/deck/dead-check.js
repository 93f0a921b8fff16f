// Background check of program and path targets. Web links are never tested,
// so the check needs no network.
//
// A path on a share that does not answer must never cost the other tools
// their marks: the host answers the whole list once every path has an answer
// or its time limit is up, and tells each answer as it comes (`path_checked`).
// An unknown answer sets no mark.
import { state, restartTimer } from './state.js';
import { hasHost, hostBridge, onHostNotice } from './host-bridge.js';
import { forEachTool } from './records.js';
import { expandedForm, learnExpansions } from './expansion.js';
import { awaitsTrust, isNetworkPath } from './trust.js';

const DEAD_CHECK_DELAY_MS = 400;

// Drawing the marks is the view's job; the composition root hands it in.
// It is given the ids whose mark may have changed, or nothing for all.
let paintMarks = () => {};

export function setDeadMarkPainter(painter) {
  paintMarks = painter;
}

/**
 * Program and path tools with a target, in deck order: `{ id, target }`.
 * A network path of a tool that is not trusted yet is left out, as written
 * and as this machine reads it: looking at it would hand the user's sign-in
 * to whoever wrote the file.
 */
export function collectCheckTargets(doc, expand = expandedForm) {
  const targets = [];
  forEachTool(doc, (tool) => {
    if (tool.type !== 'local' && tool.type !== 'path') return;
    if (typeof tool.url !== 'string' || tool.url.trim() === '') return;
    const target = tool.url.trim();
    if (awaitsTrust(tool) && (isNetworkPath(target) || isNetworkPath(expand(target)))) return;
    targets.push({ id: tool.id, target });
  });
  return targets;
}

// The targets of the latest check; answers told ahead of the list belong to
// it. Each target leads to the ids of its tools: a big deck hears thousands
// of answers, and each must cost only its own tools.
let latest = null;
let idsByTarget = new Map();

function hearAnswer({ path, exists } = {}) {
  const ids = latest && typeof path === 'string' ? idsByTarget.get(path) : undefined;
  if (!ids) return;
  for (const id of ids) {
    if (exists === false) state.missingTools.add(id);
    else state.missingTools.delete(id);
  }
  paintMarks(ids);
}

function expectAnswers(targets) {
  latest = targets;
  idsByTarget = new Map();
  for (const { id, target } of targets) {
    const ids = idsByTarget.get(target);
    if (ids) ids.push(id);
    else idsByTarget.set(target, [id]);
  }
}

// Whether the host's late answers are heard yet.
let listening = false;

/** One check 400 ms after the last request of a burst. */
export function scheduleDeadCheck() {
  restartTimer('deadCheckTimer', DEAD_CHECK_DELAY_MS, runDeadCheck);
}

export async function runDeadCheck() {
  if (!hasHost()) return;
  if (!listening) {
    listening = true;
    onHostNotice('path_checked', hearAnswer);
  }
  // Taken now: the answer belongs to the deck as it was asked about.
  const foreign = new Set();
  forEachTool(state.appData, (tool) => awaitsTrust(tool) && foreign.add(tool.id));
  let targets = collectCheckTargets(state.appData);
  // Whether a foreign target is a network path may only show once expanded.
  const unsure = targets.filter((entry) => foreign.has(entry.id));
  if (unsure.length > 0) {
    await learnExpansions(unsure.map((entry) => entry.target));
    targets = targets.filter((entry) => !foreign.has(entry.id) || !isNetworkPath(expandedForm(entry.target)));
  }
  if (targets.length === 0) {
    latest = null;
    state.missingTools = new Set();
    paintMarks();
    return;
  }
  expectAnswers(targets);
  const { success, data: answer } = await hostBridge.checkPaths(targets.map((entry) => entry.target));
  // A failed or malformed answer keeps the previous marks.
  if (!success || !Array.isArray(answer) || answer.length !== targets.length) return;
  if (latest === targets) latest = null;
  // Matched to the ids of this request, not to positions in the deck, which
  // may have changed while the host was answering.
  state.missingTools = new Set(targets.filter((_, i) => answer[i] === false).map((entry) => entry.id));
  paintMarks();
}
