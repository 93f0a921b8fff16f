// The dead-link check and its marks, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import { launchDeck, inPage } from './support.js';

const openWithHost = pageSuite();

const DEAD_TIP = '⚠️ Ziel nicht gefunden – Pfad prüfen (verschoben, umbenannt oder Laufwerk nicht verbunden?)';

/** Ids of marked rows and the tooltip of each drawn main part. */
const marks = (page) =>
  page.evaluate(() => ({
    missing: [...document.querySelectorAll('.tool-row.tool-missing')].map((row) => row.dataset.toolId),
    tips: Object.fromEntries(
      [...document.querySelectorAll('.tool-row')].map((row) => [
        row.dataset.toolId,
        row.querySelector('.tool-main').getAttribute('title'),
      ]),
    ),
  }));

const runCheck = (page) => inPage(page, () => window.__modules.deadCheck.runDeadCheck());

test('the start checks program and path targets, trimmed, and marks the missing ones', async () => {
  const stored = launchDeck();
  stored.cards[2].tools[0].url = '  C:\\Apps\\edit.exe ';
  const { page } = await openWithHost({ stored, existing: { 'D:\\Doku\\Plan.pdf': false } });
  await page.waitForSelector('.tool-row.tool-missing');
  assert.deepEqual(
    (await hostCalls(page, 'check_paths')).map((c) => c.args.paths),
    [['C:\\Apps\\edit.exe', 'D:\\Doku\\Plan.pdf']],
  );
  const { missing, tips } = await marks(page);
  assert.deepEqual(missing, ['tool-docs']);
  assert.equal(tips['tool-docs'], DEAD_TIP);
  assert.equal(tips['tool-editor'], null);
  await page.close();
});

test('a deck of links only makes no check call, and clears marks from before', async () => {
  const stored = { cards: [{ id: 'card-web', title: 'Web', tools: launchDeck().cards[0].tools }], notes: [] };
  const { page } = await openWithHost({ stored });
  assert.deepEqual(await hostCalls(page, 'check_paths'), []);
  await inPage(page, () => {
    window.__modules.state.missingTools = new Set(['tool-wiki']);
    window.__modules.deckView.render();
  });
  assert.deepEqual((await marks(page)).missing, ['tool-wiki']);
  await runCheck(page);
  assert.deepEqual(await marks(page), { missing: [], tips: { 'tool-wiki': null, 'tool-mail': null } });
  assert.deepEqual(await hostCalls(page, 'check_paths'), []);
  await page.close();
});

test('an answer of the wrong length keeps every mark as it was', async () => {
  const cases = [
    { name: 'one short', answer: [true] },
    { name: 'one too many', answer: [true, true, true] },
    { name: 'no list', answer: { length: 2 } },
  ];
  const { page } = await openWithHost({ stored: launchDeck(), existing: { 'D:\\Doku\\Plan.pdf': false } });
  await page.waitForSelector('.tool-row.tool-missing');
  for (const c of cases) {
    await page.evaluate((answer) => {
      window.__fakeHost.handlers.check_paths = () => answer;
    }, c.answer);
    await runCheck(page);
    assert.deepEqual((await marks(page)).missing, ['tool-docs'], c.name);
  }
  await page.evaluate(() => {
    delete window.__fakeHost.handlers.check_paths;
    window.__fakeHost.existing = {};
  });
  await runCheck(page);
  assert.deepEqual(
    await marks(page),
    {
      missing: [],
      tips: { 'tool-wiki': null, 'tool-mail': null, 'tool-editor': null, 'tool-docs': null, 'tool-todo': null },
    },
    'a good answer clears the mark and its tooltip',
  );
  await page.close();
});

test('marks follow the tool ids through every redraw, also when a tool moves to another card', async () => {
  const { page } = await openWithHost({ stored: launchDeck(), existing: { 'C:\\Apps\\edit.exe': false } });
  await page.waitForSelector('.tool-row.tool-missing');
  await page.click('#btn-edit');
  await page.waitForSelector('.tool-edit-btn');
  assert.deepEqual((await marks(page)).missing, ['tool-editor'], 'after switching edit mode on');
  await page.selectOption('#lang-select', 'en');
  assert.equal(
    (await marks(page)).tips['tool-editor'],
    '⚠️ Target not found – check the path (moved, renamed or drive not connected?)',
  );
  await inPage(page, () => {
    const { state, deckView } = window.__modules;
    const [web, , work] = state.appData.cards;
    web.tools.unshift(work.tools.shift());
    deckView.render();
  });
  const moved = await page.evaluate(() => document.querySelector('.tool-row.tool-missing').dataset.cardId);
  assert.equal(moved, 'card-web');
  assert.deepEqual((await marks(page)).missing, ['tool-editor']);
  await page.close();
});

test('an answer is matched to its own request when the deck changed while the host was checking', async () => {
  const { page } = await openWithHost({ stored: launchDeck(), existing: { 'D:\\Doku\\Plan.pdf': false } });
  await page.waitForSelector('.tool-row.tool-missing');
  // Hold the next check, then put a new path tool in front of the others.
  await page.evaluate(() => {
    window.__fakeHost.held.check_paths = [];
  });
  const checking = runCheck(page);
  await page.waitForFunction(() => window.__fakeHost.held.check_paths?.length === 1);
  await inPage(page, () => {
    const { state, deckView } = window.__modules;
    state.appData.cards[2].tools.unshift({ id: 'tool-new', icon: '', name: 'Neu', url: 'E:\\', type: 'path' });
    deckView.render();
  });
  await page.evaluate(() => window.__fakeHost.release('check_paths'));
  await checking;
  assert.deepEqual((await marks(page)).missing, ['tool-docs']);
  await page.close();
});
