// Drawing the deck and filtering it. The deck is rebuilt as a whole from
// appData on every change; filtering only shows and hides what is drawn.
// All user text goes in as textContent. Nothing is bound per row: one
// listener per event kind on the grid dispatches on `data-action`, and finds
// the records behind the row in the maps filled while drawing.
import { state } from '../deck/state.js';
import { cardsOf, toolsOf, textOf } from '../deck/records.js';
import {
  normalizeQuery,
  foldText,
  indexDeck,
  foldIndex,
  searchDeck,
  stepShown,
  NO_HIT,
  fillQuery,
} from '../deck/search.js';
import { t } from '../presentation/text-table.js';
import { elementById, newElement } from '../presentation/dom.js';

const grid = () => elementById('main-grid');
const searchBox = () => elementById('search-box');

const isBlank = (value) => typeof value !== 'string' || value.trim() === '';

// The records behind the drawn views, and the latest view of each record.
// Views of earlier draws keep their entries, so that a control that was
// replaced still tells which record it belonged to.
const cardOfView = new WeakMap();
const toolOfRow = new WeakMap();
const viewOfRecord = new WeakMap();

// The last drawing: the search index of its records and its views in the
// same order, so that a keystroke touches neither the DOM tree nor the
// records to find what to show. `rows[i]` is tool i's entry once it is
// built; `rowShown` and `rowDead` mirror what the built entries show, so that
// only the entries that change are written.
const emptyDrawing = () => ({
  index: indexDeck([]),
  cardViews: [],
  rows: [],
  big: false,
  built: new Uint8Array(0),
  estimatedRows: new Int32Array(0),
  rowShown: new Uint8Array(0),
  rowDead: new Uint8Array(0),
  observer: null,
});
let drawing = emptyDrawing();

function button(className, text, title, action) {
  const node = newElement('button', className, text);
  node.type = 'button';
  if (title) node.title = title;
  if (action) node.dataset.action = action;
  return node;
}

// Hidden cards and entries take no room and keep their contents' styles
// (deck.css). Views already in the wanted state are not written, so that a
// keystroke on a big deck only restyles what changes. Answers whether a
// hidden view was shown again.
function setShown(node, shown) {
  if (node.hidden === !shown) return false;
  node.hidden = !shown;
  return shown;
}

// The contents of a hidden view take on what changed meanwhile (a theme
// switch, a dead mark) only when it is shown again, and would fade from
// their old look to the new one: views shown again appear as they are.
function skipFades(views) {
  if (views.size === 0) return;
  for (const animation of document.getAnimations()) {
    if (!(animation instanceof CSSTransition)) continue;
    const target = animation.effect.target;
    if (views.has(target.closest('.tool-row')) || views.has(target.closest('.card'))) animation.finish();
  }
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
    main = newElement('a', 'tool-main tool-link');
    main.tabIndex = 0;
    main.setAttribute('role', 'link');
    main.dataset.action = 'launch';
  }
  const placeholder = tool.type === 'local' && isBlank(tool.url);
  if (placeholder) main.classList.add('no-path');
  if (typeof tool.icon === 'string' && tool.icon !== '') main.append(newElement('span', 'icon', tool.icon));
  const name = textOf(tool.name);
  const shown = newElement('span', 'tool-name', placeholder ? name + t('no_path_suffix') : name);
  // Names may run right to left (Arabic, Hebrew): the text takes its own direction.
  shown.dir = 'auto';
  main.append(shown);
  return main;
}

function createToolEl(tool, card) {
  const row = newElement('div', 'tool-row');
  row.dataset.toolId = tool.id;
  row.dataset.cardId = card.id;
  toolOfRow.set(row, tool);
  viewOfRecord.set(tool, row);
  row.append(createToolMain(tool));
  if (state.editMode) {
    row.draggable = true;
    row.append(
      newElement('span', 'tool-divider'),
      button('tool-edit-btn', '🖊️', t('title_edit'), 'edit-tool'),
      button('tool-delete-btn', '🗑️', t('title_delete'), 'delete-tool'),
    );
  }
  return row;
}

// ---- Cards --------------------------------------------------------------

function createCardHeader(card) {
  const header = newElement('div', 'card-header');
  const title = newElement('div', 'card-title');
  if (state.editMode) {
    const grip = newElement('span', 'card-drag-handle', '⠿');
    grip.title = t('title_drag_card');
    grip.draggable = true;
    title.append(grip);
  }
  if (typeof card.icon === 'string' && card.icon !== '') title.append(newElement('span', 'card-icon', card.icon), ' ');
  const name = newElement('span', 'card-name', textOf(card.title));
  name.dir = 'auto';
  title.append(name);
  header.append(title);
  if (state.editMode) {
    const actions = newElement('div', 'card-actions');
    actions.append(
      button('card-action-btn', '📤', t('title_share_card'), 'share-card'),
      button('card-action-btn', '🖊️', t('title_edit_card'), 'edit-card'),
      button('card-action-btn danger', '🗑️', t('title_del_card'), 'delete-card'),
    );
    header.append(actions);
  } else if (toolsOf(card).length > 0) {
    const actions = newElement('div', 'card-actions');
    actions.append(button('card-action-btn open-all-btn', '▶', t('title_open_all'), 'open-card'));
    header.append(actions);
  }
  return header;
}

function createCardEl(card, position, buildNow) {
  const view = newElement('div', 'card');
  view.dataset.cardId = card.id;
  cardOfView.set(view, card);
  viewOfRecord.set(card, view);
  if (typeof card.color === 'string' && card.color !== '') {
    view.classList.add('has-accent');
    view.style.setProperty('--accent', card.color);
  }
  drawing.cardViews.push(view);
  if (drawing.big) {
    view.classList.add('lazy');
    setEstimate(position, toolsOf(card).length);
  }
  if (buildNow) buildCard(position);
  return view;
}

// While off screen, a card of a big deck is laid out at a height estimated
// from the entries it shows: header and padding, 55 px per entry. Written
// as the card's own size, which no descendant inherits, so that a change
// restyles the card alone.
function setEstimate(position, rows) {
  if (drawing.estimatedRows[position] === rows) return;
  drawing.estimatedRows[position] = rows;
  drawing.cardViews[position].style.containIntrinsicSize = `300px ${80 + rows * 55}px`;
}

function createEmptyDeck() {
  const view = newElement('div', 'empty-deck');
  const actions = newElement('div', 'empty-deck-actions');
  actions.append(
    button('btn-save', t('empty_first'), '', 'add-card'),
    button('btn-cancel', t('empty_import'), '', 'import'),
  );
  view.append(
    newElement('div', 'empty-deck-symbol', '⚓'),
    newElement('h2', '', t('empty_title')),
    newElement('p', '', t('empty_text')),
    actions,
  );
  return view;
}

/** Redraws the whole deck grid from appData and edit mode. */
export function render() {
  // Empty means no card records: elements that are not records are kept in
  // the document but drawn as nothing.
  const cards = cardsOf(state.appData);
  drawing.observer?.disconnect();
  drawing = emptyDrawing();
  if (cards.length === 0) {
    grid().replaceChildren(createEmptyDeck());
    forgetSearchResult();
    return;
  }
  drawing.index = indexDeck(cards);
  const count = drawing.index.tools.length;
  drawing.rows = new Array(count);
  drawing.big = count > EAGER_ENTRIES;
  drawing.built = new Uint8Array(cards.length);
  drawing.estimatedRows = new Int32Array(cards.length).fill(-1);
  drawing.rowShown = new Uint8Array(count).fill(1);
  drawing.rowDead = new Uint8Array(count);
  // Search and dead marks live outside the document: the new entries get
  // them as they are built. Positions of the old drawing mean nothing now.
  selected = -1;
  markedBest = null;
  markedSelected = null;
  result = searchDeck(drawing.index, foldText(state.searchQuery));
  const content = document.createDocumentFragment();
  cards.forEach((card, position) => {
    content.append(createCardEl(card, position, drawing.index.cards[position].first < EAGER_ENTRIES));
  });
  if (state.editMode) content.append(button('add-card-placeholder', t('add_card_ph'), '', 'add-card'));
  grid().replaceChildren(content);
  // The cards were built with the result above; no second search.
  showResult();
  applyDeadMarks();
  observeUnbuilt();
  foldAfterFrame(drawing.index);
}

// The search texts are folded once the drawing is on screen (thousands of
// tools take tens of milliseconds), so that the first keystroke finds them
// ready; a search that comes first folds them itself. A hidden window draws
// no frames and leaves them to it.
function foldAfterFrame(index) {
  requestAnimationFrame(() =>
    setTimeout(() => {
      if (drawing.index === index) foldIndex(index);
    }),
  );
}

// A big deck builds its first cards at once (more than a window shows) and
// the others when they come near the window, or when the search or the
// keyboard needs them; until then a card is an empty box of about its
// height. Building 10,000 entries would cost seconds in the program's
// engine. A deck of ordinary size is drawn whole at once.
const EAGER_ENTRIES = 150;
const BUILD_AHEAD = '1500px 0px';
// What a search builds at once of the cards it shows, so that the window
// shows no empty box for a frame: more entries than fit in it.
const SHOWN_AT_ONCE = 60;

function buildCard(position) {
  const view = drawing.cardViews[position];
  if (!view || drawing.built[position] === 1) return;
  drawing.built[position] = 1;
  const { card, first, end } = drawing.index.cards[position];
  const list = newElement('div', 'tool-list');
  list.dataset.cardId = card.id;
  const tip = t('dead_tip');
  for (let i = first; i < end; i++) {
    const row = createToolEl(drawing.index.tools[i].tool, card);
    drawing.rows[i] = row;
    if (result.ranks[i] === NO_HIT) {
      drawing.rowShown[i] = 0;
      row.hidden = true;
    }
    if (state.missingTools.has(drawing.index.tools[i].tool.id)) markDead(i, row, true, tip);
    list.append(row);
  }
  view.append(createCardHeader(card), list);
  if (state.editMode) view.append(button('add-tool-btn', t('add_tool'), '', 'add-tool'));
  paintChoice();
}

// Builds the nearest cards with shown entries before and after `position`.
function buildAround(position) {
  for (const step of [-1, 1]) {
    for (let c = position + step; c >= 0 && c < drawing.cardViews.length; c += step) {
      buildCard(c);
      const { first, end } = drawing.index.cards[c];
      if (result.cardShown[c] === 1 && end > first) break;
    }
  }
}

function observeUnbuilt() {
  if (drawing.built.every((built) => built === 1) || typeof IntersectionObserver !== 'function') {
    drawing.built.forEach((built, position) => built || buildCard(position));
    return;
  }
  const observer = new IntersectionObserver(
    (entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        observer.unobserve(entry.target);
        buildCard(drawing.cardViews.indexOf(entry.target));
      }
    },
    { rootMargin: BUILD_AHEAD },
  );
  drawing.observer = observer;
  drawing.cardViews.forEach((view, position) => drawing.built[position] || observer.observe(view));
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
  // Tab walks from tool to tool: the cards next to the focused one must
  // have their entries, though they may lie beyond what is built yet.
  grid().addEventListener('focusin', (event) => {
    const position = drawing.cardViews.indexOf(event.target.closest('.card'));
    if (position !== -1) buildAround(position);
  });
  // Link entries are no real links, so Enter does not click them by itself.
  // `actions.keydown` gets every key first and answers whether it took it.
  grid().addEventListener('keydown', (event) => {
    if (actions.keydown?.(event)) return;
    if (event.key !== 'Enter' || !event.target.matches('.tool-link')) return;
    event.preventDefault();
    run(actionTarget(event.target));
  });
}

// ---- Dead marks ---------------------------------------------------------

function markDead(i, row, dead, tip) {
  drawing.rowDead[i] = dead ? 1 : 0;
  row.classList.toggle('tool-missing', dead);
  // The main part is always drawn first in its row (createToolEl).
  const main = row.firstElementChild;
  if (dead) main.title = tip;
  else if (main.title.startsWith('⚠️')) main.removeAttribute('title');
}

export function applyDeadMarks() {
  const tip = t('dead_tip');
  const { rows, rowDead, index } = drawing;
  for (let i = 0; i < rows.length; i++) {
    const row = rows[i];
    if (!row) continue;
    const dead = state.missingTools.has(index.tools[i].tool.id);
    // A language change rewords the tip: marked entries are written again.
    if (dead || rowDead[i] === 1) markDead(i, row, dead, tip);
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
  result = searchDeck(drawing.index, foldText(state.searchQuery));
  showResult();
}

// Shows the current result in the drawn deck.
function showResult() {
  pendingFilter = false;
  const { rows, rowShown, cardViews } = drawing;
  const shownAgain = new Set();
  // Entries shown in the cards before the current one, in deck order.
  let shownBefore = 0;
  cardViews.forEach((view, c) => {
    const shown = result.cardShown[c] === 1;
    const { first, end } = drawing.index.cards[c];
    let count = 0;
    for (let i = first; i < end; i++) {
      const rowHit = result.ranks[i] !== NO_HIT ? 1 : 0;
      count += rowHit;
      // The entries of a hidden card keep what they show until the card is
      // shown again: most searches hide whole cards, and clearing them then
      // restyles the cards alone.
      if (!shown || rowShown[i] === rowHit || !rows[i]) continue;
      rowShown[i] = rowHit;
      if (setShown(rows[i], rowHit === 1)) shownAgain.add(rows[i]);
    }
    if (setShown(view, shown)) shownAgain.add(view);
    if (shown && shownBefore < SHOWN_AT_ONCE) buildCard(c);
    if (shown) shownBefore += count;
    if (drawing.big) setEstimate(c, count);
  });
  skipFades(shownAgain);
  if (selected !== -1 && result.ranks[selected] === NO_HIT) selected = -1;
  paintChoice();
  let line = grid().querySelector(':scope > .search-no-hits');
  if (state.searchQuery !== '' && !result.anyShown) {
    if (!line) line = newElement('div', 'search-no-hits');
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
  buildCard(drawing.index.tools[selected].card);
  paintChoice();
  const row = drawing.rows[selected];
  row.scrollIntoView({ block: 'nearest' });
  // Cards that came into the window are laid out at their real height in
  // the next frame and may push the entry; it is brought back then.
  requestAnimationFrame(() => {
    if (row === markedSelected) row.scrollIntoView({ block: 'nearest' });
  });
}

// Tab from the empty box goes to the tools: to the selection or the first
// shown tool, Shift+Tab to the last one; from there the tools' own tab
// order walks on.
function enterTools(backwards) {
  flushSearch();
  if (result.best === -1) return false;
  const position = selected !== -1 ? selected : backwards ? stepShown(drawing.index, result, 0, -1) : result.best;
  buildCard(drawing.index.tools[position].card);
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
    // Leaving the box first: a blur after the filter would restyle the
    // entries it shows at once, before the frame does it anyway.
    searchBox().blur();
    searchBox().value = '';
    applySearch();
    // Also when the box was empty already: the selection goes with Escape.
    selected = -1;
    paintChoice();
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
