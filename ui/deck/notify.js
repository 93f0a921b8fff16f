// Messages to the user are the platform's modal boxes, so that tests (and the
// host's web view) see them as dialogs. Looked up at call time: node tests and
// pages without a window install their own.

export function showMessage(text) {
  globalThis.alert?.(String(text));
}

/** OK/Cancel confirmation; false when no confirmation box exists. */
export function askConfirm(text) {
  return typeof globalThis.confirm === 'function' ? Boolean(globalThis.confirm(String(text))) : false;
}

export function logError(...args) {
  console.error(...args);
}
