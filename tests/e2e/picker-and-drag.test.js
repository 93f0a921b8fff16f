// Editing the deck in the real program: a symbol taken from the picker, and
// a tool dragged with the real pointer (xdotool on the virtual display) onto
// a row of another card, so that the engine's own drag machinery in the
// desktop window carries the drag. The tests share one program and run in
// order.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { deckOf, dragPointerTo, readStored, screenPoint, shareCard } from './support/shared.js';
import { SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

const deck = () =>
  deckOf([
    {
      id: 'card-links',
      icon: '🔗',
      title: 'Links',
      color: '',
      tools: [
        { id: 'tool-wiki', icon: '🌍', name: 'Wiki', url: 'https://wiki.example/', type: 'link' },
        { id: 'tool-mail', icon: '📧', name: 'Mail', url: 'https://mail.example/', type: 'link' },
      ],
    },
    shareCard(),
  ]);

const order = (doc) => Object.fromEntries(doc.cards.map((c) => [c.id, c.tools.map((t) => t.id)]));

describe('the picker and drag and drop in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;

  before(async () => {
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: deck() });
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  const hasClass = (selector, name) =>
    app.page.$eval(selector, (node, n) => node.classList.contains(n), name).catch(() => false);

  test('a joined emoji from the full list and the no-symbol choice are saved as chosen', async () => {
    const win = await app.waitForMainWindow(true);
    await desktop.x.activate(win.id);
    await app.page.click('#btn-edit');
    const cases = [
      { tool: 'tool-mail', pick: ['.emoji-list', '🧑\u200D💻'], icon: '🧑\u200D💻' },
      { tool: 'tool-wiki', pick: ['.emoji-row', '∅'], icon: '' },
    ];
    for (const c of cases) {
      await app.page.click(`.tool-row[data-tool-id="${c.tool}"] .tool-edit-btn`);
      await app.page.waitForFunction(() => document.activeElement?.id === 'input-name');
      if (c.pick[0] === '.emoji-list') await app.page.click('#emoji-grid .emoji-more');
      await app.page.click(`#emoji-grid ${c.pick[0]} .emoji-btn[data-symbol="${c.pick[1]}"]`);
      await app.page.click('#modal-save');
      const stored = await waitFor(`the symbol of ${c.tool} on disk`, async () => {
        const tool = (await readStored(app)).cards[0].tools.find((t) => t.id === c.tool);
        return tool.icon === c.icon && tool;
      });
      assert.equal(stored.icon.length, c.icon.length, c.tool);
    }
    // Drawn as chosen: the joined emoji before the name, no symbol at all for the other.
    assert.equal(await app.page.textContent('.tool-row[data-tool-id="tool-mail"] .icon'), '🧑\u200D💻');
    assert.equal(await app.page.$$eval('.tool-row[data-tool-id="tool-wiki"] .icon', (n) => n.length), 0);
  });

  test('a tool dragged with the pointer onto a row of another card lands before it, on disk', async () => {
    const win = await app.waitForMainWindow(true);
    await desktop.x.activate(win.id);
    const source = '.tool-row[data-tool-id="tool-wiki"]';
    const target = '.tool-row[data-tool-id="tool-share"]';
    await app.page.waitForSelector(`${source}[draggable="true"]`);
    const from = await screenPoint(app.page, win, `${source} .tool-name`);
    const to = await screenPoint(app.page, win, `${target} .tool-name`);
    const { xdotool } = desktop.x;

    await xdotool('mousemove', String(from.x), String(from.y));
    await xdotool('mousedown', '1');
    // Past the engine's drag threshold in small steps, then on to the target;
    // each step waits for what the page shows at that point.
    for (const step of [4, 8, 16]) await xdotool('mousemove', String(from.x + step), String(from.y + step));
    await waitFor('the dragged row to fade', () => hasClass(source, 'dragging'));
    await dragPointerTo(desktop, from, to, 'the target row to show the drop mark', () => hasClass(target, 'drag-over'));
    await xdotool('mouseup', '1');

    const stored = await waitFor('the move to be written to settings.json', async () => {
      const doc = await readStored(app);
      return order(doc)['card-ablage'].length === 2 && doc;
    });
    assert.deepEqual(order(stored), { 'card-links': ['tool-mail'], 'card-ablage': ['tool-wiki', 'tool-share'] });
    assert.deepEqual(
      stored.cards[1].tools[0],
      { ...deck().cards[0].tools[0], icon: '' },
      'the moved tool keeps all its fields',
    );
    await waitFor(
      'every drag mark to be gone',
      async () => (await app.page.$$eval('.dragging, .drag-over', (nodes) => nodes.length)) === 0,
    );
  });
});
