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

export function logError(...args) {
  console.error(...args);
}
