import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../../ui/deck/state.js';
import { installHost } from '../../ui/deck/host-bridge.js';
import { saveData, flushSaves, debouncedSaveNotes } from '../../ui/deck/save.js';
import { resetState, loaded, fakeHost, captureMessages, until } from './support.js';

const SAVE_FAIL = '⚠️ Deine Änderungen konnten nicht gespeichert werden!\n\nFehler: ';
const SAVE_FAIL_POST = '\n\nBitte Ankerpad neu starten. Dieser Hinweis erscheint nur einmal pro Sitzung.';

beforeEach(() => resetState());

test('saveData writes nothing before loading has finished', async (t) => {
  const { messages } = captureMessages(t);
  const host = fakeHost();
  resetState({ appData: { cards: [] }, dataLoaded: false });
  await saveData();
  await flushSaves();
  assert.equal(host.calls.length, 0);
  assert.deepEqual(messages, []);
});

test('saveData writes a changed document once and skips unchanged ones', async (t) => {
  captureMessages(t);
  const host = fakeHost();
  const doc = loaded();
  await saveData();
  assert.equal(host.calls.length, 0, 'the document as loaded is not written back');
  doc.cards[0].title = 'B';
  await saveData();
  await saveData();
  assert.equal(host.commands('save_settings').length, 1);
  assert.deepEqual(host.commands('save_settings')[0].args.data, doc);
  assert.equal(state.lastSavedJson, JSON.stringify(doc));
});

test('saveData sends the document as it was when the save started', async (t) => {
  captureMessages(t);
  const host = fakeHost();
  host.hold('save_settings');
  const doc = loaded();
  doc.cards[0].title = 'first';
  const pending = saveData();
  doc.cards[0].title = 'second';
  host.release('save_settings');
  await pending;
  assert.equal(host.calls[0].args.data.cards[0].title, 'first');
  // The later edit is not counted as saved: the next trigger writes it.
  await saveData();
  assert.equal(host.commands('save_settings').length, 2);
  assert.equal(host.calls[1].args.data.cards[0].title, 'second');
});

test('save failures show one message per run, log every time and retry with the latest document', async (t) => {
  const cases = [
    {
      name: 'host refuses with its text',
      handler: () => {
        throw 'Zugriff verweigert';
      },
      error: 'Zugriff verweigert',
    },
    {
      name: 'host refuses without a text',
      handler: () => {
        throw '';
      },
      error: 'Speichern wurde vom Backend abgelehnt',
    },
  ];
  for (const c of cases) {
    const { messages, errors } = captureMessages(t);
    let refusals = 3;
    const host = fakeHost({
      save_settings: (args) => {
        if (refusals-- > 0) c.handler();
        return null;
      },
    });
    const doc = loaded();
    for (const title of ['1', '2', '3', '4']) {
      doc.cards[0].title = title;
      await saveData();
    }
    assert.deepEqual(messages, [SAVE_FAIL + c.error + SAVE_FAIL_POST], c.name);
    assert.equal(errors.filter((line) => line.startsWith('saveData fehlgeschlagen:')).length, 3, c.name);
    assert.equal(host.commands('save_settings').length, 4, c.name);
    assert.equal(host.calls[3].args.data.cards[0].title, '4', c.name);
    assert.equal(state.lastSavedJson, JSON.stringify(doc), c.name);
  }
});

test('without a host saving fails with a clear text, shown once', async (t) => {
  const { messages, errors } = captureMessages(t);
  installHost(undefined);
  const doc = loaded();
  doc.cards[0].title = 'changed';
  await saveData();
  doc.cards[0].title = 'again';
  await saveData();
  assert.equal(messages.length, 1);
  assert.match(messages[0], /Host-Schnittstelle ist nicht verfügbar/);
  assert.equal(errors.length, 2);
  assert.equal(state.lastSavedJson, JSON.stringify({ cards: [{ id: 'c1', title: 'A', tools: [] }], notes: [] }));
});

test('after a failed load nothing is ever written in that run, and the user is told why once', async (t) => {
  const { messages } = captureMessages(t);
  const host = fakeHost();
  const doc = loaded();
  state.loadFailed = 'Kanal nicht verfügbar';
  doc.cards.length = 0;
  await saveData();
  await flushSaves();
  assert.equal(host.commands('save_settings').length, 0);
  assert.equal(messages.length, 1);
  assert.match(messages[0], /nicht geladen werden \(Kanal nicht verfügbar\)/);
});

test('a burst of note edits saves once, and a focus loss saves the pending edit at once', async (t) => {
  captureMessages(t);
  const host = fakeHost();
  const doc = loaded();
  doc.notes.push({ id: 'note-1', content: 'a' });
  debouncedSaveNotes();
  doc.notes[0].content = 'ab';
  debouncedSaveNotes();
  doc.notes[0].content = 'abc';
  debouncedSaveNotes();
  assert.notEqual(state.saveNotesTimer, null);
  await until(() => state.saveNotesTimer === null && host.calls.length > 0);
  assert.equal(host.calls.length, 1);
  assert.equal(host.calls[0].args.data.notes[0].content, 'abc');

  doc.notes[0].content = 'abcd';
  debouncedSaveNotes();
  await flushSaves();
  assert.equal(state.saveNotesTimer, null, 'the flush cancels the pending timer');
  assert.equal(host.calls.length, 2);
  assert.equal(host.calls[1].args.data.notes[0].content, 'abcd');
});
