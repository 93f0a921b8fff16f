// A long "open all" driven through the real page with a fake host and a
// controlled clock. A file of its own: the clock stays installed in the
// browser for every later page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import { launches } from './support.js';
import { OPEN_ALL_PACE_MS } from '../../ui/deck/open-all.js';

const open = pageSuite();

// A card of `links` links after two programs and three paths.
function mixedCard(links) {
  const tools = [
    { id: 'p0', name: 'Editor', url: 'C:\\Apps\\edit.exe', type: 'local' },
    { id: 'p1', name: 'Rechner', url: 'C:\\Apps\\calc.exe', type: 'local' },
    { id: 'd0', name: 'Doku', url: 'D:\\Doku', type: 'path' },
    { id: 'd1', name: 'Plan', url: 'D:\\Plan.pdf', type: 'path' },
    { id: 'd2', name: 'Team', url: '\\\\srv\\team', type: 'path' },
  ];
  for (let i = 0; i < links; i++)
    tools.push({ id: `l${i}`, name: `Link ${i}`, url: `https://l${i}.example/`, type: 'link' });
  return { cards: [{ id: 'c', title: 'Alles {n}', tools }], notes: [] };
}

const progressShown = (page) =>
  page.evaluate(() => {
    const bar = document.getElementById('open-all-bar');
    return {
      shown: bar.getClientRects().length > 0,
      text: `${document.getElementById('open-all-text').textContent} ${document.getElementById('open-all-count').textContent}`,
      value: document.getElementById('open-all-meter').value,
    };
  });

test('a long open-all names what it opens, shows its progress, and its stop button or Escape ends it', async () => {
  const cases = [
    { name: 'the stop button', stop: (page) => page.click('#open-all-stop') },
    {
      name: 'Escape, also in the search box, which keeps Escape from the dialogs',
      stop: async (page) => {
        await page.focus('#search-box');
        await page.keyboard.press('Escape');
      },
    },
  ];
  for (const c of cases) {
    const { page, dialogs } = await open({ stored: mixedCard(295) });
    // The pause between two starts runs only as far as the test lets it.
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60000);
    await page.click('.card[data-card-id="c"] [data-action="open-card"]');
    assert.deepEqual(dialogs, [
      {
        type: 'confirm',
        message: 'Alle 300 Tools der Karte „Alles {n}“ öffnen?\n\n💻 Programme: 2\n📂 Pfade: 3\n🔗 Links: 295',
      },
    ]);
    await page.waitForFunction(() => window.__fakeHost.calls.some((x) => x.command === 'launch_exe'));
    assert.deepEqual(
      await progressShown(page),
      { shown: true, text: 'Öffne „Alles {n}“: 1 von 300', value: 1 },
      c.name,
    );
    await page.clock.runFor(OPEN_ALL_PACE_MS);
    await page.waitForFunction(() => window.__fakeHost.calls.filter((x) => x.command === 'launch_exe').length === 2);
    assert.deepEqual(
      await progressShown(page),
      { shown: true, text: 'Öffne „Alles {n}“: 2 von 300', value: 2 },
      c.name,
    );
    await c.stop(page);
    await page.clock.runFor(OPEN_ALL_PACE_MS * 10);
    await page.waitForFunction(() => document.getElementById('open-all-bar').getClientRects().length === 0);
    assert.deepEqual(
      (await launches(page)).map((x) => x.args.exePath),
      ['C:\\Apps\\edit.exe', 'C:\\Apps\\calc.exe'],
      `${c.name}: nothing started after the stop`,
    );
    await page.close();
  }
});
