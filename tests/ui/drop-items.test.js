// Drops from other programs, desktop entries and shortcut files, as data.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  dropAddresses,
  dropTools,
  matchDroppedPaths,
  pathOfFileUrl,
  pathsOf,
  sortAddresses,
} from '../../ui/deck/drop-items.js';
import { execWithoutFieldCodes, parseDesktopEntry, parseInternetShortcut } from '../../ui/deck/desktop-entry.js';

const sorted = (carried) => sortAddresses(dropAddresses(carried));

test('a drop is sorted by address, in the order dropped, from the richest type it carries', () => {
  const cases = [
    {
      name: 'a file list with a comment, an address with spaces and a share',
      carried: {
        uriList: '# from the file manager\r\nfile:///home/ute/Mein%20Plan.ods\r\nfile://server/share/x.txt\r\n',
      },
      want: [{ path: '/home/ute/Mein Plan.ods' }, { path: '\\\\server\\share\\x.txt' }],
    },
    {
      name: 'a Windows drive path',
      carried: { uriList: 'file:///C:/Program%20Files/App/app.exe' },
      want: [{ path: 'C:\\Program Files\\App\\app.exe' }],
    },
    {
      name: 'a link with its title from text/x-moz-url',
      carried: {
        uriList: 'https://wiki.example/start',
        mozUrl: 'https://wiki.example/start\nDas Wiki',
        text: 'https://wiki.example/start',
      },
      want: [{ link: { url: 'https://wiki.example/start', title: 'Das Wiki' } }],
    },
    {
      name: 'a link from text/html only, its text as title',
      carried: { html: '<meta charset="utf-8"><a href="https://a.example/?x=1&amp;y=2">Mein <b>Link</b></a>' },
      want: [{ link: { url: 'https://a.example/?x=1&y=2', title: 'Mein Link' } }],
    },
    {
      name: 'script and data addresses are left out, never a tool',
      carried: { uriList: 'javascript:alert(1)\ndata:text/html,<script>x</script>\nhttps://ok.example/' },
      want: [
        { skip: 'script', text: 'javascript:alert(1)' },
        { skip: 'script', text: 'data:text/html,<script>x</script>' },
        { link: { url: 'https://ok.example/', title: '' } },
      ],
    },
    {
      name: 'plain text that is no address',
      carried: { text: 'Hallo Welt' },
      want: [{ skip: 'notAddress', text: 'Hallo Welt' }],
    },
    {
      name: 'other schemes and a web address without a host',
      carried: { uriList: 'ftp://old.example/\nhttp://\nmailto:a@b.example' },
      want: [
        { skip: 'notAddress', text: 'ftp://old.example/' },
        { skip: 'notAddress', text: 'http://' },
        { skip: 'notAddress', text: 'mailto:a@b.example' },
      ],
    },
    {
      name: 'the same address twice counts once',
      carried: { uriList: 'file:///a\nfile:///a' },
      want: [{ path: '/a' }],
    },
  ];
  for (const c of cases) assert.deepEqual(sorted(c.carried), c.want, c.name);
});

test('a dropped file becomes a tool by what the host found, or is left out', () => {
  const cases = [
    {
      path: '/home/ute/Plan.v2.ods',
      info: { kind: 'file' },
      want: { icon: '📂', name: 'Plan.v2', url: '/home/ute/Plan.v2.ods', type: 'path' },
    },
    {
      path: '/home/ute/Projekte.2026',
      info: { kind: 'folder' },
      want: { icon: '📂', name: 'Projekte.2026', url: '/home/ute/Projekte.2026', type: 'path' },
    },
    {
      path: 'C:\\Tools\\Editor.EXE',
      info: { kind: 'program' },
      want: { icon: '💻', name: 'Editor', url: 'C:\\Tools\\Editor.EXE', type: 'local' },
    },
    {
      path: '/home/ute/.bashrc',
      info: { kind: 'file' },
      want: { icon: '📂', name: '.bashrc', url: '/home/ute/.bashrc', type: 'path' },
    },
    { path: '/tmp/weg.txt', info: { kind: 'missing' }, want: { skip: 'vanished' } },
    { path: '/tmp/ohne-antwort.txt', info: undefined, want: { skip: 'vanished' } },
    {
      path: '/usr/share/applications/gimp.desktop',
      info: {
        kind: 'file',
        entry: '[Desktop Entry]\nType=Application\nName=GIMP\nName[de]=GIMP-Bildbearbeitung\nExec=gimp-2.10 %U\n',
      },
      want: { icon: '💻', name: 'GIMP-Bildbearbeitung', url: '/usr/share/applications/gimp.desktop', type: 'path' },
    },
    {
      path: '/home/ute/Schreibtisch/intranet.desktop',
      info: { kind: 'file', entry: '[Desktop Entry]\nType=Link\nName=Intranet\nURL=https://intranet.example/\n' },
      want: { icon: '🔗', name: 'Intranet', url: 'https://intranet.example/', type: 'link' },
    },
    {
      path: '/home/ute/bin/sichern.sh',
      info: { kind: 'program' },
      want: { icon: '💻', name: 'sichern', url: '/home/ute/bin/sichern.sh', type: 'path' },
    },
    { path: '/x/kaputt.desktop', info: { kind: 'file', entry: 'kein Eintrag' }, want: { skip: 'badEntry' } },
    {
      path: 'C:\\Links\\Intranet.url',
      info: { kind: 'file', entry: '[InternetShortcut]\r\nURL=https://intranet.example/\r\n' },
      want: { icon: '🔗', name: 'Intranet', url: 'https://intranet.example/', type: 'link' },
    },
    {
      path: 'C:\\Links\\Böse.url',
      info: { kind: 'file', entry: '[InternetShortcut]\nURL=javascript:alert(1)\n' },
      want: { skip: 'script' },
    },
    {
      path: 'C:\\Users\\ute\\Desktop\\Rechner.lnk',
      info: { kind: 'file', link: { target: 'C:\\Windows\\System32\\calc.exe', arguments: '' } },
      want: { icon: '💻', name: 'Rechner', url: 'C:\\Windows\\System32\\calc.exe', type: 'local' },
    },
    {
      path: 'C:\\Users\\ute\\Desktop\\Chrome Profil 2.lnk',
      info: { kind: 'file', link: { target: 'C:\\Chrome\\chrome.exe', arguments: '--profile-directory="Profile 2"' } },
      want: { icon: '📂', name: 'Chrome Profil 2', url: 'C:\\Users\\ute\\Desktop\\Chrome Profil 2.lnk', type: 'path' },
    },
  ];
  for (const c of cases) {
    const items = [{ path: c.path }];
    const { tools, skipped } = dropTools(items, [c.info], 'de');
    if (c.want.skip) assert.deepEqual([tools, skipped], [[], [{ text: c.path, reason: c.want.skip }]], c.path);
    else assert.deepEqual([tools, skipped], [[c.want], []], c.path);
  }
});

test('several items keep the order dropped, with links named by title or host', () => {
  const items = sorted({
    uriList: 'https://www.heise.example/news\nfile:///srv/a.txt\njavascript:void(0)\nfile:///srv/b',
  });
  assert.deepEqual(pathsOf(items), ['/srv/a.txt', '/srv/b']);
  const { tools, skipped } = dropTools(items, [{ kind: 'file' }, { kind: 'folder' }], 'de');
  assert.deepEqual(
    tools.map((t) => [t.name, t.type]),
    [
      ['heise.example', 'link'],
      ['a', 'path'],
      ['b', 'path'],
    ],
  );
  assert.deepEqual(skipped, [{ text: 'javascript:void(0)', reason: 'script' }]);
});

test("the host's paths of a file drop count only when they name the files the page saw", () => {
  const cases = [
    { names: ['a.txt', 'b'], paths: ['/x/a.txt', 'C:\\y\\b'], want: ['/x/a.txt', 'C:\\y\\b'] },
    { names: ['a.txt'], paths: ['/x/a.txt', '/x/b'], want: null },
    { names: ['a.txt'], paths: ['/x/other.txt'], want: null },
    { names: ['a.txt'], paths: null, want: null },
    { names: [], paths: [], want: null },
  ];
  for (const c of cases) assert.deepEqual(matchDroppedPaths(c.names, c.paths), c.want, JSON.stringify(c));
  assert.equal(pathOfFileUrl('file:///a%00b'), null, 'a NUL in a path is no path');
});

test('a desktop entry gives its localised name and its command without field codes', () => {
  const entry = (lines) =>
    `# Kommentar\n[Desktop Entry]\n${lines.join('\n')}\n[Desktop Action neu]\nExec=falsch\nName=Falsch\n`;
  const cases = [
    {
      name: 'field codes standing alone go',
      text: entry(['Type=Application', 'Name=Firefox', 'Exec=firefox %u']),
      want: { kind: 'program', name: 'Firefox', command: 'firefox' },
    },
    {
      name: 'localised name by language',
      lang: 'fr',
      text: entry([
        'Type=Application',
        'Name=Files',
        'Name[de]=Dateien',
        'Name[fr]=Fichiers',
        'Exec=nautilus --new-window %U',
      ]),
      want: { kind: 'program', name: 'Fichiers', command: 'nautilus --new-window' },
    },
    {
      name: 'a regional variant when the language has no plain one',
      lang: 'zh',
      text: entry(['Type=Application', 'Name=Editor', 'Name[zh_CN]=编辑器', 'Exec=gedit']),
      want: { kind: 'program', name: '编辑器', command: 'gedit' },
    },
    {
      name: 'no name in the language: the plain one',
      lang: 'it',
      text: entry(['Type=Application', 'Name=Terminal', 'Name[de]=Konsole', 'Exec=xterm']),
      want: { kind: 'program', name: 'Terminal', command: 'xterm' },
    },
    {
      name: 'quoted program with blanks, escaped quote',
      text: entry(['Type=Application', 'Name=Mein Tool', 'Exec="/opt/Mein Tool/run" --titel "Sag \\\\"Hallo\\\\"" %F']),
      want: { kind: 'program', name: 'Mein Tool', command: '"/opt/Mein Tool/run" --titel "Sag \\"Hallo\\""' },
    },
    {
      name: 'a code inside an argument, and %% as a percent sign',
      text: entry(['Type=Application', 'Name=X', 'Exec=app --class=%c --rate=50%% %i']),
      want: { kind: 'program', name: 'X', command: 'app --class= --rate=50%' },
    },
    {
      name: 'string escapes of the value',
      text: entry(['Type=Application', 'Name=Tab\\sName', 'Exec=env A=1 prog']),
      want: { kind: 'program', name: 'Tab Name', command: 'env A=1 prog' },
    },
    {
      name: 'a link entry',
      text: entry(['Type=Link', 'Name=Doku', 'URL=https://doku.example/']),
      want: { kind: 'link', name: 'Doku', url: 'https://doku.example/' },
    },
    {
      name: 'hidden entries are deleted ones',
      text: entry(['Type=Application', 'Name=Alt', 'Exec=alt', 'Hidden=true']),
      want: null,
    },
    { name: 'no Exec', text: entry(['Type=Application', 'Name=Leer']), want: null },
    { name: 'only field codes', text: entry(['Type=Application', 'Name=Leer', 'Exec=%U']), want: null },
    { name: 'an unclosed quote', text: entry(['Type=Application', 'Name=Kaputt', 'Exec="/opt/x']), want: null },
    { name: 'another type', text: entry(['Type=Directory', 'Name=Ordner']), want: null },
    { name: 'no entry group', text: '[Other]\nExec=x\n', want: null },
  ];
  for (const c of cases) assert.deepEqual(parseDesktopEntry(c.text, c.lang ?? 'de'), c.want, c.name);
  assert.equal(execWithoutFieldCodes('a  b\t%f'), 'a b');
});

test('an internet shortcut gives its address', () => {
  assert.equal(
    parseInternetShortcut('[InternetShortcut]\r\nURL=https://x.example/\r\nIconIndex=0\r\n'),
    'https://x.example/',
  );
  assert.equal(parseInternetShortcut('[Other]\nURL=https://x.example/'), null);
  assert.equal(parseInternetShortcut(''), null);
});
