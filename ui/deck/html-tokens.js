// A small tokenizer for the few HTML texts the page reads as data (a
// browser's bookmarks file, the link a browser drags). It never builds
// markup: it answers tags with their attributes and the text between them,
// entities decoded, so that nothing of the input can run or be shown as
// markup. Malformed input gives tokens as far as they can be read; the
// rest is text.

const NAMED = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
// Elements whose content is no markup and no text worth keeping.
const RAW = new Set(['script', 'style', 'textarea']);

function codePoint(digits, radix) {
  const value = Number.parseInt(digits, radix);
  if (!Number.isFinite(value) || value <= 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
    return '\uFFFD';
  return String.fromCodePoint(value);
}

/** `text` with character references (`&amp;`, `&#39;`, `&#x27;`) decoded; unknown ones stay as written. */
export function decodeEntities(text) {
  return text.replace(/&(?:#(\d{1,7})|#[xX]([0-9a-fA-F]{1,6})|([a-zA-Z]+));?/g, (whole, dec, hex, name) => {
    if (dec) return codePoint(dec, 10);
    if (hex) return codePoint(hex, 16);
    const lower = name.toLowerCase();
    return Object.hasOwn(NAMED, lower) ? NAMED[lower] : whole;
  });
}

// Sticky, so that each tag is matched in place. A ">" inside a quoted
// attribute value does not end the tag.
const TAG = /<(\/?)([a-zA-Z][^\s/>]*)((?:[^>"']|"[^"]*"|'[^']*')*)>/y;
const DECLARATION = /<!([^>]*)>/y;
const ATTRIBUTE = /([^\s"'<>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?/g;

function readAttributes(source) {
  const attributes = {};
  for (const match of source.matchAll(ATTRIBUTE)) {
    const name = match[1].toLowerCase();
    if (Object.hasOwn(attributes, name)) continue;
    attributes[name] = decodeEntities(match[2] ?? match[3] ?? match[4] ?? '');
  }
  return attributes;
}

/**
 * The tokens of `html` in order: `{ type: 'start', name, attributes }`,
 * `{ type: 'end', name }`, `{ type: 'text', text }` and
 * `{ type: 'doctype', text }`; tag names in lower case. Comments and the
 * content of script and style elements are left out.
 */
export function tokenize(html) {
  const tokens = [];
  let at = 0;
  const text = (end) => {
    if (end > at) tokens.push({ type: 'text', text: decodeEntities(html.slice(at, end)) });
  };
  while (at < html.length) {
    const open = html.indexOf('<', at);
    if (open === -1) break;
    if (html.startsWith('<!--', open)) {
      text(open);
      const close = html.indexOf('-->', open + 4);
      at = close === -1 ? html.length : close + 3;
      continue;
    }
    TAG.lastIndex = open;
    DECLARATION.lastIndex = open;
    const tag = TAG.exec(html);
    const declaration = DECLARATION.exec(html);
    if (declaration) {
      text(open);
      if (/^doctype/i.test(declaration[1])) tokens.push({ type: 'doctype', text: declaration[1].slice(7).trim() });
      at = open + declaration[0].length;
      continue;
    }
    if (!tag) {
      // A lone "<" is text.
      text(open + 1);
      at = open + 1;
      continue;
    }
    text(open);
    const name = tag[2].toLowerCase();
    at = open + tag[0].length;
    if (tag[1]) {
      tokens.push({ type: 'end', name });
      continue;
    }
    tokens.push({ type: 'start', name, attributes: readAttributes(tag[3]) });
    if (RAW.has(name)) {
      const close = new RegExp(`</${name}`, 'ig');
      close.lastIndex = at;
      at = close.exec(html)?.index ?? html.length;
    }
  }
  text(html.length);
  return tokens;
}

/** Runs of white space as one blank, none at either end. */
export const collapseSpace = (text) => text.replace(/\s+/g, ' ').trim();

/**
 * The links of an HTML fragment in order: `{ href, text }` with the text
 * as shown (white space collapsed). Links inside links take the outer one.
 */
export function htmlLinks(html) {
  const links = [];
  let current = null;
  for (const token of tokenize(html)) {
    if (token.type === 'start' && token.name === 'a' && !current) {
      current = { href: (token.attributes.href ?? '').trim(), text: '' };
    } else if (token.type === 'text' && current) {
      current.text += token.text;
    } else if (token.type === 'end' && token.name === 'a' && current) {
      links.push({ href: current.href, text: collapseSpace(current.text) });
      current = null;
    }
  }
  if (current) links.push({ href: current.href, text: collapseSpace(current.text) });
  return links;
}
