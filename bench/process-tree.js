// What a started program's whole process tree costs: the engine's helpers and
// its page renderer run as separate processes, and every process a benchmark
// starts leads its own process group, which the helpers stay in.
import fs from 'node:fs/promises';

// Clock ticks per second of the kernel's CPU counters (USER_HZ on Linux).
const TICKS_PER_SECOND = 100;

async function groupMembers(groupId) {
  const members = [];
  for (const entry of await fs.readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await fs.readFile(`/proc/${entry}/stat`, 'utf8').catch(() => null);
    if (!stat) continue;
    // Fields after the parenthesised command name: state ppid pgrp ...
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(fields[2]) === groupId) members.push({ pid: entry, fields });
  }
  return members;
}

// PSS counts shared pages once across the tree; RSS where the kernel has no
// smaps_rollup.
async function memoryOf(pid) {
  try {
    const rollup = await fs.readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(rollup.match(/^Pss:\s+(\d+) kB/m)[1]);
  } catch {
    const status = await fs.readFile(`/proc/${pid}/status`, 'utf8').catch(() => '');
    const rss = status.match(/^VmRSS:\s+(\d+) kB/m);
    return rss ? Number(rss[1]) : 0;
  }
}

/** PSS of the whole process group in kB. */
export async function treeKilobytes(groupId) {
  let total = 0;
  for (const { pid } of await groupMembers(groupId)) total += await memoryOf(pid);
  return total;
}

/** PSS in kB of each member of the group, by process name. */
export async function treeMemoryByProcess(groupId) {
  const parts = [];
  for (const { pid } of await groupMembers(groupId)) {
    const cmdline = await fs.readFile(`/proc/${pid}/cmdline`, 'utf8').catch(() => '');
    const type = cmdline.match(/--type=([\w-]+)/)?.[1] ?? 'host';
    parts.push({ pid, type, kb: await memoryOf(pid) });
  }
  return parts;
}

// User and system time of the living members, in seconds. Fields 14 and 15
// of /proc/pid/stat; after the command name they are at 11 and 12.
async function treeCpuSeconds(groupId) {
  let ticks = 0;
  for (const { fields } of await groupMembers(groupId)) ticks += Number(fields[11]) + Number(fields[12]);
  return ticks / TICKS_PER_SECOND;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * The share of one core the group used over `ms` (0.05 is 5 %). A member that
 * ends within the span takes its time with it, so spans are best chosen where
 * no process comes or goes.
 */
export async function cpuShareOver(groupId, ms) {
  const before = await treeCpuSeconds(groupId);
  const start = process.hrtime.bigint();
  await sleep(ms);
  const after = await treeCpuSeconds(groupId);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  return Math.max(0, after - before) / seconds;
}

/** Samples the group's PSS every `intervalMs` until the returned stop() answers the peak. */
export function startPeakSampler(groupId, intervalMs = 100) {
  let peak = 0;
  let stopped = false;
  const loop = (async () => {
    while (!stopped) {
      peak = Math.max(peak, await treeKilobytes(groupId));
      await sleep(intervalMs);
    }
  })();
  return async () => {
    stopped = true;
    await loop;
    return peak;
  };
}
