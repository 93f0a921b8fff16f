// A deck prepared on disk, seen through the real program: drawn as cards,
// healed and saved at start, started from the window and from the tray menu,
// and checked for missing targets.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { deckOf, ranMarker, readStored, writeProgram } from './support/shared.js';
import { makeTempDir, pathExists, SUITE_TIMEOUT_MS, waitFor } from './support/process.js';

function deckDocument(dir) {
  const at = (name) => path.join(dir, name);
  return deckOf([
    {
      id: 'card-werkzeuge',
      icon: '🧰',
      title: 'Werkzeuge',
      color: '',
      tools: [
        { id: 'tool-tray', icon: '', name: 'Aus dem Tray', url: at('tray.exe'), type: 'local' },
        { id: 'tool-run', icon: '💻', name: 'Werkzeug', url: at('run.exe'), type: 'local' },
        { id: 'tool-gone', icon: '💻', name: 'Verschwunden', url: at('fehlt.exe'), type: 'local' },
        { id: 'tool-folder', icon: '📂', name: 'Ablage', url: dir, type: 'path' },
      ],
    },
    {
      id: 'card-alt',
      icon: '',
      title: 'Aus alter Version',
      color: '#3366ff',
      tools: [
        // Written by an older version: quoted, and a program stored as a path.
        { id: 'tool-quoted', icon: '', name: 'Zitiert', url: `"${at('alt.exe')}"`, type: 'path' },
        { id: 'tool-web', icon: '🔗', name: 'Netz', url: 'https://example.org/', type: 'link' },
      ],
    },
  ]);
}

describe('a stored deck in the running program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;
  let fixture;
  const row = (toolName) => app.page.locator('#main-grid .tool-row', { hasText: toolName });

  before(async () => {
    fixture = await makeTempDir('ankerpad-deck-');
    for (const program of ['tray.exe', 'run.exe', 'alt.exe']) {
      await writeProgram(path.join(fixture, program));
    }
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: deckDocument(fixture) });
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
    if (fixture) await fs.rm(fixture, { recursive: true, force: true });
  });

  test('every card is drawn with its tools in stored order', async () => {
    const drawn = await app.page.$$eval('#main-grid .card', (cards) =>
      cards.map((card) => ({
        card: card.textContent,
        tools: [...card.querySelectorAll('.tool-row')].map((r) => r.textContent),
      })),
    );
    const expected = [
      { title: 'Werkzeuge', tools: ['Aus dem Tray', 'Werkzeug', 'Verschwunden', 'Ablage'] },
      { title: 'Aus alter Version', tools: ['Zitiert', 'Netz'] },
    ];
    assert.equal(drawn.length, expected.length);
    for (const [i, want] of expected.entries()) {
      assert.ok(drawn[i].card.includes(want.title), `card ${i} shows "${drawn[i].card}"`);
      assert.equal(drawn[i].tools.length, want.tools.length, `tools of ${want.title}`);
      want.tools.forEach((name, j) => assert.ok(drawn[i].tools[j].includes(name), `tool ${j} of ${want.title}`));
    }
    // The start-up benchmark's mark of the first frame with the deck: set once.
    await app.page.waitForFunction(() => performance.getEntriesByName('ankerpad-ready').length > 0);
    assert.equal(await app.page.evaluate(() => performance.getEntriesByName('ankerpad-ready').length), 1);
  });

  test('a quoted program path from an older version is healed and saved at start', async () => {
    const stored = await readStored(app);
    const tool = stored.cards[1].tools[0];
    assert.deepEqual({ url: tool.url, type: tool.type }, { url: path.join(fixture, 'alt.exe'), type: 'local' });
    // The rest of the deck is kept as it was.
    assert.deepEqual(stored.cards[0], deckDocument(fixture).cards[0]);
  });

  test('a click on a program tool starts the program', async () => {
    await row('Werkzeug').locator('.tool-main').click();
    await waitFor('the program to run', () => pathExists(ranMarker(path.join(fixture, 'run.exe'))));
  });

  test('a tool whose program is missing gets the missing mark, the others do not', async () => {
    await waitFor('the missing mark', async () =>
      (await row('Verschwunden').getAttribute('class')).includes('tool-missing'),
    );
    const marked = await app.page.$$eval('#main-grid .tool-row.tool-missing', (rows) => rows.length);
    assert.equal(marked, 1);
  });

  test('the tray menu mirrors the deck: its first card entry starts the first tool', async () => {
    await app.openTrayMenu();
    // open item, then the first card's submenu, then its first tool
    await desktop.x.key('Down', 'Down', 'Right', 'Return');
    await waitFor('the program started from the tray', () => pathExists(ranMarker(path.join(fixture, 'tray.exe'))));
  });
});
