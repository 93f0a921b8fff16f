// The question before a program or path from elsewhere first starts: what
// it is, what it starts on this machine (and as stored), on which card, and
// where it came from. "Run" answers true, anything else false; the caller
// trusts and saves.
import { arrival, trustTool, untrustedAmong } from '../deck/trust.js';
import { expandedForm, learnExpansions } from '../deck/expansion.js';
import { documentChanged } from '../deck/changes.js';
import { stripEnclosingQuotes } from '../deck/tool-types.js';
import { currentLang, fillIn, t } from '../presentation/text-table.js';
import { elementById, fragmentOf, newElement } from '../presentation/dom.js';
import { registerDialog, showDialog, hideDialog } from './overlays.js';

const OVERLAY_ID = 'trust-modal-overlay';

// Resolves the open question; null while none is open.
let settle = null;

/** A stored YYYY-MM-DD in the interface language; as written when it is no date. */
function localDate(date) {
  if (!date) return '';
  try {
    return new Intl.DateTimeFormat(currentLang(), { dateStyle: 'medium', timeZone: 'UTC' }).format(
      new Date(`${date}T00:00:00Z`),
    );
  } catch {
    return date;
  }
}

// A label and its value; targets in the type that tells similar characters apart.
function line(label, value, valueClass = 'target-text') {
  const node = newElement('div');
  node.append(newElement('span', '', label), newElement('span', valueClass, value));
  return node;
}

function entry({ card, tool }) {
  const stored = stripEnclosingQuotes(tool.url);
  const expanded = expandedForm(stored);
  const { via, date } = arrival(tool);
  const item = newElement('li', 'trust-entry');
  item.append(newElement('div', 'trust-name', `${tool.icon ? `${tool.icon} ` : ''}${tool.name ?? ''}`));
  item.append(line(t('trust_target'), expanded));
  if (expanded !== stored) item.append(line(t('trust_stored'), stored));
  item.append(line(t('trust_card'), typeof card.title === 'string' ? card.title : '', ''));
  const origin = date ? fillIn(t(via === 'card' ? 'trust_shared' : 'trust_imported'), { d: localDate(date) }) : '';
  if (origin) item.append(newElement('div', 'trust-origin', origin));
  return item;
}

function answer(value) {
  const done = settle;
  settle = null;
  hideDialog(OVERLAY_ID);
  done?.(value);
}

/**
 * Asks once about `entries` (`{ card, tool }`, all of one card for "open
 * all"). Resolves true for "Run", false for Cancel, Escape or a click beside
 * the box. A question still open is answered false first.
 */
export function askTrust(entries) {
  if (settle) answer(false);
  elementById('trust-sub').textContent =
    entries.length === 1 ? t('trust_one') : fillIn(t('trust_many'), { n: entries.length });
  elementById('trust-list').replaceChildren(fragmentOf(entries.map(entry)));
  return new Promise((resolve) => {
    settle = resolve;
    // Cancel has the focus: Enter right after a click must not run a stranger's program.
    showDialog(OVERLAY_ID, { focus: elementById('trust-cancel') });
  });
}

export function initTrustDialog() {
  registerDialog(OVERLAY_ID, () => answer(false));
  elementById('trust-cancel').addEventListener('click', () => answer(false));
  elementById('trust-run').addEventListener('click', () => answer(true));
}

/**
 * Before tools of `card` start: asks once about those among `tools` that
 * are not trusted yet. "Run" trusts them and saves before anything starts;
 * answers whether the start may go on (true at once when none asks).
 */
export async function confirmFirstStart(card, tools) {
  const asking = untrustedAmong(tools);
  if (asking.length === 0) return true;
  await learnExpansions(asking.map((tool) => stripEnclosingQuotes(tool.url)));
  if (!(await askTrust(asking.map((tool) => ({ card, tool }))))) return false;
  let changed = false;
  for (const tool of asking) changed = trustTool(tool) || changed;
  // With the recheck: a network path gets its mark only now that it may be looked at.
  if (changed) await documentChanged({ recheck: true });
  return true;
}
