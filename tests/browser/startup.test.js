// Start-up, loading and saving, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import { blurWindow, inPage, saveCalls, storedDoc, launchDeck } from './support.js';

const openWithHost = pageSuite();

const open = (options) => openWithHost(options);
const setFirstTitle = (page, title) =>
  inPage(
    page,
    (value) => {
      window.__modules.state.appData.cards[0].title = value;
    },
    title,
  );

test('an empty deck starts with the stored notes, theme, language and notes space and drops every other key', async () => {
  const notes = [
    { id: 'note-1', content: 'eins' },
    { id: 'note-2', content: 'zwei', pinned: false },
  ];
  const { page, dialogs } = await open({
    stored: { cards: [], notes, theme: 'night', lang: 'en', notesSpace: 500, future: { keep: 'no' } },
  });
  assert.equal(await page.textContent('.empty-deck h2'), 'Welcome aboard!');
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.equal(await page.evaluate(() => document.body.classList.contains('night-mode')), true);
  assert.equal(await page.textContent('#btn-edit'), '✏️ Edit menu');
  assert.equal(await page.locator('.sticky-note').count(), 2);
  await page.click('#theme-toggle');
  await page.waitForFunction(() => window.__fakeHost.stored.theme === 'day');
  // The notes come back as drawn, their defaults filled in.
  const { notes: saved, ...rest } = await storedDoc(page);
  assert.deepEqual(rest, { cards: [], theme: 'day', lang: 'en', notesSpace: 500 });
  assert.deepEqual(
    saved.map((n) => [n.id, n.content]),
    notes.map((n) => [n.id, n.content]),
  );
  assert.deepEqual(dialogs, []);
  await page.close();
});

test('the language is taken from the document, and an unknown one is replaced by German at the next save', async () => {
  const cases = [
    { name: 'stored English', lang: 'en', button: '✏️ Edit menu', saved: null },
    { name: 'no language', lang: undefined, button: '✏️ Menü bearbeiten', saved: 'de' },
    { name: 'unknown code', lang: 'xx', button: '✏️ Menü bearbeiten', saved: 'de' },
  ];
  for (const c of cases) {
    const { page } = await open({ stored: { ...launchDeck(), lang: c.lang } });
    assert.equal(await page.textContent('#btn-edit'), c.button, c.name);
    assert.equal(await page.inputValue('#lang-select'), c.saved ?? c.lang, c.name);
    await blurWindow(page);
    const saves = await saveCalls(page);
    assert.deepEqual(
      saves.map((s) => s.args.data.lang),
      c.saved ? [c.saved] : [],
      c.name,
    );
    await page.close();
  }
});

test('a focus loss while loading writes nothing, and the first one after the start writes the loaded deck', async () => {
  const stored = { ...launchDeck(), lang: undefined };
  const { page } = await open({ stored, hold: ['load_settings'], waitForStart: false });
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'load_settings'));
  await blurWindow(page);
  await blurWindow(page);
  assert.deepEqual(await saveCalls(page), []);
  await page.evaluate(() => window.__fakeHost.release('load_settings'));
  await page.waitForFunction(() => window.__ankerpadStarted === true);
  assert.deepEqual(await saveCalls(page), [], 'a start that only added the language code does not save by itself');
  await blurWindow(page);
  const saves = await saveCalls(page);
  assert.equal(saves.length, 1);
  assert.deepEqual(saves[0].args.data.cards, launchDeck().cards);
  await page.close();
});

test('two focus losses without a change in between write once', async () => {
  const { page } = await open({ stored: launchDeck() });
  await setFirstTitle(page, 'Geändert');
  await blurWindow(page);
  await page.waitForFunction(() => window.__fakeHost.saves.length === 1);
  await blurWindow(page);
  assert.equal((await saveCalls(page)).length, 1);
  await page.close();
});

test('three refused saves give one message and three log lines; the fourth writes the latest document', async () => {
  const { page, dialogs, logs } = await open({ stored: launchDeck(), saveFailures: 3 });
  for (const title of ['eins', 'zwei', 'drei', 'vier']) {
    await setFirstTitle(page, title);
    await blurWindow(page);
  }
  await page.waitForFunction(() => window.__fakeHost.saves.length === 1);
  assert.equal((await storedDoc(page)).cards[0].title, 'vier');
  assert.deepEqual(
    dialogs.map((d) => d.message),
    [
      '⚠️ Deine Änderungen konnten nicht gespeichert werden!\n\nFehler: Zugriff verweigert' +
        '\n\nBitte Ankerpad neu starten. Dieser Hinweis erscheint nur einmal pro Sitzung.',
    ],
  );
  assert.equal(logs.filter((line) => line.startsWith('saveData fehlgeschlagen:')).length, 3);
  await page.close();
});

test('when the settings cannot be loaded the page says so once and never overwrites them', async () => {
  const stored = launchDeck();
  const { page, dialogs } = await open({ stored, loadFails: true });
  assert.equal(await page.locator('.empty-deck').count(), 1);
  assert.equal(dialogs.length, 1);
  assert.match(dialogs[0].message, /Kanal nicht verfügbar/);
  assert.match(dialogs[0].message, /nichts gespeichert/);
  await inPage(page, () => {
    window.__modules.state.appData.cards.push({ id: 'card-neu', title: 'Neu', tools: [] });
  });
  await blurWindow(page);
  await page.click('#theme-toggle');
  await blurWindow(page);
  assert.deepEqual(await saveCalls(page), []);
  assert.deepEqual(await storedDoc(page), stored);
  assert.equal(dialogs.length, 1);
  await page.close();
});

test('without a host the page starts empty, checks nothing and reports the first failed save once', async () => {
  const { page, dialogs, logs } = await open({ noHost: true });
  assert.equal(await page.locator('.empty-deck').count(), 1);
  assert.equal(await page.textContent('#version-badge'), 'v1.3.0');
  assert.deepEqual(dialogs, []);
  await inPage(page, () => {
    window.__modules.state.appData.cards.push({ id: 'card-neu', title: 'Neu', tools: [] });
  });
  for (let attempt = 0; attempt < 2; attempt++) {
    const failed = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('saveData fehlgeschlagen:') });
    await blurWindow(page);
    await failed;
  }
  assert.equal(dialogs.length, 1);
  assert.match(dialogs[0].message, /Host-Schnittstelle ist nicht verfügbar/);
  assert.equal(logs.filter((line) => line.startsWith('saveData fehlgeschlagen:')).length, 2);
  assert.deepEqual(
    logs.filter((line) => line.startsWith('pageerror')),
    [],
  );
  await page.close();
});

test('a start-up that heals stored tools saves before the deck can be used', async () => {
  const stored = launchDeck();
  stored.cards[2].tools[1].url = '"D:\\Doku\\Plan.pdf"';
  stored.cards[2].tools[0].type = 'path';
  const { page } = await open({ stored });
  const saves = await saveCalls(page);
  assert.equal(saves.length, 1);
  assert.deepEqual(
    saves[0].args.data.cards[2].tools.slice(0, 2).map(({ url, type }) => ({ url, type })),
    [
      { url: 'C:\\Apps\\edit.exe', type: 'local' },
      { url: 'D:\\Doku\\Plan.pdf', type: 'path' },
    ],
  );
  const order = (await hostCalls(page)).map((c) => c.command);
  assert.deepEqual(order, ['load_settings', 'save_settings', 'check_paths']);
  await page.close();
});

test('the ready mark comes with the first frame with the deck, before the work that waits for that frame', async () => {
  const { page } = await open({ stored: launchDeck() });
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'check_paths'));
  const { marks, checkedAt } = await page.evaluate(() => ({
    marks: performance.getEntriesByName('ankerpad-ready').map((mark) => mark.startTime),
    checkedAt: window.__fakeHost.calledAt[window.__fakeHost.calls.findIndex((c) => c.command === 'check_paths')],
  }));
  assert.equal(marks.length, 1);
  assert.ok(marks[0] <= checkedAt, `marked at ${marks[0]} ms, the targets checked at ${checkedAt} ms`);
  await page.close();
});

test('the notes space gets its stored height, and free notes lying on it are anchored and saved at start', async () => {
  const measure = await open({ stored: { ...launchDeck(), notesSpace: '300px' } });
  const rect = await measure.page.evaluate(() => {
    const space = document.getElementById('notes-space');
    const box = space.getBoundingClientRect();
    return {
      top: box.top + scrollY,
      left: box.left + scrollX,
      height: space.offsetHeight,
      active: space.classList.contains('active'),
    };
  });
  await measure.page.close();
  assert.equal(rect.height, 300);
  assert.equal(rect.active, true);

  const notes = [
    { id: 'note-on', x: rect.left + 50, y: rect.top + 10, pinned: false },
    { id: 'note-just-above', x: 5, y: rect.top - 20, pinned: false },
    { id: 'note-too-high', x: 5, y: rect.top - 21, pinned: false },
    { id: 'note-below', x: 5, y: rect.top + 301, pinned: false },
    { id: 'note-pinned', x: 5, y: rect.top + 10, pinned: true },
  ];
  const { page } = await open({ stored: { ...launchDeck(), notesSpace: '300px', notes } });
  const saves = await saveCalls(page);
  assert.equal(saves.length, 1);
  const saved = Object.fromEntries(saves[0].args.data.notes.map((n) => [n.id, n]));
  // The language step has drawn the notes already, filling in mode and items.
  const drawn = { mode: 'text', items: [] };
  // Placed inside the space's 1 px border, where anchored notes are drawn.
  assert.deepEqual(saved['note-on'], { id: 'note-on', x: 49, y: 9, pinned: false, anchor: 'space', ...drawn });
  assert.deepEqual(saved['note-just-above'], {
    id: 'note-just-above',
    x: 0,
    y: 0,
    pinned: false,
    anchor: 'space',
    ...drawn,
  });
  for (const id of ['note-too-high', 'note-below', 'note-pinned']) {
    assert.deepEqual(saved[id], { ...notes.find((n) => n.id === id), ...drawn }, id);
  }
  await page.close();
});

test('the deck is drawn once at start, in the stored language', async () => {
  const { page } = await openWithHost({
    stored: { ...launchDeck(), lang: 'en' },
    hold: ['load_settings'],
    waitForStart: false,
  });
  await page.waitForFunction(() => window.__fakeHost.held.load_settings?.length === 1);
  await page.evaluate(() => {
    window.__draws = 0;
    new MutationObserver((records) => {
      window.__draws += records.filter((r) => [...r.addedNodes].some((n) => n.classList?.contains('card'))).length;
    }).observe(document.getElementById('main-grid'), { childList: true });
    window.__fakeHost.release('load_settings');
  });
  await page.waitForFunction(() => window.__ankerpadStarted === true);
  const drawn = await page.evaluate(() => ({
    draws: window.__draws,
    firstTool: document.querySelector('.tool-row .tool-main')?.textContent,
    edit: document.getElementById('btn-edit').textContent,
  }));
  assert.deepEqual(drawn, { draws: 1, firstTool: '📚Team Wiki', edit: '✏️ Edit menu' });
  await page.close();
});
