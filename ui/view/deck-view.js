// Drawing the deck and filtering it. The deck is rebuilt as a whole from
// appData on every change; filtering only shows and hides what is drawn.
// All user text goes in as textContent.
import { state } from '../deck/state.js';
import { launchTool } from '../deck/launch.js';
import { normalizeQuery, cardMatches, toolMatches, fillQuery } from '../deck/search.js';
import { t } from '../presentation/text-table.js';
import { openAddTool, openEditTool, deleteTool } from './tool-editor.js';
import { openAddCard, openEditCard, deleteCard } from './card-editor.js';
import { openImportModal } from './dialogs.js';

const grid = () => document.getElementById('main-grid');
const searchBox = () => document.getElementById('search-box');

const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const isBlank = (value) => typeof value !== 'string' || value.trim() === '';
const cardList = () => (Array.isArray(state.appData.cards) ? state.appData.cards : []);

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function button(className, text, title, onClick) {
  const node = el('button', className, text);
  node.type = 'button';
  if (title) node.title = title;
  if (onClick) node.addEventListener('click', onClick);
  return node;
}

// Hidden entries take no room; the inline display wins over any layout rule
// of the stylesheet, which the `hidden` attribute alone would not. Entries
// already in the wanted state are not written, so that a keystroke on a big
// deck only restyles what changes.
function setShown(node, shown) {
  if (node.hidden === !shown) return;
  node.hidden = !shown;
  node.style.display = shown ? '' : 'none';
}

const isShown = (node) => !node.hidden;

// ---- Tool entries -------------------------------------------------------

export const createDivider = () => el('span', 'tool-divider');

export const createEditBtn = (tool, cardId) =>
  button('tool-edit-btn', '🖊️', t('title_edit'), () => openEditTool(tool, cardId));

export const createDeleteBtn = (toolId, cardId) =>
  button('tool-delete-btn', '🗑️', t('title_delete'), () => deleteTool(toolId, cardId));

function createToolMain(tool, cardId) {
  const isButton = tool.type === 'local' || tool.type === 'path';
  let main;
  if (isButton) {
    main = button('tool-main');
  } else {
    // A link control without an address of its own: activating it never
    // navigates the page, the host opens the target in the browser.
    main = el('a', 'tool-main tool-link');
    main.tabIndex = 0;
    main.setAttribute('role', 'link');
    main.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') main.click();
    });
  }
  const placeholder = tool.type === 'local' && isBlank(tool.url);
  if (placeholder) main.classList.add('no-path');
  if (typeof tool.icon === 'string' && tool.icon !== '') main.append(el('span', 'icon', tool.icon));
  const name = typeof tool.name === 'string' ? tool.name : '';
  main.append(el('span', 'tool-name', placeholder ? name + t('no_path_suffix') : name));
  main.addEventListener('click', (event) => {
    event.preventDefault();
    if (!state.editMode) launchTool(tool, cardId);
  });
  return main;
}

export function createToolEl(tool, cardId) {
  const row = el('div', 'tool-row');
  row.dataset.toolId = tool.id;
  row.dataset.cardId = cardId;
  row.append(createToolMain(tool, cardId));
  if (state.editMode) row.append(createDivider(), createEditBtn(tool, cardId), createDeleteBtn(tool.id, cardId));
  return row;
}

// ---- Cards --------------------------------------------------------------

function createCardHeader(card) {
  const header = el('div', 'card-header');
  const title = el('div', 'card-title');
  if (state.editMode) {
    const grip = el('span', 'card-drag-handle', '⠿');
    grip.title = t('title_drag_card');
    title.append(grip);
  }
  if (typeof card.icon === 'string' && card.icon !== '') title.append(el('span', 'card-icon', card.icon), ' ');
  title.append(el('span', 'card-name', typeof card.title === 'string' ? card.title : ''));
  header.append(title);
  if (state.editMode) {
    const actions = el('div', 'card-actions');
    const remove = button('card-action-btn danger', '🗑️', t('title_del_card'), () => deleteCard(card.id));
    actions.append(
      button('card-action-btn', '📤', t('title_share_card')),
      button('card-action-btn', '🖊️', t('title_edit_card'), () => openEditCard(card.id)),
      remove,
    );
    header.append(actions);
  }
  return header;
}

function createCardEl(card) {
  const view = el('div', 'card');
  view.dataset.cardId = card.id;
  if (typeof card.color === 'string' && card.color !== '') {
    view.classList.add('has-accent');
    view.style.setProperty('--accent', card.color);
  }
  const list = el('div', 'tool-list');
  list.dataset.cardId = card.id;
  for (const tool of Array.isArray(card.tools) ? card.tools : []) {
    if (isRecord(tool)) list.append(createToolEl(tool, card.id));
  }
  view.append(createCardHeader(card), list);
  if (state.editMode) view.append(button('add-tool-btn', t('add_tool'), '', () => openAddTool(card.id)));
  return view;
}

function createEmptyDeck() {
  const view = el('div', 'empty-deck');
  const actions = el('div', 'empty-deck-actions');
  actions.append(
    button('btn-save', t('empty_first'), '', () => openAddCard()),
    button('btn-cancel', t('empty_import'), '', () => openImportModal()),
  );
  view.append(el('div', 'empty-deck-symbol', '⚓'), el('h2', '', t('empty_title')), el('p', '', t('empty_text')), actions);
  return view;
}

/** Redraws the whole deck grid from appData and edit mode. */
export function render() {
  const cards = cardList();
  if (cards.length === 0) {
    grid().replaceChildren(createEmptyDeck());
    return;
  }
  const content = document.createDocumentFragment();
  for (const card of cards) if (isRecord(card)) content.append(createCardEl(card));
  if (state.editMode) content.append(button('add-card-placeholder', t('add_card_ph'), '', () => openAddCard()));
  grid().replaceChildren(content);
  // Search and dead marks live outside the document: put them back on the
  // new entries.
  filterDeck();
  applyDeadMarks();
}

// ---- Dead marks ---------------------------------------------------------

export function applyDeadMarks() {
  const tip = t('dead_tip');
  for (const row of grid().querySelectorAll('.tool-row')) {
    const dead = state.missingTools.has(row.dataset.toolId);
    row.classList.toggle('tool-missing', dead);
    // The main part is always drawn first in its row (createToolEl).
    const main = row.firstElementChild;
    if (dead) main.title = tip;
    else if (main.title.startsWith('⚠️')) main.removeAttribute('title');
  }
}

// ---- Quick search -------------------------------------------------------

// Lookups by id take the first record carrying it.
function indexById(records) {
  const index = new Map();
  for (const record of records) if (isRecord(record) && !index.has(record.id)) index.set(record.id, record);
  return index;
}

/** Applies searchQuery to the drawn deck. */
export function filterDeck() {
  const query = state.searchQuery;
  const cards = indexById(cardList());
  let anyShown = false;
  for (const view of grid().querySelectorAll(':scope > .card')) {
    const card = cards.get(view.dataset.cardId);
    if (card) {
      const cardMatched = cardMatches(card, query);
      const tools = indexById(Array.isArray(card.tools) ? card.tools : []);
      let hit = false;
      for (const row of view.querySelectorAll('.tool-row')) {
        const tool = tools.get(row.dataset.toolId);
        const shown = tool ? toolMatches(tool, query, cardMatched) : query === '' || cardMatched;
        setShown(row, shown);
        hit ||= shown;
      }
      setShown(view, query === '' || cardMatched || hit);
    }
    anyShown ||= isShown(view);
  }
  let line = grid().querySelector(':scope > .search-no-hits');
  if (query !== '' && !anyShown) {
    if (!line) line = el('div', 'search-no-hits');
    line.textContent = fillQuery(t('search_none'), query);
    grid().append(line);
  } else {
    line?.remove();
  }
}

export function applySearch() {
  state.searchQuery = normalizeQuery(searchBox().value);
  filterDeck();
}

function firstShownTool() {
  const cards = indexById(cardList());
  for (const view of grid().querySelectorAll(':scope > .card')) {
    if (!isShown(view)) continue;
    for (const row of view.querySelectorAll('.tool-row')) {
      if (!isShown(row)) continue;
      const card = cards.get(row.dataset.cardId);
      const tool = card && indexById(Array.isArray(card.tools) ? card.tools : []).get(row.dataset.toolId);
      if (tool) return { tool, cardId: card.id };
    }
  }
  return null;
}

export function searchKeydown(event) {
  if (event.key === 'Escape') {
    // The search takes Escape for itself: no dialog is closed by it.
    event.stopPropagation();
    event.preventDefault();
    searchBox().value = '';
    applySearch();
    searchBox().blur();
    return;
  }
  if (event.key !== 'Enter' || state.editMode) return;
  event.preventDefault();
  const first = firstShownTool();
  if (first) launchTool(first.tool, first.cardId);
}
