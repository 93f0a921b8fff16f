// The drawn deck: the state of the last drawing, the records behind its
// views, and the views of cards and tool entries built from the records.
// All user text goes in as textContent.
import { state } from '../deck/state.js';
import { toolsOf, textOf } from '../deck/records.js';
import { indexDeck } from '../deck/search.js';
import { t } from '../presentation/text-table.js';
import { elementById, newElement } from '../presentation/dom.js';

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
// only the entries that change are written. One object, refilled by each
// drawing, so that every module reads the same one.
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
export const drawing = emptyDrawing();

/** Forgets the last drawing: its observer stops, its positions mean nothing now. */
export function clearDrawing() {
  drawing.observer?.disconnect();
  Object.assign(drawing, emptyDrawing());
}

export const deckGrid = () => elementById('main-grid');

const isBlank = (value) => typeof value !== 'string' || value.trim() === '';

export function button(className, text, title, action) {
  const node = newElement('button', className, text);
  node.type = 'button';
  if (title) node.title = title;
  if (action) node.dataset.action = action;
  return node;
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

export function createToolEl(tool, card) {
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

export function createCardHeader(card) {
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

/** The card's box, without its header and entries while the card is unbuilt. */
export function createCardEl(card, position) {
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
  return view;
}

// While off screen, a card of a big deck is laid out at a height estimated
// from the entries it shows: header and padding, 55 px per entry. Written
// as the card's own size, which no descendant inherits, so that a change
// restyles the card alone.
export function setEstimate(position, rows) {
  if (drawing.estimatedRows[position] === rows) return;
  drawing.estimatedRows[position] = rows;
  drawing.cardViews[position].style.containIntrinsicSize = `300px ${80 + rows * 55}px`;
}

export function createEmptyDeck() {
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

// ---- From views to records ----------------------------------------------

/** The drawn view of a card or tool record, if it is drawn. */
export const viewOf = (record) => viewOfRecord.get(record) ?? null;

/** The tool record behind an entry of the grid. */
export const toolOf = (row) => toolOfRow.get(row);

/** The card record behind a card of the grid. */
export const cardOf = (view) => cardOfView.get(view);

/**
 * The drawn deck views around `node` and the records behind them:
 * `{ row, tool, view, card }`, each null where `node` lies outside such a
 * view of the grid.
 */
export function deckViewsAt(node) {
  const element = node instanceof Element ? node : node?.parentElement;
  const view = element && deckGrid().contains(element) ? element.closest('.card') : null;
  const row = view ? element.closest('.tool-row') : null;
  return {
    row,
    tool: (row && toolOfRow.get(row)) ?? null,
    view,
    card: (view && cardOfView.get(view)) ?? null,
  };
}
