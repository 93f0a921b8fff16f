// Drops from other programs onto a card, sent through the engine's own drag
// input (the debugging protocol), with the fake host standing in for the
// window's record of dropped files and its look at them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { pageSuite, hostCalls } from './harness.js';
import {
  cardView,
  editDeck,
  foreignDrag,
  storedDoc,
  saveCount,
  waitForSaves,
  toggleEditMode,
  waitForFocus,
} from './support.js';

const open = pageSuite();
const uriList = (...lines) => ({ mimeType: 'text/uri-list', data: lines.join('\r\n') });
const toolsOf = (doc, cardId) =>
  doc.cards.find((c) => c.id === cardId).tools.map(({ icon, name, url, type }) => ({ icon, name, url, type }));
const dialogFields = (page) =>
  page.evaluate(() => ({
    icon: document.getElementById('input-icon').value,
    name: document.getElementById('input-name').value,
    url: document.getElementById('input-url').value,
  }));

const GIMP =
  '[Desktop Entry]\nType=Application\nName=GNU Image Manipulation Program\nName[de]=GIMP-Bildbearbeitung\nExec=gimp-2.10 %U\n';

// Files as a file manager drags them: the engine hands the page their names,
// the window (here the fake host) their paths. Each is made for real, since
// the engine only drags files that exist.
async function makeFiles(dir, names) {
  const paths = [];
  for (const name of names) {
    const file = path.join(dir, name);
    if (name.endsWith('/')) await fs.mkdir(file);
    else await fs.writeFile(file, 'x');
    paths.push(file.replace(/\/$/, ''));
  }
  return paths;
}

test('one dropped item opens the tool dialog filled in, in and out of edit mode, and is added on saving', async () => {
  const dir = await fs.mkdtemp(path.join(os.tmpdir(), 'ankerpad-drop-'));
  const [plan, gimp] = await makeFiles(dir, ['Plan 2026.ods', 'gimp.desktop']);
  const cases = [
    {
      name: 'a file from a file manager (the window knows its path)',
      edit: false,
      drag: { files: [plan] },
      options: { dropped: [plan], inspect: { [plan]: { kind: 'file' } } },
      want: { icon: '📂', name: 'Plan 2026', url: plan, type: 'path' },
    },
    {
      name: 'a link with its title',
      edit: true,
      drag: {
        items: [
          uriList('https://wiki.example/start'),
          { mimeType: 'text/x-moz-url', data: 'https://wiki.example/start\nTeam-Wiki' },
        ],
      },
      want: { icon: '🔗', name: 'Team-Wiki', url: 'https://wiki.example/start', type: 'link' },
    },
    {
      name: 'a link from a page, its text as title',
      edit: false,
      drag: {
        items: [
          { mimeType: 'text/html', data: '<a href="https://www.doku.example/a?b=1&amp;c=2">Die <b>Doku</b></a>' },
        ],
      },
      want: { icon: '🔗', name: 'Die Doku', url: 'https://www.doku.example/a?b=1&c=2', type: 'link' },
    },
    {
      name: 'a desktop entry: its German name and its command without field codes',
      edit: true,
      drag: { files: [gimp] },
      options: { dropped: [gimp], inspect: { [gimp]: { kind: 'file', entry: GIMP } } },
      want: { icon: '💻', name: 'GIMP-Bildbearbeitung', url: gimp, type: 'path' },
    },
  ];
  try {
    for (const c of cases) {
      const { page, dialogs } = await open({ stored: editDeck(), ...c.options });
      try {
        if (c.edit) await toggleEditMode(page);
        const saves = await saveCount(page);
        const seen = await foreignDrag(page, cardView('card-fremd'), { ...c.drag, mask: 1 });
        assert.equal(seen.effect, 'copy', c.name);
        assert.deepEqual(seen.marked, ['card-fremd'], `${c.name}: the card shows where the tool goes`);
        await waitForFocus(page, 'input-name');
        assert.deepEqual(await dialogFields(page), { icon: c.want.icon, name: c.want.name, url: c.want.url }, c.name);
        assert.equal(await saveCount(page), saves, `${c.name}: nothing is added before confirming`);
        await page.click('#modal-save');
        await waitForSaves(page, saves + 1);
        assert.deepEqual(toolsOf(await storedDoc(page), 'card-fremd'), [c.want], c.name);
        assert.deepEqual(dialogs, [], c.name);
        assert.equal(await page.$$eval('.drop-target', (n) => n.length), 0, `${c.name}: no mark left`);
      } finally {
        await page.close();
      }
    }
  } finally {
    await fs.rm(dir, { recursive: true, force: true });
  }
});

test('several dropped items are listed once and added together in the order dropped, with one save', async () => {
  const dir = await fs.mkdtemp(path.join(os.tmpdir(), 'ankerpad-drop-'));
  const [folder, gone, program, link] = await makeFiles(dir, ['Ablage/', 'weg.txt', 'run.sh', 'Intranet.url']);
  const inspect = {
    [folder]: { kind: 'folder' },
    [gone]: { kind: 'missing' },
    [program]: { kind: 'program' },
    [link]: { kind: 'file', entry: '[InternetShortcut]\r\nURL=https://intranet.example/\r\n' },
  };
  const { page } = await open({ stored: editDeck(), inspect, dropped: [folder, gone, program, link] });
  await toggleEditMode(page);
  const saves = await saveCount(page);
  await foreignDrag(page, cardView('card-blau'), { files: [folder, gone, program, link], mask: 1 });
  await page.waitForSelector('#drop-modal-overlay.active');
  assert.deepEqual(await page.$$eval('#drop-list .drop-item-name', (n) => n.map((x) => x.textContent)), [
    'Ablage',
    'run',
    'Intranet',
  ]);
  assert.match(await page.$eval('#drop-skipped', (n) => n.innerText), /Ausgelassen:\n• 1 × Datei gibt es nicht mehr/);
  assert.match(await page.$eval('#drop-modal-sub', (n) => n.textContent), /3 Tools .*„Blau“/);
  await page.click('#drop-confirm');
  await waitForSaves(page, saves + 1);
  assert.deepEqual(toolsOf(await storedDoc(page), 'card-blau'), [
    { icon: '💻', name: 'Aufgabe', url: '', type: 'local' },
    { icon: '📂', name: 'Ablage', url: folder, type: 'path' },
    { icon: '💻', name: 'run', url: program, type: 'path' },
    { icon: '🔗', name: 'Intranet', url: 'https://intranet.example/', type: 'link' },
  ]);
  assert.equal(await saveCount(page), saves + 1, 'one save for all');
  // The host was asked about the files once, in the order dropped.
  assert.deepEqual(
    (await hostCalls(page, 'inspect_paths')).map((c) => c.args.paths),
    [[folder, gone, program, link]],
  );
  await page.close();
  await fs.rm(dir, { recursive: true, force: true });
});

test('a drop with nothing usable says so and adds nothing; over anything but a card nothing is taken', async () => {
  const many = Array.from({ length: 1000 }, () => '/etc/hostname');
  const cases = [
    {
      name: 'text that is no address',
      drag: { items: [{ mimeType: 'text/plain', data: 'Hallo Welt' }] },
      message: /kein Tool.*\n• 1 × Text ohne Link oder Datei/,
    },
    // The engine itself blocks a script address carried as a link; as text it arrives.
    {
      name: 'a script address',
      drag: { items: [{ mimeType: 'text/plain', data: 'javascript:alert(document.cookie)' }] },
      message: /• 1 × Adresse, die ein Skript ausführen würde/,
    },
    {
      name: 'a data address as a page link',
      drag: {
        items: [{ mimeType: 'text/html', data: '<a href="data:text/html,<script>alert(1)</script>">Klick</a>' }],
      },
      message: /• 1 × Adresse, die ein Skript ausführen würde/,
    },
    {
      name: 'a file the window has no path for',
      drag: { files: ['/etc/hostname'] },
      message: /• 1 × Speicherort der Datei unbekannt/,
    },
    { name: 'a thousand files', drag: { files: many }, message: /Zu viele Elemente auf einmal \(1000\).*höchstens 50/ },
  ];
  const { page, dialogs } = await open({ stored: editDeck() });
  const saves = await saveCount(page);
  for (const c of cases) {
    const shown = page.waitForEvent('dialog');
    await foreignDrag(page, cardView('card-werk'), { ...c.drag, mask: 1 });
    assert.match((await shown).message(), c.message, c.name);
  }
  assert.equal(dialogs.length, cases.length);
  assert.deepEqual(await hostCalls(page, 'inspect_paths'), [], 'no file was looked at');
  assert.equal(await saveCount(page), saves);
  assert.deepEqual(await storedDoc(page), editDeck());
  const outside = await foreignDrag(page, '.page-header', { items: [uriList('https://x.example/')], mask: 1 });
  assert.deepEqual([outside.effect, outside.dropped, outside.marked], ['none', false, []]);
  await page.close();
});
