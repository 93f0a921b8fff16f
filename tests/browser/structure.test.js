// Faults of hand-edited documents and of the page's shared rules: repeated
// ids, foreign elements, double clicks, focus in dialogs, and accessibility.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { hostCalls, pageSuite } from './harness.js';
import {
  editDeck,
  openFromHelp,
  storedDoc,
  saveCount,
  waitForSaves,
  toggleEditMode,
  toolRow,
  cardView,
  waitForFocus,
  overlayActive,
  appData,
  waitForQuiet,
} from './support.js';

const require = createRequire(import.meta.url);
const open = pageSuite();

// Resolves once every transition and animation that ends has ended (the
// stars twinkle for ever and are left out): the page then shows its end state.
const transitionsDone = (page) =>
  page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((a) => Number.isFinite(a.effect?.getComputedTiming().endTime))
        .map((a) => a.finished.catch(() => {})),
    ),
  );

const activeId = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.className);

test('repeated ids are replaced at start and saved once; edits and deletes hit the record behind the row', async () => {
  const stored = {
    cards: [
      { id: 'dup', title: 'Eins', tools: [{ id: 't', name: 'Erstes', url: 'https://a.example/', type: 'link' }] },
      { id: 'dup', title: 'Zwei', tools: [{ id: 't', name: 'Zweites', url: 'https://b.example/', type: 'link' }] },
    ],
    notes: [],
  };
  const { page } = await open({ stored });
  await waitForSaves(page, 1);
  const saved = await storedDoc(page);
  assert.equal(saved.cards[0].id, 'dup');
  assert.match(saved.cards[1].id, /^card-fix-\d+-0$/);
  assert.match(saved.cards[1].tools[0].id, /^tool-fix-\d+-1$/);

  await toggleEditMode(page);
  await page.click(`.card:nth-child(2) .tool-edit-btn`);
  await waitForFocus(page, 'input-name');
  await page.fill('#input-name', 'Geändert');
  await page.click('#modal-save');
  await waitForSaves(page, 2);
  let doc = await storedDoc(page);
  assert.deepEqual(
    doc.cards.map((card) => card.tools[0].name),
    ['Erstes', 'Geändert'],
  );

  await page.click(`.card:nth-child(2) .card-action-btn.danger`);
  await waitForSaves(page, 3);
  doc = await storedDoc(page);
  assert.deepEqual(
    doc.cards.map((card) => card.title),
    ['Eins'],
  );
  await page.close();
});

test('elements that are not records are kept in place and never stop an editor', async () => {
  const stored = {
    cards: [
      null,
      {
        id: 'c',
        title: 'Karte',
        tools: [null, { id: 't1', name: 'Eins', url: 'https://a.example/', type: 'link' }, 5],
      },
    ],
    notes: [],
  };
  const { page, dialogs } = await open({ stored });
  await toggleEditMode(page);
  await page.click(`${cardView('c')} .card-action-btn:nth-child(2)`);
  await waitForFocus(page, 'card-input-name');
  await page.fill('#card-input-name', 'Umbenannt');
  await page.click('#card-modal-save');
  await waitForSaves(page, 1);
  await page.click(`${toolRow('t1')} .tool-edit-btn`);
  await waitForFocus(page, 'input-name');
  await page.fill('#input-name', 'Neu');
  await page.click('#modal-save');
  await waitForSaves(page, 2);
  assert.equal(await overlayActive(page, 'modal-overlay'), false);
  await page.click(`${toolRow('t1')} .tool-delete-btn`);
  await waitForSaves(page, 3);
  const doc = await storedDoc(page);
  assert.deepEqual(doc.cards, [null, { id: 'c', title: 'Umbenannt', icon: '📁', color: '', tools: [null, 5] }]);
  await page.click(`${cardView('c')} .card-action-btn.danger`);
  await waitForSaves(page, 4);
  assert.deepEqual((await storedDoc(page)).cards, [null]);
  assert.equal(dialogs.filter((d) => d.type === 'alert').length, 0);
  await page.close();
});

test('a deck without card records shows the empty-deck view; a language that is no string starts German', async () => {
  const { page } = await open({ stored: { cards: [null, 5, 'x', []], notes: [], lang: ['en'] } });
  assert.equal(await page.locator('#main-grid .empty-deck').count(), 1);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
  assert.equal((await appData(page)).lang, 'de');
  assert.deepEqual((await appData(page)).cards, [null, 5, 'x', []]);
  await page.close();
});

test('the second click of a double click does not reach what lies under a closing dialog', async () => {
  const cases = [
    {
      name: 'double click on Speichern over a delete button',
      viewport: { width: 1024, height: 700 },
      run: async (page) => {
        await toggleEditMode(page);
        await page.click(`${toolRow('tool-wiki')} .tool-edit-btn`);
        await waitForFocus(page, 'input-name');
        // Put the delete button of a tool right under the save button.
        const box = await page.locator('#modal-save').boundingBox();
        await page.evaluate(
          ({ x, y }) => {
            const button = document.querySelector('.tool-row[data-tool-id="tool-bare"] .tool-delete-btn');
            Object.assign(button.style, {
              position: 'fixed',
              left: `${x - 5}px`,
              top: `${y - 5}px`,
              width: '40px',
              height: '40px',
              zIndex: 0,
            });
          },
          { x: box.x + box.width / 2, y: box.y + box.height / 2 },
        );
        await page.dblclick('#modal-save');
      },
      check: async (page, dialogs) => {
        assert.equal(dialogs.filter((d) => d.type === 'confirm').length, 0);
        assert.equal((await appData(page)).cards[0].tools.length, 3);
      },
    },
    {
      name: 'double click on Neue Karte leaves the dialog open',
      run: (page) => page.dblclick('#btn-new-card'),
      check: async (page) => assert.equal(await overlayActive(page, 'card-modal-overlay'), true),
    },
    {
      name: 'double click on a program tool starts it once',
      run: (page) => page.dblclick(`${toolRow('tool-edit')} .tool-main`),
      check: async (page) => {
        await page.waitForFunction(() => window.__fakeHost.calls.some((c) => c.command === 'launch_exe'));
        assert.equal((await hostCalls(page, 'launch_exe')).length, 1);
      },
    },
  ];
  for (const c of cases) {
    const { page, dialogs } = await open({ stored: editDeck(), viewport: c.viewport });
    await c.run(page);
    // The clicks are handled by now; what they asked of the host is answered
    // once the page is quiet.
    await waitForQuiet(page);
    await c.check(page, dialogs);
    await page.close();
  }
});

test('Tab stays inside an open dialog; closing gives the focus back to the opener, a delete to the neighbour', async () => {
  const { page } = await open({ stored: editDeck() });
  await toggleEditMode(page);
  await page.focus(`${toolRow('tool-wiki')} .tool-edit-btn`);
  await page.keyboard.press('Enter');
  await waitForFocus(page, 'input-name');
  const seen = new Set();
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    seen.add(await page.evaluate(() => Boolean(document.activeElement.closest('#modal-overlay .modal'))));
  }
  assert.deepEqual([...seen], [true], 'Tab never leaves the dialog');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => Boolean(document.activeElement.closest('#modal-overlay .modal'))), true);

  await page.keyboard.press('Escape');
  await page.waitForFunction(() =>
    document.activeElement?.matches('.tool-row[data-tool-id="tool-wiki"] .tool-edit-btn'),
  );

  // Saving redraws the deck; the focus finds the new edit button of the same tool.
  await page.keyboard.press('Enter');
  await waitForFocus(page, 'input-name');
  const before = await saveCount(page);
  await page.fill('#input-name', 'Wiki 2');
  await page.click('#modal-save');
  await waitForSaves(page, before + 1);
  await page.waitForFunction(() =>
    document.activeElement?.matches('.tool-row[data-tool-id="tool-wiki"] .tool-edit-btn'),
  );

  await page.focus(`${toolRow('tool-bare')} .tool-delete-btn`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement?.closest('.tool-row')?.dataset.toolId === 'tool-edit');
  assert.notEqual(await activeId(page), 'body');
  await page.close();
});

test('the page has no accessibility violations besides the design colours, in the deck, edit mode and each dialog', async () => {
  const { page } = await open({ stored: editDeck() });
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const audit = () =>
    page.evaluate(async () => {
      // The design's teal on white (3.49:1) is kept on purpose.
      const result = await window.axe.run(document, { rules: { 'color-contrast': { enabled: false } } });
      return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
  const states = [
    ['deck', async () => {}],
    ['edit mode', () => toggleEditMode(page)],
    ['tool dialog', () => page.click(`${toolRow('tool-wiki')} .tool-edit-btn`)],
    ['card dialog', () => page.click('#btn-new-card')],
    ['help', () => page.click('#btn-help')],
    ['changelog', () => page.click('#version-badge')],
    ['export dialog', () => openFromHelp(page, 'help-export')],
    ['import dialog', () => openFromHelp(page, 'help-import')],
    [
      'import dialog with a file read',
      async () => {
        await openFromHelp(page, 'help-import');
        const file = { cards: [{ title: 'A', tools: [] }], notes: [{}] };
        await page.setInputFiles('#import-file-input', {
          name: 'a.json',
          mimeType: 'application/json',
          buffer: Buffer.from(JSON.stringify(file)),
        });
        await page.waitForFunction(() => !document.getElementById('import-notes-row').hidden);
      },
    ],
  ];
  for (const [name, enter] of states) {
    await page.keyboard.press('Escape');
    await enter();
    await transitionsDone(page);
    assert.deepEqual(await audit(), [], name);
  }
  await page.close();
});
