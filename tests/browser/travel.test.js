// Decks that travel, on the real page with the fake host: the question
// before a tool from elsewhere first starts (from the window and from "open
// all"), the import preview's counts, the size limit, and the tool dialog's
// reading of targets with variables.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { pageSuite, storedDoc } from './harness.js';
import { jsonFile, launches, openAddTool, openFromHelp, toggleEditMode } from './support.js';

const open = pageSuite();

const foreignDeck = () => ({
  lang: 'en',
  cards: [
    {
      id: 'c',
      title: 'From Kim',
      tools: [
        {
          id: 'prog',
          icon: '💻',
          name: 'Kim’s tool',
          url: '~/bin/kim.exe',
          type: 'local',
          trusted: false,
          arrivedVia: 'card',
          arrivedAt: '2026-12-15T09:00:00.000Z',
        },
        {
          id: 'docs',
          name: 'Docs',
          url: '/srv/docs',
          type: 'path',
          trusted: false,
          arrivedVia: 'import',
          arrivedAt: '2026-12-14T09:00:00.000Z',
        },
        { id: 'site', name: 'Site', url: 'https://kim.example/', type: 'link' },
      ],
    },
  ],
  notes: [],
});

const question = (page) =>
  page.evaluate(() => {
    const overlay = document.getElementById('trust-modal-overlay');
    return {
      open: overlay.classList.contains('active'),
      sub: document.getElementById('trust-sub').textContent,
      entries: [...document.querySelectorAll('#trust-list .trust-entry')].map((entry) => entry.innerText),
    };
  });
const questionOpen = (page) =>
  page.waitForFunction(() => document.getElementById('trust-modal-overlay').classList.contains('active'));
const questionClosed = (page) =>
  page.waitForFunction(() => !document.getElementById('trust-modal-overlay').classList.contains('active'));
const tool = async (page, id) => (await storedDoc(page)).cards[0].tools.find((t) => t.id === id);

test('a program from elsewhere asks on its first start from the window; Cancel starts nothing, Run trusts, saves and starts', async () => {
  const { page } = await open({ stored: foreignDeck() });
  const entry = '[data-tool-id="prog"] [data-action="launch"]';
  await page.click(entry);
  await questionOpen(page);
  const shown = await question(page);
  assert.equal(shown.entries.length, 1);
  for (const part of [
    'Kim’s tool',
    'Starts: /home/test/bin/kim.exe',
    'Stored as: ~/bin/kim.exe',
    'Card: From Kim',
    'From a shared card, imported on Dec 15, 2026',
  ]) {
    assert.ok(shown.entries[0].includes(part), `${part} in ${shown.entries[0]}`);
  }
  // The box holds the focus at once, then hands it to Cancel: Enter never runs a stranger's program.
  assert.ok(await page.evaluate(() => document.getElementById('trust-modal-overlay').contains(document.activeElement)));
  await page.waitForFunction(() => document.activeElement?.id === 'trust-cancel');

  await page.click('#trust-cancel');
  await questionClosed(page);
  assert.deepEqual(await launches(page), []);
  assert.equal((await tool(page, 'prog')).trusted, false);

  await page.click(entry);
  await questionOpen(page);
  await page.click('#trust-run');
  await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'launch_exe'));
  assert.deepEqual(
    await launches(page),
    [{ command: 'launch_exe', args: { exePath: '~/bin/kim.exe' } }],
    'the stored text goes to the host',
  );
  const trusted = await tool(page, 'prog');
  assert.equal('trusted' in trusted || 'arrivedAt' in trusted || 'arrivedVia' in trusted, false, 'saved as trusted');

  await page.click(entry);
  await page.waitForFunction(() => window.__fakeHost.calls.filter((c) => c.command === 'launch_exe').length === 2);
  assert.equal((await question(page)).open, false, 'asked only once');
  await page.close();
});

test('open all asks once for every untrusted tool of the card, listing them, before anything starts', async () => {
  const cases = [
    { name: 'Cancel starts none of the card’s tools', button: '#trust-cancel', started: [] },
    { name: 'Run starts them all in order', button: '#trust-run', started: ['launch_exe', 'open_path', 'open_url'] },
  ];
  for (const c of cases) {
    const { page } = await open({ stored: foreignDeck() });
    await page.click('.card[data-card-id="c"] [data-action="open-card"]');
    await questionOpen(page);
    const shown = await question(page);
    assert.equal(shown.entries.length, 2, c.name);
    assert.match(shown.sub, /^2 tools of this card/, c.name);
    assert.ok(shown.entries[1].includes('Imported on Dec 14, 2026'), c.name);
    await page.click(c.button);
    await questionClosed(page);
    if (c.started.length)
      await page.waitForFunction(
        (n) =>
          window.__fakeHost.calls.filter((x) => ['launch_exe', 'open_path', 'open_url'].includes(x.command)).length ===
          n,
        c.started.length,
      );
    assert.deepEqual(
      (await launches(page)).map((x) => x.command),
      c.started,
      c.name,
    );
    const stored = await storedDoc(page);
    assert.equal(
      stored.cards[0].tools.some((t) => t.trusted === false),
      c.started.length === 0,
      c.name,
    );
    await page.close();
  }
});

test('the import preview counts the programs and paths a file brings, and the import marks them', async () => {
  const { page, dialogs } = await open({ stored: { lang: 'en', cards: [], notes: [] } });
  await openFromHelp(page, 'help-import');
  const file = {
    _export: { app: 'Ankerpad', version: 1, exportedAt: '2026-12-15T08:00:00.000Z', includesNotes: false },
    cards: [
      {
        title: 'Kim',
        tools: [
          { name: 'A', url: 'C:\\a.exe' },
          { name: 'B', url: '$HOME/x.exe' },
          { name: 'C', url: '~/Docs' },
          { name: 'D', url: 'https://x.example' },
          { name: 'E' },
        ],
      },
    ],
  };
  await page.setInputFiles('#import-file-input', jsonFile(file));
  await page.waitForFunction(() => !document.getElementById('import-preview').hidden);
  const preview = await page.evaluate(() => document.getElementById('import-preview').innerText);
  assert.match(preview, /2 programs and 1 paths – each asks before its first start\./);
  await page.click('#import-confirm-btn');
  await page.waitForFunction(() => !document.getElementById('import-modal-overlay').classList.contains('active'));
  const tools = (await storedDoc(page)).cards[0].tools;
  assert.deepEqual(
    tools.map((t) => [t.url, t.type, t.trusted ?? 'own']),
    [
      ['C:\\a.exe', 'local', false],
      ['$HOME/x.exe', 'local', false],
      ['~/Docs', 'path', false],
      ['https://x.example', 'link', 'own'],
      ['', 'local', 'own'],
    ],
  );
  assert.deepEqual(
    dialogs.map((d) => d.message),
    ['✅ Import successful!'],
  );
  await page.close();
});

test('a file above 20 MB is refused before it is read, in the interface language', async (t) => {
  const cases = [
    { lang: 'de', text: '❌ Die Datei ist größer als 20 MB und wird nicht importiert.' },
    { lang: 'zh', text: '❌ 文件大于 20 MB，不会导入。' },
  ];
  // On disk, as a user would choose it; one byte above the limit.
  const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'ankerpad-big-'));
  const big = path.join(folder, 'huge.json');
  await fs.writeFile(big, '');
  await fs.truncate(big, 20 * 1024 * 1024 + 1);
  t.after(() => fs.rm(folder, { recursive: true, force: true }));
  for (const c of cases) {
    const { page, dialogs } = await open({ stored: { lang: c.lang, cards: [], notes: [] } });
    await page.evaluate(() => {
      // Reading would show in the page: the refusal must come before it.
      window.__read = 0;
      const text = Blob.prototype.text;
      Blob.prototype.text = function () {
        window.__read += 1;
        return text.call(this);
      };
    });
    await openFromHelp(page, 'help-import');
    const message = page.waitForEvent('dialog');
    await page.setInputFiles('#import-file-input', big);
    assert.equal((await message).message(), c.text);
    assert.equal(await page.evaluate(() => window.__read), 0);
    assert.equal(await page.evaluate(() => document.getElementById('import-confirm-btn').disabled), true);
    assert.equal(dialogs.length, 1);
    await page.close();
  }
});

test('while a file is read the import button shows that it is working', async () => {
  const { page } = await open({ stored: { lang: 'en', cards: [], notes: [] } });
  await page.evaluate(() => {
    // The read waits until the test lets it go.
    const read = Blob.prototype.arrayBuffer;
    Blob.prototype.arrayBuffer = function () {
      return new Promise((resolve) => {
        window.__finishRead = () => resolve(read.call(this));
      });
    };
  });
  await openFromHelp(page, 'help-import');
  await page.setInputFiles('#import-file-input', jsonFile({ cards: [] }));
  await page.waitForFunction(() => typeof window.__finishRead === 'function');
  const busy = await page.evaluate(() => {
    const button = document.getElementById('import-confirm-btn');
    return { text: button.textContent, busy: button.getAttribute('aria-busy'), disabled: button.disabled };
  });
  assert.deepEqual(busy, { text: '⏳ Reading file…', busy: 'true', disabled: true });
  await page.evaluate(() => window.__finishRead());
  await page.waitForFunction(() => !document.getElementById('import-preview').hidden);
  assert.equal(await page.evaluate(() => document.getElementById('import-confirm-btn').textContent), '📥 Import');
  await page.close();
});

test('the tool dialog shows what a target names here and offers its portable form, never rewriting by itself', async () => {
  const { page } = await open({ stored: { lang: 'en', cards: [{ id: 'c', title: 'K', tools: [] }], notes: [] } });
  await toggleEditMode(page);
  // Waits for the dialog's own move of the focus to the name field, which
  // would otherwise take the target's text away from the target field.
  await openAddTool(page, 'c');
  const reading = () =>
    page.evaluate(() => ({
      expansion: document.getElementById('target-expansion').hidden
        ? null
        : document.getElementById('target-expansion').innerText,
      portable: document.getElementById('target-portable').hidden
        ? null
        : document.getElementById('target-portable-text').textContent,
      field: document.getElementById('input-url').value,
    }));
  await page.fill('#input-url', '$HOME/bin/a.exe');
  await page.waitForFunction(() => !document.getElementById('target-expansion').hidden);
  assert.deepEqual(await reading(), {
    expansion: 'On this computer: /home/test/bin/a.exe',
    portable: null,
    field: '$HOME/bin/a.exe',
  });

  await page.fill('#input-url', '/home/test/Docs/plan.pdf');
  await page.waitForFunction(() => !document.getElementById('target-portable').hidden);
  assert.deepEqual(await reading(), {
    expansion: null,
    portable: '~/Docs/plan.pdf',
    field: '/home/test/Docs/plan.pdf',
  });

  await page.click('#target-portable');
  await page.waitForFunction(() => !document.getElementById('target-expansion').hidden);
  assert.deepEqual(await reading(), {
    expansion: 'On this computer: /home/test/Docs/plan.pdf',
    portable: null,
    field: '~/Docs/plan.pdf',
  });
  await page.fill('#input-name', 'Plan');
  await page.click('#modal-save');
  await page.waitForFunction(() => window.__fakeHost.stored.cards?.[0]?.tools?.length === 1);
  assert.deepEqual((await storedDoc(page)).cards[0].tools[0].url, '~/Docs/plan.pdf');
  await page.close();
});
