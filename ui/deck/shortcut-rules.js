// Which key combinations the global shortcut may take. A global shortcut
// takes its keys away from every program, so it must not be one that people
// press all day elsewhere. The host refuses the same combinations again
// before it grabs anything (src/ShortcutText.cpp); the case table in
// tests/fixtures/shortcut-rules.json holds both to the same answers.

const MODIFIERS = ['Ctrl', 'Alt', 'Shift', 'Meta'];

// Combinations other programs or the desktop itself need, by the reason the
// settings dialog gives. Written in the stored spelling (modifiers in the
// order Ctrl, Alt, Shift, Meta).
const RESERVED = {
  clipboard: [
    'Ctrl+C',
    'Ctrl+X',
    'Ctrl+V',
    'Ctrl+Insert',
    'Shift+Insert',
    'Shift+Delete',
    'Ctrl+Shift+C',
    'Ctrl+Shift+V',
  ],
  select: ['Ctrl+A'],
  undo: ['Ctrl+Z', 'Ctrl+Y', 'Ctrl+Shift+Z'],
  save: ['Ctrl+S', 'Ctrl+Shift+S'],
  close: ['Ctrl+W', 'Ctrl+Q', 'Ctrl+F4', 'Alt+F4', 'Ctrl+Shift+W', 'Ctrl+Shift+Q'],
  switch: [
    'Alt+Tab',
    'Alt+Shift+Tab',
    'Ctrl+Tab',
    'Ctrl+Shift+Tab',
    'Ctrl+Alt+Tab',
    'Meta+Tab',
    'Shift+Meta+Tab',
    'Alt+Escape',
    'Alt+Shift+Escape',
  ],
  system: [
    'Ctrl+Alt+Delete',
    'Ctrl+Shift+Escape',
    'Ctrl+Alt+Backspace',
    'Ctrl+Escape',
    'Alt+Space',
    'Meta+Space',
    'Ctrl+Alt+L',
    'Ctrl+Alt+T',
    'Meta+L',
    'Meta+D',
    'Meta+E',
    'Meta+R',
    'Meta+X',
    'Meta+I',
    'Shift+Meta+S',
    'Ctrl+Alt+Left',
    'Ctrl+Alt+Right',
    'Ctrl+Alt+Up',
    'Ctrl+Alt+Down',
    'Ctrl+Alt+Shift+Left',
    'Ctrl+Alt+Shift+Right',
    'Ctrl+Alt+Shift+Up',
    'Ctrl+Alt+Shift+Down',
  ],
  editing: ['Ctrl+F', 'Ctrl+P', 'Ctrl+N', 'Ctrl+O', 'Ctrl+T', 'Ctrl+R', 'Ctrl+B', 'Ctrl+I', 'Ctrl+U', 'Ctrl+L'],
};

const REASON_OF = new Map(Object.entries(RESERVED).flatMap(([reason, list]) => list.map((combo) => [combo, reason])));

// Keys that move the caret, edit text or confirm and cancel: with one of
// Ctrl, Alt or Meta they still mean that in most programs (word by word,
// back and forward, the window's menu).
const EDITING_KEYS = new Set([
  'Left',
  'Right',
  'Up',
  'Down',
  'Home',
  'End',
  'PageUp',
  'PageDown',
  'Backspace',
  'Delete',
  'Insert',
  'Enter',
  'Tab',
  'Escape',
  'Space',
]);

const fKey = (key) => /^F([1-9]|1[0-9]|2[0-4])$/.exec(key);

/**
 * Why `text` (a combination in the stored spelling, "Ctrl+Alt+Space") cannot
 * be the global shortcut: one of 'modifier', 'clipboard', 'select', 'undo',
 * 'save', 'close', 'switch', 'system' or 'editing'; null when it can.
 */
export function shortcutRefusal(text) {
  const parts = String(text).split('+');
  const key = parts.pop();
  const modifiers = new Set(parts.filter((part) => MODIFIERS.includes(part)));
  const spelled = [...MODIFIERS.filter((m) => modifiers.has(m)), key].join('+');
  const listed = REASON_OF.get(spelled);
  if (listed) return listed;
  const f = fKey(key);
  const only = modifiers.size === 1 ? [...modifiers][0] : null;
  // Switching consoles (Ctrl+Alt+F1 to F12) and the window manager's own
  // commands (Alt with an F-key: move, resize, run, maximise).
  if (f && Number(f[1]) <= 12 && (spelled === `Ctrl+Alt+${key}` || only === 'Alt')) return 'system';
  // Windows puts the task bar's programs on Meta with a digit, and the
  // desktops snap windows with Meta and the arrows.
  if (only === 'Meta' && (/^[0-9]$/.test(key) || ['Left', 'Right', 'Up', 'Down'].includes(key))) return 'system';
  if (modifiers.size === 0 || only === 'Shift') return 'modifier';
  if (only && EDITING_KEYS.has(key)) return 'editing';
  return null;
}
