// The quick search, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import { deck, settled, shown } from './core-support.js';

const openWithHost = pageSuite();

const ALL = {
  cards: ['card-web', 'card-empty', 'card-work'],
  tools: ['tool-wiki', 'tool-mail', 'tool-editor', 'tool-docs', 'tool-todo'],
};
const noHits = async (page) => {
  await settled(page);
  return page.evaluate(() => document.querySelector('#main-grid > .search-no-hits')?.textContent ?? null);
};
const launches = async (page) =>
  (await hostCalls(page)).filter((c) => ['launch_exe', 'open_path', 'open_url'].includes(c.command));

test('typing filters cards by title and tools by name or target, and the no-hits line quotes the query literally', async () => {
  const cases = [
    { name: 'a matching card shows all its tools', text: 'werk', cards: ['card-work'], tools: ['tool-editor', 'tool-docs', 'tool-todo'] },
    { name: 'in other cards only the matching tools', text: 'wiki', cards: ['card-web'], tools: ['tool-wiki'] },
    { name: 'part of a target path', text: 'd:\\doku', cards: ['card-work'], tools: ['tool-docs'] },
    { name: 'blanks and capitals', text: '  TEAM wIKI ', cards: ['card-web'], tools: ['tool-wiki'] },
    { name: 'symbols are not searched', text: '🛠️', cards: [], tools: [], line: '🔍 Kein Treffer für „🛠️“ – Enter startet sonst den ersten Treffer' },
    { name: 'trimmed, lower-cased, and $& kept', text: '  Nix$&DA ', cards: [], tools: [], line: '🔍 Kein Treffer für „nix$&da“ – Enter startet sonst den ersten Treffer' },
    { name: 'emptying the box shows everything again', text: '', ...ALL },
  ];
  const { page } = await openWithHost({ stored: deck() });
  for (const c of cases) {
    await page.fill('#search-box', c.text);
    assert.deepEqual(await shown(page), { cards: c.cards, tools: c.tools }, c.name);
    assert.equal(await noHits(page), c.line ?? null, c.name);
  }
  await page.close();
});

test('the filter survives a redraw of the deck, and edit-mode controls of shown cards stay visible', async () => {
  const { page } = await openWithHost({ stored: deck() });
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

test('a search on an empty deck shows the no-hits line below the empty-deck view', async () => {
  const { page } = await openWithHost({ stored: { cards: [], notes: [] } });
  await page.fill('#search-box', 'x');
  const order = await page.evaluate(() => [...document.querySelector('#main-grid').children].map((n) => n.className));
  assert.deepEqual(order, ['empty-deck', 'search-no-hits']);
  await page.close();
});

test('Enter starts the best hit outside edit mode only', async () => {
  const cases = [
    { name: 'empty search starts the very first tool', text: '', call: { command: 'open_url', args: { url: 'https://wiki.example/start' } } },
    { name: 'a name that starts with the query beats an earlier tool that only contains it', text: 'e', call: { command: 'launch_exe', args: { exePath: 'C:\\Apps\\edit.exe' } } },
    { name: 'the first hit of a filtered deck', text: 'doku', call: { command: 'open_path', args: { targetPath: 'D:\\Doku\\Plan.pdf' } } },
    { name: 'a program', text: 'edit.exe', call: { command: 'launch_exe', args: { exePath: 'C:\\Apps\\edit.exe' } } },
  ];
  const { page } = await openWithHost({ stored: deck() });
  for (const c of cases) {
    await page.evaluate(() => { window.__fakeHost.calls.length = 0; });
    await page.fill('#search-box', c.text);
    await page.press('#search-box', 'Enter');
    await page.waitForFunction(() => window.__fakeHost.calls.length > 0);
    assert.deepEqual(await launches(page), [c.call], c.name);
  }
  await page.evaluate(() => { window.__fakeHost.calls.length = 0; });
  await page.fill('#search-box', 'xyz');
  await page.press('#search-box', 'Enter');
  await page.click('#btn-edit');
  await page.fill('#search-box', '');
  await page.press('#search-box', 'Enter');
  // Leaving edit mode and pressing Enter again proves the key was handled.
  await page.click('#btn-edit');
  await page.press('#search-box', 'Enter');
  await page.waitForFunction(() => window.__fakeHost.calls.length > 0);
  assert.deepEqual((await launches(page)).map((c) => c.command), ['open_url'], 'nothing with no hit, nothing in edit mode');
  await page.close();
});

test('Enter on a program without a path opens its tool dialog', async () => {
  const { page } = await openWithHost({ stored: deck() });
  await page.fill('#search-box', 'neu');
  await page.press('#search-box', 'Enter');
  await page.waitForSelector('#modal-overlay.active');
  assert.equal(await page.inputValue('#input-name'), 'Neu');
  assert.deepEqual(await launches(page), []);
  await page.close();
});

test('Escape in the search box clears it and leaves an open dialog open; outside it closes the dialog', async () => {
  const { page } = await openWithHost({ stored: deck() });
  await page.click('#btn-help');
  await page.waitForSelector('#help-modal-overlay.active');
  await page.keyboard.press('Control+f');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'search-box');
  await page.keyboard.type('wiki');
  assert.deepEqual((await shown(page)).tools, ['tool-wiki']);
  await page.keyboard.press('Escape');
  assert.equal(await page.inputValue('#search-box'), '');
  assert.deepEqual(await shown(page), ALL);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'search-box');
  assert.equal(await page.locator('#help-modal-overlay.active').count(), 1);
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#help-modal-overlay.active').count(), 0);
  await page.close();
});

test('Ctrl+F focuses the search box and selects its whole text instead of the browser find', async () => {
  const { page } = await openWithHost({ stored: deck() });
  await page.fill('#search-box', 'wiki');
  // Away from the box: a click on the page's empty area.
  await page.mouse.click(5, 890);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'search-box');
  // Listening on window, after the page's own handler on the document.
  await page.evaluate(() => {
    window.addEventListener('keydown', (event) => { window.__findPrevented = event.defaultPrevented; });
  });
  await page.keyboard.press('Control+f');
  const result = await page.evaluate(() => {
    const box = document.activeElement;
    return { id: box.id, start: box.selectionStart, end: box.selectionEnd, prevented: window.__findPrevented };
  });
  assert.deepEqual(result, { id: 'search-box', start: 0, end: 4, prevented: true });
  await page.close();
});
