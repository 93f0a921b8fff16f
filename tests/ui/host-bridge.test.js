import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  createHostBridge,
  hasHost,
  hostBridge,
  installHost,
  NO_HOST,
  onHostNotice,
} from '../../ui/deck/host-bridge.js';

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
  await bridge.loadSettings();
  assert.deepEqual(host.calls, [
    { command: 'save_settings', args: { data: { cards: [] } } },
    { command: 'launch_exe', args: { exePath: 'C:\\a.exe' } },
    { command: 'open_url', args: { url: 'https://example.org' } },
    { command: 'open_path', args: { targetPath: 'C:\\Docs' } },
    { command: 'check_paths', args: { paths: ['C:\\Docs'] } },
    { command: 'load_settings', args: {} },
  ]);
});

test('every command answers its data on success and the failure as text', async () => {
  const cases = [
    { name: 'null result', answer: () => null, outcome: { success: true, data: null } },
    { name: 'any other result', answer: () => 'C:\\saved.json', outcome: { success: true, data: 'C:\\saved.json' } },
    { name: 'malformed answer is not repaired here', answer: () => 'yes', outcome: { success: true, data: 'yes' } },
    { name: 'stored document', answer: () => ({ cards: [1] }), outcome: { success: true, data: { cards: [1] } } },
    { name: 'empty store', answer: () => ({}), outcome: { success: true, data: {} } },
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
    const calls = [
      () => bridge.loadSettings(),
      () => bridge.saveSettings({}),
      () => bridge.launchExe('x'),
      () => bridge.openUrl('x'),
      () => bridge.openPath('x'),
      () => bridge.checkPaths(['a', 'b']),
      () => bridge.expandPaths(['a']),
      () => bridge.exportTextFile('a.json', '{}'),
    ];
    for (const call of calls) assert.deepEqual(await call(), c.outcome, c.name);
  }
});

test('outside the host every command answers the missing host as its failure', async () => {
  installHost(undefined);
  assert.equal(hasHost(), false);
  for (const call of [
    () => hostBridge.loadSettings(),
    () => hostBridge.saveSettings({}),
    () => hostBridge.checkPaths([]),
  ]) {
    assert.deepEqual(await call(), { success: false, error: NO_HOST });
  }
});

test('a notice the host kept from before anyone listened reaches the first listener of its name', () => {
  const heard = [];
  installHost({
    invoke: async () => null,
    // The host hands over what it kept at once, inside listen().
    listen: (name, fn) => name === 'kept-notice' && fn('pressed during the start'),
  });
  onHostNotice('kept-notice', (payload) => heard.push(payload));
  installHost(undefined);
  assert.deepEqual(heard, ['pressed during the start']);
});

test('a notice reaches its listeners from the host installed now, once each', () => {
  const host = () => {
    const listeners = new Map();
    return {
      invoke: async () => null,
      listen: (name, fn) => listeners.set(name, [...(listeners.get(name) ?? []), fn]),
      send: (name, payload) => (listeners.get(name) ?? []).forEach((fn) => fn(payload)),
    };
  };
  const first = host();
  const second = host();
  const heard = [];
  installHost(first);
  onHostNotice('summon', (payload) => heard.push(payload));
  installHost(second);
  installHost(second);
  first.send('summon', 'old host');
  second.send('summon', 'new host');
  installHost(undefined);
  assert.deepEqual(heard, ['new host']);
});
