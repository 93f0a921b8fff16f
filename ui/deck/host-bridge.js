// The only module that talks to the host. Every command answers one shape
// and never rejects, so callers decide what to show without try/catch.

/** Why a host call could not even be made (page opened outside the host). */
export const NO_HOST = 'Die Host-Schnittstelle ist nicht verfügbar.';

const describeError = (error) => {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
};

const isHost = (host) => Boolean(host) && typeof host.invoke === 'function';

// Every command answers `{ success: true, data }` with the host's answer, or
// `{ success: false, error }` with its error text: one shape for callers.
function bridgeOver(currentHost) {
  const answer = async (command, args) => {
    const host = currentHost();
    if (!isHost(host)) return { success: false, error: NO_HOST };
    try {
      return { success: true, data: await host.invoke(command, args) };
    } catch (error) {
      return { success: false, error: describeError(error) };
    }
  };
  return Object.freeze({
    /**
     * The stored document. A failed command is kept apart from a store that
     * is empty: the start-up needs the difference so that it never
     * overwrites a file it could not read.
     */
    loadSettings: () => answer('load_settings', {}),
    saveSettings: (data) => answer('save_settings', { data }),
    launchExe: (exePath) => answer('launch_exe', { exePath }),
    openUrl: (url) => answer('open_url', { url }),
    openPath: (targetPath) => answer('open_path', { targetPath }),
    /** The global shortcut and the start with the session as the system has them. */
    hotkeyState: () => answer('get_hotkey_state', {}),
    /** Asks for a new global shortcut (empty: none); refusals come as data. */
    setHotkey: (hotkey) => answer('set_hotkey', { hotkey }),
    setAutostart: (enabled) => answer('set_autostart', { enabled }),
    /** What each dropped path is (`{ kind, entry?, link? }` in order). */
    inspectPaths: (paths) => answer('inspect_paths', { paths }),
    /** The local paths of the last drop from another program onto the window, taken once. */
    takeDroppedPaths: () => answer('take_dropped_paths', {}),
    /**
     * Tells the host, once the window is hidden, that pending work is written
     * and whether the page may be discarded (nothing would be lost).
     */
    pageHidden: (discardable) => answer('page_hidden', { discardable }),
    /** The host's list as it comes: true, false, or null where the file system did not answer in time. */
    checkPaths: (paths) => answer('check_paths', { paths }),
    /** The targets with this machine's environment variables filled in. */
    expandPaths: (paths) => answer('expand_paths', { paths }),
    /** The host's save dialog for `contents`: the path saved to, or null when the user cancelled. */
    exportTextFile: (defaultName, contents) => answer('export_text_file', { defaultName, contents }),
  });
}

/** The commands of `host` (an object exposing `invoke(command, args) → Promise`), or null without one. */
export const createHostBridge = (host) => (isHost(host) ? bridgeOver(() => host) : null);

// The host object itself; node tests install fakes with the same shape.
let installedHost = globalThis.ankerpadHost;

// Notice name -> listeners. Kept here rather than on the host object, so that
// a listener hears every host installed after it registered.
const noticeListeners = new Map();
// Host -> the notice names it was asked for, so that a host installed again
// does not deliver each notice twice.
const heard = new WeakMap();

function hearNotices(host, name) {
  if (isHost(host) && typeof host.listen === 'function' && !heard.get(host)?.has(name)) {
    if (!heard.has(host)) heard.set(host, new Set());
    heard.get(host).add(name);
    host.listen(name, (payload) => {
      if (host === installedHost) for (const listener of noticeListeners.get(name)) listener(payload);
    });
  }
}

/** The commands of the host the page runs in; each answers `{ success: false, error: NO_HOST }` outside it. */
export const hostBridge = bridgeOver(() => installedHost);

/** Whether the page runs in a host that takes commands. */
export const hasHost = () => isHost(installedHost);

/** Test seam: node tests hand in a fake host with the same shape. */
export function installHost(host) {
  installedHost = host;
  for (const name of noticeListeners.keys()) hearNotices(host, name);
}

/**
 * Calls `listener(payload)` for each notice `name` the host sends (the
 * global shortcut, tray items that ask for a dialog). Nothing without a host.
 */
export function onHostNotice(name, listener) {
  const known = noticeListeners.has(name);
  if (!known) noticeListeners.set(name, []);
  noticeListeners.get(name).push(listener);
  // Only now: the host hands a notice that came before anyone listened to
  // the first listener of its name at once (the shortcut pressed while the
  // page starts).
  if (!known) hearNotices(installedHost, name);
}

/** The text of a thrown value, as the commands' failures carry it. */
export const errorText = describeError;
