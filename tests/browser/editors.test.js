// The tool dialog and edit mode, driven through the real page with a fake host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import {
  editDeck,
  storedDoc,
  saveCount,
  waitForSaves,
  toggleEditMode,
  toolRow,
  cardView,
  openAddTool,
  openEditTool,
  fillToolDialog,
  saveAndWait,
  overlayActive,
  appData,
  stateValue,
  toolDialogContext,
  waitForFocus,
} from './support.js';

const openWithHost = pageSuite();

const open = (options = {}) => openWithHost({ stored: editDeck(), ...options });
const toolsOf = (doc, cardId) => doc.cards.find((c) => c.id === cardId).tools;
const withoutId = ({ id, ...rest }) => rest;

test('saving a new tool cleans its target, derives its type and fills in the type symbol', async () => {
  const cases = [
    {
      name: 'a quoted program path loses its quotes and becomes a program with 💻',
      input: { icon: '', name: '  App  ', url: '  "C:\\Tools\\App.exe"  ' },
      tool: { icon: '💻', name: 'App', url: 'C:\\Tools\\App.exe', type: 'local' },
    },
    {
      name: 'a quote at one end stays and the type is decided with it',
      input: { name: 'Halb', url: 'C:\\Tools\\App.exe"' },
      tool: { icon: '📂', name: 'Halb', url: 'C:\\Tools\\App.exe"', type: 'path' },
    },
    {
      name: 'only the outer pair of quotes is removed',
      input: { name: 'Doppelt', url: '""C:\\Mit Leer""' },
      tool: { icon: '📂', name: 'Doppelt', url: '"C:\\Mit Leer"', type: 'path' },
    },
    {
      name: 'two quotes alone leave a program without a path',
      input: { name: 'Leer', url: '""' },
      tool: { icon: '💻', name: 'Leer', url: '', type: 'local' },
    },
    {
      name: 'a blank symbol gives a link the link symbol',
      input: { icon: '   ', name: 'Intranet', url: 'HTTPS://intra.example/' },
      tool: { icon: '🔗', name: 'Intranet', url: 'HTTPS://intra.example/', type: 'link' },
    },
    {
      name: 'a blank symbol gives a network share the folder symbol',
      input: { icon: ' ', name: 'Share', url: '\\\\srv\\share' },
      tool: { icon: '📂', name: 'Share', url: '\\\\srv\\share', type: 'path' },
    },
    {
      name: 'a typed symbol is kept, trimmed',
      input: { icon: ' ⭐ ', name: 'Stern', url: 'https://stern.example/' },
      tool: { icon: '⭐', name: 'Stern', url: 'https://stern.example/', type: 'link' },
    },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await toggleEditMode(page);
      await openAddTool(page, 'card-werk');
      assert.deepEqual(await toolDialogContext(page), { mode: 'add', cardId: 'card-werk', toolId: null }, c.name);
      await fillToolDialog(page, c.input);
      const tools = toolsOf(await saveAndWait(page, '#modal-save'), 'card-werk');
      assert.deepEqual(
        tools.slice(0, 3).map((x) => x.id),
        ['tool-wiki', 'tool-bare', 'tool-edit'],
        c.name,
      );
      assert.equal(tools.length, 4, c.name);
      assert.match(tools[3].id, /^tool-\d+$/, c.name);
      assert.deepEqual(withoutId(tools[3]), c.tool, c.name);
      assert.equal(await overlayActive(page, 'modal-overlay'), false, c.name);
      assert.equal(await toolDialogContext(page), null, c.name);
    } finally {
      await page.close();
    }
  }
});

test('a program tool saved without a path is drawn as a placeholder with its suffix', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openAddTool(page, 'card-werk');
  await fillToolDialog(page, { name: 'Später', url: '  ""  ' });
  const tool = toolsOf(await saveAndWait(page, '#modal-save'), 'card-werk')[3];
  const main = page.locator(`${toolRow(tool.id)} .tool-main`);
  assert.equal(await main.evaluate((el) => el.classList.contains('no-path')), true);
  assert.equal(await main.locator('.tool-name').textContent(), 'Später – Pfad nicht gesetzt');
  await page.close();
});

test('a blank name is refused with a message and the dialog keeps every entry', async () => {
  for (const name of ['', '   ']) {
    const { page, dialogs } = await open();
    try {
      await toggleEditMode(page);
      await openAddTool(page, 'card-werk');
      const before = await appData(page);
      const savesBefore = (await hostCalls(page, 'save_settings')).length;
      await fillToolDialog(page, { icon: '⭐', name, url: 'https://x.example/' });
      await page.click('#modal-save');
      assert.deepEqual(
        dialogs,
        [{ type: 'alert', message: 'Bitte einen Namen eingeben!' }],
        `name ${JSON.stringify(name)}`,
      );
      assert.equal(await overlayActive(page, 'modal-overlay'), true);
      assert.equal(await page.inputValue('#input-icon'), '⭐');
      assert.equal(await page.inputValue('#input-url'), 'https://x.example/');
      assert.deepEqual(await appData(page), before);
      assert.equal((await hostCalls(page, 'save_settings')).length, savesBefore);
    } finally {
      await page.close();
    }
  }
});

test('editing a web link into a folder path retypes it and keeps the symbol shown in the field', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openEditTool(page, 'tool-wiki');
  assert.equal(await page.textContent('#modal-title'), '🖊️ Tool bearbeiten');
  assert.equal(await page.textContent('#modal-sub'), 'Ändere die Angaben für dieses Tool');
  assert.deepEqual(
    [await page.inputValue('#input-icon'), await page.inputValue('#input-name'), await page.inputValue('#input-url')],
    ['🌍', 'Wiki', 'https://wiki.example/'],
  );
  assert.equal(await page.textContent('#icon-preview'), '🌍');
  assert.deepEqual(await toolDialogContext(page), { mode: 'edit', cardId: 'card-werk', toolId: 'tool-wiki' });
  await fillToolDialog(page, { url: ' "D:\\Projekte" ' });
  const tools = toolsOf(await saveAndWait(page, '#modal-save'), 'card-werk');
  assert.deepEqual(tools[0], { id: 'tool-wiki', icon: '🌍', name: 'Wiki', url: 'D:\\Projekte', type: 'path' });
  assert.equal(tools.length, 3);
  await page.close();
});

test('a tool without a symbol opens in the no-symbol state and typing leaves it', async () => {
  const cases = [
    { name: 'left alone, the empty symbol is saved again', type: null, icon: '' },
    { name: 'a typed symbol replaces the empty one', type: '⭐', icon: '⭐' },
    { name: 'a typed and deleted character gives the type symbol', type: 'x', erase: true, icon: '📂' },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await toggleEditMode(page);
      await openEditTool(page, 'tool-bare');
      assert.equal(await page.inputValue('#input-icon'), '', c.name);
      assert.equal(await page.textContent('#icon-preview'), '∅', c.name);
      if (c.type) {
        await page.focus('#input-icon');
        await page.keyboard.type(c.type);
        assert.equal(await page.textContent('#icon-preview'), c.type, c.name);
      }
      if (c.erase) {
        await page.keyboard.press('Backspace');
        assert.equal(await page.textContent('#icon-preview'), '🔗', c.name);
      }
      const tools = toolsOf(await saveAndWait(page, '#modal-save'), 'card-werk');
      assert.deepEqual(
        tools[1],
        { id: 'tool-bare', icon: c.icon, name: 'Ohne Symbol', url: 'C:\\Daten', type: 'path' },
        c.name,
      );
    } finally {
      await page.close();
    }
  }
});

test('opening the dialog again for a new tool clears the fields and the no-symbol state', async () => {
  const { page } = await open();
  await toggleEditMode(page);
  await openEditTool(page, 'tool-bare');
  await page.click('#modal-cancel');
  await openAddTool(page, 'card-werk');
  assert.equal(await page.textContent('#modal-title'), '➕ Tool hinzufügen');
  assert.equal(await page.textContent('#modal-sub'), 'Neues Tool zu dieser Karte hinzufügen');
  assert.deepEqual(
    [await page.inputValue('#input-icon'), await page.inputValue('#input-name'), await page.inputValue('#input-url')],
    ['', '', ''],
  );
  assert.equal(await page.textContent('#icon-preview'), '🔗');
  await fillToolDialog(page, { name: 'Neu', url: 'https://neu.example/' });
  const tools = toolsOf(await saveAndWait(page, '#modal-save'), 'card-werk');
  assert.equal(tools[3].icon, '🔗');
  await page.close();
});

test('the symbol field refuses typed input beyond four UTF-16 code units', async () => {
  const cases = [
    { name: 'plain letters', typed: 'abcde', value: 'abcd' },
    { name: 'two emoji of two units each', typed: '🔧🔨x', value: '🔧🔨' },
    { name: 'an emoji that would need a fifth unit', typed: 'abc🔧', value: 'abc' },
  ];
  const { page } = await open();
  await toggleEditMode(page);
  await openAddTool(page, 'card-werk');
  for (const c of cases) {
    await page.fill('#input-icon', '');
    await page.focus('#input-icon');
    await page.keyboard.type(c.typed);
    assert.equal(await page.inputValue('#input-icon'), c.value, c.name);
    assert.equal(await page.textContent('#icon-preview'), c.value, c.name);
  }
  await page.close();
});

test('a new tool goes after the last tool of its card also while the search hides the others', async () => {
  const { page } = await open();
  await page.fill('#search-box', 'wiki');
  await toggleEditMode(page);
  assert.equal(await page.isVisible(toolRow('tool-edit')), false);
  await openAddTool(page, 'card-werk');
  await fillToolDialog(page, { name: 'Neu', url: 'https://neu.example/' });
  const tools = toolsOf(await saveAndWait(page, '#modal-save'), 'card-werk');
  assert.deepEqual(
    tools.map((x) => x.name),
    ['Wiki', 'Ohne Symbol', 'Editor', 'Neu'],
  );
  await page.close();
});

test('switching edit mode on and off relabels the button, shows the bar and writes nothing', async () => {
  const { page } = await open();
  const savesBefore = (await hostCalls(page, 'save_settings')).length;
  const before = await appData(page);
  const bar = () =>
    page.evaluate(() => {
      const el = document.getElementById('edit-mode-bar');
      return { active: el.classList.contains('active'), height: el.offsetHeight };
    });
  assert.equal((await bar()).height, 0);
  await toggleEditMode(page);
  assert.equal(await page.textContent('#btn-edit'), '✅ Fertig');
  assert.equal((await bar()).active, true);
  assert.ok((await bar()).height > 0);
  assert.equal(await page.locator(`${cardView('card-werk')} .add-tool-btn`).count(), 1);
  await toggleEditMode(page);
  assert.equal(await page.textContent('#btn-edit'), '✏️ Menü bearbeiten');
  assert.deepEqual(await bar(), { active: false, height: 0 });
  assert.equal(await page.locator('.add-tool-btn').count(), 0);
  assert.deepEqual(await appData(page), before);
  // The next real change is the first thing written after the switches.
  await page.click('#btn-new-card');
  await page.fill('#card-input-name', 'Danach');
  await page.click('#card-modal-save');
  await page.waitForFunction(
    (n) => window.__fakeHost.calls.filter((c) => c.command === 'save_settings').length > n,
    savesBefore,
  );
  const calls = await hostCalls(page, 'save_settings');
  assert.equal(calls.length, savesBefore + 1);
  assert.equal(calls.at(-1).args.data.cards.at(-1).title, 'Danach');
  assert.equal('editMode' in calls.at(-1).args.data, false);
  await page.close();
});

test('a program tool without a path opens its dialog from the deck, and saving there leaves edit mode off', async () => {
  const cases = [
    { name: 'a click on the tool', trigger: (page) => page.click(`${toolRow('tool-todo')} .tool-main`) },
    {
      name: 'Enter in the search box on that tool',
      trigger: async (page) => {
        await page.fill('#search-box', 'aufgabe');
        await page.press('#search-box', 'Enter');
      },
    },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      await c.trigger(page);
      await waitForFocus(page, 'input-name');
      assert.equal(await page.textContent('#modal-title'), '🖊️ Tool bearbeiten', c.name);
      assert.equal(await page.inputValue('#input-name'), 'Aufgabe', c.name);
      assert.equal(await page.inputValue('#input-url'), '', c.name);
      await fillToolDialog(page, { url: 'C:\\Apps\\todo.exe' });
      const tools = toolsOf(await saveAndWait(page, '#modal-save'), 'card-blau');
      assert.deepEqual(
        tools[0],
        { id: 'tool-todo', icon: '💻', name: 'Aufgabe', url: 'C:\\Apps\\todo.exe', type: 'local' },
        c.name,
      );
      assert.equal(await stateValue(page, 'editMode'), false, c.name);
      assert.equal(await page.locator('.tool-edit-btn').count(), 0, c.name);
      assert.equal(await page.locator(`${toolRow('tool-todo')} .tool-main.no-path`).count(), 0, c.name);
      assert.equal((await hostCalls(page, 'launch_exe')).length, 0, c.name);
    } finally {
      await page.close();
    }
  }
});

test('a tool whose card vanished while the dialog was open is written nowhere, and the dialog still closes', async () => {
  const cases = [
    { name: 'adding', openDialog: (page) => openAddTool(page, 'card-werk') },
    { name: 'editing', openDialog: (page) => openEditTool(page, 'tool-wiki') },
  ];
  for (const c of cases) {
    const { page, logs } = await open();
    try {
      await toggleEditMode(page);
      await c.openDialog(page);
      await page.evaluate(async () => {
        const { state } = await import(new URL('deck/state.js', location.href).href);
        state.appData.cards = state.appData.cards.filter((card) => card.id !== 'card-werk');
      });
      await fillToolDialog(page, { name: 'Geist', url: 'https://geist.example/' });
      const doc = await saveAndWait(page, '#modal-save');
      assert.deepEqual(
        doc.cards.map((card) => card.id),
        ['card-blau', 'card-fremd'],
        c.name,
      );
      assert.equal(JSON.stringify(doc).includes('Geist'), false, c.name);
      assert.equal(await overlayActive(page, 'modal-overlay'), false, c.name);
      assert.deepEqual(
        logs.filter((l) => l.startsWith('pageerror')),
        [],
        c.name,
      );
    } finally {
      await page.close();
    }
  }
});

test('deleting asks first: OK removes the tool or the card with all its tools, Cancel keeps everything', async () => {
  const fiveTools = editDeck();
  fiveTools.cards[2].tools = [1, 2, 3, 4, 5].map((n) => ({
    id: `tool-f${n}`,
    icon: '🔗',
    name: `F${n}`,
    url: `https://f${n}.example/`,
    type: 'link',
  }));
  const cases = [
    {
      name: 'a tool, confirmed',
      click: `${toolRow('tool-bare')} .tool-delete-btn`,
      answer: true,
      question: 'Tool wirklich löschen?',
      check: (doc) =>
        assert.deepEqual(
          toolsOf(doc, 'card-werk').map((x) => x.id),
          ['tool-wiki', 'tool-edit'],
        ),
    },
    {
      name: 'a tool, cancelled',
      click: `${toolRow('tool-bare')} .tool-delete-btn`,
      answer: false,
      question: 'Tool wirklich löschen?',
    },
    {
      name: 'a card with five tools, confirmed',
      click: `${cardView('card-fremd')} .card-action-btn.danger`,
      answer: true,
      question: 'Karte und alle Tools darin wirklich löschen?',
      check: (doc) => {
        assert.deepEqual(
          doc.cards.map((card) => card.id),
          ['card-werk', 'card-blau'],
        );
        assert.equal(JSON.stringify(doc).includes('tool-f'), false);
      },
    },
    {
      name: 'a card with five tools, cancelled',
      click: `${cardView('card-fremd')} .card-action-btn.danger`,
      answer: false,
      question: 'Karte und alle Tools darin wirklich löschen?',
    },
  ];
  for (const c of cases) {
    const { page, dialogs } = await open({ stored: fiveTools, confirmAnswers: [c.answer] });
    try {
      await toggleEditMode(page);
      const before = await appData(page);
      const savesBefore = await saveCount(page);
      await page.click(c.click);
      assert.deepEqual(dialogs, [{ type: 'confirm', message: c.question }], c.name);
      if (c.answer) {
        await waitForSaves(page, savesBefore + 1);
        c.check(await storedDoc(page));
        assert.deepEqual(await appData(page), await storedDoc(page), c.name);
      } else {
        assert.deepEqual(await appData(page), before, c.name);
        assert.equal(await saveCount(page), savesBefore, c.name);
      }
    } finally {
      await page.close();
    }
  }
});
