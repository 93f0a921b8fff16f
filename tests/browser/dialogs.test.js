// The rules all six dialogs share: Escape closes them, a click on the dimmed
// area closes its dialog, a click inside a box never does, closing never saves.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostCalls, pageSuite } from './harness.js';
import {
  editDeck,
  openFromHelp,
  toggleEditMode,
  openAddTool,
  overlayActive,
  appData,
  toolDialogContext,
  waitForFocus,
} from './support.js';

const openWithHost = pageSuite();

const VIEWPORT = { width: 1200, height: 800 };
const open = () => openWithHost({ stored: editDeck(), viewport: VIEWPORT });

// The help's buttons open the export and import dialogs.
// `context`: what the tool dialog holds while open (`modalContext`); the
// other dialogs leave it empty.
const DIALOGS = [
  {
    overlay: 'modal-overlay',
    context: { mode: 'add', cardId: 'card-werk', toolId: null },
    open: async (page) => {
      await toggleEditMode(page);
      await openAddTool(page, 'card-werk');
      await page.fill('#input-name', 'Verworfen');
    },
  },
  {
    overlay: 'card-modal-overlay',
    open: async (page) => {
      await page.click('#btn-new-card');
      await waitForFocus(page, 'card-input-name');
      await page.fill('#card-input-name', 'Verworfen');
    },
  },
  { overlay: 'help-modal-overlay', open: (page) => page.click('#btn-help') },
  { overlay: 'changelog-modal-overlay', open: (page) => page.click('#version-badge') },
  { overlay: 'export-modal-overlay', open: (page) => openFromHelp(page, 'help-export') },
  { overlay: 'import-modal-overlay', open: (page) => openFromHelp(page, 'help-import') },
];

// The box grows in when shown; its final edges are known once that is over.
const entranceDone = (page, overlay) =>
  page.waitForFunction(
    (id) =>
      document
        .querySelector(`#${id} .modal`)
        .getAnimations()
        .every((a) => a.playState === 'finished'),
    overlay,
  );

// Runs `close` on every dialog in turn and checks that it closed without
// writing anything.
async function closesEveryDialog(close) {
  for (const d of DIALOGS) {
    const { page } = await open();
    try {
      const before = await appData(page);
      const saves = (await hostCalls(page, 'save_settings')).length;
      await d.open(page);
      assert.equal(await overlayActive(page, d.overlay), true, d.overlay);
      assert.deepEqual(await toolDialogContext(page), d.context ?? null, d.overlay);
      await close(page);
      assert.equal(await overlayActive(page, d.overlay), false, d.overlay);
      assert.equal(await toolDialogContext(page), null, d.overlay);
      assert.deepEqual(await appData(page), before, d.overlay);
      assert.equal((await hostCalls(page, 'save_settings')).length, saves, d.overlay);
    } finally {
      await page.close();
    }
  }
}

test('Escape closes whichever dialog is open and drops its entries', async () => {
  await closesEveryDialog((page) => page.keyboard.press('Escape'));
});

test('Ctrl+F closes whichever dialog is open, drops its entries and only then focuses the search box', async () => {
  await closesEveryDialog(async (page) => {
    await page.keyboard.press('Control+f');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'search-box');
  });
});

test('an opened dialog takes the focus at once, also one the help opens, so that no control behind it holds it', async () => {
  const { page } = await open();
  const holder = (overlay) =>
    page.evaluate((id) => {
      const active = document.activeElement;
      return document.getElementById(id).contains(active) ? 'the dialog' : active.id || active.localName;
    }, overlay);
  await page.click('#btn-help');
  assert.equal(await holder('help-modal-overlay'), 'the dialog');
  await page.evaluate(async () => {
    document.querySelector('#help-content [data-action="help-export"]').click();
    // Before the export dialog's own first field takes the focus.
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
  assert.equal(await holder('export-modal-overlay'), 'the dialog');
  await waitForFocus(page, 'export-save');
  await page.close();
});

test('a click on the dimmed area closes its dialog', async () => {
  await closesEveryDialog((page) => page.mouse.click(6, VIEWPORT.height - 6));
});

test('a dialog closed by Escape opens empty again', async () => {
  const { page } = await open();
  await DIALOGS[0].open(page);
  await page.keyboard.press('Escape');
  await openAddTool(page, 'card-werk');
  assert.equal(await page.inputValue('#input-name'), '');
  await page.close();
});

test('a click inside a dialog box, on its empty margins too, never closes it', async () => {
  for (const d of DIALOGS.slice(0, 4)) {
    const { page } = await open();
    try {
      await d.open(page);
      await entranceDone(page, d.overlay);
      const box = await page.locator(`#${d.overlay} .modal`).boundingBox();
      const points = {
        // Away from the rounded corners, which are not part of the box.
        'top margin': [box.x + box.width / 2, box.y + 4],
        'left margin': [box.x + 4, box.y + box.height / 2],
        'right margin': [box.x + box.width - 4, box.y + box.height / 2],
        'bottom margin': [box.x + box.width / 2, box.y + box.height - 4],
      };
      for (const [where, [x, y]] of Object.entries(points)) {
        await page.mouse.click(x, y);
        assert.equal(await overlayActive(page, d.overlay), true, `${d.overlay}: ${where}`);
      }
    } finally {
      await page.close();
    }
  }
});

test('a press inside the box released on the dimmed area keeps the dialog open', async () => {
  const { page } = await open();
  await DIALOGS[0].open(page);
  const field = await page.locator('#input-name').boundingBox();
  await page.mouse.move(field.x + 10, field.y + field.height / 2);
  await page.mouse.down();
  await page.mouse.move(6, VIEWPORT.height - 6);
  await page.mouse.up();
  assert.equal(await overlayActive(page, 'modal-overlay'), true);
  assert.equal(await page.inputValue('#input-name'), 'Verworfen');
  await page.close();
});

test('the closing buttons of the dialogs close them', async () => {
  const cases = [
    { overlay: 'modal-overlay', button: '#modal-cancel' },
    { overlay: 'card-modal-overlay', button: '#card-modal-cancel' },
    { overlay: 'help-modal-overlay', button: '#help-modal-overlay [data-action="close-help"]' },
    { overlay: 'changelog-modal-overlay', button: '#changelog-ok' },
    { overlay: 'export-modal-overlay', button: '#export-cancel' },
    { overlay: 'import-modal-overlay', button: '#import-cancel' },
  ];
  const { page } = await open();
  for (const c of cases) {
    await DIALOGS.find((d) => d.overlay === c.overlay).open(page);
    await page.click(c.button);
    assert.equal(await overlayActive(page, c.overlay), false, c.overlay);
    assert.equal(await toolDialogContext(page), null, c.overlay);
  }
  await page.close();
});
