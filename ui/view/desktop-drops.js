// Drops from other programs onto a card: files, folders, programs, links,
// desktop entries and shortcut files become tools of that card. One usable
// item opens the tool dialog filled in, several are listed in one
// confirmation and added together, in the order dropped, with one save.
// What cannot become a working tool is left out and said so.
import { state } from '../deck/state.js';
import { addTool } from '../deck/edits.js';
import { holdsCard, textOf } from '../deck/records.js';
import { documentChanged } from '../deck/changes.js';
import { hasHost, hostBridge } from '../deck/host-bridge.js';
import { logError } from '../deck/notify.js';
import {
  MAX_DROP_ITEMS,
  dropAddresses,
  dropTools,
  matchDroppedPaths,
  pathsOf,
  sortAddresses,
} from '../deck/drop-items.js';
import { currentLang, fillIn, t } from '../presentation/text-table.js';
import { elementById, fragmentOf, newElement } from '../presentation/dom.js';
import { showMessage } from './messages.js';
import { registerDialog, showDialog, hideDialog, singleClick } from './overlays.js';
import { openAddToolWith } from './tool-editor.js';

const OVERLAY_ID = 'drop-modal-overlay';
// The types another program's drag may carry that can become tools.
const USABLE_TYPES = ['Files', 'text/uri-list', 'text/x-moz-url', 'text/html', 'text/plain'];

/** Whether a drag from another program carries anything that may become a tool. */
export const carriesUsable = (dataTransfer) =>
  Array.from(dataTransfer?.types ?? []).some((type) => USABLE_TYPES.includes(type));

// `{ card, tools }` while the confirmation is open.
let pending = null;
// Counts the drops, so that a slow host answer for an earlier drop is dropped.
let dropping = 0;

/** What the drag carried, read while the drop event lasts (the data is gone afterwards). */
export function readCarried(dataTransfer) {
  const get = (type) => (dataTransfer.types.includes(type) ? dataTransfer.getData(type) : '');
  return {
    uriList: get('text/uri-list'),
    mozUrl: get('text/x-moz-url'),
    html: get('text/html'),
    text: get('text/plain'),
    fileNames: Array.from(dataTransfer.files ?? [], (file) => file.name),
  };
}

function skippedLines(skipped) {
  const reasons = [...new Set(skipped.map((item) => item.reason))];
  return reasons.map((reason) => {
    const count = skipped.filter((item) => item.reason === reason).length;
    return `• ${count} × ${t(`drop_skip_${reason}`)}`;
  });
}

// The local paths of dropped files, from the host: the engine hands the page
// a dropped file's name, never where it lies.
async function droppedFiles(names) {
  if (names.length === 0) return [];
  // Without a host the answer fails too: null, as for any failure.
  const taken = await hostBridge.takeDroppedPaths();
  return taken.success ? matchDroppedPaths(names, taken.data) : null;
}

/**
 * Turns what a drop onto `card` carried into tools: the tool dialog for one,
 * the confirmation for several, a short message when nothing is usable.
 */
export async function takeDrop(card, carried) {
  const ticket = ++dropping;
  const addressed = sortAddresses(dropAddresses(carried));
  const count = carried.fileNames.length + addressed.length;
  if (count > MAX_DROP_ITEMS) {
    showMessage(fillIn(t('drop_too_many'), { n: count, max: MAX_DROP_ITEMS }));
    return;
  }
  const files = await droppedFiles(carried.fileNames);
  const items = [
    ...(files ?? []).map((path) => ({ path })),
    ...(files === null ? carried.fileNames.map((name) => ({ skip: 'noPath', text: name })) : []),
    // A file list that came as addresses too is taken once.
    ...addressed.filter((item) => !(item.path && files?.includes(item.path))),
  ];
  const paths = pathsOf(items);
  let infos = [];
  if (paths.length > 0) {
    const looked = hasHost() ? await hostBridge.inspectPaths(paths) : { success: false, error: '' };
    if (!looked.success) {
      logError('Abgelegte Dateien nicht geprüft:', looked.error);
      if (ticket === dropping) showMessage(t('drop_failed') + looked.error);
      return;
    }
    infos = looked.data;
  }
  if (ticket !== dropping || !holdsCard(state.appData, card)) return;
  const { tools, skipped } = dropTools(items, infos, currentLang());
  if (tools.length === 0) {
    showMessage([t('drop_nothing'), ...skippedLines(skipped)].join('\n'));
  } else if (tools.length === 1 && skipped.length === 0) {
    openAddToolWith(card, tools[0]);
  } else {
    openDropConfirm(card, tools, skipped);
  }
}

function toolLine(tool) {
  const line = newElement('li', 'drop-item');
  const name = newElement('span', 'drop-item-name', tool.name);
  name.dir = 'auto';
  const target = newElement('span', 'drop-item-target', tool.url);
  target.dir = 'auto';
  line.append(newElement('span', 'drop-item-icon', tool.icon), name, target);
  return line;
}

function openDropConfirm(card, tools, skipped) {
  pending = { card, tools };
  elementById('drop-modal-sub').textContent = fillIn(t('drop_sub'), { n: tools.length, card: textOf(card.title) });
  // A drop can bring any number of files: one fragment, never a spread list.
  elementById('drop-list').replaceChildren(fragmentOf(tools.map(toolLine)));
  const left = elementById('drop-skipped');
  const lines = skipped.length ? [t('drop_skipped_head')].concat(skippedLines(skipped)) : [];
  left.replaceChildren(fragmentOf(lines.map((text) => newElement('div', '', text))));
  left.hidden = skipped.length === 0;
  showDialog(OVERLAY_ID, { focus: elementById('drop-confirm') });
}

export function closeDropConfirm() {
  hideDialog(OVERLAY_ID);
  pending = null;
}

// All at once and in the order dropped; nothing when the card has left the
// deck meanwhile.
function confirmDrop() {
  if (!pending) return;
  const { card, tools } = pending;
  closeDropConfirm();
  if (!holdsCard(state.appData, card)) return;
  for (const tool of tools) addTool(state.appData, card, tool);
  documentChanged({ recheck: true });
}

export function initDesktopDrops() {
  registerDialog(OVERLAY_ID, closeDropConfirm);
  elementById('drop-cancel').addEventListener('click', closeDropConfirm);
  elementById('drop-confirm').addEventListener('click', singleClick(confirmDrop));
}
