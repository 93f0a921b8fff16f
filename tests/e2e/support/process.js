// Child processes for the end-to-end tests: each one runs in its own process
// group so that the whole tree (Qt WebEngine starts several helpers) can be
// ended at once, and nothing outlives the test run.
import { spawn } from 'node:child_process';
import fs from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';

// Bounds that only catch hangs: on a loaded machine a start of the engine
// alone can take many seconds, and no test may fail for being slow.
export const DEFAULT_TIMEOUT_MS = 60000;
// Bound for one test file's whole run, so that a hang fails instead of
// stalling the suite.
export const SUITE_TIMEOUT_MS = 900000;
// What a page of the program or of the browser may take for one action or
// wait.
export const PAGE_TIMEOUT_MS = 60000;

// Polls `probe` until it returns a truthy value and returns that value; fails
// with `what` in the message once `timeout` has passed. Errors thrown by the
// probe count as "not yet" and the last one is reported on timeout.
export async function waitFor(what, probe, { timeout = DEFAULT_TIMEOUT_MS, interval = 50 } = {}) {
  const deadline = Date.now() + timeout;
  let lastError;
  for (;;) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (err) {
      lastError = err;
    }
    if (Date.now() >= deadline) {
      const reason = lastError ? ` (last error: ${lastError.message ?? lastError})` : '';
      throw new Error(`timed out after ${timeout} ms waiting for ${what}${reason}`);
    }
    await delay(interval);
  }
}

// Races `promise` against a bound; the returned promise rejects naming `what`.
export async function within(what, promise, timeout = DEFAULT_TIMEOUT_MS) {
  let timer;
  const expired = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${timeout} ms waiting for ${what}`)), timeout);
  });
  try {
    return await Promise.race([promise, expired]);
  } finally {
    clearTimeout(timer);
  }
}

const liveGroups = new Set();

function killGroup(pid, signal) {
  try {
    process.kill(-pid, signal);
  } catch (err) {
    if (err.code !== 'ESRCH') throw err;
  }
}

// A test that dies half-way must not leave an X server or a program behind.
process.on('exit', () => {
  for (const pid of liveGroups) killGroup(pid, 'SIGKILL');
});

// Starts `command` as the leader of a new process group. The returned handle
// keeps its output (for failure messages) and an `exited` promise with
// { code, signal }.
export function startProcess(command, args, { env, stdio = ['ignore', 'pipe', 'pipe'], name = command } = {}) {
  const child = spawn(command, args, { env, stdio, detached: true });
  const handle = { name, child, pid: child.pid, output: '' };
  liveGroups.add(child.pid);
  const keep = (chunk) => {
    // Enough to explain a failure; the engine can be chatty.
    handle.output = (handle.output + chunk.toString()).slice(-20000);
  };
  child.stdout?.on('data', keep);
  child.stderr?.on('data', keep);
  handle.exited = new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code, signal) => resolve({ code, signal }));
  });
  // Keep an early spawn error from becoming an unhandled rejection; callers
  // that await `exited` still see it.
  handle.exited.catch(() => {});
  handle.hasExited = () => child.exitCode !== null || child.signalCode !== null;
  return handle;
}

// Ends the whole process group: a polite signal first, then SIGKILL. Helpers
// of the leader may outlive it, so the group is always killed at the end.
export async function stopProcess(handle, { signal = 'SIGTERM', timeout = 15000 } = {}) {
  if (!handle) return;
  if (!handle.hasExited()) {
    killGroup(handle.pid, signal);
    try {
      await within(`${handle.name} to end`, handle.exited, timeout);
    } catch {
      // fall through to SIGKILL
    }
  }
  killGroup(handle.pid, 'SIGKILL');
  liveGroups.delete(handle.pid);
  await handle.exited.catch(() => {});
}

// A loopback TCP port that was free a moment ago.
export async function freePort() {
  const server = net.createServer();
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

export async function makeTempDir(prefix) {
  return fs.mkdtemp(path.join(os.tmpdir(), prefix));
}

export async function pathExists(file) {
  try {
    await fs.access(file);
    return true;
  } catch {
    return false;
  }
}
