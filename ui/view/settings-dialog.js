// The small settings dialog: the global shortcut and the start with the
// session. Every change goes to the system at once and the dialog shows what
// the system answered, not what it asked for.
import { chooseHotkey, readLauncherState, shortcutOfKeys, switchAutostart } from '../deck/launcher-settings.js';
import { t } from '../presentation/text-table.js';
import { registerDialog, showDialog, hideDialog } from './overlays.js';

const OVERLAY_ID = 'settings-modal-overlay';

const byId = (id) => document.getElementById(id);

// Counts openings, so that an answer for an earlier opening changes nothing.
let opening = 0;

function setStatus(id, text, problem) {
  const line = byId(id);
  line.textContent = text;
  line.classList.toggle('settings-problem', Boolean(problem));
}

function hotkeyStatus({ hotkey, active, problem }) {
  if (problem) {
    const detail = problem.reason === 'unsupported' || problem.reason === 'failed' ? String(problem.detail ?? '') : '';
    return { text: t(`set_hk_${problem.reason}`) + detail, problem: true };
  }
  if (hotkey === '') return { text: t('set_hk_off'), problem: false };
  return { text: active ? t('set_hk_active') : t('set_hk_off'), problem: false };
}

function showHotkey(state) {
  const status = hotkeyStatus(state);
  setStatus('settings-hotkey-status', status.text, status.problem);
}

function showAutostart({ autostart, autostartProblem, error }) {
  const box = byId('settings-autostart');
  if (typeof autostart === 'boolean') box.checked = autostart;
  if (error) setStatus('settings-autostart-status', t('set_as_failed') + error, true);
  else if (autostartProblem) setStatus('settings-autostart-status', t('set_as_unknown') + autostartProblem, true);
  else setStatus('settings-autostart-status', '', false);
}

function enable(enabled) {
  for (const id of ['settings-hotkey', 'settings-hotkey-off', 'settings-autostart']) byId(id).disabled = !enabled;
}

export async function openSettings() {
  opening += 1;
  const current = opening;
  showDialog(OVERLAY_ID, { focus: byId('settings-hotkey') });
  const launcher = await readLauncherState();
  if (current !== opening) return;
  if (launcher.noHost || launcher.error) {
    enable(false);
    setStatus('settings-hotkey-status', launcher.error ? t('set_hk_failed') + launcher.error : t('set_no_host'), true);
    setStatus('settings-autostart-status', '', false);
    return;
  }
  enable(true);
  byId('settings-hotkey').value = launcher.hotkey.hotkey;
  showHotkey(launcher.hotkey);
  showAutostart(launcher);
}

export function closeSettings() {
  opening += 1;
  hideDialog(OVERLAY_ID);
}

async function applyHotkey(text) {
  const current = opening;
  byId('settings-hotkey').value = text;
  const answer = await chooseHotkey(text);
  if (current !== opening) return;
  if (answer.error) setStatus('settings-hotkey-status', t('set_hk_failed') + answer.error, true);
  else showHotkey({ hotkey: answer.hotkey, active: answer.accepted && answer.hotkey !== '', problem: answer.problem });
}

// The field records the combination pressed in it. Tab and Escape alone keep
// their meaning (leave the field, close the dialog).
function recordKeys(event) {
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
  if (plain && (event.key === 'Tab' || event.key === 'Escape')) return;
  event.preventDefault();
  if (event.repeat) return;
  const text = shortcutOfKeys(event);
  if (text) applyHotkey(text);
}

async function changeAutostart() {
  const current = opening;
  const box = byId('settings-autostart');
  box.disabled = true;
  const answer = await switchAutostart(box.checked);
  if (current !== opening) return;
  box.disabled = false;
  showAutostart(answer);
}

export function initSettingsDialog() {
  registerDialog(OVERLAY_ID, closeSettings);
  byId('settings-hotkey').addEventListener('keydown', recordKeys);
  byId('settings-hotkey-off').addEventListener('click', () => applyHotkey(''));
  byId('settings-autostart').addEventListener('change', changeAutostart);
  byId('settings-close').addEventListener('click', closeSettings);
}
