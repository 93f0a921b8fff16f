// Drag and drop in edit mode, driven with synthetic drag events that share
// one DataTransfer, as the engine hands one to every event of a drag.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import {
  EDIT_DECK_ORDER,
  appData,
  cardOrder,
  cardView,
  editDeck,
  foreignDrag,
  storedDoc,
  saveCount,
  toolOrder,
  toolRow,
  waitForSaves,
  toggleEditMode,
} from './support.js';

const openWithHost = pageSuite();
const open = async (options = {}) => {
  const opened = await openWithHost({ stored: editDeck(), ...options });
  await toggleEditMode(opened.page);
  return opened;
};

/**
 * Runs one drag inside the page. `steps` is a list of
 * { type, at: selector, side?: 'left' | 'right' } (side: the pointer's
 * horizontal place in that element). `data` pre-fills the DataTransfer (a
 * drag from outside). Each step reports whether it was cancelled and the
 * flags then shown on the grid. (A DataTransfer made by script keeps its
 * drop effect at "none", so the effect cannot be read here.)
 */
const drag = (page, steps, data = {}) =>
  page.evaluate(
    async ({ steps, data }) => {
      const transfer = new DataTransfer();
      for (const [type, value] of Object.entries(data)) {
        if (type === 'Files') transfer.items.add(new File([value], 'settings.json', { type: 'application/json' }));
        else transfer.setData(type, value);
      }
      const flags = () =>
        [...document.querySelectorAll('.drag-over, .dragging, .card-dragging, .card-drop-before, .card-drop-after')]
          .map(
            (n) =>
              `${n.dataset.toolId ?? n.dataset.cardId}:${[...n.classList].filter((c) => c !== 'card' && c !== 'tool-row' && c !== 'has-accent').join(',')}`,
          )
          .sort();
      const out = [];
      for (const step of steps) {
        const node = document.querySelector(step.at);
        const box = node.getBoundingClientRect();
        const x =
          box.left +
          (step.side === 'right' ? box.width * 0.75 : step.side === 'left' ? box.width * 0.25 : box.width / 2);
        const event = new DragEvent(step.type, {
          bubbles: true,
          cancelable: true,
          composed: true,
          dataTransfer: transfer,
          clientX: x,
          clientY: box.top + box.height / 2,
        });
        node.dispatchEvent(event);
        // The page fades the source on the next turn of the event loop.
        if (step.type === 'dragstart') await new Promise((go) => setTimeout(go, 0));
        out.push({ type: step.type, cancelled: event.defaultPrevented, flags: flags() });
      }
      return out;
    },
    { steps, data },
  );

const grip = (id) => `${cardView(id)} .card-drag-handle`;

/** Drags a tool from its row to `target`, dropping there; answers the drag's reports. */
const dragTool = (page, toolId, target, { end = true } = {}) =>
  drag(page, [
    { type: 'dragstart', at: toolRow(toolId) },
    { type: 'dragover', at: target },
    { type: 'drop', at: target },
    ...(end ? [{ type: 'dragend', at: toolRow(toolId) }] : []),
  ]);

test('a dropped tool lands before the row it was dropped on, or at the end of a card', async () => {
  const cases = [
    {
      name: 'onto a row of another card',
      tool: 'tool-wiki',
      at: toolRow('tool-todo'),
      want: { 'card-werk': 'tool-bare tool-edit', 'card-blau': 'tool-wiki tool-todo' },
    },
    {
      name: 'the first onto the third',
      tool: 'tool-wiki',
      at: toolRow('tool-edit'),
      want: { 'card-werk': 'tool-bare tool-wiki tool-edit' },
    },
    {
      name: 'the third onto the first',
      tool: 'tool-edit',
      at: toolRow('tool-wiki'),
      want: { 'card-werk': 'tool-edit tool-wiki tool-bare' },
    },
    {
      name: 'onto an empty card',
      tool: 'tool-bare',
      at: cardView('card-fremd'),
      want: { 'card-werk': 'tool-wiki tool-edit', 'card-fremd': 'tool-bare' },
    },
    {
      name: "onto its own card's add button",
      tool: 'tool-wiki',
      at: `${cardView('card-werk')} .add-tool-btn`,
      want: { 'card-werk': 'tool-bare tool-edit tool-wiki' },
    },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      const saves = await saveCount(page);
      await dragTool(page, c.tool, c.at);
      await waitForSaves(page, saves + 1);
      assert.deepEqual(toolOrder(await storedDoc(page)), { ...EDIT_DECK_ORDER, ...c.want }, c.name);
      assert.equal(await saveCount(page), saves + 1, c.name);
    } finally {
      await page.close();
    }
  }
});

test('a tool drag marks its target row and card, and every mark goes with the drop', async () => {
  const { page } = await open();
  const [start, over, own, drop] = await drag(page, [
    { type: 'dragstart', at: toolRow('tool-wiki') },
    { type: 'dragover', at: toolRow('tool-todo') },
    { type: 'dragover', at: toolRow('tool-wiki') },
    { type: 'drop', at: toolRow('tool-todo') },
  ]);
  assert.deepEqual(start.flags, ['tool-wiki:dragging']);
  assert.equal(over.cancelled, true, 'the row takes the drag');
  assert.deepEqual(over.flags, ['card-blau:drag-over', 'tool-todo:drag-over', 'tool-wiki:dragging']);
  assert.deepEqual(own.flags, ['card-werk:drag-over', 'tool-wiki:dragging'], 'its own row shows no mark');
  // No dragend: the drop redrew the deck and the source row is gone.
  assert.deepEqual(drop.flags, []);
  await page.close();
});

test('drops that change nothing, or carry no live drag of this page, write nothing', async () => {
  const { page } = await open();
  const saves = await saveCount(page);
  const payload = JSON.stringify({ toolId: 'tool-wiki', cardId: 'card-werk' });
  const cases = [
    ['onto the row directly below', () => dragTool(page, 'tool-wiki', toolRow('tool-bare'))],
    ['onto its own row', () => dragTool(page, 'tool-bare', toolRow('tool-bare'))],
    ["the last tool to its own card's end", () => dragTool(page, 'tool-edit', `${cardView('card-werk')} .card-header`)],
    [
      'a card onto the left half of its right neighbour',
      () =>
        drag(page, [
          { type: 'dragstart', at: grip('card-werk') },
          { type: 'drop', at: cardView('card-blau'), side: 'left' },
        ]),
    ],
    [
      'a card onto itself',
      () =>
        drag(page, [
          { type: 'dragstart', at: grip('card-werk') },
          { type: 'drop', at: cardView('card-werk'), side: 'right' },
        ]),
    ],
    [
      'a payload from outside naming a real tool',
      () => drag(page, [{ type: 'drop', at: toolRow('tool-todo') }], { 'text/plain': payload }),
    ],
    [
      'text from another program',
      () => drag(page, [{ type: 'drop', at: toolRow('tool-todo') }], { 'text/plain': 'Hallo' }),
    ],
  ];
  const inMemory = async () => toolOrder(await appData(page));
  for (const [name, run] of cases) {
    await run();
    assert.deepEqual(await inMemory(), EDIT_DECK_ORDER, name);
  }
  // The drag in progress is tool-bare; the payload names tool-wiki.
  await page.evaluate(() => {
    const transfer = new DataTransfer();
    const fire = (type, at) =>
      document
        .querySelector(at)
        .dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
    fire('dragstart', '.tool-row[data-tool-id="tool-bare"]');
    transfer.setData('text/plain', JSON.stringify({ toolId: 'tool-wiki', cardId: 'card-werk' }));
    fire('drop', '.tool-row[data-tool-id="tool-todo"]');
  });
  assert.deepEqual(await inMemory(), EDIT_DECK_ORDER, 'a payload naming another tool than the one dragged');
  // A completed move whose source row the redraw removed, so that no dragend
  // comes: afterwards the page holds no drag, and a drag from outside is
  // treated as such (no ring, the search box takes its text).
  await dragTool(page, 'tool-wiki', toolRow('tool-todo'), { end: false });
  await waitForSaves(page, saves + 1);
  const [overCard, overSearch] = await drag(
    page,
    [
      { type: 'dragover', at: `${cardView('card-fremd')} .card-header` },
      { type: 'dragover', at: '#search-box' },
    ],
    { 'text/plain': 'Hallo' },
  );
  assert.deepEqual(overCard.flags, [], 'no ring for a drag from outside');
  assert.equal(overSearch.cancelled, false, 'the search box may take text from outside again');
  assert.deepEqual(toolOrder(await storedDoc(page)), {
    ...EDIT_DECK_ORDER,
    'card-werk': 'tool-bare tool-edit',
    'card-blau': 'tool-wiki tool-todo',
  });
  assert.equal(await saveCount(page), saves + 1, 'only the real move was written');
  await page.close();
});

test("a card dropped on another card lands on the pointer's side of it, its rows included", async () => {
  const cases = [
    {
      name: 'right half of the right neighbour',
      at: cardView('card-blau'),
      side: 'right',
      want: 'card-blau card-werk card-fremd',
    },
    {
      name: 'left half of the last card',
      at: cardView('card-fremd'),
      side: 'left',
      want: 'card-blau card-werk card-fremd',
    },
    {
      name: 'right half, over a tool row',
      at: toolRow('tool-todo'),
      side: 'right',
      want: 'card-blau card-werk card-fremd',
    },
    {
      name: 'right half of the last card',
      at: cardView('card-fremd'),
      side: 'right',
      want: 'card-blau card-fremd card-werk',
    },
  ];
  for (const c of cases) {
    const { page } = await open();
    try {
      const saves = await saveCount(page);
      const [start, over] = await drag(page, [
        { type: 'dragstart', at: grip('card-werk') },
        { type: 'dragover', at: c.at, side: c.side },
        { type: 'drop', at: c.at, side: c.side },
      ]);
      assert.deepEqual(start.flags, ['card-werk:card-dragging'], c.name);
      const marked = c.at.includes('tool-row') ? 'card-blau' : c.at.match(/"(card-\w+)"/)[1];
      assert.ok(
        over.flags.includes(`${marked}:card-drop-${c.side === 'right' ? 'after' : 'before'}`),
        `${c.name}: ${over.flags}`,
      );
      await waitForSaves(page, saves + 1);
      assert.equal(cardOrder(await storedDoc(page)), c.want, c.name);
      assert.deepEqual(
        await page.$$eval('.card-dragging, .card-drop-before, .card-drop-after', (n) => n.length),
        0,
        c.name,
      );
    } finally {
      await page.close();
    }
  }
});

test('outside the cards a page drag is refused and a file from outside never opens', async () => {
  const { page } = await open();
  const cases = [
    {
      name: 'a tool over the search box',
      steps: [
        { type: 'dragstart', at: toolRow('tool-wiki') },
        { type: 'dragover', at: '#search-box' },
        { type: 'drop', at: '#search-box' },
      ],
      refused: true,
    },
    {
      name: 'a card over the page',
      steps: [
        { type: 'dragstart', at: grip('card-werk') },
        { type: 'dragover', at: '#top-bar' },
        { type: 'drop', at: '#top-bar' },
      ],
      refused: true,
    },
    {
      name: 'a file over the header',
      data: { Files: '{}' },
      steps: [
        { type: 'dragover', at: '.page-header' },
        { type: 'drop', at: '.page-header' },
      ],
      refused: true,
    },
    {
      name: 'text from another program over the search box',
      data: { 'text/plain': 'Hallo' },
      steps: [
        { type: 'dragover', at: '#search-box' },
        { type: 'drop', at: '#search-box' },
      ],
      refused: false,
    },
  ];
  for (const c of cases) {
    const reports = await drag(page, c.steps, c.data);
    for (const r of reports.filter((x) => x.type !== 'dragstart')) {
      assert.equal(r.cancelled, c.refused, `${c.name}: ${r.type}`);
    }
    assert.equal(await page.inputValue('#search-box'), '', c.name);
  }
  const [fileOnRow] = await drag(page, [{ type: 'drop', at: toolRow('tool-todo') }], { Files: '{}' });
  assert.equal(fileOnRow.cancelled, true, 'a file dropped on a row is taken and ignored');
  assert.deepEqual(toolOrder(await storedDoc(page)), EDIT_DECK_ORDER);
  await page.close();
});

test('outside edit mode nothing can be dragged', async () => {
  const { page } = await openWithHost({ stored: editDeck() });
  assert.equal(await page.$eval(toolRow('tool-wiki'), (r) => r.draggable), false);
  assert.equal(await page.$$eval('.card-drag-handle', (n) => n.length), 0);
  const [start, , drop] = await drag(page, [
    { type: 'dragstart', at: toolRow('tool-wiki') },
    { type: 'dragover', at: toolRow('tool-todo') },
    { type: 'drop', at: toolRow('tool-todo') },
  ]);
  assert.deepEqual([start.flags, drop.cancelled], [[], false]);
  await toggleEditMode(page);
  assert.equal(await page.$eval(toolRow('tool-wiki'), (r) => r.draggable), true);
  assert.equal(await page.$eval(grip('card-werk'), (g) => g.draggable), true);
  await page.close();
});

test('a drag from another program is never answered with a move', async () => {
  const cases = [
    { name: 'text over a tool row in edit mode', edit: true, items: [{ mimeType: 'text/plain', data: 'Hallo' }] },
    { name: 'text over a tool row outside edit mode', edit: false, items: [{ mimeType: 'text/plain', data: 'Hallo' }] },
    { name: 'a file over a tool row', edit: true, files: ['/etc/hostname'] },
  ];
  for (const c of cases) {
    const { page } = await openWithHost({ stored: editDeck() });
    try {
      if (c.edit) await toggleEditMode(page);
      // Only a move is offered: a page that answers anything but a move lets nothing drop.
      const seen = await foreignDrag(page, toolRow('tool-todo'), { items: c.items ?? [], files: c.files, mask: 16 });
      assert.notEqual(seen.effect, 'move', c.name);
      assert.equal(seen.dropped, false, c.name);
      assert.deepEqual(toolOrder(await appData(page)), EDIT_DECK_ORDER, c.name);
    } finally {
      await page.close();
    }
  }
});
