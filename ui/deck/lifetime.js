// A lifetime for an open state (a dialog, a drag): every listener and timer
// it starts ends with it. Chromium 102 has no AbortSignal.any, so each state
// owns one controller of its own.

export function openLifetime() {
  const controller = new AbortController();
  const timers = new Set();
  return {
    signal: controller.signal,
    get closed() {
      return controller.signal.aborted;
    },
    on(target, type, listener, options = {}) {
      target.addEventListener(type, listener, { ...options, signal: controller.signal });
    },
    later(run, delayMs) {
      const timer = setTimeout(() => {
        timers.delete(timer);
        run();
      }, delayMs);
      timers.add(timer);
    },
    close() {
      controller.abort();
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
    },
  };
}
