// Building views by construction: user text only ever goes in as textContent.
import { t } from './text-table.js';

/** The page's element with this id, or null. */
export const elementById = (id) => document.getElementById(id);

/**
 * Runs `work` once the next frame is drawn (a task after the frame's own
 * work). A hidden window draws no frames: the work waits until it shows.
 */
export const afterFrame = (work) => requestAnimationFrame(() => setTimeout(work));

/** A new `tag` element with an optional class and text. */
export function newElement(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

/**
 * `nodes` (any iterable) gathered in one fragment, to append as a single
 * argument: a list spread into append() as arguments overflows the stack
 * once it is long.
 */
export function fragmentOf(nodes) {
  const fragment = document.createDocumentFragment();
  for (const node of nodes) fragment.append(node);
  return fragment;
}

/** A word of the text table that follows later language changes by itself. */
export function word(key) {
  const node = newElement('span', '', t(key));
  node.dataset.i18n = key;
  return node;
}
