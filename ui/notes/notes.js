// Sticky notes: drawing the records and keeping them in step with what the
// user does. The rules live in note-edits.js; this module measures the page,
// builds the views and binds each view to its record (never to its id, which
// a hand-edited or imported file may leave out or repeat). All user text goes
// in as text. One listener per event kind on each of the two places notes
// live in: the layer at the end of the page and the notes space.
import { state, restartTimer } from '../deck/state.js';
import { debouncedSaveNotes, saveData } from '../deck/save.js';
import { documentChanged } from '../deck/changes.js';
import { openLifetime } from '../deck/lifetime.js';
import { logError } from '../deck/notify.js';
import { t } from '../presentation/text-table.js';
import {
  addItem,
  copyText,
  createNote as appendNote,
  dragTo,
  dropOnSpace,
  drawnPosition,
  ensureNotesArray,
  hasContent,
  itemsOf,
  leaveSpace,
  noteSize,
  notesOf,
  ownTitle,
  placementOf,
  reclampNote,
  removeItem,
  removeNote,
  renameNote,
  repairNote,
  setContent,
  setItemDone,
  setItemText,
  setNoteSize,
  switchMode,
  TITLE_MAX,
  titleKey,
  togglePin,
} from './note-edits.js';
import { notesSpaceView, spaceDocRect, spaceSize } from './notes-space.js';
import { elementById, newElement } from '../presentation/dom.js';

const RECLAMP_SAVE_DELAY_MS = 400;
const COPIED_MS = 1100;
// A press becomes a drag only after the pointer moved this far, so that a
// click or a double click on the header (renaming) never moves the note.
const DRAG_THRESHOLD_PX = 4;
// The notes' stacking levels (base.css).
const LEVEL_TOP = 'var(--layer-note-top)';
const LEVEL_BELOW = 'var(--layer-note)';

const noteOfView = new WeakMap();
const itemOfRow = new WeakMap();
// Title fields left with Escape: their text is thrown away.
const cancelledRenames = new WeakSet();
// The pending reset of each copy button that shows its confirmation.
const copiedTimers = new WeakMap();

let actions = { confirm: () => false, message: () => {} };
let sizeWatch = null;
let drag = null;
// Whether the start-up has placed the stored notes: until then no redraw
// draws them (see whenShown).
let placed = false;

const viewport = () => ({ width: window.innerWidth, height: window.innerHeight });
const scroll = () => ({ x: window.scrollX, y: window.scrollY });
const shownAt = (view) => {
  const box = view.getBoundingClientRect();
  return { x: box.left, y: box.top };
};
// Saves at once without redrawing the deck, which a note does not touch.
const notesChanged = () => documentChanged({ deck: false });

function layer() {
  let node = elementById('notes-layer');
  if (!node) {
    node = newElement('div', 'notes-layer');
    node.id = 'notes-layer';
    document.body.append(node);
  }
  return node;
}

const allViews = () => [...document.querySelectorAll('.sticky-note')].filter((view) => noteOfView.has(view));

function headerButton(className, symbol, titleText) {
  const node = newElement('button', className, symbol);
  node.type = 'button';
  node.title = titleText;
  return node;
}

// ---- Drawing ----------------------------------------------------------------

/** Positions `view` for its record's placement and puts it where that placement lives. */
function place(view, note) {
  const space = notesSpaceView();
  const at = drawnPosition(note, viewport(), space ? spaceSize() : null);
  view.style.position = at.placement === 'pinned' ? 'fixed' : 'absolute';
  view.style.left = `${at.x}px`;
  view.style.top = `${at.y}px`;
  const home = at.placement === 'anchored' ? space : layer();
  if (view.parentNode !== home) home.append(view);
  refreshPin(view, note);
}

function refreshPin(view, note) {
  const pin = view.querySelector('.pin-btn');
  const pinned = placementOf(note) === 'pinned';
  pin.classList.toggle('pinned', pinned);
  pin.title = t(pinned ? 'pin_on' : 'pin_off');
}

// Texts the user writes may run right to left (Arabic, Hebrew): their fields
// and shown texts take the direction from their own first strong letter.
function ownDirection(node) {
  node.dir = 'auto';
  return node;
}

function titleView(note) {
  const title = ownDirection(newElement('span', 'sticky-note-title', ownTitle(note) || t(titleKey(note))));
  title.title = t('note_rename_tip');
  return title;
}

function createHeader(note) {
  const header = newElement('div', 'sticky-note-header');
  const buttons = newElement('div', 'sticky-note-buttons');
  buttons.append(
    headerButton('rename-btn', '🖊️', t('note_rename_btn')),
    headerButton('mode-btn', '', ''),
    headerButton('pin-btn', '📌', ''),
    headerButton('copy-btn', '📋', t('copy_title')),
    headerButton('close', '✖️', t('close_title')),
  );
  header.append(titleView(note), buttons);
  return header;
}

function createCheckBody() {
  const body = newElement('div', 'note-check-body');
  const add = ownDirection(newElement('input', 'note-check-add'));
  add.type = 'text';
  add.placeholder = t('check_add_ph');
  body.append(newElement('div', 'note-check-list'), add);
  return body;
}

/** Draws one record; the view is bound to this very record. */
export function createNoteEl(note) {
  repairNote(note);
  const view = newElement('div', 'sticky-note');
  noteOfView.set(view, note);
  if (typeof note.id === 'string') view.dataset.noteId = note.id;
  const { width, height } = noteSize(note);
  view.style.width = `${width}px`;
  view.style.height = `${height}px`;
  view.style.zIndex = LEVEL_TOP;
  const text = ownDirection(newElement('textarea', 'sticky-note-textarea'));
  text.placeholder = t('note_ph');
  text.value = typeof note.content === 'string' ? note.content : '';
  text.spellcheck = false;
  view.append(createHeader(note), text, createCheckBody());
  place(view, note);
  applyNoteMode(view, note);
  sizeWatch?.observe(view);
  return view;
}

/** Shows the body of the note's mode and refreshes the header. */
export function applyNoteMode(view, note) {
  const check = note.mode === 'check';
  view.querySelector('.sticky-note-textarea').hidden = check;
  view.querySelector('.note-check-body').hidden = !check;
  const mode = view.querySelector('.mode-btn');
  mode.textContent = check ? '📝' : '☑️';
  mode.title = t(check ? 'to_text' : 'to_check');
  view.querySelector('.sticky-note-title')?.replaceWith(titleView(note));
  if (check) renderCheckList(view, note);
}

/** Rebuilds the item rows from the record's items. */
export function renderCheckList(view, note) {
  // Gathered in a fragment: a checklist has no upper length, and a list
  // spread into replaceChildren() as arguments overflows the stack.
  const rows = document.createDocumentFragment();
  for (const item of itemsOf(note)) {
    const row = newElement('div', 'note-check-item');
    itemOfRow.set(row, item);
    const box = newElement('input');
    box.type = 'checkbox';
    box.checked = item.d === true;
    const text = ownDirection(newElement('input', 'note-check-text'));
    text.type = 'text';
    text.value = typeof item.t === 'string' ? item.t : '';
    const remove = headerButton('note-check-del', '✕', t('item_del'));
    row.classList.toggle('done', item.d === true);
    row.append(box, text, remove);
    rows.append(row);
  }
  view.querySelector('.note-check-list').replaceChildren(rows);
}

/**
 * Runs the notes' part of the start-up, `placeNotes`, once the window is
 * shown: at once, answering its promise, when it is. A page started hidden
 * in the tray lays out at a minimum size: drawing a note there holds
 * anchored notes inside a notes space a few pixels wide and writes that into
 * the records, and the migration onto the space measures the same. So until
 * the first show no note is drawn, whatever asks for a redraw.
 */
export function whenShown(placeNotes) {
  const run = () => {
    placed = true;
    // The repairs that drawing makes need no measuring: made first, they go
    // to disk with the migration's save instead of with one of their own.
    for (const note of notesOf(state.appData)) repairNote(note);
    return placeNotes();
  };
  if (document.visibilityState === 'visible') return run();
  // The rest of the start goes on meanwhile: nothing answers here.
  const wait = openLifetime();
  wait.on(document, 'visibilitychange', () => {
    if (document.visibilityState !== 'visible') return;
    wait.close();
    Promise.resolve()
      .then(run)
      .catch((error) => logError('Notizen anlegen fehlgeschlagen:', error));
  });
  return undefined;
}

// ---- What a redraw keeps ----------------------------------------------------

// The text fields of a note whose state lives only in the page: the text
// area, the add field and the item fields. Each is told by a key that
// survives a redraw (an item by its record).
function fieldKey(field) {
  if (field.matches('.sticky-note-textarea')) return 'text';
  if (field.matches('.note-check-add')) return 'add';
  if (field.matches('.note-check-text')) return itemOfRow.get(field.closest('.note-check-item')) ?? null;
  return null;
}

function fieldByKey(view, key) {
  if (key === 'text') return view.querySelector('.sticky-note-textarea');
  if (key === 'add') return view.querySelector('.note-check-add');
  for (const row of view.querySelectorAll('.note-check-item')) {
    if (itemOfRow.get(row) === key) return row.querySelector('.note-check-text');
  }
  return null;
}

const rangeOf = (field) => ({
  start: field.selectionStart,
  end: field.selectionEnd,
  direction: field.selectionDirection,
});

const setRange = (field, range) => field.setSelectionRange(range.start, range.end, range.direction);

/**
 * What the user has in hand in every note: the unfinished text of the add
 * field, the carets of the text area and the add field, the scroll
 * positions, and the focused field with its caret. Keyed by record, as the
 * views are thrown away.
 */
function takeTyping() {
  const kept = new Map();
  const focused = document.activeElement;
  for (const view of allViews()) {
    const text = view.querySelector('.sticky-note-textarea');
    const add = view.querySelector('.note-check-add');
    const entry = {
      add: add.value,
      addRange: rangeOf(add),
      textRange: rangeOf(text),
      textScroll: { top: text.scrollTop, left: text.scrollLeft },
      listScroll: view.querySelector('.note-check-list').scrollTop,
      focus: null,
    };
    const key = focused && view.contains(focused) ? fieldKey(focused) : null;
    if (key !== null) entry.focus = { key, range: rangeOf(focused) };
    kept.set(noteOfView.get(view), entry);
  }
  return kept;
}

function giveTyping(kept) {
  for (const view of allViews()) {
    const entry = kept.get(noteOfView.get(view));
    if (!entry) continue;
    const text = view.querySelector('.sticky-note-textarea');
    const add = view.querySelector('.note-check-add');
    add.value = entry.add;
    setRange(add, entry.addRange);
    setRange(text, entry.textRange);
    const field = entry.focus && fieldByKey(view, entry.focus.key);
    if (field) {
      field.focus({ preventScroll: true });
      setRange(field, entry.focus.range);
    }
    // Last: setting a caret scrolls its field to it.
    text.scrollTop = entry.textScroll.top;
    text.scrollLeft = entry.textScroll.left;
    view.querySelector('.note-check-list').scrollTop = entry.listScroll;
  }
}

/**
 * Removes every note view and draws every record anew, in list order. What
 * is being typed, the focus, the caret and the scroll positions stay.
 */
export function renderNotes() {
  if (!placed) return;
  const kept = takeTyping();
  sizeWatch?.disconnect();
  endDrag();
  for (const view of document.querySelectorAll('.sticky-note')) view.remove();
  for (const note of notesOf(state.appData)) createNoteEl(note);
  giveTyping(kept);
}

// ---- Actions ----------------------------------------------------------------

/** The new-note button. */
export function createNote() {
  ensureNotesArray(state.appData);
  createNoteEl(appendNote(state.appData));
  notesChanged();
}

function pinNote(view, note) {
  if (!togglePin(state.appData, note, shownAt(view), scroll())) return;
  place(view, note);
  notesChanged();
}

function toggleMode(view, note) {
  if (!switchMode(state.appData, note)) return;
  view.querySelector('.sticky-note-textarea').value = typeof note.content === 'string' ? note.content : '';
  applyNoteMode(view, note);
  notesChanged();
}

function closeNote(view, note) {
  if (hasContent(note) && !actions.confirm(t('confirm_note'))) return;
  if (!removeNote(state.appData, note)) return;
  sizeWatch?.unobserve(view);
  view.remove();
  notesChanged();
}

// Off-screen field for the copy command, the fallback where the asynchronous
// clipboard is refused.
function copyByCommand(text) {
  const field = newElement('textarea', 'notes-copy-buffer');
  field.value = text;
  field.readOnly = true;
  const focused = document.activeElement;
  document.body.append(field);
  field.select();
  let copied = false;
  try {
    copied = document.execCommand('copy') === true;
  } catch {
    copied = false;
  }
  field.remove();
  if (focused instanceof HTMLElement) focused.focus();
  return copied;
}

async function writeClipboard(text) {
  try {
    if (navigator.clipboard?.writeText) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch {
    // Refused (no permission, no focus): the copy command may still work.
  }
  return copyByCommand(text);
}

async function copyNote(button, note) {
  if (!(await writeClipboard(copyText(note)))) {
    actions.message(t('err_copy'));
    return;
  }
  // Each copy shows its full 1.1 s: a second click restarts the one timer
  // instead of being cut short by the first click's.
  clearTimeout(copiedTimers.get(button));
  button.textContent = '✅';
  button.classList.add('copied');
  copiedTimers.set(
    button,
    setTimeout(() => {
      copiedTimers.delete(button);
      button.textContent = '📋';
      button.classList.remove('copied');
    }, COPIED_MS),
  );
}

function addCheckItem(field, view, note) {
  if (!addItem(state.appData, note, field.value)) return;
  field.value = '';
  renderCheckList(view, note);
  notesChanged();
}

function deleteCheckItem(row, view, note) {
  if (!removeItem(state.appData, note, itemOfRow.get(row))) return;
  renderCheckList(view, note);
  notesChanged();
}

// ---- Renaming ---------------------------------------------------------------

function startRename(view, note) {
  const open = view.querySelector('.sticky-note-title-input');
  if (open) {
    open.focus();
    return;
  }
  const field = ownDirection(newElement('input', 'sticky-note-title-input'));
  field.type = 'text';
  field.maxLength = TITLE_MAX;
  field.value = ownTitle(note);
  field.placeholder = t('note_name_ph');
  view.querySelector('.sticky-note-title').replaceWith(field);
  field.focus();
  field.select();
}

function endRename(field) {
  // A redraw throws an open field away; so does closing its note.
  if (!field.isConnected) return;
  const view = field.closest('.sticky-note');
  const note = noteOfView.get(view);
  const renamed = !cancelledRenames.has(field) && renameNote(state.appData, note, field.value);
  field.replaceWith(titleView(note));
  if (renamed) notesChanged();
}

function renameKeydown(event) {
  const field = event.target;
  // An input method that is composing takes Enter and Escape for itself.
  if (event.isComposing || event.keyCode === 229) return;
  if (event.key === 'Enter') {
    event.preventDefault();
    field.blur();
  } else if (event.key === 'Escape') {
    event.preventDefault();
    cancelledRenames.add(field);
    field.blur();
  }
}

// ---- Dragging ---------------------------------------------------------------

function endDrag() {
  drag?.close();
  drag = null;
}

function raise(view) {
  for (const other of allViews()) other.style.zIndex = LEVEL_BELOW;
  view.style.zIndex = LEVEL_TOP;
}

function pressHeader(event, view, note) {
  if (event.button !== 0 || event.target.closest('button, input')) return;
  // No text selection starts on the header.
  event.preventDefault();
  endDrag();
  raise(view);
  const header = event.target.closest('.sticky-note-header');
  const press = { x: event.clientX, y: event.clientY };
  let grab = null;
  const lifetime = openLifetime();
  drag = lifetime;
  const begin = (move) => {
    // Leaving the space happens only now: a press alone changes nothing.
    if (leaveSpace(state.appData, note, shownAt(view), scroll())) place(view, note);
    const box = view.getBoundingClientRect();
    grab = { x: press.x - box.left, y: press.y - box.top };
    // Captured, so that a release outside the window still ends the drag.
    header.setPointerCapture?.(move.pointerId);
  };
  lifetime.on(window, 'pointermove', (move) => {
    if (!grab) {
      if (Math.hypot(move.clientX - press.x, move.clientY - press.y) < DRAG_THRESHOLD_PX) return;
      begin(move);
    }
    const at = dragTo(
      note,
      { x: move.clientX - grab.x, y: move.clientY - grab.y },
      view.offsetWidth,
      viewport(),
      scroll(),
    );
    view.style.left = `${at.x}px`;
    view.style.top = `${at.y}px`;
  });
  const release = () => {
    if (drag !== lifetime) return;
    endDrag();
    if (!grab) return;
    if (dropOnSpace(state.appData, note, spaceDocRect(), scroll())) renderNotes();
    debouncedSaveNotes();
  };
  lifetime.on(window, 'pointerup', release);
  lifetime.on(window, 'pointercancel', release);
  lifetime.on(header, 'lostpointercapture', release);
}

// ---- Window resize ----------------------------------------------------------

/** Pulls every note back into a resized window (anchored ones into the space's width). */
export function reclampNotesToWindow() {
  const port = viewport();
  // A hidden or minimised window measures 0 × 0: clamping to that would send
  // every pinned note to the corner, and save it so.
  if (port.width <= 0 || port.height <= 0) return;
  const space = spaceSize();
  for (const view of allViews()) {
    const note = noteOfView.get(view);
    if (!notesOf(state.appData).includes(note)) continue;
    const at = reclampNote(note, view.offsetWidth, port, space);
    view.style.left = `${at.x}px`;
    if (placementOf(note) === 'pinned') view.style.top = `${at.y}px`;
  }
  restartTimer('reclampTimer', RECLAMP_SAVE_DELAY_MS, saveData);
}

// ---- Events -----------------------------------------------------------------

function target(event) {
  const view = event.target.closest?.('.sticky-note');
  const note = view && noteOfView.get(view);
  return note ? { view, note } : null;
}

const CLICKS = {
  'rename-btn': (button, view, note) => startRename(view, note),
  'mode-btn': (button, view, note) => toggleMode(view, note),
  'pin-btn': (button, view, note) => pinNote(view, note),
  'copy-btn': (button, view, note) => copyNote(button, note),
  close: (button, view, note) => closeNote(view, note),
  'note-check-del': (button, view, note) => deleteCheckItem(button.closest('.note-check-item'), view, note),
};

const HANDLERS = {
  pointerdown(event, { view, note }) {
    if (event.target.closest('.sticky-note-header')) pressHeader(event, view, note);
  },
  click(event, { view, note }) {
    const button = event.target.closest('button');
    if (!button) return;
    const run = Object.keys(CLICKS).find((name) => button.classList.contains(name));
    if (run) CLICKS[run](button, view, note);
  },
  dblclick(event, { view, note }) {
    if (!event.target.closest('.sticky-note-title')) return;
    event.stopPropagation();
    startRename(view, note);
  },
  input(event, { note }) {
    const field = event.target;
    if (field.matches('.sticky-note-textarea')) {
      if (setContent(state.appData, note, field.value)) debouncedSaveNotes();
    } else if (field.matches('.note-check-text')) {
      if (setItemText(state.appData, note, itemOfRow.get(field.closest('.note-check-item')), field.value))
        debouncedSaveNotes();
    }
  },
  change(event, { note }) {
    const box = event.target;
    if (box.type !== 'checkbox') return;
    const row = box.closest('.note-check-item');
    if (!setItemDone(state.appData, note, itemOfRow.get(row), box.checked)) return;
    row.classList.toggle('done', box.checked);
    debouncedSaveNotes();
  },
  keydown(event, { view, note }) {
    const field = event.target;
    if (field.matches('.sticky-note-title-input')) renameKeydown(event);
    else if (field.matches('.note-check-add')) {
      if (event.key === 'Enter' && !event.isComposing && event.keyCode !== 229) {
        event.preventDefault();
        addCheckItem(field, view, note);
      }
    } else return;
    // Keys typed into these fields are theirs: Escape closes no dialog, Ctrl+F stays here.
    event.stopPropagation();
  },
  focusout(event) {
    if (event.target.matches('.sticky-note-title-input')) endRename(event.target);
  },
};

/**
 * Wires the notes once. `hooks` holds the views' messages, which notes/ does
 * not import: `confirm(text)` → boolean and `message(text)`.
 */
export function initNotes(hooks) {
  actions = { ...actions, ...hooks };
  sizeWatch = new ResizeObserver((entries) => {
    let measured = false;
    for (const entry of entries) {
      const view = entry.target;
      const note = noteOfView.get(view);
      // Removed or hidden views report 0 × 0, which is no size to keep.
      if (!note || !view.isConnected) continue;
      const box = entry.borderBoxSize?.[0];
      const width = box ? box.inlineSize : view.offsetWidth;
      const height = box ? box.blockSize : view.offsetHeight;
      if (!(width > 0 && height > 0)) continue;
      setNoteSize(state.appData, note, width, height);
      measured = true;
    }
    if (measured) debouncedSaveNotes();
  });
  for (const root of [layer(), notesSpaceView()]) {
    if (!root) continue;
    for (const [type, handle] of Object.entries(HANDLERS)) {
      root.addEventListener(type, (event) => {
        const found = target(event);
        if (found) handle(event, found);
      });
    }
  }
  window.addEventListener('resize', reclampNotesToWindow);
}
