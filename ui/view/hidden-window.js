// While the window waits in the tray the host freezes the page, and after a
// few minutes discards it: a discarded page starts anew from the settings
// file when the window comes back. Before that, the page writes what is
// pending and tells the host whether anything would be lost.
import { hasHost, hostBridge } from '../deck/host-bridge.js';
import { flushSaves } from '../deck/save.js';
import { state } from '../deck/state.js';
import { anyDialogOpen } from './overlays.js';

/**
 * Whether the page may be discarded: its edits are on disk (`saved`, the
 * outcome of writing them), and no dialog or edit mode is open that a new
 * start would not bring back.
 */
export const mayDiscard = (saved) => saved.success && !anyDialogOpen() && !state.editMode;

async function answerHidden() {
  if (document.visibilityState !== 'hidden' || !hasHost()) return;
  const saved = await flushSaves();
  await hostBridge.pageHidden(mayDiscard(saved));
}

export function initHiddenWindow() {
  document.addEventListener('visibilitychange', answerHidden);
}
