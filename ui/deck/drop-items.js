// What a drop from another program brings, and the tools it becomes. No DOM:
// the view hands in the texts the drag carried and the host's answers about
// the files; these rules decide, item by item, what is added and what is
// left out and why.
import { detectType, DEFAULT_ICONS } from './tool-types.js';
import { htmlLinks, collapseSpace } from './html-tokens.js';
import { addressKind, hostName, webAddress } from './web-address.js';
import { parseDesktopEntry, parseInternetShortcut } from './desktop-entry.js';

/** At most this many items are taken from one drop; more is refused as a whole. */
export const MAX_DROP_ITEMS = 50;
const NAME_MAX = 200;

const cut = (text, max) => (text.length > max ? text.slice(0, max) : text);

/** The lines of a `text/uri-list`: no comments, no blank lines. */
const uriLines = (text) =>
  String(text ?? '')
    .split(/\r\n|\n|\r/)
    .map((line) => line.trim())
    .filter((line) => line !== '' && !line.startsWith('#'));

/**
 * The local path of a `file:` address, or null for a file on another
 * machine that has no path form. `file:///C:/a%20b` is `C:\a b`, and
 * `file://server/share/x` the share `\\server\share\x`.
 */
export function pathOfFileUrl(address) {
  let url;
  try {
    url = new URL(address);
  } catch {
    return null;
  }
  if (url.protocol !== 'file:') return null;
  let path;
  try {
    path = decodeURIComponent(url.pathname);
  } catch {
    return null;
  }
  if (path.includes('\u0000')) return null;
  if (/^\/[a-zA-Z]:(\/|$)/.test(path)) return path.slice(1).replace(/\//g, '\\');
  if (url.hostname && url.hostname !== 'localhost') return `\\\\${url.hostname}${path.replace(/\//g, '\\')}`;
  return path;
}

/** The last part of a path, either kind of slash, without a slash at the end. */
export function baseName(path) {
  const parts = String(path)
    .split(/[\\/]+/)
    .filter(Boolean);
  return parts.length ? parts[parts.length - 1] : String(path);
}

/** A file's name without its extension; a name that only starts with a dot keeps it. */
export function nameWithoutExtension(path) {
  const name = baseName(path);
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(0, dot) : name;
}

const extensionOf = (path) => {
  const name = baseName(path).toLowerCase();
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(dot + 1) : '';
};

/** Titles a browser gives with its links: `text/x-moz-url` (address and title by turns) and links of `text/html`. */
function titlesOf({ mozUrl, html }) {
  const titles = new Map();
  const lines = String(mozUrl ?? '').split(/\r\n|\n|\r/);
  for (let i = 0; i + 1 < lines.length; i += 2) {
    const title = collapseSpace(lines[i + 1]);
    if (lines[i].trim() && title && !titles.has(lines[i].trim())) titles.set(lines[i].trim(), title);
  }
  for (const link of htmlLinks(String(html ?? ''))) {
    if (link.href && link.text && !titles.has(link.href)) titles.set(link.href, link.text);
  }
  return titles;
}

/**
 * The addresses a drop carries, in the order dropped, from the richest of
 * its types: `text/uri-list`, else the addresses of `text/x-moz-url`, else
 * the links of `text/html`, else the lines of `text/plain`. Answers
 * `{ entries, titles }`: `entries` are the address texts as carried,
 * `titles` maps an address to the title the browser gave it.
 */
export function dropAddresses(carried) {
  const titles = titlesOf(carried);
  let entries = uriLines(carried.uriList);
  if (entries.length === 0 && carried.mozUrl) {
    entries = String(carried.mozUrl)
      .split(/\r\n|\n|\r/)
      .filter((_, i) => i % 2 === 0)
      .map((line) => line.trim())
      .filter(Boolean);
  }
  if (entries.length === 0 && carried.html) entries = htmlLinks(String(carried.html)).map((link) => link.href);
  if (entries.length === 0 && carried.text) entries = uriLines(carried.text);
  return { entries: [...new Set(entries)], titles };
}

/**
 * Sorts a drop's addresses, in their order, into `{ path }` (a local file,
 * which the host looks at), `{ link: { url, title } }` and `{ skip: reason,
 * text }`, where reason is 'script' (a `javascript:` or `data:` address) or
 * 'notAddress'.
 */
export function sortAddresses({ entries, titles }) {
  return entries.map((text) => {
    const kind = addressKind(text);
    if (kind === 'web') return { link: { url: webAddress(text), title: titles.get(text) ?? '' } };
    const path = kind === 'file' ? pathOfFileUrl(text) : null;
    if (path) return { path };
    return { skip: kind === 'script' || kind === 'data' ? 'script' : 'notAddress', text };
  });
}

/** The local paths among sorted items, in order: what the host is asked about. */
export const pathsOf = (items) => items.filter((item) => item.path).map((item) => item.path);

/**
 * The host's paths of a file drop, checked against the names the page saw:
 * the same files in the same order, or null (a stale or foreign answer).
 */
export function matchDroppedPaths(names, paths) {
  if (!Array.isArray(paths) || paths.length !== names.length || names.length === 0) return null;
  return paths.every((path, i) => typeof path === 'string' && baseName(path) === names[i]) ? paths : null;
}

function tool(name, url) {
  const type = detectType(url);
  return { icon: DEFAULT_ICONS[type], name: cut(collapseSpace(name), NAME_MAX), url, type };
}

// A program the host starts when its path is opened (a file with the
// execute bit, a desktop entry): the type stays the one its text gives.
const programTool = (name, path) => ({ ...tool(name, path), icon: DEFAULT_ICONS.local });

/** The tool for a web link: named by its title, else its host. */
export function linkTool({ url, title }) {
  return tool(collapseSpace(title ?? '') || hostName(url), url);
}

/**
 * The tool a dropped file becomes, from the host's look at it (`info`:
 * `{ kind: 'missing' | 'folder' | 'program' | 'file', entry?, link? }`),
 * or `{ skip: reason }`. An application's desktop entry gives its localised
 * name and stays the target, an internet shortcut gives its address, a shell
 * link its target; a folder keeps its whole name, a file is named without its
 * extension.
 */
export function fileTool(path, info, lang) {
  if (!info || info.kind === 'missing') return { skip: 'vanished' };
  if (info.kind === 'folder') return tool(baseName(path), path);
  const extension = extensionOf(path);
  if (extension === 'desktop' && typeof info.entry === 'string') {
    const entry = parseDesktopEntry(info.entry, lang);
    if (!entry) return { skip: 'badEntry' };
    const name = entry.name || nameWithoutExtension(path);
    if (entry.kind === 'link')
      return webAddress(entry.url) ? linkTool({ url: entry.url, title: name }) : { skip: 'script' };
    // The host runs the entry's own command line when the entry is opened:
    // its Exec text alone, without the entry's quoting rules, runs nothing.
    return programTool(name, path);
  }
  if (extension === 'url' && typeof info.entry === 'string') {
    const url = parseInternetShortcut(info.entry);
    if (!url || !webAddress(url)) return { skip: url && addressKind(url) !== 'other' ? 'script' : 'badEntry' };
    return linkTool({ url, title: nameWithoutExtension(path) });
  }
  if (extension === 'lnk' && info.link && typeof info.link.target === 'string' && info.link.target !== '') {
    // The host starts a program without arguments: a shortcut that carries
    // some is opened itself, and the system runs it as it would from the desktop.
    if (info.link.arguments) return tool(nameWithoutExtension(path), path);
    return tool(nameWithoutExtension(path), info.link.target);
  }
  if (info.kind === 'program') return programTool(nameWithoutExtension(path), path);
  return tool(nameWithoutExtension(path), path);
}

/**
 * The outcome of a whole drop, in the order dropped: `{ tools, skipped }`
 * from the sorted items and the host's answers for their paths (in the
 * order of `pathsOf(items)`; a missing answer counts as a vanished file).
 */
export function dropTools(items, infos, lang) {
  const tools = [];
  const skipped = [];
  let file = 0;
  for (const item of items) {
    const made = item.link ? linkTool(item.link) : item.path ? fileTool(item.path, infos?.[file++], lang) : item;
    if (made.skip) skipped.push({ text: item.text ?? item.path, reason: made.skip });
    else tools.push(made);
  }
  return { tools, skipped };
}
