// "Open all" of a card and the settings dialog, driven through the real page
// with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite, storedDoc } from './harness.js';
import { launches } from './support.js';

const open = pageSuite();

function cardWith(count) {
  const tools = Array.from({ length: count }, (_, i) => ({
    id: `t${i}`,
    name: `Tool ${i}`,
    url: `https://tool${i}.example/`,
    type: 'link',
  }));
  // A program placeholder without a path is no tool to start.
  tools.splice(1, 0, { id: 'blank', name: 'Leer', url: '', type: 'local' });
  return { cards: [{ id: 'c', title: 'Karte', tools }], notes: [] };
}

test('open all starts the card’s tools in deck order, asking first only above five', async () => {
  const cases = [
    { name: 'five start at once', count: 5, answers: [], asked: false, started: 5 },
    { name: 'six ask, and start when confirmed', count: 6, answers: [true], asked: true, started: 6 },
    { name: 'six ask, and start nothing when refused', count: 6, answers: [false], asked: true, started: 0 },
  ];
  for (const c of cases) {
    const { page, dialogs } = await open({ stored: cardWith(c.count), confirmAnswers: c.answers });
    await page.click('.card[data-card-id="c"] [data-action="open-card"]');
    await page.waitForFunction(
      (n) => window.__fakeHost.calls.filter((x) => x.command === 'open_url').length >= n,
      c.started,
    );
    const expected = Array.from({ length: c.started }, (_, i) => ({
      command: 'open_url',
      args: { url: `https://tool${i}.example/` },
    }));
    assert.deepEqual(await launches(page), expected, c.name);
    assert.deepEqual(
      dialogs.map((d) => d.type),
      c.asked ? ['confirm'] : [],
      c.name,
    );
    if (c.asked) assert.match(dialogs[0].message, /\b6\b/, c.name);
    await page.close();
  }
});

test('the open-all button is only outside edit mode and only on cards with tools', async () => {
  const stored = { cards: [{ id: 'empty', title: 'Leer', tools: [] }, ...cardWith(1).cards], notes: [] };
  const { page } = await open({ stored });
  const buttons = () =>
    page.$$eval('[data-action="open-card"]', (nodes) => nodes.map((n) => n.closest('.card').dataset.cardId));
  assert.deepEqual(await buttons(), ['c']);
  await page.click('#btn-edit');
  assert.deepEqual(await buttons(), []);
  await page.close();
});

test('the settings dialog applies a pressed combination only when confirmed, and says why it refuses one', async () => {
  const { page } = await open({ stored: cardWith(1) });
  await page.evaluate(() => {
    const host = window.__fakeHost;
    host.handlers.get_hotkey_state = () => ({
      hotkey: { hotkey: 'Ctrl+Alt+Space', active: true, problem: null },
      autostart: false,
      autostartProblem: null,
    });
    host.handlers.set_hotkey = ({ hotkey }) =>
      hotkey === 'Ctrl+Alt+J'
        ? { accepted: false, hotkey, problem: { reason: 'taken', detail: '' } }
        : { accepted: true, hotkey, problem: null };
  });
  const status = () => page.textContent('#settings-hotkey-status');
  const dialogOpen = () => page.$eval('#settings-modal-overlay', (node) => node.classList.contains('active'));
  const openDialog = async () => {
    await page.click('#btn-settings');
    await page.waitForFunction(() => document.getElementById('settings-hotkey').value === 'Ctrl+Alt+Space');
    await page.focus('#settings-hotkey');
  };
  await openDialog();

  // Everyday keys: shown with the reason, never sent.
  const refusals = [
    { keys: 'Control+KeyV', shown: 'Ctrl+V', reason: /ausgeschnitten, kopiert oder eingefügt/ },
    { keys: 'Alt+F4', shown: 'Alt+F4', reason: /geschlossen/ },
    { keys: 'F5', shown: 'F5', reason: /zwei Zusatztasten/ },
  ];
  for (const r of refusals) {
    await page.keyboard.press(r.keys);
    await page.waitForFunction((shown) => document.getElementById('settings-hotkey').value === shown, r.shown);
    assert.match(await status(), r.reason, r.shown);
    assert.ok((await status()).startsWith(`⚠️ ${r.shown} geht nicht: `), r.shown);
  }
  await page.click('#settings-close');
  assert.equal(await dialogOpen(), false, 'nothing to apply: the dialog closes');
  assert.deepEqual(await hostCalls(page, 'set_hotkey'), []);

  // A usable combination waits for the confirm button; Escape drops it.
  await openDialog();
  await page.keyboard.press('Control+Alt+KeyK');
  await page.waitForFunction(() => document.getElementById('settings-hotkey').value === 'Ctrl+Alt+K');
  assert.match(await status(), /Fertig/);
  await page.keyboard.press('Escape');
  assert.equal(await dialogOpen(), false);
  assert.deepEqual(await hostCalls(page, 'set_hotkey'), []);

  // Refused by the host: the dialog stays open with the reason and nothing is stored.
  await openDialog();
  await page.keyboard.press('Control+Alt+KeyJ');
  await page.click('#settings-close');
  await page.waitForFunction(() =>
    document.getElementById('settings-hotkey-status').classList.contains('settings-problem'),
  );
  assert.match(await status(), /anderen Programm belegt/);
  assert.equal(await dialogOpen(), true);
  assert.equal((await storedDoc(page)).hotkey, undefined, 'a refused combination is not stored');

  await page.focus('#settings-hotkey');
  await page.keyboard.press('Control+Shift+KeyK');
  await page.click('#settings-close');
  await page.waitForFunction(() => window.__fakeHost.stored.hotkey === 'Ctrl+Shift+K');
  assert.equal(await dialogOpen(), false);

  await openDialog();
  await page.click('#settings-hotkey-off');
  assert.match(await status(), /ausgeschaltet/);
  // Enter in the field confirms.
  await page.focus('#settings-hotkey');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.__fakeHost.stored.hotkey === '');
  assert.deepEqual(
    (await hostCalls(page, 'set_hotkey')).map((c) => c.args.hotkey),
    ['Ctrl+Alt+J', 'Ctrl+Shift+K', ''],
  );
  await page.close();
});
