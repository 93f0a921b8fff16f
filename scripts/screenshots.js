// Takes the README's and the metainfo's pictures of the real program on a
// virtual desktop (run through scripts/screenshots.sh): each scene starts the
// program with its own deck, brings the page into the state to show, and
// crops the window from the screen. The pictures go to docs/screenshots/.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { startAnkerpad } from '../tests/e2e/support/ankerpad.js';
import { startDesktop } from '../tests/e2e/support/desktop.js';
import { waitForTwoFrames } from '../tests/e2e/support/shared.js';

const run = promisify(execFile);
const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const OUT = path.join(REPO, 'docs', 'screenshots');

const tool = (id, icon, name, url, type) => ({ id, icon, name, url, type });

const card = (id, icon, title, color, tools) => ({ id, icon, title, color, tools });

// Links and paths that exist on any Debian desktop, so that the check for
// missing targets marks none of them.
const cards = [
  card('card-web', '🌐', 'Web', '#2f6fd6', [
    tool('tool-mail', '📧', 'Webmail', 'https://mail.example.org/', 'link'),
    tool('tool-cal', '📅', 'Kalender', 'https://calendar.example.org/', 'link'),
    tool('tool-wiki', '📚', 'Team-Wiki', 'https://wiki.example.org/', 'link'),
    tool('tool-tickets', '🎫', 'Tickets', 'https://tickets.example.org/', 'link'),
  ]),
  card('card-files', '📁', 'Ablage', '#f0b429', [
    tool('tool-home', '🏠', 'Persönlicher Ordner', '/home', 'path'),
    tool('tool-tmp', '🗑️', 'Temporäre Dateien', '/tmp', 'path'),
    tool('tool-docs', '📖', 'Dokumentation', '/usr/share/doc', 'path'),
  ]),
  card('card-admin', '🛠️', 'System', '#2ea043', [
    tool('tool-config', '⚙️', 'Konfiguration', '/etc', 'path'),
    tool('tool-logs', '📜', 'Protokolle', '/var/log', 'path'),
    tool('tool-status', '📈', 'Statusseite', 'https://status.example.org/', 'link'),
  ]),
  card('card-project', '🚀', 'Projekt Leuchtturm', '#d6409f', [
    tool('tool-board', '🗂️', 'Aufgabenboard', 'https://board.example.org/leuchtturm', 'link'),
    tool('tool-repo', '🧬', 'Quelltext', 'https://code.example.org/leuchtturm', 'link'),
    tool('tool-share', '🗄️', 'Projektablage', '/srv', 'path'),
  ]),
];

const notes = [
  {
    id: 'note-1',
    title: 'Vor dem Release',
    mode: 'check',
    content: '',
    items: [
      { t: 'Changelog schreiben', d: true },
      { t: 'Paket bauen und prüfen', d: true },
      { t: 'Screenshots erneuern', d: false },
      { t: 'Team informieren', d: false },
    ],
    x: 930,
    y: 560,
    width: 300,
    height: 230,
    pinned: true,
  },
  {
    id: 'note-2',
    content: 'Telefonkonferenz um 14 Uhr\nRaum „Kompass“',
    mode: 'text',
    items: [],
    x: 560,
    y: 580,
    width: 300,
    height: 170,
    pinned: true,
  },
];

// The same deck as a Chinese user would have written it: cards and notes
// keep the user's words, only the interface follows the language.
const ZH_WORDS = new Map([
  ['Web', '网络'],
  ['Ablage', '文件'],
  ['System', '系统'],
  ['Projekt Leuchtturm', '灯塔项目'],
  ['Webmail', '网页邮箱'],
  ['Kalender', '日历'],
  ['Team-Wiki', '团队维基'],
  ['Tickets', '工单'],
  ['Persönlicher Ordner', '个人文件夹'],
  ['Temporäre Dateien', '临时文件'],
  ['Dokumentation', '文档'],
  ['Konfiguration', '配置'],
  ['Protokolle', '日志'],
  ['Statusseite', '状态页'],
  ['Aufgabenboard', '任务看板'],
  ['Quelltext', '源代码'],
  ['Projektablage', '项目文件'],
  ['Vor dem Release', '发布之前'],
  ['Changelog schreiben', '撰写更新日志'],
  ['Paket bauen und prüfen', '构建并检查软件包'],
  ['Screenshots erneuern', '更新截图'],
  ['Team informieren', '通知团队'],
]);
const zh = (text) => ZH_WORDS.get(text) ?? text;
const zhCards = cards.map((card) => ({
  ...card,
  title: zh(card.title),
  tools: card.tools.map((t) => ({ ...t, name: zh(t.name) })),
}));
const zhNotes = [
  { ...notes[0], title: zh(notes[0].title), items: notes[0].items.map((item) => ({ ...item, t: zh(item.t) })) },
];

const deck = (extra = {}) => ({ lang: 'de', theme: 'day', notes: [], notesSpace: 0, cards, ...extra });

// Each scene: the stored document to start with and what to do on the page.
const scenes = [
  { name: 'deck-day.png', settings: deck() },
  {
    name: 'edit-tool-dialog.png',
    settings: deck(),
    async act(page) {
      await page.click('#btn-edit');
      await page.locator('[data-action="edit-tool"]').nth(1).click();
      await page.waitForSelector('#modal-overlay.active');
    },
  },
  { name: 'notes-checklist.png', settings: deck({ notes }) },
  {
    name: 'night-moon.png',
    settings: deck({ theme: 'night' }),
    async act(page) {
      await page.waitForSelector('#moon-easter-egg', { state: 'visible' });
    },
  },
  { name: 'interface-zh.png', settings: deck({ lang: 'zh', cards: zhCards, notes: zhNotes }) },
];

// Two frames after the fonts have loaded: what is on screen then is the page
// as the scene left it.
async function settled(page) {
  await page.evaluate(async () => {
    await document.fonts.ready;
  });
  await waitForTwoFrames(page);
}

async function shoot(desktop, scene) {
  const app = await startAnkerpad(desktop, { settings: scene.settings });
  try {
    const win = await app.waitForMainWindow(true);
    await scene.act?.(app.page);
    // The pointer would otherwise hover over a card.
    await desktop.x.xdotool('mousemove', '0', '0');
    await settled(app.page);
    const raw = path.join(app.dirs.root, scene.name);
    await run('import', ['-window', 'root', '-crop', `${win.width}x${win.height}+${win.x}+${win.y}`, raw], {
      env: desktop.x.env,
    });
    // No metadata, the strongest zlib level: the pictures live in the repository.
    await run('convert', [raw, '-strip', '-define', 'png:compression-level=9', `PNG24:${path.join(OUT, scene.name)}`]);
    console.log(`docs/screenshots/${scene.name}`);
  } finally {
    await app.stop();
  }
}

await fs.mkdir(OUT, { recursive: true });
const only = process.argv.slice(2);
const desktop = await startDesktop();
try {
  for (const scene of scenes) if (only.length === 0 || only.includes(scene.name)) await shoot(desktop, scene);
} finally {
  await desktop.stop();
}
