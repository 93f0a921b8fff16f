// A browser's bookmarks file through the import dialog: the preview, merge
// and replace, and the dead-link check leaving the links alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import { editDeck, openFromHelp, saveCount, storedDoc, waitForSaves } from './support.js';

const open = pageSuite();

const BOOKMARKS = `<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>
<DL><p>
    <DT><H3 ADD_DATE="1700000000" PERSONAL_TOOLBAR_FOLDER="true">Leiste</H3>
    <DL><p>
        <DT><A HREF="https://news.example/" ADD_DATE="1700000001" ICON="data:image/png;base64,AAAA">Nachrichten &amp; mehr</A>
        <DT><H3>Arbeit</H3>
        <DL><p>
            <DT><A HREF="https://jira.example/">Jira</A>
            <DT><A HREF="javascript:void(document.title='x')">Bookmarklet</A>
        </DL><p>
        <DT><H3>Leer</H3>
        <DL><p>
        </DL><p>
    </DL><p>
    <DT><A HREF="https://lose.example/">&lt;b&gt;Lose&lt;/b&gt;</A>
    <DT><A HREF="place:sort=8">Zuletzt besucht</A>
    <DT><A HREF="data:text/html,hi">Daten</A>
</DL><p>
`;

const htmlFile = (text, name = 'bookmarks.html') => ({ name, mimeType: 'text/html', buffer: Buffer.from(text) });

async function chooseInImport(page, file) {
  await openFromHelp(page, 'help-import');
  await page.setInputFiles('#import-file-input', file);
}

test('a bookmarks file shows what it adds and what it leaves out, and merges its folders as cards of links', async () => {
  const { page, dialogs } = await open({ stored: editDeck() });
  await chooseInImport(page, htmlFile(BOOKMARKS));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  assert.deepEqual((await page.$eval('#import-preview', (n) => n.innerText)).split('\n'), [
    '✅ Lesezeichen gelesen:',
    '• 3 Karten',
    '• 3 Links',
    '• 3 Einträge ausgelassen:',
    '– 1 × Skript-Adressen (javascript:)',
    '– 1 × Daten-Adressen (data:)',
    '– 1 × Browser-Abfragen (place:)',
  ]);
  assert.equal(await page.$eval('#import-notes-row', (n) => n.hidden), true);
  const saves = await saveCount(page);
  await page.click('#import-confirm-btn');
  await waitForSaves(page, saves + 1);
  const stored = await storedDoc(page);
  assert.deepEqual(stored.cards.slice(0, 3), editDeck().cards, 'merge keeps the own cards first');
  assert.deepEqual(
    stored.cards.slice(3).map((c) => [c.title, c.tools.map((t) => [t.name, t.url, t.type, t.icon])]),
    [
      ['Bookmarks', [['<b>Lose</b>', 'https://lose.example/', 'link', '🔗']]],
      ['Leiste', [['Nachrichten & mehr', 'https://news.example/', 'link', '🔗']]],
      ['Leiste / Arbeit', [['Jira', 'https://jira.example/', 'link', '🔗']]],
    ],
  );
  await page.waitForFunction(() => document.querySelectorAll('.card').length === 6);
  assert.equal(await page.locator('.card b').count(), 0, 'names are text, never markup');
  assert.deepEqual(
    dialogs.map((d) => d.message),
    ['✅ Import erfolgreich!'],
  );
  // The check of targets looks at programs and paths only.
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'check_paths'));
  const checked = (await hostCalls(page, 'check_paths')).flatMap((c) => c.args.paths);
  assert.ok(!checked.some((p) => p.startsWith('http')), checked.join(', '));
  await page.close();
});

test('replace takes the bookmarks as the whole deck; markup that is no bookmarks file is refused with its own message', async () => {
  const { page, dialogs } = await open({ stored: editDeck() });
  await chooseInImport(
    page,
    htmlFile('<!DOCTYPE html><html><body><a href="https://x.example/">x</a></body></html>', 'seite.html'),
  );
  await page.waitForEvent('dialog');
  assert.equal(
    dialogs.at(-1).message,
    '❌ Die Datei ist weder eine Ankerpad-Datei noch eine Lesezeichen-Datei eines Browsers.',
  );
  assert.equal(await page.$eval('#import-confirm-btn', (b) => b.disabled), true);
  await page.setInputFiles('#import-file-input', htmlFile(BOOKMARKS));
  await page.waitForFunction(() => !document.getElementById('import-confirm-btn').disabled);
  await page.check('#import-mode-replace');
  const saves = await saveCount(page);
  await page.click('#import-confirm-btn');
  await waitForSaves(page, saves + 1);
  assert.deepEqual(
    (await storedDoc(page)).cards.map((c) => c.title),
    ['Bookmarks', 'Leiste', 'Leiste / Arbeit'],
  );
  await page.close();
});
