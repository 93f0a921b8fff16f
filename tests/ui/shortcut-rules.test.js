import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { shortcutRefusal } from '../../ui/deck/shortcut-rules.js';

// Shared with the host's tests, which hold its own check to the same answers.
const { cases } = JSON.parse(fs.readFileSync(new URL('../fixtures/shortcut-rules.json', import.meta.url), 'utf8'));

test('the global shortcut refuses the combinations other programs and the desktop need, and says why', () => {
  assert.ok(cases.length > 20);
  for (const c of cases) assert.equal(shortcutRefusal(c.text), c.reason, c.text);
});

test('every reason the rule gives has a case in the shared table', () => {
  const reasons = new Set(cases.map((c) => c.reason).filter(Boolean));
  assert.deepEqual([...reasons].sort(), [
    'clipboard',
    'close',
    'editing',
    'modifier',
    'save',
    'select',
    'switch',
    'system',
    'undo',
  ]);
});
