// Starting a tool from the window, dispatched on its type.
import { state } from './state.js';
import { hostBridge } from './host-bridge.js';
import { showMessage } from './notify.js';
import { t } from '../presentation/text-table.js';

// deck/ knows nothing of the view: the composition root hands in the tool
// dialog, which a program placeholder opens instead of starting.
const hooks = { openEditTool: null };

export function setLaunchHooks(newHooks) {
  Object.assign(hooks, newHooks);
}

const isBlank = (value) => typeof value !== 'string' || value.trim() === '';
const findCard = (cardId) =>
  Array.isArray(state.appData.cards) ? state.appData.cards.find((card) => card?.id === cardId) : undefined;

async function run(call, callFailedKey) {
  if (!hostBridge) {
    showMessage(t(callFailedKey));
    return;
  }
  const outcome = await call(hostBridge);
  if (!outcome.success) showMessage(t('err_prefix') + outcome.error);
}

/** Starts a program tool; a tool without a path opens the tool dialog. */
export async function launchLocal(tool, cardId) {
  if (!tool || !findCard(cardId)) return;
  if (isBlank(tool.url)) {
    hooks.openEditTool?.(tool, cardId);
    return;
  }
  // The stored text goes as it is: the host cleans paths itself.
  await run((bridge) => bridge.launchExe(tool.url), 'err_start');
}

export async function launchPath(tool) {
  if (!tool || isBlank(tool.url)) {
    showMessage(t('err_no_path'));
    return;
  }
  await run((bridge) => bridge.openPath(tool.url), 'err_open');
}

/**
 * Opens a web link. A failure is shown like those of the other kinds: the
 * user clicked and would otherwise see nothing happen.
 */
export async function openLink(tool) {
  if (!tool || typeof tool.url !== 'string' || tool.url === '') return;
  await run((bridge) => bridge.openUrl(tool.url), 'err_open');
}

export function launchTool(tool, cardId) {
  if (!tool) return Promise.resolve();
  if (tool.type === 'local') return launchLocal(tool, cardId);
  if (tool.type === 'path') return launchPath(tool);
  return openLink(tool);
}
