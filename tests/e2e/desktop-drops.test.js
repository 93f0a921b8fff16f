// Bringing tools in from the desktop, in the real program: a file dragged
// from another program's window (a real drag across the window system,
// driven with xdotool) becomes a tool after confirming, a dropped desktop
// entry or program file starts its program when clicked, and a browser's
// bookmarks file imported by merge ends up in settings.json.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { startAnkerpad } from './support/ankerpad.js';
import { startDesktop } from './support/desktop.js';
import { deckOf, dragPointerTo, readStored, screenPoint, shareCard } from './support/shared.js';
import { pathExists, SUITE_TIMEOUT_MS, startProcess, stopProcess, waitFor } from './support/process.js';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DRAG_SOURCE = process.env.ANKERPAD_DRAG_SOURCE || path.join(REPO, 'build', 'ankerpad_drag_source');

const DOCUMENT = deckOf([shareCard(), { id: 'card-neu', icon: '', title: 'Neu', color: '', tools: [] }]);

const BOOKMARKS = `<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Lesezeichen</TITLE>
<H1>Lesezeichen</H1>
<DL><p>
    <DT><H3 ADD_DATE="1700000000">Arbeit</H3>
    <DL><p>
        <DT><A HREF="https://jira.example/" ADD_DATE="1700000001">Jira &amp; Co</A>
        <DT><H3>Doku</H3>
        <DL><p>
            <DT><A HREF="https://doku.example/">Handbuch</A>
        </DL><p>
    </DL><p>
    <DT><A HREF="javascript:alert(1)">Bookmarklet</A>
</DL><p>
`;

describe('tools from the desktop in the real program', { timeout: SUITE_TIMEOUT_MS }, () => {
  let desktop;
  let app;

  before(async () => {
    desktop = await startDesktop();
    app = await startAnkerpad(desktop, { settings: DOCUMENT });
    await app.waitForMainWindow(true);
  });

  after(async () => {
    await app?.stop();
    await desktop?.stop();
  });

  // Drags `files` from another program's window onto the card's header with
  // real pointer moves, and lets go; answers that program, still running,
  // once it heard how the drop ended.
  async function dragOnto(files, cardId) {
    const source = startProcess(DRAG_SOURCE, files, { env: desktop.x.env, name: 'drag-source' });
    try {
      const id = await waitFor("the other program's window", async () => {
        if (source.hasExited()) throw new Error(`drag-source ended: ${source.output}`);
        return (await desktop.x.search('--onlyvisible', '--name', '^drag-source$'))[0];
      });
      await desktop.x.xdotool('windowmove', '--sync', id, '20', '20');
      const win = await app.waitForMainWindow(true);
      const card = `.card[data-card-id="${cardId}"]`;
      const to = await screenPoint(app.page, win, `${card} .card-header`, { maxDown: 40 });
      const { xdotool } = desktop.x;
      await xdotool('mousemove', '100', '100');
      await xdotool('mousedown', '1');
      for (const step of [6, 12, 24]) await xdotool('mousemove', String(100 + step), String(100 + step));
      await dragPointerTo(desktop, { x: 124, y: 124 }, to, 'the card to show where the tool goes', () =>
        app.page.$eval(card, (n) => n.classList.contains('drop-target')),
      );
      await xdotool('mouseup', '1');
      await waitFor('the other program to hear the answer', () => /dropped \d/.test(source.output));
      return source;
    } catch (error) {
      await stopProcess(source);
      throw error;
    }
  }

  test('a file dragged from another program onto a card becomes a tool after confirming, copied not moved', async () => {
    const file = path.join(app.dirs.work, 'Quartalsplan 2026.ods');
    await fs.writeFile(file, 'Zahlen');
    const source = await dragOnto([file], 'card-neu');
    try {
      assert.match(source.output, /dropped 1\b/, 'answered with a copy (Qt::CopyAction), never a move');

      await app.page.waitForSelector('#modal-overlay.active');
      const fields = await app.page.evaluate(() => ({
        name: document.getElementById('input-name').value,
        url: document.getElementById('input-url').value,
        icon: document.getElementById('input-icon').value,
      }));
      assert.deepEqual(fields, { name: 'Quartalsplan 2026', url: file, icon: '📂' });
      await app.page.click('#modal-save');
      const stored = await waitFor('the tool in settings.json', async () => {
        const doc = await readStored(app);
        return doc.cards[1].tools.length === 1 && doc;
      });
      const { id: toolId, ...tool } = stored.cards[1].tools[0];
      assert.match(toolId, /^tool-\d+$/);
      assert.deepEqual(tool, { icon: '📂', name: 'Quartalsplan 2026', url: file, type: 'path' });
      assert.equal(await fs.readFile(file, 'utf8'), 'Zahlen', 'the other program keeps its file');
    } finally {
      await stopProcess(source);
    }
  });

  test('a dropped desktop entry and program file start their program when clicked', async () => {
    const dir = path.join(app.dirs.work, 'Programme mit Leerzeichen');
    await fs.mkdir(dir, { recursive: true });
    // The stub leaves a marker named by its first argument, holding all of them.
    const stub = path.join(dir, 'stub.sh');
    await fs.writeFile(stub, '#!/bin/sh\nprintf \'%s\\n\' "$@" > "$(dirname "$0")/${1:-direkt}.ran"\n', {
      mode: 0o755,
    });
    const entry = path.join(dir, 'werkzeug.desktop');
    await fs.writeFile(
      entry,
      [
        '[Desktop Entry]',
        'Type=Application',
        'Name=Tool',
        'Name[de]=Mein Werkzeug',
        `TryExec=${stub}`,
        `Exec="${stub}" eintrag "mit Leer" 50%% %U`,
        '',
      ].join('\n'),
    );
    const before = (await readStored(app)).cards[1].tools.length;
    // The window system hands the drop's data over from the other program: it stays until the
    // page has read it.
    const source = await dragOnto([entry, stub], 'card-neu');
    try {
      await app.page.waitForSelector('#drop-modal-overlay.active');
    } finally {
      await stopProcess(source);
    }
    await app.page.click('#drop-confirm');
    const stored = await waitFor('the two tools in settings.json', async () => {
      const tools = (await readStored(app)).cards[1].tools;
      return tools.length === before + 2 && tools.slice(before);
    });
    assert.deepEqual(
      stored.map(({ icon, name, url, type }) => ({ icon, name, url, type })),
      [
        { icon: '💻', name: 'Mein Werkzeug', url: entry, type: 'path' },
        { icon: '💻', name: 'stub', url: stub, type: 'path' },
      ],
    );
    const cases = [
      { tool: stored[0].id, marker: 'eintrag.ran', args: 'eintrag\nmit Leer\n50%\n' },
      { tool: stored[1].id, marker: 'direkt.ran', args: '\n' },
    ];
    for (const c of cases) {
      await app.page.click(`.tool-row[data-tool-id="${c.tool}"] .tool-main`);
      const marker = path.join(dir, c.marker);
      await waitFor(`the program behind ${c.tool} to run`, () => pathExists(marker));
      assert.equal(
        await waitFor('the marker written', async () => (await fs.readFile(marker, 'utf8')) || null),
        c.args,
      );
    }
  });

  test('a bookmarks file imported by merge ends up in settings.json as cards of links', async () => {
    const file = path.join(app.dirs.work, 'bookmarks.html');
    await fs.writeFile(file, BOOKMARKS);
    const before = await readStored(app);
    const { page } = app;
    await page.click('#btn-help');
    await page.click('#help-content [data-action="help-import"]');
    await page.setInputFiles('#import-file-input', file);
    await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
    assert.match(
      await page.$eval('#import-preview', (n) => n.innerText),
      /2 Karten\n• 2 Links\n• 1 Einträge ausgelassen:\n– 1 × Skript-Adressen/,
    );
    const message = page.waitForEvent('dialog');
    await page.click('#import-confirm-btn', { noWaitAfter: true });
    // The success message is the host's own modal box: Return answers it.
    const box = await app.waitForExtraWindow('the message box');
    await desktop.x.activate(box.id);
    await desktop.x.key('Return');
    await waitFor('the message box to close', async () => (await app.extraWindows()).length === 0);
    assert.equal((await message).message(), '✅ Import erfolgreich!');
    const stored = await waitFor('the bookmarks in settings.json', async () => {
      const doc = await readStored(app);
      return doc.cards.length === before.cards.length + 2 && doc;
    });
    assert.deepEqual(stored.cards.slice(0, before.cards.length), before.cards, 'merge keeps the own cards');
    assert.deepEqual(
      stored.cards.slice(before.cards.length).map((c) => [c.title, c.tools.map((t) => [t.name, t.url, t.type])]),
      [
        ['Arbeit', [['Jira & Co', 'https://jira.example/', 'link']]],
        ['Arbeit / Doku', [['Handbuch', 'https://doku.example/', 'link']]],
      ],
    );
  });

  test('Alt with the arrow keys reorders in edit mode, each move saved to settings.json', async () => {
    const win = await app.waitForMainWindow(true);
    await desktop.x.activate(win.id);
    const { page } = app;
    await page.click('#btn-edit');
    await page.focus('.tool-row[data-tool-id="tool-share"] .tool-edit-btn');
    await desktop.x.key('alt+Right');
    const moved = await waitFor('the tool in the next card on disk', async () => {
      const doc = await readStored(app);
      return doc.cards[1].tools.at(-1)?.id === 'tool-share' && doc;
    });
    assert.deepEqual(moved.cards[0].tools, []);
    assert.equal(await page.evaluate(() => document.activeElement.closest('.tool-row')?.dataset.toolId), 'tool-share');
    await page.focus('.card[data-card-id="card-neu"] [data-action="edit-card"]');
    await desktop.x.key('alt+Left');
    const reordered = await waitFor('the card first on disk', async () => {
      const doc = await readStored(app);
      return doc.cards[0].id === 'card-neu' && doc;
    });
    assert.equal(reordered.cards.length, moved.cards.length);
    await page.click('#btn-edit');
  });
});
