import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../../ui/deck/state.js';
import { installHost } from '../../ui/deck/host-bridge.js';
import { runStartup } from '../../ui/deck/startup.js';
import { saveData } from '../../ui/deck/save.js';
import { setDeadMarkPainter } from '../../ui/deck/dead-check.js';
import { resetState, fakeHost, captureMessages } from './support.js';

const PAGE_STEPS = [
  'buildSymbolGrids',
  'fillLangSelect',
  'showVersion',
  'applyTheme',
  'showPage',
  'applyNotesSpace',
  'applyLang',
  'generateStars',
  'render',
  'migrateNotesIntoSpace',
  'renderNotes',
];

/** Page steps that record their order, their arguments and the host calls made so far. */
function recordingPage(host, overrides = {}) {
  const log = [];
  const page = {};
  for (const name of PAGE_STEPS) {
    page[name] = (...args) => {
      log.push({ name, args, hostCalls: host ? host.calls.map((call) => call.command) : [] });
      return overrides[name]?.(...args);
    };
  }
  return { page, log, step: (name) => log.find((entry) => entry.name === name) };
}

beforeEach(() => {
  resetState();
  setDeadMarkPainter(() => {});
});

test('the page steps run in their order, and the type migration is saved before the theme is shown', async (t) => {
  captureMessages(t);
  const stored = {
    theme: 'night',
    cards: [{ id: 'c1', title: 'A', tools: [{ id: 't1', url: '"C:\\A\\a.exe"', type: 'path' }] }],
  };
  const host = fakeHost({
    load_settings: () => structuredClone(stored),
    check_paths: (args) => args.paths.map(() => true),
  });
  const { page, log, step } = recordingPage(host);
  await runStartup(page);
  assert.deepEqual(
    log.map((entry) => entry.name),
    PAGE_STEPS,
  );
  assert.deepEqual(step('showVersion').args, ['v1.3.0']);
  assert.deepEqual(step('applyTheme').args, [true]);
  assert.deepEqual(step('applyLang').args, ['de'], 'a document without a language starts in German');
  assert.deepEqual(step('applyTheme').hostCalls, ['load_settings', 'save_settings']);
  assert.deepEqual(host.commands('save_settings')[0].args.data.cards[0].tools[0], {
    id: 't1',
    url: 'C:\\A\\a.exe',
    type: 'local',
  });
  assert.deepEqual(host.calls.at(-1).command, 'check_paths', 'the dead-link check is the last step');
});

test('a start that changed nothing writes nothing', async (t) => {
  captureMessages(t);
  const stored = {
    lang: 'en',
    cards: [{ id: 'c1', title: 'A', tools: [{ id: 't1', url: 'https://example.org', type: 'link' }] }],
    notes: [],
  };
  const host = fakeHost({ load_settings: () => structuredClone(stored) });
  await runStartup(recordingPage(host).page);
  await saveData();
  assert.deepEqual(
    host.calls.map((call) => call.command),
    ['load_settings'],
  );
});

test('the notes migration is saved and waited for before the notes are drawn', async (t) => {
  captureMessages(t);
  const host = fakeHost({ load_settings: () => ({ cards: [], notes: [{ id: 'note-1', y: 10 }] }) });
  const { page, step } = recordingPage(host, {
    migrateNotesIntoSpace: () => {
      state.appData.notes[0].anchor = 'space';
      return true;
    },
  });
  await runStartup(page);
  assert.deepEqual(step('renderNotes').hostCalls, ['load_settings', 'save_settings']);
  assert.equal(host.commands('save_settings')[0].args.data.notes[0].anchor, 'space');
});

test('a page started hidden places its notes only at its first show, and the rest of the start does not wait for it', async (t) => {
  captureMessages(t);
  const host = fakeHost({
    load_settings: () => ({ cards: [{ id: 'c1', title: 'A', tools: [{ id: 't1', url: 'C:\\a.exe' }] }], notes: [] }),
    check_paths: (args) => args.paths.map(() => true),
  });
  const { page, log } = recordingPage(host);
  let show = null;
  page.whenShown = (placeNotes) => {
    show = placeNotes;
  };
  await runStartup(page);
  const names = () => log.map((entry) => entry.name);
  assert.ok(names().includes('render'));
  assert.ok(
    !names().includes('migrateNotesIntoSpace') && !names().includes('renderNotes'),
    'nothing of the notes is measured while hidden',
  );
  assert.ok(show, 'the notes wait for the show');
  await show();
  assert.deepEqual(names().slice(-2), ['migrateNotesIntoSpace', 'renderNotes']);
});

test('a failing migration is logged and the start goes on', async (t) => {
  const { errors } = captureMessages(t);
  const host = fakeHost({ load_settings: () => ({ cards: [] }) });
  const { page, log } = recordingPage(host, {
    migrateNotesIntoSpace: () => {
      throw new Error('kaputt');
    },
  });
  await runStartup(page);
  assert.equal(log.at(-1).name, 'renderNotes');
  assert.ok(errors.some((line) => line.startsWith('Notiz-Migration:') && line.includes('kaputt')));
});

test('when the load command fails the page starts empty, says so once and never saves in that run', async (t) => {
  const { messages } = captureMessages(t);
  const host = fakeHost({
    load_settings: () => {
      throw 'Kanal nicht verfügbar';
    },
  });
  await runStartup(recordingPage(host).page);
  assert.deepEqual(state.appData, { cards: [], notes: [] });
  assert.equal(messages.length, 1);
  assert.match(messages[0], /Kanal nicht verfügbar/);
  assert.match(messages[0], /nichts gespeichert/);
  state.appData.cards.push({ id: 'c1', title: 'new', tools: [] });
  await saveData();
  assert.equal(host.commands('save_settings').length, 0);
  assert.equal(messages.length, 1, 'the refusal is not announced a second time');
});

test('without a host the page starts with the default document and announces nothing until it saves', async (t) => {
  const { messages } = captureMessages(t);
  installHost(null);
  const { page, step } = recordingPage(null);
  await runStartup(page);
  assert.deepEqual(state.appData, { cards: [], notes: [] });
  assert.deepEqual(step('applyLang').args, ['de']);
  assert.equal(state.dataLoaded, true);
  assert.deepEqual(messages, []);
});
