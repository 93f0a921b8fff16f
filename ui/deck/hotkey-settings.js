// The global shortcut and the start with the session: their settings in the
// document and the rules the page applies before the host sees anything.
// `hotkey` and `autostart` are top-level keys (deck/document-keys.js) that
// older versions carry along unread; the page shows what the host answers
// and stores that.
import { documentChanged } from './changes.js';
import { hasHost, hostBridge } from './host-bridge.js';
import { isRecord } from './records.js';
import { state } from './state.js';

/** Answers whether the document changed. */
export function storeHotkey(data, hotkey) {
  if (!isRecord(data) || data.hotkey === hotkey) return false;
  data.hotkey = hotkey;
  return true;
}

export function storeAutostart(data, enabled) {
  if (!isRecord(data) || data.autostart === enabled) return false;
  data.autostart = enabled;
  return true;
}

// Key names as the host spells them, by the keydown event's `key`.
const NAMED_KEYS = {
  ' ': 'Space',
  Enter: 'Enter',
  Tab: 'Tab',
  Backspace: 'Backspace',
  Escape: 'Escape',
  Insert: 'Insert',
  Delete: 'Delete',
  Home: 'Home',
  End: 'End',
  PageUp: 'PageUp',
  PageDown: 'PageDown',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  ArrowUp: 'Up',
  ArrowDown: 'Down',
};

// The key as the user's layout names it, which is what the host grabs: on a
// German keyboard Ctrl+Alt+Z is the key labelled Z, wherever it sits. Only
// when the layout gives no plain letter or digit (Alt or AltGr made another
// character of it, or Shift made a sign of a digit) does the key's place
// stand in.
function keyName({ key, code }) {
  if (typeof key === 'string' && /^[a-z0-9]$/i.test(key)) return key.toUpperCase();
  if (typeof code === 'string') {
    const place = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(code);
    if (place) return place[1] ?? place[2];
  }
  if (typeof key !== 'string') return null;
  if (/^F([1-9]|1[0-9]|2[0-4])$/.test(key)) return key;
  if (key === 'Spacebar') return 'Space';
  return NAMED_KEYS[key] ?? null;
}

/**
 * The combination a keydown stands for, spelled as the host stores it
 * ("Ctrl+Alt+Space"), or null while only modifiers are down or for a key
 * no shortcut can use. Takes the event's plain fields.
 */
export function shortcutOfKeys(keys) {
  const name = keyName(keys);
  if (!name) return null;
  const parts = [];
  if (keys.ctrlKey) parts.push('Ctrl');
  if (keys.altKey) parts.push('Alt');
  if (keys.shiftKey) parts.push('Shift');
  if (keys.metaKey) parts.push('Meta');
  parts.push(name);
  return parts.join('+');
}

/**
 * The shortcut and the start with the session as the system has them:
 * `{ hotkey: { hotkey, active, problem }, autostart, autostartProblem }`,
 * `{ noHost: true }` outside the program, or `{ error }`.
 */
export async function readHotkeyState() {
  if (!hasHost()) return { noHost: true };
  const answer = await hostBridge.hotkeyState();
  return answer.success ? answer.data : { error: answer.error };
}

/**
 * Asks the host for `text` as the global shortcut ('' turns it off) and
 * stores what it took: `{ accepted, hotkey, problem }` or `{ error }`. A
 * refused combination is not stored; the one held before stays.
 */
export async function chooseHotkey(text) {
  if (!hasHost()) return { noHost: true };
  const answer = await hostBridge.setHotkey(text);
  if (!answer.success) return { error: answer.error };
  if (answer.data.accepted && storeHotkey(state.appData, answer.data.hotkey)) documentChanged({ deck: false });
  return answer.data;
}

/**
 * Switches the start with the session and stores what the system has
 * afterwards: `{ autostart, autostartProblem }` or `{ error }`.
 */
export async function switchAutostart(enabled) {
  if (!hasHost()) return { noHost: true };
  const answer = await hostBridge.setAutostart(enabled);
  if (!answer.success) return { error: answer.error };
  if (typeof answer.data.autostart === 'boolean' && storeAutostart(state.appData, answer.data.autostart)) {
    documentChanged({ deck: false });
  }
  return answer.data;
}
