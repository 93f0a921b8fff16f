// The help dialog, built from the text table's `help` entry of the current
// language: plain text by construction. Its buttons carry `data-action` and
// are handled by one listener on the overlay, so they work after every
// rebuild; each first closes the help.
import { t } from '../presentation/text-table.js';
import { registerDialog, showDialog, hideDialog, singleClick } from './overlays.js';
import { elementById, fragmentOf, newElement } from '../presentation/dom.js';

const OVERLAY_ID = 'help-modal-overlay';

function actionButton(action, label, className) {
  const node = newElement('button', className, label);
  node.type = 'button';
  node.dataset.action = action;
  return node;
}

function step({ badge, lead, text }) {
  const row = newElement('div', 'help-step');
  const body = newElement('div', 'step-text');
  if (lead) body.append(newElement('strong', '', lead), ' ');
  body.append(text);
  row.append(newElement('span', 'step-num', badge), body);
  return row;
}

function tip({ icon, lead, text, warn }) {
  const row = newElement('div', warn ? 'help-tip warn' : 'help-tip');
  row.append(newElement('span', 'tip-icon', icon));
  const body = newElement('span', 'tip-text');
  if (lead) body.append(newElement('strong', '', lead), ' ');
  body.append(text);
  row.append(body);
  return row;
}

const ACTION_CLASS = { export: 'btn-save', import: 'btn-save', reset: 'btn-danger' };

function section({ heading, steps, tips, actions }) {
  const view = newElement('section', 'help-section');
  view.append(newElement('h3', '', heading));
  for (const entry of steps ?? []) view.append(step(entry));
  for (const entry of tips ?? []) view.append(tip(entry));
  if (actions?.length) {
    const row = newElement('div', actions.length > 1 ? 'help-actions' : 'help-actions single');
    for (const { action, label } of actions) row.append(actionButton(`help-${action}`, label, ACTION_CLASS[action]));
    view.append(row);
  }
  return view;
}

/** Rebuilds the help content in the current language. */
export function renderHelp() {
  const help = t('help');
  const content = elementById('help-content');
  if (!help || typeof help !== 'object') return;
  const title = newElement('h2', 'modal-title', help.title);
  title.id = 'help-title';
  content.replaceChildren(
    title,
    newElement('p', 'modal-sub', help.subtitle),
    fragmentOf(help.sections.map(section)),
    actionButton('close-help', help.close, 'help-close'),
  );
}

export function openHelp() {
  showDialog(OVERLAY_ID);
}

export function closeHelp() {
  hideDialog(OVERLAY_ID);
}

/** `actions` holds `export`, `import` and `reset`, run after the help has closed. */
export function initHelp(actions) {
  registerDialog(OVERLAY_ID, closeHelp);
  elementById(OVERLAY_ID).addEventListener(
    'click',
    singleClick((event) => {
      const control = event.target.closest('[data-action]');
      if (!control) return;
      const action = control.dataset.action;
      if (action !== 'close-help' && !action.startsWith('help-')) return;
      closeHelp();
      actions[action.slice('help-'.length)]?.();
    }),
  );
}
