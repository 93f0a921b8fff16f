import { test } from 'node:test';
import assert from 'node:assert/strict';
import { countByKind, runOpenAll, stopOpenAll, toolsToOpen } from '../../ui/deck/open-all.js';
import { state } from '../../ui/deck/state.js';
import { resetState } from './support.js';

test('open all takes the tools with a target, in deck order, skipping foreign elements', () => {
  const card = {
    tools: [
      { id: 'a', url: 'https://a.example/' },
      null,
      { id: 'b', url: '   ' },
      { id: 'c', url: 'C:\\x.exe', type: 'local' },
      { id: 'd' },
    ],
  };
  assert.deepEqual(
    toolsToOpen(card).map((tool) => tool.id),
    ['a', 'c'],
  );
  assert.deepEqual(toolsToOpen(null), []);
});

test('the confirmation counts programs, paths and links as they are started', () => {
  const tools = [
    { type: 'local' },
    { type: 'path' },
    { type: 'link' },
    { type: 'path' },
    // Started as a link: anything that is not a program or a path.
    { type: 'ftp' },
    {},
  ];
  assert.deepEqual(countByKind(tools), { programs: 1, paths: 2, links: 3 });
  assert.deepEqual(countByKind([]), { programs: 0, paths: 0, links: 0 });
});

const TOOLS = ['a', 'b', 'c', 'd'].map((id) => ({ id }));

// `stopAt`: where the run is stopped, as Escape or the stop button would:
// `{ pause: n }` while waiting before the n-th start (1-based), or
// `{ launch: id }` while that tool is being started.
test('a run starts the tools one after the other and ends where it is stopped', async () => {
  const cases = [
    { name: 'through to the end', stopAt: {}, started: ['a', 'b', 'c', 'd'] },
    { name: 'stopped in the pause before the third', stopAt: { pause: 2 }, started: ['a', 'b'] },
    { name: 'stopped while the second starts', stopAt: { launch: 'b' }, started: ['a', 'b'] },
    { name: 'stopped in the last pause', stopAt: { pause: 3 }, started: ['a', 'b', 'c'] },
  ];
  for (const c of cases) {
    resetState();
    const started = [];
    const seen = [];
    let pauses = 0;
    const run = await runOpenAll(TOOLS, {
      launch: async (tool) => {
        started.push(tool.id);
        assert.equal(state.openAllRun?.started, started.length, `${c.name}: the running state counts the start`);
        if (c.stopAt.launch === tool.id) assert.equal(stopOpenAll(), true, c.name);
        return null;
      },
      pause: async () => {
        pauses += 1;
        if (c.stopAt.pause === pauses) stopOpenAll();
      },
      progress: (r) => seen.push([r.started, r.finished]),
    });
    assert.deepEqual(started, c.started, c.name);
    assert.equal(run.started, c.started.length, c.name);
    assert.equal(run.total, 4, c.name);
    assert.equal(run.stopped, c.started.length < 4, c.name);
    assert.deepEqual(
      seen,
      [...c.started.map((_, i) => [i + 1, false]), [c.started.length, true]],
      `${c.name}: progress before each start and at the end`,
    );
    assert.equal(state.openAllRun, null, `${c.name}: nothing runs afterwards`);
    assert.equal(stopOpenAll(), false, `${c.name}: nothing left to stop`);
  }
});

test('a run keeps the first failure, and a second run while one goes starts nothing', async () => {
  resetState();
  const outcomes = { a: null, b: { key: 'err_prefix', detail: 'weg' }, c: { key: 'err_open' }, d: null };
  let second;
  const secondStarted = [];
  const run = await runOpenAll(TOOLS, {
    launch: async (tool) => {
      if (tool.id === 'a') {
        second = await runOpenAll(TOOLS, { launch: async (t) => secondStarted.push(t.id), pause: async () => {} });
      }
      return outcomes[tool.id];
    },
    pause: async () => {},
  });
  assert.deepEqual(run.failure, { key: 'err_prefix', detail: 'weg' });
  assert.equal(run.started, 4);
  assert.equal(second, null);
  assert.deepEqual(secondStarted, []);
});
