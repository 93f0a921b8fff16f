// Programs and paths that arrive from someone else (an imported file, a
// shared card) are not started before the user has said yes once: opening a
// path can run a program too (.exe, .bat, .lnk, .desktop, a script). The mark
// is a member of the tool, so that it survives a restart and the host's tray
// sees it; a tool without it is the user's own and trusted. Links are never
// marked: the browser opens them.
import { isRecord, toolsOf } from './records.js';
import { stripEnclosingQuotes } from './tool-types.js';

const ASKING_TYPES = new Set(['local', 'path']);

/**
 * Marks a tool that came from a file: `via` is 'import' or 'card' (a shared
 * card), `at` an ISO time. A program without a target starts nothing (its
 * click opens the tool dialog) and is not marked.
 */
export function markArrived(tool, { via, at }) {
  if (!ASKING_TYPES.has(tool.type) || typeof tool.url !== 'string' || tool.url.trim() === '') return tool;
  return Object.assign(tool, { trusted: false, arrivedVia: via, arrivedAt: at });
}

/** Whether the tool must be confirmed before it is started. */
export const awaitsTrust = (tool) => isRecord(tool) && ASKING_TYPES.has(tool.type) && tool.trusted === false;

/** The user said yes (or made the tool theirs in the tool dialog): the mark and its details go. */
export function trustTool(tool) {
  if (!isRecord(tool)) return false;
  const had = 'trusted' in tool || 'arrivedVia' in tool || 'arrivedAt' in tool;
  delete tool.trusted;
  delete tool.arrivedVia;
  delete tool.arrivedAt;
  return had;
}

/** The tools among `tools` that must be confirmed first, in order. */
export const untrustedAmong = (tools) => tools.filter(awaitsTrust);

/** The untrusted tools of a card, in order. */
export const untrustedTools = (card) => untrustedAmong(toolsOf(card));

/** Where a marked tool came from, for the question: `{ via, date }` (date YYYY-MM-DD or ''). */
export function arrival(tool) {
  const via = tool.arrivedVia === 'card' ? 'card' : 'import';
  const at = typeof tool.arrivedAt === 'string' ? tool.arrivedAt : '';
  return { via, date: /^\d{4}-\d{2}-\d{2}/.test(at) ? at.slice(0, 10) : '' };
}

/**
 * A path on another machine: `\\server\share`, `//server/share`, `smb://`,
 * `nfs://`. On Windows, merely looking at such a path sends the user's
 * sign-in to that server, so a foreign one is not looked at before it is
 * trusted.
 */
export function isNetworkPath(text) {
  if (typeof text !== 'string') return false;
  const path = stripEnclosingQuotes(text);
  return /^(\\\\|\/\/|\\\/|\/\\)/.test(path) || /^(smb|nfs):\/\//i.test(path);
}
