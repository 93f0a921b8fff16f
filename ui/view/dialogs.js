// The changelog dialog: opening, closing and its registration with the
// shared dialog rules.
import { CHANGELOG } from '../presentation/changelog.js';
import { registerDialog, showDialog, hideDialog } from './overlays.js';
import { el, fragmentOf } from '../presentation/dom.js';

const CHANGELOG_ID = 'changelog-modal-overlay';

/** Fills the changelog body in stored order, all of it as plain text. */
export function renderChangelog() {
  const blocks = CHANGELOG.map(({ version, date, changes }) => {
    const head = el('div', 'cl-head');
    head.append(el('span', 'cl-version', `v${version}`), el('span', 'cl-date', date));
    const list = el('ul', 'cl-changes');
    for (const change of changes ?? []) list.append(el('li', '', change));
    const entry = el('div', 'cl-entry');
    entry.append(head, list);
    return entry;
  });
  document.getElementById('changelog-body').replaceChildren(fragmentOf(blocks));
}

export function openChangelog() {
  renderChangelog();
  showDialog(CHANGELOG_ID, { focus: document.getElementById('changelog-ok') });
}
export const closeChangelog = () => hideDialog(CHANGELOG_ID);

export function initDialogs() {
  registerDialog(CHANGELOG_ID, closeChangelog);
  document.getElementById('changelog-ok').addEventListener('click', closeChangelog);
}
