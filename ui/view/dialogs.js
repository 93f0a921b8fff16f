// The changelog dialog: opening, closing and its registration with the
// shared dialog rules.
import { CHANGELOG } from '../presentation/changelog.js';
import { registerDialog, showDialog, hideDialog } from './overlays.js';
import { elementById, fragmentOf, newElement } from '../presentation/dom.js';

const CHANGELOG_ID = 'changelog-modal-overlay';

/** Fills the changelog body in stored order, all of it as plain text. */
export function renderChangelog() {
  const blocks = CHANGELOG.map(({ version, date, changes }) => {
    const head = newElement('div', 'cl-head');
    head.append(newElement('span', 'cl-version', `v${version}`), newElement('span', 'cl-date', date));
    const list = newElement('ul', 'cl-changes');
    for (const change of changes ?? []) list.append(newElement('li', '', change));
    const entry = newElement('div', 'cl-entry');
    entry.append(head, list);
    return entry;
  });
  elementById('changelog-body').replaceChildren(fragmentOf(blocks));
}

export function openChangelog() {
  renderChangelog();
  showDialog(CHANGELOG_ID, { focus: elementById('changelog-ok') });
}
export const closeChangelog = () => hideDialog(CHANGELOG_ID);

export function initDialogs() {
  registerDialog(CHANGELOG_ID, closeChangelog);
  elementById('changelog-ok').addEventListener('click', closeChangelog);
}
