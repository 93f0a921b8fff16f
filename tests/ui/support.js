// Shared fixtures for the DOM-free interface tests: a fresh interface state,
// a fake host with the shape of the real one, and captured messages.
import { state, initialState } from '../../ui/deck/state.js';
import { defaultDocument } from '../../ui/deck/document-keys.js';
import { installHost } from '../../ui/deck/host-bridge.js';
import { setReporter } from '../../ui/deck/notify.js';
import { showOutcome } from '../../ui/view/messages.js';

export function resetState(overrides = {}) {
  clearTimeout(state.saveNotesTimer);
  clearTimeout(state.reclampTimer);
  clearTimeout(state.deadCheckTimer);
  Object.assign(state, initialState(), overrides);
}

/** A loaded document, as the start-up leaves it. */
export function loaded(doc = { ...defaultDocument(), cards: [{ id: 'c1', title: 'A', tools: [] }] }) {
  resetState({ appData: doc, dataLoaded: true, lastSavedJson: JSON.stringify(doc) });
  return doc;
}

/**
 * A host whose commands answer from `handlers` (a function per command name,
 * returning a value or throwing the error text). Calls are recorded.
 * `hold(command)` keeps the next calls of that command waiting until
 * `release(command)`.
 */
export function fakeHost(handlers = {}) {
  const calls = [];
  const held = new Map();
  const listeners = new Map();
  const host = {
    calls,
    listen(name, listener) {
      listeners.set(name, [...(listeners.get(name) ?? []), listener]);
    },
    /** A notice from the host, as the real one sends them. */
    tell(name, payload) {
      for (const listener of listeners.get(name) ?? []) listener(payload);
    },
    invoke(command, args) {
      calls.push({ command, args: structuredClone(args) });
      const answer = () => {
        const handler = handlers[command];
        if (!handler) return null;
        return handler(args);
      };
      if (held.has(command)) return new Promise((resolve) => held.get(command).push(resolve)).then(answer);
      return Promise.resolve().then(answer);
    },
    hold(command) {
      held.set(command, []);
    },
    release(command) {
      const waiting = held.get(command) ?? [];
      held.delete(command);
      for (const resolve of waiting) resolve();
    },
    commands: (name) => calls.filter((call) => call.command === name),
  };
  installHost(host);
  return host;
}

/**
 * Records alert/confirm texts and error log lines instead of showing them.
 * Reports of deck/ are worded as the page words them.
 */
export function captureMessages(t) {
  const messages = [];
  const errors = [];
  const saved = { alert: globalThis.alert, error: console.error };
  setReporter(showOutcome);
  globalThis.alert = (text) => messages.push(text);
  console.error = (...args) => errors.push(args.map(String).join(' '));
  t.after(() => {
    setReporter(() => {});
    globalThis.alert = saved.alert;
    console.error = saved.error;
  });
  return { messages, errors };
}

/** Resolves once `condition()` holds, checking after each turn of the event loop. */
export async function until(condition) {
  while (!condition()) await new Promise((resolve) => setImmediate(resolve));
}
