// The only module that talks to the host. Every method answers a value and
// never rejects, so callers decide what to show without try/catch.

/** Why a host call could not even be made (page opened outside the host). */
export const NO_HOST = 'Die Host-Schnittstelle ist nicht verfügbar.';

const describeError = (error) => {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
};

/** Wraps a host object exposing `invoke(command, args) → Promise`. */
export function createHostBridge(host) {
  if (!host || typeof host.invoke !== 'function') return null;

  // `{ success: true, data }` with the command's answer, or `{ success: false, error }`.
  const answer = async (command, args) => {
    try {
      return { success: true, data: await host.invoke(command, args) };
    } catch (error) {
      return { success: false, error: describeError(error) };
    }
  };

  const outcome = async (command, args) => {
    try {
      await host.invoke(command, args);
      return { success: true };
    } catch (error) {
      return { success: false, error: describeError(error) };
    }
  };

  const bridge = {
    /**
     * The stored document. A failed command is kept apart from a store that
     * is empty: `{ success: true, data }` or `{ success: false, error }`.
     * The start-up needs the difference so that it never overwrites a file
     * it could not read.
     */
    async loadSettingsOutcome() {
      try {
        return { success: true, data: await host.invoke('load_settings', {}) };
      } catch (error) {
        return { success: false, error: describeError(error) };
      }
    },
    saveSettings: (data) => outcome('save_settings', { data }),
    launchExe: (exePath) => outcome('launch_exe', { exePath }),
    openUrl: (url) => outcome('open_url', { url }),
    openPath: (targetPath) => outcome('open_path', { targetPath }),
    /** The global shortcut and the start with the session as the system has them. */
    hotkeyState: () => answer('get_hotkey_state', {}),
    /** Asks for a new global shortcut (empty: none); refusals come as data. */
    setHotkey: (hotkey) => answer('set_hotkey', { hotkey }),
    setAutostart: (enabled) => answer('set_autostart', { enabled }),
    /** What each dropped path is (`{ kind, entry?, link? }` in order): `{ success, data }` or `{ success: false, error }`. */
    inspectPaths: (paths) => answer('inspect_paths', { paths }),
    /** The local paths of the last drop from another program onto the window, taken once. */
    takeDroppedPaths: () => answer('take_dropped_paths', {}),
    /**
     * Tells the host, once the window is hidden, that pending work is written
     * and whether the page may be discarded (nothing would be lost).
     */
    pageHidden: (discardable) => outcome('page_hidden', { discardable }),
    /**
     * The host's list as it comes (true, false, or null where the file system
     * did not answer in time), or null when the command failed.
     */
    async checkPaths(paths) {
      try {
        return await host.invoke('check_paths', { paths });
      } catch {
        return null;
      }
    },
    /** The targets with this machine's environment variables filled in, or null when the command failed. */
    async expandPaths(paths) {
      try {
        return await host.invoke('expand_paths', { paths });
      } catch {
        return null;
      }
    },
  };
  return Object.freeze(bridge);
}

/** Null when the page runs outside the host. */
export let hostBridge = createHostBridge(globalThis.ankerpadHost);

// The host object itself, for the commands outside the facade.
let rawHost = globalThis.ankerpadHost;

/** Test seam: node tests hand in a fake host with the same shape. */
export function installHost(host) {
  hostBridge = createHostBridge(host);
  rawHost = host;
}

/** Whether a host is there to take commands outside the facade. */
export const hasHost = () => Boolean(rawHost) && typeof rawHost.invoke === 'function';

/**
 * Raw command call for the few commands outside the facade (export). Unlike
 * the facade it rejects: with the host's error text, or NO_HOST.
 */
export function invokeHost(command, args = {}) {
  if (!hasHost()) return Promise.reject(new Error(NO_HOST));
  return rawHost.invoke(command, args);
}

/**
 * Calls `listener(payload)` for each notice `name` the host sends (the
 * global shortcut, tray items that ask for a dialog). Nothing without a host.
 */
export function onHostNotice(name, listener) {
  if (hasHost() && typeof rawHost.listen === 'function') rawHost.listen(name, listener);
}

/** The text of a rejection of invokeHost. */
export const errorText = describeError;
