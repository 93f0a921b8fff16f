import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../../ui/deck/state.js';
import { installHost } from '../../ui/deck/host-bridge.js';
import { collectCheckTargets, runDeadCheck, scheduleDeadCheck, setDeadMarkPainter } from '../../ui/deck/dead-check.js';
import { resetState, loaded, fakeHost, until } from './support.js';

const deck = () => ({
  cards: [
    {
      id: 'c1',
      tools: [
        { id: 'link', type: 'link', url: 'https://example.org' },
        { id: 'prog', type: 'local', url: ' C:\\App\\app.exe ' },
        { id: 'placeholder', type: 'local', url: '' },
      ],
    },
    {
      id: 'c2',
      tools: [
        { id: 'blank', type: 'path', url: '   ' },
        { id: 'docs', type: 'path', url: 'C:\\Docs' },
      ],
    },
  ],
  notes: [],
});

let paints;
beforeEach(() => {
  resetState();
  paints = 0;
  setDeadMarkPainter(() => {
    paints += 1;
  });
});

test('only program and path tools with a target are checked, trimmed, in deck order', () => {
  assert.deepEqual(collectCheckTargets(deck()), [
    { id: 'prog', target: 'C:\\App\\app.exe' },
    { id: 'docs', target: 'C:\\Docs' },
  ]);
});

test('the answers mark the tools of their own request, even when the deck changed meanwhile', async () => {
  const host = fakeHost({ check_paths: () => [false, false] });
  host.hold('check_paths');
  const doc = loaded(deck());
  const running = runDeadCheck();
  // While the host answers, a tool is added in front and one is removed.
  doc.cards[0].tools.unshift({ id: 'new', type: 'path', url: 'D:\\' });
  doc.cards[1].tools.pop();
  host.release('check_paths');
  await running;
  assert.deepEqual([...state.missingTools].sort(), ['docs', 'prog']);
  assert.equal(paints, 1);
});

test('a failed or malformed answer keeps the previous marks and paints nothing', async () => {
  const cases = [
    { name: 'one element short', answer: () => [false] },
    { name: 'one element too many', answer: () => [false, false, false] },
    { name: 'not a list', answer: () => ({ 0: false, 1: false }) },
    {
      name: 'failed command',
      answer: () => {
        throw 'boom';
      },
    },
  ];
  for (const c of cases) {
    fakeHost({ check_paths: c.answer });
    loaded(deck());
    state.missingTools = new Set(['earlier']);
    paints = 0;
    await runDeadCheck();
    assert.deepEqual([...state.missingTools], ['earlier'], c.name);
    assert.equal(paints, 0, c.name);
  }
});

test('a deck without program or path targets makes no call and clears earlier marks', async () => {
  const host = fakeHost({ check_paths: () => [] });
  loaded({
    cards: [
      {
        id: 'c',
        tools: [
          { id: 'l', type: 'link', url: 'https://example.org' },
          { id: 'p', type: 'local', url: '' },
        ],
      },
    ],
    notes: [],
  });
  state.missingTools = new Set(['gone']);
  await runDeadCheck();
  assert.equal(host.calls.length, 0);
  assert.equal(state.missingTools.size, 0);
  assert.equal(paints, 1);
});

test('without a host the check does nothing', async () => {
  installHost(null);
  loaded(deck());
  state.missingTools = new Set(['kept']);
  await runDeadCheck();
  assert.deepEqual([...state.missingTools], ['kept']);
  assert.equal(paints, 0);
});

test('several requests in a burst lead to one check', async () => {
  const host = fakeHost({ check_paths: (args) => args.paths.map(() => true) });
  loaded(deck());
  scheduleDeadCheck();
  scheduleDeadCheck();
  scheduleDeadCheck();
  await until(() => state.deadCheckTimer === null && paints > 0);
  assert.equal(host.commands('check_paths').length, 1);
});
