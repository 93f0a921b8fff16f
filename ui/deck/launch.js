// Starting a tool from the window, dispatched on its type. Answers an
// outcome for the view: null when the host took the call, `{ key, detail }`
// for a message, or `{ openEditor: true }` for a program tool without a
// path, which opens the tool dialog instead of starting.
import { hasHost, hostBridge } from './host-bridge.js';
import { isRecord } from './records.js';

const isBlank = (value) => typeof value !== 'string' || value.trim() === '';

async function run(call, noHostKey) {
  if (!hasHost()) return { key: noHostKey };
  const outcome = await call(hostBridge);
  return outcome.success ? null : { key: 'err_prefix', detail: outcome.error };
}

/** Starts a program tool. The stored text goes as it is: the host cleans paths itself. */
export async function launchLocal(tool) {
  if (isBlank(tool.url)) return { openEditor: true };
  return run((bridge) => bridge.launchExe(tool.url), 'err_start');
}

export async function launchPath(tool) {
  if (isBlank(tool.url)) return { key: 'err_no_path' };
  return run((bridge) => bridge.openPath(tool.url), 'err_open');
}

/**
 * Opens a web link. A failure is shown like those of the other kinds: the
 * user clicked and would otherwise see nothing happen.
 */
export async function openLink(tool) {
  if (typeof tool.url !== 'string' || tool.url === '') return null;
  return run((bridge) => bridge.openUrl(tool.url), 'err_open');
}

export async function launchTool(tool) {
  if (!isRecord(tool)) return null;
  if (tool.type === 'local') return launchLocal(tool);
  if (tool.type === 'path') return launchPath(tool);
  return openLink(tool);
}
