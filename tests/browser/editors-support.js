// Shared steps for the editor, dialog and layout tests: a small stored deck
// and the ways a user reaches the dialogs.
import { storedDoc } from './harness.js';

export { storedDoc };

export const deck = () => ({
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

export const saveCount = (page) => page.evaluate(() => window.__fakeHost.saves.length);
export const waitForSaves = (page, count) =>
  page.waitForFunction((n) => window.__fakeHost.saves.length >= n, count);

export async function toggleEditMode(page) {
  await page.click('#btn-edit');
}

export const toolRow = (toolId) => `.tool-row[data-tool-id="${toolId}"]`;
export const cardView = (cardId) => `.card[data-card-id="${cardId}"]`;

// A dialog moves the focus to its name field a moment after opening; waiting
// for that keeps typing from landing in a field the focus then leaves.
export const waitForFocus = (page, id) =>
  page.waitForFunction((target) => document.activeElement?.id === target, id);

export async function openAddTool(page, cardId) {
  await page.click(`${cardView(cardId)} .add-tool-btn`);
  await waitForFocus(page, 'input-name');
}

export async function openEditTool(page, toolId) {
  await page.click(`${toolRow(toolId)} .tool-edit-btn`);
  await waitForFocus(page, 'input-name');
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

export const overlayActive = (page, id) =>
  page.evaluate((overlay) => document.getElementById(overlay).classList.contains('active'), id);

// The page's own state module: a dynamic import from the page returns the
// very instance the page runs with.
export const pageState = (page, key) =>
  page.evaluate(async (k) => (await import(new URL('deck/state.js', location.href).href)).state[k], key);

/** The tool dialog's context as ids: `{ mode, cardId, toolId }`, or null while it is closed. */
export const toolDialogContext = (page) =>
  page.evaluate(async () => {
    const context = (await import(new URL('deck/state.js', location.href).href)).state.modalContext;
    return context && { mode: context.mode, cardId: context.card?.id ?? null, toolId: context.tool?.id ?? null };
  });

/**
 * Waits until no save waits on a timer and every host call is answered: no
 * save can follow without a new change. (The start-up's own saves are
 * answered before the page says it has started.) A test that counts saves
 * waits for this rather than for a while.
 */
export async function waitForQuiet(page) {
  await page.evaluate(async () => {
    window.__pageState ??= (await import(new URL('deck/state.js', location.href).href)).state;
  });
  await page.waitForFunction(() => {
    const state = window.__pageState;
    return state.saveNotesTimer === null && state.reclampTimer === null && window.__fakeHost.unanswered === 0;
  });
}

/** A copy of the document as the page holds it in memory. */
export const appData = (page) =>
  page.evaluate(async () =>
    JSON.parse(JSON.stringify((await import(new URL('deck/state.js', location.href).href)).state.appData)));
