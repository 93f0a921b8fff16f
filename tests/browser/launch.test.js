// Starting tools from the window, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import { launchDeck, launches, inPage, waitForTwoFrames } from './support.js';

const openWithHost = pageSuite();

const main = (toolId) => `.tool-row[data-tool-id="${toolId}"] .tool-main`;

/** Clicks and waits until the page has shown its message box; answers the texts of every box shown so far. */
async function messagesAfterClick(page, dialogs, selector) {
  const shown = page.waitForEvent('dialog');
  await page.click(selector);
  await shown;
  return dialogs.map((d) => d.message);
}

test('a click starts the tool with the command of its type and the stored target', async () => {
  const cases = [
    { name: 'link', toolId: 'tool-wiki', call: { command: 'open_url', args: { url: 'https://wiki.example/start' } } },
    {
      name: 'program',
      toolId: 'tool-editor',
      call: { command: 'launch_exe', args: { exePath: 'C:\\Apps\\edit.exe' } },
    },
    { name: 'path', toolId: 'tool-docs', call: { command: 'open_path', args: { targetPath: 'D:\\Doku\\Plan.pdf' } } },
  ];
  const { page, dialogs } = await openWithHost({ stored: launchDeck() });
  const address = page.url();
  for (const c of cases) {
    await page.evaluate(() => {
      window.__fakeHost.calls.length = 0;
    });
    await page.click(main(c.toolId));
    await page.waitForFunction(() => window.__fakeHost.calls.length > 0);
    assert.deepEqual(await launches(page), [c.call], c.name);
  }
  assert.equal(page.url(), address, 'the link control never navigates the page');
  assert.deepEqual(dialogs, []);
  await page.close();
});

test('host failures are shown after the error prefix, in the current language', async () => {
  const cases = [
    {
      name: 'program refused',
      toolId: 'tool-editor',
      command: 'launch_exe',
      error: 'Datei nicht gefunden: C:\\Apps\\edit.exe',
      lang: 'de',
      message: '❌ Fehler: Datei nicht gefunden: C:\\Apps\\edit.exe',
    },
    {
      name: 'path refused',
      toolId: 'tool-docs',
      command: 'open_path',
      error: 'Pfad nicht gefunden:\nD:\\Doku\\Plan.pdf',
      lang: 'de',
      message: '❌ Fehler: Pfad nicht gefunden:\nD:\\Doku\\Plan.pdf',
    },
    {
      name: 'link refused',
      toolId: 'tool-wiki',
      command: 'open_url',
      error: 'kein Browser',
      lang: 'de',
      message: '❌ Fehler: kein Browser',
    },
    {
      name: 'English prefix',
      toolId: 'tool-editor',
      command: 'launch_exe',
      error: 'Nur .exe Dateien erlaubt',
      lang: 'en',
      message: '❌ Error: Nur .exe Dateien erlaubt',
    },
  ];
  for (const c of cases) {
    const { page, dialogs } = await openWithHost({ stored: { ...launchDeck(), lang: c.lang } });
    await page.evaluate(
      ([command, error]) => {
        window.__fakeHost.handlers[command] = () => {
          throw error;
        };
      },
      [c.command, c.error],
    );
    assert.deepEqual(await messagesAfterClick(page, dialogs, main(c.toolId)), [c.message], c.name);
    await page.close();
  }
});

test('without a host a program reports that it could not start and a path that it could not open', async () => {
  const cases = [
    { name: 'program', toolId: 'tool-editor', message: '❌ Start fehlgeschlagen.' },
    { name: 'path', toolId: 'tool-docs', message: '❌ Öffnen fehlgeschlagen.' },
  ];
  for (const c of cases) {
    const { page, dialogs } = await openWithHost({ noHost: true });
    // The deck is drawn from a document put in by hand: without a host nothing is loaded.
    await inPage(
      page,
      (doc) => {
        window.__modules.state.appData = doc;
        window.__modules.deckView.render();
      },
      launchDeck(),
    );
    assert.deepEqual(await messagesAfterClick(page, dialogs, main(c.toolId)), [c.message], c.name);
    await page.close();
  }
});

test('a path tool without a target says so and calls nothing', async () => {
  const stored = launchDeck();
  stored.cards[2].tools[1].url = '   ';
  const { page, dialogs } = await openWithHost({ stored });
  assert.deepEqual(await messagesAfterClick(page, dialogs, main('tool-docs')), [
    '❌ Für dieses Tool ist kein Pfad hinterlegt.',
  ]);
  assert.deepEqual(await launches(page), []);
  await page.close();
});

test('a program without a path opens the tool dialog for it instead of starting', async () => {
  const { page, dialogs } = await openWithHost({ stored: launchDeck() });
  assert.equal(await page.textContent(main('tool-todo')), '💻Neu – Pfad nicht gesetzt');
  assert.equal(await page.getAttribute(main('tool-todo'), 'class'), 'tool-main no-path');
  await page.click(main('tool-todo'));
  await page.waitForSelector('#modal-overlay.active');
  assert.equal(await page.inputValue('#input-name'), 'Neu');
  assert.equal(await page.textContent('#modal-title'), '🖊️ Tool bearbeiten');
  assert.deepEqual(await launches(page), []);
  assert.deepEqual(dialogs, []);
  await page.close();
});

test('in edit mode a click on a tool starts nothing', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.click('#btn-edit');
  await page.waitForSelector('.tool-edit-btn');
  for (const toolId of ['tool-wiki', 'tool-editor', 'tool-docs', 'tool-todo']) await page.click(main(toolId));
  // A later launch outside edit mode shows that clicks were being handled.
  await page.click('#btn-edit');
  await page.click(main('tool-editor'));
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'launch_exe'));
  assert.deepEqual(
    (await launches(page)).map((c) => c.command),
    ['launch_exe'],
  );
  assert.equal(await page.locator('#modal-overlay.active').count(), 0);
  await page.close();
});

test("the maker's signet asks the host to open the maker's site and leaves the page where it is", async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  const address = page.url();
  await page.click('#maker-signet');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'open_url'));
  assert.deepEqual(await launches(page), [{ command: 'open_url', args: { url: 'https://tallwick.example/' } }]);
  assert.equal(page.url(), address);
  await page.close();
});

// A key held down: the first press, then `repeats` key repeats, then the release.
async function holdKey(page, key, repeats = 5) {
  for (let i = 0; i <= repeats; i++) await page.keyboard.down(key);
  await page.keyboard.up(key);
}

test('a held Enter or Space starts a tool once, also when its failure message was answered in between', async () => {
  const cases = [
    { name: 'Enter in the search box', focus: '#search-box', key: 'Enter', calls: ['open_url'] },
    { name: 'Enter on a link tool', focus: main('tool-wiki'), key: 'Enter', calls: ['open_url'] },
    { name: 'Enter on a path tool', focus: main('tool-docs'), key: 'Enter', calls: ['open_path'] },
    { name: 'Space on a program tool', focus: main('tool-editor'), key: ' ', calls: ['launch_exe'] },
    {
      name: 'Enter on a failing path tool',
      focus: main('tool-docs'),
      key: 'Enter',
      calls: ['open_path'],
      fails: 'open_path',
      messages: 1,
    },
    {
      name: 'Enter on a failing program in the search',
      focus: '#search-box',
      type: 'edit',
      key: 'Enter',
      calls: ['launch_exe'],
      fails: 'launch_exe',
      messages: 1,
    },
  ];
  for (const c of cases) {
    const { page, dialogs } = await openWithHost({ stored: launchDeck() });
    if (c.fails) {
      await page.evaluate((command) => {
        window.__fakeHost.handlers[command] = () => {
          throw 'Datei nicht gefunden';
        };
      }, c.fails);
    }
    await page.focus(c.focus);
    if (c.type) await page.keyboard.type(c.type);
    await holdKey(page, c.key);
    await page.waitForFunction(
      (n) => window.__fakeHost.calls.filter((x) => x.command !== 'save_settings').length >= n,
      c.calls.length,
    );
    await waitForTwoFrames(page);
    assert.deepEqual(
      (await launches(page)).map((x) => x.command),
      c.calls,
      c.name,
    );
    assert.equal(dialogs.length, c.messages ?? 0, c.name);
    await page.close();
  }
});

test('a held Enter saves the tool dialog once and does not open it again; in a note it keeps typing', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.click('#btn-edit');
  await page.click('.card[data-card-id="card-web"] .add-tool-btn');
  await page.fill('#input-name', 'Neu');
  await page.fill('#input-url', 'https://neu.example/');
  await page.focus('#modal-save');
  await holdKey(page, 'Enter');
  await waitForTwoFrames(page);
  assert.equal(await page.locator('#modal-overlay.active').count(), 0, 'closed, and not opened again');
  const tools = await inPage(page, () => window.__modules.state.appData.cards[0].tools.map((t) => t.name));
  assert.deepEqual(tools, ['Team Wiki', 'Post', 'Neu']);

  await page.click('#btn-new-note');
  await page.focus('.sticky-note-textarea');
  await holdKey(page, 'Enter', 3);
  assert.equal(await page.inputValue('.sticky-note-textarea'), '\n\n\n\n');
  await page.close();
});
