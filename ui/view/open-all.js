// "Open all" of a card: starts its tools one after the other in deck order,
// asking first when there are many.
import { launchTool } from '../deck/launch.js';
import { OPEN_ALL_WITHOUT_ASKING, toolsToOpen } from '../deck/launcher-settings.js';
import { holdsCard } from '../deck/records.js';
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { askConfirm, showOutcome } from './messages.js';

let running = false;

/** Starts every tool of `card` that has a target; one run at a time. */
export async function openAllTools(card) {
  if (running || !holdsCard(state.appData, card)) return;
  const tools = toolsToOpen(card);
  if (tools.length === 0) return;
  if (
    tools.length > OPEN_ALL_WITHOUT_ASKING &&
    !askConfirm(t('confirm_open_all').split('{n}').join(String(tools.length)))
  ) {
    return;
  }
  running = true;
  // The first failure is shown once all have been tried: one box per failed
  // tool would stand between the user and the rest.
  let failure = null;
  try {
    for (const tool of tools) {
      const outcome = await launchTool(tool);
      if (outcome?.key && !failure) failure = outcome;
    }
  } finally {
    running = false;
  }
  showOutcome(failure);
}
