// What several browser test files share: the two small stored decks, the
// page's own modules reached from a test, waits on the page and on the fake
// host, the ways a user reaches the dialogs, and drags from other programs.
// The server, the browser and the fake host itself are in harness.js.
import { hostCalls, storedDoc } from './harness.js';
import { waitForTwoFrames } from '../e2e/support/shared.js';

// The same two-frame wait as in the real program.
export { waitForTwoFrames };

export { storedDoc };

// ---------------------------------------------------------------------------
// Decks and records

/**
 * A deck of every tool kind, for start-up, launching, search and the dead
 * check: a card of links, an empty card, and a card of a program, a path and
 * a program with no target. Its last card has no colour at all.
 */
export const launchDeck = () => ({
  cards: [
    {
      id: 'card-web',
      icon: '🌍',
      title: 'Web',
      color: '#009999',
      tools: [
        { id: 'tool-wiki', icon: '📚', name: 'Team Wiki', url: 'https://wiki.example/start', type: 'link' },
        { id: 'tool-mail', icon: '✉️', name: 'Post', url: 'https://mail.example/', type: 'link' },
      ],
    },
    { id: 'card-empty', icon: '', title: 'Leer', color: '', tools: [] },
    {
      id: 'card-work',
      icon: '🛠️',
      title: 'Werkstatt',
      tools: [
        { id: 'tool-editor', icon: '💻', name: 'Editor', url: 'C:\\Apps\\edit.exe', type: 'local' },
        { id: 'tool-docs', icon: '📂', name: 'Dokumente', url: 'D:\\Doku\\Plan.pdf', type: 'path' },
        { id: 'tool-todo', icon: '💻', name: 'Neu', url: '', type: 'local' },
      ],
    },
  ],
  notes: [],
  lang: 'de',
});

/**
 * A deck for editing, moving and dropping: three tools (one without a
 * symbol) in a card without colour, one in a coloured card, and an empty
 * card.
 */
export const editDeck = () => ({
  cards: [
    {
      id: 'card-werk',
      icon: '🛠️',
      title: 'Werkzeug',
      color: '',
      tools: [
        { id: 'tool-wiki', icon: '🌍', name: 'Wiki', url: 'https://wiki.example/', type: 'link' },
        { id: 'tool-bare', icon: '', name: 'Ohne Symbol', url: 'C:\\Daten', type: 'path' },
        { id: 'tool-edit', icon: '💻', name: 'Editor', url: 'C:\\Apps\\edit.exe', type: 'local' },
      ],
    },
    {
      id: 'card-blau',
      icon: '📘',
      title: 'Blau',
      color: '#2f6fd6',
      tools: [{ id: 'tool-todo', icon: '💻', name: 'Aufgabe', url: '', type: 'local' }],
    },
    { id: 'card-fremd', icon: '', title: 'Fremd', color: '#007070', tools: [] },
  ],
  notes: [],
});

/** Each card's tool ids in order, as one text per card id. */
export const toolOrder = (doc) => Object.fromEntries(doc.cards.map((c) => [c.id, c.tools.map((t) => t.id).join(' ')]));
export const cardOrder = (doc) => doc.cards.map((c) => c.id).join(' ');
/** `toolOrder` of `editDeck` as it is stored. */
export const EDIT_DECK_ORDER = {
  'card-werk': 'tool-wiki tool-bare tool-edit',
  'card-blau': 'tool-todo',
  'card-fremd': '',
};

/** A pinned text note at 200/200 of the default size. */
export const textNote = (id, fields = {}) => ({
  id,
  content: '',
  x: 200,
  y: 200,
  width: 300,
  height: 220,
  pinned: true,
  ...fields,
});

/** A JSON file for a file input: `value` as text, or as JSON when it is not a string. */
export const jsonFile = (value, name = 'deck.json') => ({
  name,
  mimeType: 'application/json',
  buffer: Buffer.from(typeof value === 'string' ? value : JSON.stringify(value)),
});

// ---------------------------------------------------------------------------
// Selectors

export const toolRow = (toolId) => `.tool-row[data-tool-id="${toolId}"]`;
export const cardView = (cardId) => `.card[data-card-id="${cardId}"]`;
export const noteView = (noteId) => `.sticky-note[data-note-id="${noteId}"]`;

// ---------------------------------------------------------------------------
// The page's own modules

/**
 * Keeps the page's own module instances on `window.__modules` (`state`,
 * `deadCheck`, `deckView`): a dynamic import from the page returns the very
 * instances the page runs with. They are kept on a global because a wait
 * condition must answer synchronously, and the page's content policy forbids
 * evaluating text.
 */
async function keepPageModules(page) {
  await page.evaluate(async () => {
    if (window.__modules) return;
    const load = (path) => import(new URL(path, location.href).href);
    window.__modules = {
      state: (await load('deck/state.js')).state,
      deadCheck: await load('deck/dead-check.js'),
      deckView: await load('view/deck-view.js'),
    };
  });
}

/** Runs `fn(arg)` in the page, where `window.__modules` holds the page's own modules. */
export async function inPage(page, fn, arg) {
  await keepPageModules(page);
  return page.evaluate(fn, arg);
}

/** One field of the page's state module, as it is now. */
export const stateValue = (page, key) => inPage(page, (k) => window.__modules.state[k], key);

/** A copy of the document as the page holds it in memory. */
export const appData = (page) => inPage(page, () => JSON.parse(JSON.stringify(window.__modules.state.appData)));

/** The tool dialog's context as ids: `{ mode, cardId, toolId }`, or null while it is closed. */
export const toolDialogContext = (page) =>
  inPage(page, () => {
    const context = window.__modules.state.modalContext;
    return context && { mode: context.mode, cardId: context.card?.id ?? null, toolId: context.tool?.id ?? null };
  });

// ---------------------------------------------------------------------------
// The fake host's calls

export const saveCalls = (page) => hostCalls(page, 'save_settings');
export const saveCount = (page) => page.evaluate(() => window.__fakeHost.saves.length);
export const waitForSaves = (page, count) => page.waitForFunction((n) => window.__fakeHost.saves.length >= n, count);

const LAUNCH_COMMANDS = ['launch_exe', 'open_path', 'open_url'];
/** The host calls that start a tool, in order. */
export const launches = async (page) => (await hostCalls(page)).filter((c) => LAUNCH_COMMANDS.includes(c.command));

/**
 * Waits until no save waits on a timer and every host call is answered: no
 * save can follow without a new change. (The start-up's own saves are
 * answered before the page says it has started.) A test that counts saves
 * waits for this rather than for a while.
 */
export async function waitForQuiet(page) {
  await keepPageModules(page);
  await page.waitForFunction(() => {
    const { state } = window.__modules;
    return state.saveNotesTimer === null && state.reclampTimer === null && window.__fakeHost.unanswered === 0;
  });
}

// ---------------------------------------------------------------------------
// Waits and views

/**
 * Shown tool rows and cards, by id, in drawing order: drawn, and with a box
 * that takes room, as a user sees them.
 */
export const shown = async (page) => {
  await waitForTwoFrames(page);
  return page.evaluate(() => {
    const seen = (n) => n.checkVisibility() && n.getBoundingClientRect().height > 0;
    const ids = (selector, key) => [...document.querySelectorAll(selector)].filter(seen).map((n) => n.dataset[key]);
    return { cards: ids('#main-grid > .card', 'cardId'), tools: ids('#main-grid .tool-row', 'toolId') };
  });
};

export const overlayActive = (page, id) =>
  page.evaluate((overlay) => document.getElementById(overlay).classList.contains('active'), id);

// A dialog moves the focus to its name field a moment after opening; waiting
// for that keeps typing from landing in a field the focus then leaves.
export const waitForFocus = (page, id) => page.waitForFunction((target) => document.activeElement?.id === target, id);

// ---------------------------------------------------------------------------
// What a user does

/** The window losing focus, as the host's web view reports it. */
export const blurWindow = (page) => page.evaluate(() => window.dispatchEvent(new Event('blur')));

export async function toggleEditMode(page) {
  await page.click('#btn-edit');
}

/** Opens the help and takes its entry `action` (an import, an export, a dialog). */
export async function openFromHelp(page, action) {
  await page.click('#btn-help');
  await page.click(`#help-content [data-action="${action}"]`);
}

export async function openAddTool(page, cardId) {
  await page.click(`${cardView(cardId)} .add-tool-btn`);
  await waitForFocus(page, 'input-name');
}

export async function openEditTool(page, toolId) {
  await page.click(`${toolRow(toolId)} .tool-edit-btn`);
  await waitForFocus(page, 'input-name');
}

export async function openNewCard(page) {
  await page.click('#btn-new-card');
  await waitForFocus(page, 'card-input-name');
}

export async function fillToolDialog(page, { icon, name, url }) {
  if (icon !== undefined) await page.fill('#input-icon', icon);
  if (name !== undefined) await page.fill('#input-name', name);
  if (url !== undefined) await page.fill('#input-url', url);
}

/** Saves the open dialog and waits until the host has received the result. */
export async function saveAndWait(page, saveButton) {
  const before = await saveCount(page);
  await page.click(saveButton);
  await waitForSaves(page, before + 1);
  return storedDoc(page);
}

/**
 * A drag from another program, sent through the engine's own input so that
 * the page's answer is real: `dragEnter` and `dragOver` over `selector`
 * carrying `items` (`{ mimeType, data }`) and `files` (paths). Answers the
 * drop effect the page gave at the last `dragover`, read after the page's
 * own listeners ('none' when it left the event alone), the cards then
 * marked as drop targets, and whether the drop then reached the page.
 */
export async function foreignDrag(page, selector, { items = [], files, mask = 1 | 16, drop = true } = {}) {
  const box = await page.$eval(selector, (node) => {
    const r = node.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + Math.min(r.height / 2, 20) };
  });
  await page.evaluate(() => {
    window.__dragSeen = { effect: null, dropped: false, marked: [] };
    // A dragover that the page leaves alone is answered with no effect.
    window.addEventListener('dragover', (e) => {
      window.__dragSeen.effect = e.defaultPrevented ? e.dataTransfer.dropEffect : 'none';
      window.__dragSeen.marked = [...document.querySelectorAll('.card.drop-target')].map((n) => n.dataset.cardId);
    });
    window.addEventListener('drop', () => (window.__dragSeen.dropped = true));
  });
  const cdp = await page.context().newCDPSession(page);
  const data = { items, dragOperationsMask: mask, ...(files ? { files } : {}) };
  try {
    for (const type of ['dragEnter', 'dragOver'])
      await cdp.send('Input.dispatchDragEvent', { type, x: box.x, y: box.y, data });
    const { effect, marked } = await page.evaluate(() => window.__dragSeen);
    if (drop) await cdp.send('Input.dispatchDragEvent', { type: 'drop', x: box.x, y: box.y, data });
    else await cdp.send('Input.dispatchDragEvent', { type: 'dragCancel', x: box.x, y: box.y, data });
    return { effect, marked, dropped: await page.evaluate(() => window.__dragSeen.dropped) };
  } finally {
    await cdp.detach();
  }
}
