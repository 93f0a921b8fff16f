// Shared steps for the start-up, launch, dead-link and search tests.
export { storedDoc } from './harness.js';

/** The window losing focus, as the host's web view reports it. */
export const blurWindow = (page) => page.evaluate(() => window.dispatchEvent(new Event('blur')));

/**
 * Runs `fn(arg)` in the page, where `window.__modules` holds the page's own
 * module instances: `state`, `deadCheck` and `deckView`. (The page's content
 * policy forbids evaluating text, so the modules are put on a global.)
 */
export async function inPage(page, fn, arg) {
  await page.evaluate(async () => {
    if (window.__modules) return;
    const load = (path) => import(new URL(path, location.href).href);
    window.__modules = {
      state: (await load('deck/state.js')).state,
      deadCheck: await load('deck/dead-check.js'),
      deckView: await load('view/deck-view.js'),
    };
  });
  return page.evaluate(fn, arg);
}

export const saveCalls = (page) =>
  page.evaluate(() => window.__fakeHost.calls.filter((call) => call.command === 'save_settings'));


/**
 * Waits until the page has drawn two frames: a keystroke that came in the
 * same frame as the one before it is filtered in the next frame.
 */
export const settled = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

/**
 * Shown tool rows and cards, by id, in drawing order: drawn, and with a box
 * that takes room, as a user sees them.
 */
export const shown = async (page) => {
  await settled(page);
  return page.evaluate(() => {
    const seen = (n) => n.checkVisibility() && n.getBoundingClientRect().height > 0;
    const ids = (selector, key) => [...document.querySelectorAll(selector)].filter(seen).map((n) => n.dataset[key]);
    return { cards: ids('#main-grid > .card', 'cardId'), tools: ids('#main-grid .tool-row', 'toolId') };
  });
};

export const deck = () => ({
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
