// "Open all" of a card without the page: which tools it starts, how many of
// each kind the confirmation names, and the run that starts them one after
// the other until it is through or stopped. One run at a time.
import { toolsOf } from './records.js';
import { state } from './state.js';

/** Above this many tools, "open all" asks first. */
export const OPEN_ALL_WITHOUT_ASKING = 5;

// Between two starts: a card of hundreds of programs must not start them in
// the same second, and a stop must find a moment to come in.
export const OPEN_ALL_PACE_MS = 100;

/** The tools "open all" starts, in deck order: those with a target. */
export function toolsToOpen(card) {
  return toolsOf(card).filter((tool) => typeof tool.url === 'string' && tool.url.trim() !== '');
}

/** How many of `tools` are started as programs, opened as paths and as links (any other type). */
export function countByKind(tools) {
  const counts = { programs: 0, paths: 0, links: 0 };
  for (const tool of tools) {
    if (tool.type === 'local') counts.programs += 1;
    else if (tool.type === 'path') counts.paths += 1;
    else counts.links += 1;
  }
  return counts;
}

/**
 * Starts `tools` in order: `launch(tool)` answers an outcome, `pause()` is
 * awaited between two starts, `progress(run)` sees the run before each start
 * and at its end. While it goes, `state.openAllRun` is the run
 * `{ total, started, stopped, failure, finished }`; `stopOpenAll` ends it
 * before the next start. Answers the finished run (`failure`: the first outcome with a
 * message), or null when another run is going.
 */
export async function runOpenAll(tools, { launch, pause, progress = () => {} }) {
  if (state.openAllRun) return null;
  const run = { total: tools.length, started: 0, stopped: false, failure: null, finished: false };
  state.openAllRun = run;
  try {
    for (const tool of tools) {
      if (run.started > 0) await pause();
      if (run.stopped) break;
      run.started += 1;
      progress(run);
      const outcome = await launch(tool);
      if (outcome?.key && !run.failure) run.failure = outcome;
    }
  } finally {
    state.openAllRun = null;
    run.finished = true;
    progress(run);
  }
  return run;
}

/** Ends the running "open all" before its next start; answers whether one was running. */
export function stopOpenAll() {
  const run = state.openAllRun;
  if (!run) return false;
  run.stopped = true;
  return true;
}
