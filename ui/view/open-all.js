// "Open all" of a card: asks first when there are many tools, naming how
// many programs, paths and links it will open, then starts them one after
// the other with a progress bar; its stop button or Escape ends the run.
import { launchTool } from '../deck/launch.js';
import { openLifetime } from '../deck/lifetime.js';
import {
  countByKind,
  OPEN_ALL_PACE_MS,
  OPEN_ALL_WITHOUT_ASKING,
  runOpenAll,
  stopOpenAll,
  toolsToOpen,
} from '../deck/open-all.js';
import { holdsCard } from '../deck/records.js';
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { askConfirm, showOutcome } from './messages.js';
import { elementById } from '../presentation/dom.js';

// Fills {name} places in one pass, so that a card title holding "{n}" stays as written.
const fill = (text, values) =>
  text.replace(/\{(\w+)\}/g, (place, name) => (Object.hasOwn(values, name) ? String(values[name]) : place));

const cardTitle = (card) => (typeof card.title === 'string' ? card.title : '');

export function confirmText(card, tools) {
  return fill(t('confirm_open_all'), { n: tools.length, card: cardTitle(card), ...countByKind(tools) });
}

function showProgress(card, run) {
  const bar = elementById('open-all-bar');
  if (run.finished) {
    // The stop button goes with the bar: its focus must not be lost with it.
    if (bar.contains(document.activeElement)) document.activeElement.blur();
    bar.classList.remove('active');
    return;
  }
  // The card's name may be cut short; the count never is.
  elementById('open-all-text').textContent = fill(t('open_all_progress'), { card: cardTitle(card) });
  elementById('open-all-count').textContent = fill(t('open_all_count'), { done: run.started, n: run.total });
  const meter = elementById('open-all-meter');
  meter.max = run.total;
  meter.value = run.started;
  bar.classList.add('active');
}

// Asks about tools from elsewhere before the run; main.js hands in the trust dialog's.
let confirmFirstStart = async () => true;
// While that question is open, another "open all" waits its turn.
let asking = false;

export function initOpenAll({ confirmFirstStart: confirm }) {
  confirmFirstStart = confirm;
}

/** Starts every tool of `card` that has a target; one run at a time. */
export async function openAllTools(card) {
  if (state.openAllRun || asking || !holdsCard(state.appData, card)) return;
  const tools = toolsToOpen(card);
  if (tools.length === 0) return;
  // One question for all of the card's tools from elsewhere, before anything
  // else: "Cancel" starts none of the card's tools.
  asking = true;
  let confirmed;
  try {
    confirmed = await confirmFirstStart(card, tools);
  } finally {
    asking = false;
  }
  if (!confirmed || !holdsCard(state.appData, card)) return;
  if (tools.length > OPEN_ALL_WITHOUT_ASKING && !askConfirm(confirmText(card, tools))) return;
  const life = openLifetime();
  // Captured on the window: the search box keeps Escape from the page, but
  // not from the run.
  life.on(
    window,
    'keydown',
    (event) => {
      if (event.key === 'Escape') stopOpenAll();
    },
    { capture: true },
  );
  life.on(elementById('open-all-stop'), 'click', stopOpenAll);
  try {
    const run = await runOpenAll(tools, {
      launch: launchTool,
      pause: () => new Promise((resume) => life.later(resume, OPEN_ALL_PACE_MS)),
      progress: (current) => showProgress(card, current),
    });
    // The first failure is shown once the run is over: one box per failed
    // tool would stand between the user and the rest.
    showOutcome(run?.failure);
  } finally {
    life.close();
  }
}
