// deck/ words nothing: it reports outcomes as a text key and a detail, and
// the view that main.js installs turns them into messages. Diagnostics go to
// the console.

let reporter = () => {};

/** Installs the function that shows `{ key, detail }` to the user. */
export function setReporter(show) {
  reporter = show;
}

export function report(key, detail = '') {
  reporter({ key, detail });
}

/** A diagnostic line: what failed, and the error or detail. */
export function logError(what, error) {
  if (error === undefined) console.error(what);
  else console.error(what, error);
}
