// The tool-type rule: a tool's kind always follows from its target text.
import { forEachTool } from './records.js';

export const DEFAULT_ICONS = Object.freeze({ link: '🔗', path: '📂', local: '💻' });

/**
 * `link`, `local` or `path`. Not trimmed on purpose: a blank after ".exe"
 * makes the text a path, exactly as the host would see it. `expanded` is the
 * target as this machine reads it (`%TOOLS%\x.exe`, `$EDITOR`): a program is
 * what the expanded form names. A web address is told by the stored text:
 * links are never expanded, and a `$` in an address is no variable.
 */
export function detectType(target, expanded = target) {
  if (target === undefined || target === null || target === '') return 'local';
  const text = String(target).toLowerCase();
  if (text.startsWith('http://') || text.startsWith('https://')) return 'link';
  if (
    String(expanded ?? target)
      .toLowerCase()
      .endsWith('.exe')
  )
    return 'local';
  return 'path';
}

/**
 * Trims and removes ONE enclosing pair of straight double quotes: the
 * system's copy-as-path command wraps paths in them.
 */
export function stripEnclosingQuotes(text) {
  const trimmed = String(text ?? '').trim();
  if (trimmed.length >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"')) {
    return trimmed.slice(1, -1).trim();
  }
  return trimmed;
}

/**
 * Heals stored tools: quoted targets lose their quotes, and every non-blank
 * target gets its type derived again (older versions stored folders as
 * programs). Blank targets keep their type: they are program placeholders.
 * `expand` gives a target as this machine reads it. Returns whether anything
 * changed.
 */
export function migrateToolTypes(doc, expand = (text) => text) {
  let changed = false;
  forEachTool(doc, (tool) => {
    if (typeof tool.url !== 'string') return;
    const trimmed = tool.url.trim();
    if (trimmed.length >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"')) {
      tool.url = trimmed.slice(1, -1).trim();
      changed = true;
    }
    if (tool.url.trim() === '') return;
    const type = detectType(tool.url, expand(tool.url));
    if (tool.type !== type) {
      tool.type = type;
      changed = true;
    }
  });
  return changed;
}
