// Identifiers of new cards and tools: a prefix and the current time in
// milliseconds. Two records made within the same millisecond (an import, a
// quick double action) would share an id, so the maker never hands out the
// same time twice in a run.

let lastIssued = 0;

/** The current time in milliseconds, strictly increasing within a run. `now` is injectable for tests. */
export function newStamp(now = Date.now) {
  const time = Math.max(Math.trunc(now()), lastIssued + 1);
  lastIssued = time;
  return time;
}

/** `prefix-<ms>`, strictly increasing within a run. */
export function newId(prefix, now = Date.now) {
  return `${prefix}-${newStamp(now)}`;
}
