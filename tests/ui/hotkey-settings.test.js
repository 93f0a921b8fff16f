import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shortcutOfKeys, storeHotkey } from '../../ui/deck/hotkey-settings.js';
import { storedValue } from '../../ui/deck/document-keys.js';

const DEFAULT_HOTKEY = 'Ctrl+Alt+Space';

test('stored hotkey settings fall back to their defaults', () => {
  const cases = [
    { name: 'missing', doc: {}, hotkey: DEFAULT_HOTKEY, autostart: false },
    { name: 'no document', doc: null, hotkey: DEFAULT_HOTKEY, autostart: false },
    { name: 'wrong types', doc: { hotkey: 5, autostart: 'true' }, hotkey: DEFAULT_HOTKEY, autostart: false },
    { name: 'turned off', doc: { hotkey: '', autostart: true }, hotkey: '', autostart: true },
    { name: 'own choice', doc: { hotkey: 'Ctrl+Shift+K' }, hotkey: 'Ctrl+Shift+K', autostart: false },
  ];
  for (const c of cases) {
    assert.equal(storedValue(c.doc, 'hotkey'), c.hotkey, c.name);
    assert.equal(storedValue(c.doc, 'autostart'), c.autostart, c.name);
  }
});

test('a keydown is spelled as the host stores shortcuts; modifiers alone are none', () => {
  const cases = [
    { keys: { key: ' ', code: 'Space', ctrlKey: true, altKey: true }, text: 'Ctrl+Alt+Space' },
    { keys: { key: 'å', code: 'KeyA', altKey: true }, text: 'Alt+A' },
    { keys: { key: '"', code: 'Digit2', ctrlKey: true, shiftKey: true }, text: 'Ctrl+Shift+2' },
    { keys: { key: 'F5', code: 'F5' }, text: 'F5' },
    { keys: { key: 'ArrowUp', code: 'ArrowUp', metaKey: true }, text: 'Meta+Up' },
    { keys: { key: 'Control', code: 'ControlLeft', ctrlKey: true }, text: null },
    { keys: { key: 'Alt', code: 'AltLeft', altKey: true, ctrlKey: true }, text: null },
    { keys: { key: 'Dead', code: 'Backquote', ctrlKey: true }, text: null },
    // A German layout: the key labelled Z sits where US keyboards have Y.
    { keys: { key: 'z', code: 'KeyY', ctrlKey: true, altKey: true }, text: 'Ctrl+Alt+Z' },
    { keys: { key: 'Y', code: 'KeyZ', ctrlKey: true, shiftKey: true }, text: 'Ctrl+Shift+Y' },
    // French: A where US has Q; the digit row gives signs without Shift.
    { keys: { key: 'a', code: 'KeyQ', altKey: true, ctrlKey: true }, text: 'Ctrl+Alt+A' },
    { keys: { key: '&', code: 'Digit1', ctrlKey: true, altKey: true }, text: 'Ctrl+Alt+1' },
    // AltGr on Windows is Ctrl+Alt: the character it makes is no key name.
    { keys: { key: '@', code: 'KeyQ', ctrlKey: true, altKey: true }, text: 'Ctrl+Alt+Q' },
  ];
  for (const c of cases) assert.equal(shortcutOfKeys(c.keys), c.text, JSON.stringify(c.keys));
});

test('storing a shortcut reports whether the document changed', () => {
  const doc = { cards: [] };
  assert.equal(storeHotkey(doc, 'Ctrl+Alt+K'), true);
  assert.equal(storeHotkey(doc, 'Ctrl+Alt+K'), false);
  assert.equal(doc.hotkey, 'Ctrl+Alt+K');
  assert.equal(storeHotkey(null, 'x'), false);
});
