// The quick search, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import { launchDeck, launches, waitForTwoFrames, shown } from './support.js';

const openWithHost = pageSuite();

const ALL = {
  cards: ['card-web', 'card-empty', 'card-work'],
  tools: ['tool-wiki', 'tool-mail', 'tool-editor', 'tool-docs', 'tool-todo'],
};
const noHits = async (page) => {
  await waitForTwoFrames(page);
  return page.evaluate(() => document.querySelector('#main-grid > .search-no-hits')?.textContent ?? null);
};
test('typing filters cards by title and tools by name or target, and the no-hits line quotes the query literally', async () => {
  const cases = [
    {
      name: 'a matching card shows all its tools',
      text: 'werk',
      cards: ['card-work'],
      tools: ['tool-editor', 'tool-docs', 'tool-todo'],
    },
    { name: 'in other cards only the matching tools', text: 'wiki', cards: ['card-web'], tools: ['tool-wiki'] },
    { name: 'part of a target path', text: 'd:\\doku', cards: ['card-work'], tools: ['tool-docs'] },
    { name: 'blanks and capitals', text: '  TEAM wIKI ', cards: ['card-web'], tools: ['tool-wiki'] },
    {
      name: 'symbols are not searched',
      text: '🛠️',
      cards: [],
      tools: [],
      line: '🔍 Kein Treffer für „🛠️“ – Enter startet sonst den ersten Treffer',
    },
    {
      name: 'trimmed, lower-cased, and $& kept',
      text: '  Nix$&DA ',
      cards: [],
      tools: [],
      line: '🔍 Kein Treffer für „nix$&da“ – Enter startet sonst den ersten Treffer',
    },
    { name: 'emptying the box shows everything again', text: '', ...ALL },
  ];
  const { page } = await openWithHost({ stored: launchDeck() });
  for (const c of cases) {
    await page.fill('#search-box', c.text);
    assert.deepEqual(await shown(page), { cards: c.cards, tools: c.tools }, c.name);
    assert.equal(await noHits(page), c.line ?? null, c.name);
  }
  await page.close();
});

test('the filter survives a redraw of the deck, and edit-mode controls of shown cards stay visible', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.fill('#search-box', 'wiki');
  await page.click('#btn-edit');
  await page.waitForSelector('.add-card-placeholder');
  assert.deepEqual(await shown(page), { cards: ['card-web'], tools: ['tool-wiki'] });
  assert.equal(await page.isVisible('.card[data-card-id="card-web"] .add-tool-btn'), true);
  assert.equal(await page.isVisible('.add-card-placeholder'), true);
  await page.fill('#search-box', 'nichts');
  assert.equal(await page.isVisible('.add-card-placeholder'), true, 'the placeholder is never hidden');
  assert.match(await noHits(page), /„nichts“/);
  await page.close();
});

test('a card and an entry the search hid through a theme switch come back in the new look at once', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  const gridFades = () =>
    page.evaluate(() =>
      document
        .getAnimations()
        .filter((a) => a.effect?.target?.closest?.('#main-grid'))
        .map((a) => `${a.effect.target.className}: ${a.transitionProperty}`),
    );
  // 'wiki' hides the card "Werkstatt" and the entry "Post" in "Web".
  await page.fill('#search-box', 'wiki');
  await page.click('#theme-toggle');
  await page.waitForFunction(() => !document.getAnimations().some((a) => a.effect?.target?.closest?.('#main-grid')));
  await page.fill('#search-box', '');
  assert.deepEqual(await shown(page), ALL);
  assert.deepEqual(await gridFades(), []);
  await page.close();
});

test('a search on an empty deck shows the no-hits line below the empty-deck view', async () => {
  const { page } = await openWithHost({ stored: { cards: [], notes: [] } });
  await page.fill('#search-box', 'x');
  const order = await page.evaluate(() => [...document.querySelector('#main-grid').children].map((n) => n.className));
  assert.deepEqual(order, ['empty-deck', 'search-no-hits']);
  await page.close();
});

test('Enter starts the best hit outside edit mode only', async () => {
  const cases = [
    {
      name: 'empty search starts the very first tool',
      text: '',
      call: { command: 'open_url', args: { url: 'https://wiki.example/start' } },
    },
    {
      name: 'a name that starts with the query beats an earlier tool that only contains it',
      text: 'e',
      call: { command: 'launch_exe', args: { exePath: 'C:\\Apps\\edit.exe' } },
    },
    {
      name: 'the first hit of a filtered deck',
      text: 'doku',
      call: { command: 'open_path', args: { targetPath: 'D:\\Doku\\Plan.pdf' } },
    },
    { name: 'a program', text: 'edit.exe', call: { command: 'launch_exe', args: { exePath: 'C:\\Apps\\edit.exe' } } },
  ];
  const { page } = await openWithHost({ stored: launchDeck() });
  for (const c of cases) {
    await page.evaluate(() => {
      window.__fakeHost.calls.length = 0;
    });
    await page.fill('#search-box', c.text);
    await page.press('#search-box', 'Enter');
    await page.waitForFunction(() => window.__fakeHost.calls.length > 0);
    assert.deepEqual(await launches(page), [c.call], c.name);
  }
  await page.evaluate(() => {
    window.__fakeHost.calls.length = 0;
  });
  await page.fill('#search-box', 'xyz');
  await page.press('#search-box', 'Enter');
  await page.click('#btn-edit');
  await page.fill('#search-box', '');
  await page.press('#search-box', 'Enter');
  // Leaving edit mode and pressing Enter again proves the key was handled.
  await page.click('#btn-edit');
  await page.press('#search-box', 'Enter');
  await page.waitForFunction(() => window.__fakeHost.calls.length > 0);
  assert.deepEqual(
    (await launches(page)).map((c) => c.command),
    ['open_url'],
    'nothing with no hit, nothing in edit mode',
  );
  await page.close();
});

test('Enter on a program without a path opens its tool dialog', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.fill('#search-box', 'neu');
  await page.press('#search-box', 'Enter');
  await page.waitForSelector('#modal-overlay.active');
  assert.equal(await page.inputValue('#input-name'), 'Neu');
  assert.deepEqual(await launches(page), []);
  await page.close();
});

test('Ctrl+F with a dialog open closes it, and Enter in the search then starts the hit with no dialog behind', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.click('#btn-help');
  await page.waitForSelector('#help-modal-overlay.active');
  await page.keyboard.press('Control+f');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'search-box');
  assert.equal(await page.locator('.modal-overlay.active').count(), 0);
  await page.keyboard.type('wiki');
  assert.deepEqual((await shown(page)).tools, ['tool-wiki']);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'open_url'));
  assert.deepEqual(await launches(page), [{ command: 'open_url', args: { url: 'https://wiki.example/start' } }]);
  await page.close();
});

test('Escape in the search box clears it and closes nothing; outside it closes the dialogs', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  // Counts the Escapes that reach the page-wide handling.
  await page.evaluate(() => {
    window.__escapes = 0;
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') window.__escapes += 1;
    });
  });
  await page.click('#search-box');
  await page.keyboard.type('wiki');
  assert.deepEqual((await shown(page)).tools, ['tool-wiki']);
  await page.keyboard.press('Escape');
  assert.equal(await page.inputValue('#search-box'), '');
  assert.deepEqual(await shown(page), ALL);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'search-box');
  assert.equal(await page.evaluate(() => window.__escapes), 0, 'the search kept its Escape');
  await page.click('#btn-help');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#help-modal-overlay.active').count(), 0);
  await page.close();
});

test('Ctrl+F focuses the search box and selects its whole text instead of the browser find', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.fill('#search-box', 'wiki');
  // Away from the box: a click on the page's empty area.
  await page.mouse.click(5, 890);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'search-box');
  // Listening on window, after the page's own handler on the document.
  await page.evaluate(() => {
    window.addEventListener('keydown', (event) => {
      window.__findPrevented = event.defaultPrevented;
    });
  });
  await page.keyboard.press('Control+f');
  const result = await page.evaluate(() => {
    const box = document.activeElement;
    return { id: box.id, start: box.selectionStart, end: box.selectionEnd, prevented: window.__findPrevented };
  });
  assert.deepEqual(result, { id: 'search-box', start: 0, end: 4, prevented: true });
  await page.close();
});

// The selected and the marked entry, by tool id, and the focused element.
const choice = async (page) => {
  await waitForTwoFrames(page);
  return page.evaluate(() => ({
    selected: [...document.querySelectorAll('.tool-row.selected')].map((n) => n.dataset.toolId),
    best: [...document.querySelectorAll('.tool-row.best-hit')].map((n) => n.dataset.toolId),
    focus: document.activeElement.closest('.tool-row')?.dataset.toolId ?? document.activeElement.id,
  }));
};

test('arrow keys move a visible selection through the shown tools in deck order, wrapping, and Enter starts it', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  await page.click('#search-box');
  const cases = [
    { name: 'the first ↓ picks the best hit', keys: ['ArrowDown'], selected: 'tool-wiki' },
    { name: 'then deck order', keys: ['ArrowDown', 'ArrowDown'], selected: 'tool-editor' },
    { name: 'wrapping at the end', keys: ['ArrowDown', 'ArrowDown', 'ArrowDown'], selected: 'tool-wiki' },
    { name: 'and at the start', keys: ['ArrowUp'], selected: 'tool-todo' },
  ];
  for (const c of cases) {
    for (const key of c.keys) await page.keyboard.press(key);
    assert.deepEqual(await choice(page), { selected: [c.selected], best: [], focus: 'search-box' }, c.name);
  }
  // A query: "e" ranks Editor first though Team Wiki comes earlier; the
  // first ↑ takes the shown tool before the best hit.
  await page.keyboard.type('e');
  assert.deepEqual(
    await choice(page),
    { selected: [], best: ['tool-editor'], focus: 'search-box' },
    'typing forgets the selection',
  );
  await page.keyboard.press('ArrowUp');
  assert.deepEqual((await choice(page)).selected, ['tool-mail'], 'the tool before the best hit');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(
    await choice(page),
    { selected: ['tool-docs'], best: [], focus: 'search-box' },
    'the selection takes the mark',
  );
  assert.equal(
    await page.evaluate(() => getComputedStyle(document.querySelector('.tool-row.selected .tool-main')).outlineStyle),
    'solid',
  );
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'open_path'));
  assert.deepEqual(await launches(page), [{ command: 'open_path', args: { targetPath: 'D:\\Doku\\Plan.pdf' } }]);
  await page.keyboard.press('Escape');
  await page.click('#search-box');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual((await choice(page)).selected, ['tool-wiki'], 'Escape cleared the selection with the text');
  await page.close();
});

test('Tab and Shift+Tab in the empty box go to the tools, and on from tool to tool; with text Tab leaves as usual', async () => {
  const { page } = await openWithHost({ stored: launchDeck() });
  const cases = [
    { name: 'Tab: the first tool', keys: ['Tab'], focus: 'tool-wiki' },
    { name: 'Tab again: the next tool', keys: ['Tab', 'Tab'], focus: 'tool-mail' },
    // The empty card has no open-all button; the next card's stands before its tools.
    { name: 'over the empty card', keys: ['Tab', 'Tab', 'Tab', 'Tab'], focus: 'tool-editor' },
    { name: 'Shift+Tab: the last tool', keys: ['Shift+Tab'], focus: 'tool-todo' },
    { name: 'the selection first', keys: ['ArrowDown', 'ArrowDown', 'Tab'], focus: 'tool-mail' },
  ];
  for (const c of cases) {
    await page.fill('#search-box', '');
    await page.focus('#search-box');
    for (const key of c.keys) await page.keyboard.press(key);
    assert.equal((await choice(page)).focus, c.focus, c.name);
  }
  // Listening on window, after the page's own handler on the box.
  await page.evaluate(() => {
    window.addEventListener('keydown', (event) => {
      window.__tabPrevented = event.defaultPrevented;
    });
  });
  await page.fill('#search-box', 'wiki');
  await page.focus('#search-box');
  await page.keyboard.press('Tab');
  assert.equal(
    await page.evaluate(() => window.__tabPrevented),
    false,
    'with text the browser moves the focus as usual',
  );
  await page.close();
});

test('at 10,000 tools the search, the selection and Enter reach cards whose entries were not built yet', async () => {
  const cards = [];
  for (let c = 0; c < 200; c++) {
    const tools = [];
    for (let t = 0; t < 50; t++)
      tools.push({ id: `t-${c}-${t}`, name: `Werkzeug ${c}.${t}`, url: `https://x.example/${c}/${t}`, type: 'link' });
    cards.push({ id: `c-${c}`, title: `Karte ${c}`, icon: '', color: '', tools });
  }
  cards[190].tools[7].name = 'Büro-Drucker';
  const { page } = await openWithHost({ stored: { cards, notes: [], lang: 'de' } });
  assert.ok((await page.locator('.tool-row').count()) < 10000, 'far cards wait with their entries');
  await page.fill('#search-box', 'buro');
  await page.waitForSelector('.tool-row.best-hit[data-tool-id="t-190-7"]');
  assert.deepEqual(await shown(page), { cards: ['c-190'], tools: ['t-190-7'] });
  await page.fill('#search-box', '');
  await page.press('#search-box', 'ArrowUp');
  await page.waitForSelector('.tool-row.selected[data-tool-id="t-199-49"]');
  // The selection is scrolled into view.
  await page.waitForFunction(() => {
    const box = document.querySelector('.tool-row.selected').getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight + 1;
  });
  await page.press('#search-box', 'Enter');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'open_url'));
  assert.deepEqual(await launches(page), [{ command: 'open_url', args: { url: 'https://x.example/199/49' } }]);
  await page.close();
});
