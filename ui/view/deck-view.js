// Drawing the deck and filtering it. The deck is rebuilt as a whole from
// appData on every change; filtering only shows and hides what is drawn.
// All user text goes in as textContent. Nothing is bound per row: one
// listener per event kind on the grid dispatches on `data-action`, and finds
// the records behind the row in the maps filled while drawing.
import { state } from '../deck/state.js';
import { cardsOf, toolsOf, textOf } from '../deck/records.js';
import { normalizeQuery, cardMatches, toolMatches, fillQuery } from '../deck/search.js';
import { t } from '../presentation/text-table.js';

const grid = () => document.getElementById('main-grid');
const searchBox = () => document.getElementById('search-box');

const isBlank = (value) => typeof value !== 'string' || value.trim() === '';

// The records behind the drawn views, and the latest view of each record.
// Views of earlier draws keep their entries, so that a control that was
// replaced still tells which record it belonged to.
const cardOfView = new WeakMap();
const toolOfRow = new WeakMap();
const viewOfRecord = new WeakMap();

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function button(className, text, title, action) {
  const node = el('button', className, text);
  node.type = 'button';
  if (title) node.title = title;
  if (action) node.dataset.action = action;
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

function createToolMain(tool) {
  const isButton = tool.type === 'local' || tool.type === 'path';
  let main;
  if (isButton) {
    main = button('tool-main', undefined, '', 'launch');
  } else {
    // A link control without an address of its own: activating it never
    // navigates the page, the host opens the target in the browser.
    main = el('a', 'tool-main tool-link');
    main.tabIndex = 0;
    main.setAttribute('role', 'link');
    main.dataset.action = 'launch';
  }
  const placeholder = tool.type === 'local' && isBlank(tool.url);
  if (placeholder) main.classList.add('no-path');
  if (typeof tool.icon === 'string' && tool.icon !== '') main.append(el('span', 'icon', tool.icon));
  const name = textOf(tool.name);
  main.append(el('span', 'tool-name', placeholder ? name + t('no_path_suffix') : name));
  return main;
}

function createToolEl(tool, card) {
  const row = el('div', 'tool-row');
  row.dataset.toolId = tool.id;
  row.dataset.cardId = card.id;
  toolOfRow.set(row, tool);
  viewOfRecord.set(tool, row);
  row.append(createToolMain(tool));
  if (state.editMode) {
    row.draggable = true;
    row.append(
      el('span', 'tool-divider'),
      button('tool-edit-btn', '🖊️', t('title_edit'), 'edit-tool'),
      button('tool-delete-btn', '🗑️', t('title_delete'), 'delete-tool'),
    );
  }
  return row;
}

// ---- Cards --------------------------------------------------------------

function createCardHeader(card) {
  const header = el('div', 'card-header');
  const title = el('div', 'card-title');
  if (state.editMode) {
    const grip = el('span', 'card-drag-handle', '⠿');
    grip.title = t('title_drag_card');
    grip.draggable = true;
    title.append(grip);
  }
  if (typeof card.icon === 'string' && card.icon !== '') title.append(el('span', 'card-icon', card.icon), ' ');
  title.append(el('span', 'card-name', textOf(card.title)));
  header.append(title);
  if (state.editMode) {
    const actions = el('div', 'card-actions');
    actions.append(
      button('card-action-btn', '📤', t('title_share_card'), 'share-card'),
      button('card-action-btn', '🖊️', t('title_edit_card'), 'edit-card'),
      button('card-action-btn danger', '🗑️', t('title_del_card'), 'delete-card'),
    );
    header.append(actions);
  } else if (toolsOf(card).length > 0) {
    const actions = el('div', 'card-actions');
    actions.append(button('card-action-btn open-all-btn', '▶', t('title_open_all'), 'open-card'));
    header.append(actions);
  }
  return header;
}

function createCardEl(card) {
  const view = el('div', 'card');
  view.dataset.cardId = card.id;
  cardOfView.set(view, card);
  viewOfRecord.set(card, view);
  if (typeof card.color === 'string' && card.color !== '') {
    view.classList.add('has-accent');
    view.style.setProperty('--accent', card.color);
  }
  const list = el('div', 'tool-list');
  list.dataset.cardId = card.id;
  for (const tool of toolsOf(card)) list.append(createToolEl(tool, card));
  view.append(createCardHeader(card), list);
  if (state.editMode) view.append(button('add-tool-btn', t('add_tool'), '', 'add-tool'));
  return view;
}

function createEmptyDeck() {
  const view = el('div', 'empty-deck');
  const actions = el('div', 'empty-deck-actions');
  actions.append(
    button('btn-save', t('empty_first'), '', 'add-card'),
    button('btn-cancel', t('empty_import'), '', 'import'),
  );
  view.append(
    el('div', 'empty-deck-symbol', '⚓'),
    el('h2', '', t('empty_title')),
    el('p', '', t('empty_text')),
    actions,
  );
  return view;
}

/** Redraws the whole deck grid from appData and edit mode. */
export function render() {
  // Empty means no card records: elements that are not records are kept in
  // the document but drawn as nothing.
  const cards = cardsOf(state.appData);
  if (cards.length === 0) {
    grid().replaceChildren(createEmptyDeck());
    return;
  }
  const content = document.createDocumentFragment();
  for (const card of cards) content.append(createCardEl(card));
  if (state.editMode) content.append(button('add-card-placeholder', t('add_card_ph'), '', 'add-card'));
  grid().replaceChildren(content);
  // Search and dead marks live outside the document: put them back on the
  // new entries.
  filterDeck();
  applyDeadMarks();
}

/** The drawn view of a card or tool record, if it is drawn. */
export const viewOf = (record) => viewOfRecord.get(record) ?? null;

/**
 * The control that stands where `control` stood before the last redraw:
 * the same action on the same record's new view. A dialog opened from the
 * deck gives the focus back there after the redraw its saving caused.
 */
export function focusSuccessor(control) {
  const action = control.dataset?.action;
  if (!action) return null;
  const row = control.closest('.tool-row');
  const cardView = control.closest('.card');
  const record = row ? toolOfRow.get(row) : cardView && cardOfView.get(cardView);
  const scope = record ? viewOf(record) : grid();
  return scope?.querySelector(`[data-action="${action}"]`) ?? null;
}

/**
 * The drawn deck views around `node` and the records behind them:
 * `{ row, tool, view, card }`, each null where `node` lies outside such a
 * view of the grid.
 */
export function deckViewsAt(node) {
  const element = node instanceof Element ? node : node?.parentElement;
  const view = element && grid().contains(element) ? element.closest('.card') : null;
  const row = view ? element.closest('.tool-row') : null;
  return {
    row,
    tool: (row && toolOfRow.get(row)) ?? null,
    view,
    card: (view && cardOfView.get(view)) ?? null,
  };
}

// ---- Actions ------------------------------------------------------------

/** What a control of the grid points at: `{ action, card, tool, control }`. */
function actionTarget(target) {
  const control = target.closest('[data-action]');
  if (!control || !grid().contains(control)) return null;
  const row = control.closest('.tool-row');
  const cardView = control.closest('.card');
  return {
    action: control.dataset.action,
    card: cardView ? cardOfView.get(cardView) : undefined,
    tool: row ? toolOfRow.get(row) : undefined,
    control,
  };
}

/**
 * Wires the grid once. `actions` maps each `data-action` to a handler taking
 * `{ card, tool, control }`; launching is ignored in edit mode.
 */
export function initDeckView(actions) {
  const run = (found) => {
    if (!found) return;
    if (found.action === 'launch' && state.editMode) return;
    actions[found.action]?.(found);
  };
  grid().addEventListener('click', (event) => {
    const found = actionTarget(event.target);
    if (!found) return;
    event.preventDefault();
    // The second click of a double click is no second request: it would
    // start a program twice, or hit what the first click's dialog left
    // under the pointer.
    if (event.detail > 1) return;
    run(found);
  });
  // Link entries are no real links, so Enter does not click them by itself.
  grid().addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !event.target.matches('.tool-link')) return;
    event.preventDefault();
    run(actionTarget(event.target));
  });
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

/** Applies searchQuery to the drawn deck. */
export function filterDeck() {
  const query = state.searchQuery;
  let anyShown = false;
  for (const view of grid().querySelectorAll(':scope > .card')) {
    const card = cardOfView.get(view);
    const cardMatched = cardMatches(card, query);
    let hit = false;
    for (const row of view.querySelectorAll('.tool-row')) {
      const shown = toolMatches(toolOfRow.get(row), query, cardMatched);
      setShown(row, shown);
      hit ||= shown;
    }
    setShown(view, query === '' || cardMatched || hit);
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

/** The first tool the search shows, with its card: `{ card, tool }` or null. */
export function firstShownTool() {
  for (const view of grid().querySelectorAll(':scope > .card')) {
    if (!isShown(view)) continue;
    for (const row of view.querySelectorAll('.tool-row')) {
      if (isShown(row)) return { card: cardOfView.get(view), tool: toolOfRow.get(row) };
    }
  }
  return null;
}

/** Escape clears the search; Enter starts the first hit through `launch`. */
export function searchKeydown(event, launch) {
  if (event.key === 'Escape') {
    // The search takes Escape for itself: no dialog is closed by it.
    event.stopPropagation();
    event.preventDefault();
    searchBox().value = '';
    applySearch();
    searchBox().blur();
    return;
  }
  if (event.key !== 'Enter' || state.editMode || event.isComposing) return;
  event.preventDefault();
  const first = firstShownTool();
  if (first) launch(first);
}
