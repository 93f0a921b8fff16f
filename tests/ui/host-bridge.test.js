import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHostBridge } from '../../ui/deck/host-bridge.js';

const hostAnswering = (answer) => {
  const calls = [];
  return {
    calls,
    invoke: async (command, args) => {
      calls.push({ command, args });
      return answer(command, args);
    },
  };
};
const refuse = (error) => () => {
  throw error;
};

test('there is no bridge without a host that can invoke commands', () => {
  for (const host of [undefined, null, {}, { invoke: 'no function' }]) assert.equal(createHostBridge(host), null);
});

test('each method sends its command with the agreed argument keys', async () => {
  const host = hostAnswering(() => null);
  const bridge = createHostBridge(host);
  await bridge.saveSettings({ cards: [] });
  await bridge.launchExe('C:\\a.exe');
  await bridge.openUrl('https://example.org');
  await bridge.openPath('C:\\Docs');
  await bridge.checkPaths(['C:\\Docs']);
  await bridge.loadSettingsOutcome();
  assert.deepEqual(host.calls, [
    { command: 'save_settings', args: { data: { cards: [] } } },
    { command: 'launch_exe', args: { exePath: 'C:\\a.exe' } },
    { command: 'open_url', args: { url: 'https://example.org' } },
    { command: 'open_path', args: { targetPath: 'C:\\Docs' } },
    { command: 'check_paths', args: { paths: ['C:\\Docs'] } },
    { command: 'load_settings', args: {} },
  ]);
});

test('outcome records report success whatever the command returns, and failures as text', async () => {
  const cases = [
    { name: 'null result', answer: () => null, outcome: { success: true } },
    { name: 'any other result', answer: () => 'C:\\saved.json', outcome: { success: true } },
    {
      name: 'error text',
      answer: refuse('Nur .exe Dateien erlaubt'),
      outcome: { success: false, error: 'Nur .exe Dateien erlaubt' },
    },
    {
      name: 'error object',
      answer: refuse(new Error('channel closed')),
      outcome: { success: false, error: 'channel closed' },
    },
    { name: 'other thrown value', answer: refuse(404), outcome: { success: false, error: '404' } },
  ];
  for (const c of cases) {
    const bridge = createHostBridge(hostAnswering(c.answer));
    for (const call of [
      () => bridge.saveSettings({}),
      () => bridge.launchExe('x'),
      () => bridge.openUrl('x'),
      () => bridge.openPath('x'),
    ]) {
      assert.deepEqual(await call(), c.outcome, c.name);
    }
  }
});

test('loading keeps a failed command apart from an empty store', async () => {
  const cases = [
    { name: 'stored document', answer: () => ({ cards: [1] }), outcome: { success: true, data: { cards: [1] } } },
    { name: 'empty store', answer: () => ({}), outcome: { success: true, data: {} } },
    { name: 'failed command', answer: refuse('Kanal weg'), outcome: { success: false, error: 'Kanal weg' } },
  ];
  for (const c of cases) {
    const bridge = createHostBridge(hostAnswering(c.answer));
    assert.deepEqual(await bridge.loadSettingsOutcome(), c.outcome, c.name);
  }
});

test('checkPaths hands on the host answer as it comes and null when the command failed', async () => {
  const cases = [
    { name: 'list', answer: () => [true, false], result: [true, false] },
    { name: 'malformed answer is not repaired here', answer: () => 'yes', result: 'yes' },
    { name: 'failed command', answer: refuse('boom'), result: null },
  ];
  for (const c of cases) {
    assert.deepEqual(await createHostBridge(hostAnswering(c.answer)).checkPaths(['a', 'b']), c.result, c.name);
  }
});
