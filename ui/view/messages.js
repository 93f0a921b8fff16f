// Messages to the user are the platform's modal boxes, so that tests (and the
// host's web view) see them as dialogs. Looked up at call time: pages without
// a window install their own.
import { t } from '../presentation/text-table.js';

export function showMessage(text) {
  globalThis.alert?.(String(text));
}

/** OK/Cancel confirmation; false when no confirmation box exists. */
export function askConfirm(text) {
  return typeof globalThis.confirm === 'function' ? Boolean(globalThis.confirm(String(text))) : false;
}

/** The words for an outcome `{ key, detail }` that deck/ reported. */
export function outcomeText({ key, detail = '' }) {
  if (key === 'save_failed') return t('save_fail_pre') + detail + t('save_fail_post');
  if (key === 'load_failed') return t('save_fail_pre') + t('load_fail').split('{e}').join(detail) + t('save_fail_post');
  return t(key) + detail;
}

export function showOutcome(outcome) {
  if (outcome?.key) showMessage(outcomeText(outcome));
}
