// The one rule for building user text into markup. Prefer textContent; this is
// for the few places that must assemble markup text. The ampersand goes first
// so that the entities added afterwards are not escaped twice.
export function esc(text) {
  return String(text ?? '')
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;');
}
