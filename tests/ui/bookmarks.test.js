// Browser bookmarks files read as data.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseBookmarks } from '../../ui/deck/bookmarks.js';
import { decodeEntities, htmlLinks } from '../../ui/deck/html-tokens.js';
import { validateImportShape } from '../../ui/deck/transfer.js';

const HEAD =
  '<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<!-- This is an automatically generated file. -->\n<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">\n';

// What the parse gives in short: card titles with their links as "name url".
const shape = (parsed) =>
  parsed && Object.fromEntries(parsed.data.cards.map((c) => [c.title, c.tools.map((t) => `${t.name} ${t.url}`)]));
const NO_SKIPS = { script: 0, data: 0, place: 0, other: 0 };

test('folders with links become cards, nested ones titled with their path, loose links a card of the file title', () => {
  const text = `${HEAD}<TITLE>Lesezeichen</TITLE>
<H1>Lesezeichen-Menü</H1>
<DL><p>
    <DT><H3 ADD_DATE="1700000000" PERSONAL_TOOLBAR_FOLDER="true">Leiste</H3>
    <DL><p>
        <DT><A HREF="https://a.example/" ADD_DATE="1700000001" ICON="data:image/png;base64,iVBOR">Alpha</A>
        <DT><H3>Arbeit</H3>
        <DL><p>
            <DT><H3>Tief</H3>
            <DL><p>
                <DT><A HREF="https://deep.example/">Unten</A>
            </DL><p>
        </DL><p>
        <DT><A HREF="https://b.example/">Beta</A>
    </DL><p>
    <DT><H3>Leer</H3>
    <DL><p>
    </DL><p>
    <DT><H3>Ohne Liste</H3>
    <DT><A HREF="https://lose.example/pfad">Lose</A>
</DL><p>
`;
  const parsed = parseBookmarks(text, 'datei');
  assert.deepEqual(shape(parsed), {
    Lesezeichen: ['Lose https://lose.example/pfad'],
    Leiste: ['Alpha https://a.example/', 'Beta https://b.example/'],
    'Leiste / Arbeit / Tief': ['Unten https://deep.example/'],
  });
  assert.deepEqual(parsed.counts, { cards: 3, links: 4, skipped: NO_SKIPS });
  assert.equal(validateImportShape(parsed.data), null, 'the cards import like an own file');
});

test('bookmarks parsing copes with what browsers write and leaves out what is no web address', () => {
  const cases = [
    {
      name: 'entities in names and addresses, a link without a title, unclosed tags',
      text: `${HEAD}<DL><p><DT><H3>Q&amp;A &lt;neu&gt; &#8211; &#x263A;</H3><DL><p><DT><A HREF="https://x.example/?a=1&amp;b=2">Fragen &quot;&amp;&quot; Antworten<DT><A HREF="https://www.leer.example/"></A></DL>`,
      fileTitle: 'export',
      want: {
        'Q&A <neu> – ☺': ['Fragen "&" Antworten https://x.example/?a=1&b=2', 'leer.example https://www.leer.example/'],
      },
      skipped: NO_SKIPS,
    },
    {
      name: 'script, data, place and other addresses are counted, not taken',
      text: `${HEAD}<DL><DT><A HREF="javascript:alert(document.cookie)">Bookmarklet</A><DT><A HREF="data:text/html,<b>x</b>">Daten</A><DT><A HREF="place:sort=8&maxResults=10">Zuletzt</A><DT><A HREF="file:///etc/passwd">Datei</A><DT><A HREF="ftp://alt.example/">FTP</A><DT><A>ohne</A><DT><A HREF="https://gut.example/">Gut</A></DL>`,
      fileTitle: 'bookmarks',
      want: { bookmarks: ['Gut https://gut.example/'] },
      skipped: { script: 1, data: 1, place: 1, other: 3 },
    },
    {
      name: 'markup in a title is only text, scripts are not read',
      text: `${HEAD}<TITLE>Meine</TITLE><script>window.x=1</script><DL><DT><A HREF="https://s.example/">&lt;img src=x onerror=alert(1)&gt;</A></DL>`,
      want: { Meine: ['<img src=x onerror=alert(1)> https://s.example/'] },
      skipped: NO_SKIPS,
    },
    {
      name: 'only empty folders',
      text: `${HEAD}<DL><DT><H3>A</H3><DL></DL><DT><H3>B</H3></DL>`,
      want: {},
      skipped: NO_SKIPS,
    },
    {
      name: 'an ordinary web page',
      text: '<!DOCTYPE html><html><body><a href="https://x.example/">x</a></body></html>',
      want: null,
    },
    { name: 'a page without doctype', text: '<DL><DT><A HREF="https://x.example/">x</A></DL>', want: null },
    { name: 'JSON', text: '{"cards":[]}', want: null },
  ];
  for (const c of cases) {
    const parsed = parseBookmarks(c.text, c.fileTitle);
    assert.deepEqual(shape(parsed), c.want, c.name);
    if (parsed) assert.deepEqual(parsed.counts.skipped, c.skipped, c.name);
  }
});

test('the tokenizer decodes references and finds links in a dragged fragment', () => {
  assert.equal(
    decodeEntities('a&amp;b &lt;&#65;&#x42;&gt; &unknown; &#0; &#xD800;'),
    'a&b <AB> &unknown; \uFFFD \uFFFD',
  );
  assert.deepEqual(htmlLinks('<a href=https://u.example/>eins</a> <A HREF="https://v.example/" >zwei <i>drei</i>'), [
    { href: 'https://u.example/', text: 'eins' },
    { href: 'https://v.example/', text: 'zwei drei' },
  ]);
});
