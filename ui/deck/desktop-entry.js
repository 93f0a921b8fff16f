// Desktop entries and shortcut files dropped onto a card, read as data: the
// host hands over the file's text, these rules take the name and the
// command or address out of it.

// Field codes stand for what a launcher fills in (files, addresses, the
// icon); a tool starts the program without them.
const FIELD_CODE = /%[fFuUdDnNickvm]/g;

/** The groups of an ini-style text: `{ group: { key: value } }`; the first value of a key counts. */
function readGroups(text) {
  const groups = {};
  let current = null;
  for (const raw of String(text).split(/\r\n|\n|\r/)) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#') || line.startsWith(';')) continue;
    const header = /^\[(.+)\]$/.exec(line);
    if (header) {
      current = Object.hasOwn(groups, header[1]) ? null : (groups[header[1]] = {});
      continue;
    }
    const at = line.indexOf('=');
    if (!current || at <= 0) continue;
    const key = line.slice(0, at).trim();
    if (!Object.hasOwn(current, key)) current[key] = line.slice(at + 1).trim();
  }
  return groups;
}

// The escapes of a desktop entry's string values.
const unescapeValue = (value) =>
  value.replace(/\\([sntr\\])/g, (_, c) => ({ s: ' ', n: '\n', t: '\t', r: '\r', '\\': '\\' })[c]);

/**
 * The value of a localised key for `lang`: `Name[de]`, else the first
 * `Name[de_…]` or `Name[de@…]`, else `Name`.
 */
function localised(group, key, lang) {
  if (lang && Object.hasOwn(group, `${key}[${lang}]`)) return group[`${key}[${lang}]`];
  if (lang) {
    const variant = Object.keys(group).find((k) => k.startsWith(`${key}[${lang}_`) || k.startsWith(`${key}[${lang}@`));
    if (variant) return group[variant];
  }
  return group[key];
}

/**
 * The arguments of an `Exec` value: blanks separate them; an argument in
 * double quotes keeps its blanks, and in it a backslash escapes `"`, `` ` ``,
 * `$` and `\`. Null for an unclosed quote.
 */
export function splitExec(exec) {
  const args = [];
  let current = null;
  let quoted = false;
  for (let i = 0; i < exec.length; i++) {
    const c = exec[i];
    if (quoted) {
      if (c === '\\' && i + 1 < exec.length && '"`$\\'.includes(exec[i + 1])) current += exec[++i];
      else if (c === '"') quoted = false;
      else current += c;
    } else if (c === ' ' || c === '\t') {
      if (current !== null) args.push(current);
      current = null;
    } else if (c === '"') {
      quoted = true;
      current ??= '';
    } else {
      current = (current ?? '') + c;
    }
  }
  if (quoted) return null;
  if (current !== null) args.push(current);
  return args;
}

/** One argument as a command line writes it: in double quotes when it holds a blank or a quote. */
const quoteArg = (arg) => (arg !== '' && !/[\s"]/.test(arg) ? arg : `"${arg.replace(/(["\\])/g, '\\$1')}"`);

/**
 * The command of an `Exec` value without its field codes: codes standing
 * alone drop out with their argument, codes inside an argument drop out of
 * it, and `%%` is a plain `%`. Null when nothing is left to start.
 */
export function execWithoutFieldCodes(exec) {
  const args = splitExec(exec);
  if (!args) return null;
  const kept = [];
  for (const arg of args) {
    // Split at "%%" first, so that its second "%" never starts a code.
    const bare = arg
      .split('%%')
      .map((part) => part.replace(FIELD_CODE, '').replace(/%./g, ''))
      .join('%');
    if (bare === '' && arg !== '') continue;
    kept.push(bare);
  }
  if (kept.length === 0 || kept[0] === '') return null;
  return kept.map(quoteArg).join(' ');
}

/**
 * A desktop entry (`.desktop`): `{ kind: 'program', name, command }` for
 * an application, `{ kind: 'link', name, url }` for a link entry, or null
 * for anything else (a hidden entry, no `Exec`, not an entry at all).
 * `lang` picks the localised name.
 */
export function parseDesktopEntry(text, lang) {
  const entry = readGroups(text)['Desktop Entry'];
  if (!entry || entry.Hidden === 'true') return null;
  const name = unescapeValue(localised(entry, 'Name', lang) ?? '').trim();
  if (entry.Type === 'Link' && entry.URL) return { kind: 'link', name, url: unescapeValue(entry.URL).trim() };
  if (entry.Type !== 'Application' || !entry.Exec) return null;
  const command = execWithoutFieldCodes(unescapeValue(entry.Exec));
  return command ? { kind: 'program', name, command } : null;
}

/** The address of an internet shortcut (`.url`), or null. */
export function parseInternetShortcut(text) {
  const url = readGroups(text).InternetShortcut?.URL;
  return url ? url.trim() : null;
}
