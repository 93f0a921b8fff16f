// Drawing the deck and filtering it. The deck is rebuilt as a whole from
// appData on every change; filtering only shows and hides what is drawn.
// All user text goes in as textContent. Nothing is bound per row: one
// listener per event kind on the grid dispatches on `data-action`, and finds
// the records behind the row in the maps filled while drawing.
import { state } from '../deck/state.js';
import { cardsOf, toolsOf, textOf } from '../deck/records.js';
import { normalizeQuery, foldText, indexDeck, searchDeck, stepShown, NO_HIT, fillQuery } from '../deck/search.js';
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

// The last drawing for the search: the folded texts of its records and its
// views in the same order, so that a keystroke touches neither the DOM tree
// nor the records to find what to show. `rowShown` mirrors what is shown, so
// that only the entries that change are written.
const emptyDrawing = () => ({ index: indexDeck([]), cardViews: [], rows: [], rowShown: new Uint8Array(0) });
let drawing = emptyDrawing();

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
  const tools = toolsOf(card);
  for (const tool of tools) {
    const row = createToolEl(tool, card);
    drawing.rows.push(row);
    list.append(row);
  }
  // Off-screen cards are laid out at this estimated height (deck.css).
  view.style.setProperty('--rows', String(tools.length));
  drawing.cardViews.push(view);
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
  drawing = emptyDrawing();
  if (cards.length === 0) {
    grid().replaceChildren(createEmptyDeck());
    forgetSearchResult();
    return;
  }
  drawing.index = indexDeck(cards);
  drawing.rowShown = new Uint8Array(drawing.index.tools.length).fill(1);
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
  for (const row of drawing.rows) {
    const dead = state.missingTools.has(row.dataset.toolId);
    row.classList.toggle('tool-missing', dead);
    // The main part is always drawn first in its row (createToolEl).
    const main = row.firstElementChild;
    if (dead) main.title = tip;
    else if (main.title.startsWith('⚠️')) main.removeAttribute('title');
  }
}

// ---- Quick search -------------------------------------------------------

// The search's own state besides searchQuery: the last result, and the
// tool the arrow keys selected (its position in the drawing, -1 for none).
// A change of the query forgets the selection: the ranking picks anew.
let result = searchDeck(drawing.index, '');
let selected = -1;
let markedBest = null;
let markedSelected = null;

function forgetSearchResult() {
  result = searchDeck(drawing.index, '');
  selected = -1;
  markedBest = null;
  markedSelected = null;
}

function mark(previous, row, flag) {
  if (previous === row) return row;
  previous?.classList.remove(flag);
  row?.classList.add(flag);
  return row;
}

// The best hit carries a mark while a query is typed; a selection takes the
// mark over, since Enter then starts the selection.
function paintChoice() {
  const best = selected === -1 && state.searchQuery !== '' ? result.best : -1;
  markedBest = mark(markedBest, best === -1 ? null : drawing.rows[best], 'best-hit');
  markedSelected = mark(markedSelected, selected === -1 ? null : drawing.rows[selected], 'selected');
}

/** Applies searchQuery to the drawn deck. */
export function filterDeck() {
  pendingFilter = false;
  const { rows, rowShown, cardViews } = drawing;
  result = searchDeck(drawing.index, foldText(state.searchQuery));
  for (let i = 0; i < rows.length; i++) {
    const shown = result.ranks[i] !== NO_HIT ? 1 : 0;
    if (rowShown[i] === shown) continue;
    rowShown[i] = shown;
    setShown(rows[i], shown === 1);
  }
  cardViews.forEach((view, c) => {
    setShown(view, result.cardShown[c] === 1);
    const { first, end } = drawing.index.cards[c];
    let count = 0;
    for (let i = first; i < end; i++) count += rowShown[i];
    if (view.style.getPropertyValue('--rows') !== String(count)) view.style.setProperty('--rows', String(count));
  });
  if (selected !== -1 && rowShown[selected] === 0) selected = -1;
  paintChoice();
  let line = grid().querySelector(':scope > .search-no-hits');
  if (state.searchQuery !== '' && !result.anyShown) {
    if (!line) line = el('div', 'search-no-hits');
    line.textContent = fillQuery(t('search_none'), state.searchQuery);
    grid().append(line);
  } else {
    line?.remove();
  }
}

// At most one filter per frame: a burst of keystrokes faster than the
// screen draws leaves the later ones to the next frame, where only the last
// text counts. A timer stands in for the frame while the window is hidden
// (a hidden page gets no frames).
let frameHeld = false;
let pendingFilter = false;

function holdFrame() {
  frameHeld = true;
  let released = false;
  const release = () => {
    if (released) return;
    released = true;
    frameHeld = false;
    if (pendingFilter) {
      filterDeck();
      holdFrame();
    }
  };
  requestAnimationFrame(release);
  setTimeout(release, 100);
}

/** Runs a filter that waits for the next frame now, before its result is read. */
function flushSearch() {
  if (pendingFilter) filterDeck();
}

export function applySearch() {
  const query = normalizeQuery(searchBox().value);
  if (query === state.searchQuery && !pendingFilter) return;
  state.searchQuery = query;
  selected = -1;
  if (frameHeld) {
    pendingFilter = true;
    return;
  }
  filterDeck();
  holdFrame();
}

const choiceAt = (position) => {
  const entry = drawing.index.tools[position];
  return entry ? { card: drawing.index.cards[entry.card].card, tool: entry.tool } : null;
};

/** The tool Enter starts: the selection, else the best hit; `{ card, tool }` or null. */
export function chosenTool() {
  flushSearch();
  return choiceAt(selected !== -1 ? selected : result.best);
}

// The first ↓ picks the best hit and the first ↑ the tool before it, so that
// both keys move away from the mark the user sees; later keys walk the
// shown tools in deck order, around the ends.
function moveSelection(step) {
  flushSearch();
  if (result.best === -1) return;
  if (selected === -1) selected = step > 0 ? result.best : stepShown(drawing.index, result, result.best, -1);
  else selected = stepShown(drawing.index, result, selected, step);
  paintChoice();
  drawing.rows[selected]?.scrollIntoView({ block: 'nearest' });
}

// Tab from the empty box goes to the tools: to the selection or the first
// shown tool, Shift+Tab to the last one; from there the tools' own tab
// order walks on.
function enterTools(backwards) {
  flushSearch();
  if (result.best === -1) return false;
  const position = selected !== -1 ? selected : backwards ? stepShown(drawing.index, result, 0, -1) : result.best;
  const main = drawing.rows[position]?.firstElementChild;
  if (!main) return false;
  main.focus();
  return true;
}

const ARROWS = { ArrowDown: 1, ArrowUp: -1 };

/**
 * The search box's keys: Escape clears the search; ↓/↑ move the selection;
 * Enter starts the selection or the best hit through `launch`; Tab and
 * Shift+Tab in the empty box go to the tools.
 */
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
  if (event.isComposing) return;
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
  if (event.key in ARROWS && plain && !event.shiftKey) {
    event.preventDefault();
    moveSelection(ARROWS[event.key]);
    return;
  }
  if (event.key === 'Tab' && plain && searchBox().value === '') {
    if (enterTools(event.shiftKey)) event.preventDefault();
    return;
  }
  if (event.key !== 'Enter' || state.editMode) return;
  event.preventDefault();
  const chosen = chosenTool();
  if (chosen) launch(chosen);
}
