// Addresses that come from outside (a drop, a bookmarks file) sorted by what
// they would do. Only web addresses become link tools: a `javascript:` or
// `data:` address runs script or shows made-up content in the browser, and
// the host opens nothing but http and https anyway.

/**
 * What `text` is as an address: 'web' (http or https with a host), 'script'
 * (`javascript:`, `vbscript:`), 'data' (`data:`), 'place' (a browser's own
 * query, `place:`), 'file' (`file:`) or 'other' (any other scheme, or no
 * address at all).
 */
export function addressKind(text) {
  const value = String(text ?? '').trim();
  const scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(value)?.[1].toLowerCase();
  if (scheme === 'javascript' || scheme === 'vbscript') return 'script';
  if (scheme === 'data') return 'data';
  if (scheme === 'place') return 'place';
  if (scheme === 'file') return 'file';
  if (scheme !== 'http' && scheme !== 'https') return 'other';
  return webAddress(value) ? 'web' : 'other';
}

/** `text` as a web address the host will open (http or https with a host, no blanks), or null. */
export function webAddress(text) {
  const value = String(text ?? '').trim();
  if (!/^https?:\/\//i.test(value) || /\s/.test(value)) return null;
  let url;
  try {
    url = new URL(value);
  } catch {
    return null;
  }
  if ((url.protocol !== 'http:' && url.protocol !== 'https:') || url.hostname === '') return null;
  return value;
}

/** The host name of a web address without a leading "www.", for a link without a title. */
export function hostName(address) {
  try {
    return new URL(address).hostname.replace(/^www\./i, '');
  } catch {
    return '';
  }
}
