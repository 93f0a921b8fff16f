// Targets may name environment variables (`%USERPROFILE%\…` on Windows,
// `~/…`, `$HOME/…`, `${NAME}` elsewhere), so that a shared deck works on
// every machine. They are stored as typed; what they name on this machine is
// the host's to say, since the host expands them itself where a target is
// used. The page keeps the host's answers for the type decision, the tool
// dialog and the dead-link check.
import { hasHost, hostBridge } from './host-bridge.js';

// Stored text -> the same text with this machine's values.
const known = new Map();

/** Whether `text` could name a variable in either system's syntax. */
export const mayExpand = (text) => typeof text === 'string' && /[$%]|^\s*"?\s*~/.test(text);

/** `text` as this machine reads it, as far as the host has said; else as written. */
export const expandedForm = (text) => (mayExpand(text) && known.has(text) ? known.get(text) : text);

/**
 * Asks the host for the texts among `texts` that may name variables and
 * whose expansion is not known yet. Never rejects; without a host, or when
 * the host fails, the texts stay as written.
 */
export async function learnExpansions(texts) {
  const asked = [...new Set(texts.filter((text) => mayExpand(text) && !known.has(text)))];
  if (asked.length === 0 || !hasHost()) return;
  const { success, data: answer } = await hostBridge.expandPaths(asked);
  if (!success || !Array.isArray(answer) || answer.length !== asked.length) return;
  asked.forEach((text, i) => {
    if (typeof answer[i] === 'string') known.set(text, answer[i]);
  });
}

/** Test seam: forgets what the host said. */
export function forgetExpansions() {
  known.clear();
}

// How each system names the user's home folder in a portable target.
const HOME_FORMS = [
  { prefix: '~', windows: false },
  { prefix: '%USERPROFILE%', windows: true },
];

/**
 * This user's home folder as the host expands it: `{ home, prefix, windows }`
 * for the system the host runs on, or null when it expands neither form.
 */
export async function homeFolder() {
  await learnExpansions(HOME_FORMS.map((form) => form.prefix));
  for (const form of HOME_FORMS) {
    const home = expandedForm(form.prefix);
    if (home !== form.prefix && home !== '') return { ...form, home };
  }
  return null;
}

const withoutTrailingSeparators = (path, windows) => path.replace(windows ? /[\\/]+$/ : /\/+$/, '');

/**
 * The portable form of an absolute path typed under the home folder:
 * `~/Tools/x` or `%USERPROFILE%\Tools\x.exe`; null where none applies (not
 * under the home folder, the home folder itself, or already portable).
 * Windows paths compare without regard to letter case, as the system does.
 */
export function portableForm(typed, home) {
  if (typeof typed !== 'string' || !home || mayExpand(typed)) return null;
  const base = withoutTrailingSeparators(home.home, home.windows);
  if (base === '') return null;
  const text = typed.trim();
  const head = text.slice(0, base.length);
  const sameHead = home.windows ? head.toLowerCase() === base.toLowerCase() : head === base;
  const separator = text.charAt(base.length);
  const separates = home.windows ? separator === '\\' || separator === '/' : separator === '/';
  if (!sameHead || !separates || text.length === base.length + 1) return null;
  return home.prefix + text.slice(base.length);
}
