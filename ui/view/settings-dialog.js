// The small settings dialog: the global shortcut and the start with the
// session. The start with the session goes to the system at once; a new
// shortcut only when the dialog is confirmed, since pressing a combination in
// the field to try it must not take it from every other program. The dialog
// shows what the system answered, not what it asked for.
import { chooseHotkey, readHotkeyState, shortcutOfKeys, switchAutostart } from '../deck/hotkey-settings.js';
import { shortcutRefusal } from '../deck/shortcut-rules.js';
import { fillIn, t } from '../presentation/text-table.js';
import { registerDialog, showDialog, hideDialog } from './overlays.js';
import { elementById } from '../presentation/dom.js';

const OVERLAY_ID = 'settings-modal-overlay';

// Counts openings, so that an answer for an earlier opening changes nothing.
let opening = 0;

// The combination waiting for the confirm button: its text ('' for off), or
// null when the field shows what the system holds.
let pending = null;

function setStatus(id, text, problem) {
  const line = elementById(id);
  line.textContent = text;
  line.classList.toggle('settings-problem', Boolean(problem));
}

const refusalText = (text, reason) => `${fillIn(t('set_hk_refused'), { combo: text })} ${t(`set_hk_why_${reason}`)}`;

function hotkeyStatus({ hotkey, active, problem }) {
  if (problem?.reason === 'reserved') return { text: refusalText(hotkey, problem.detail), problem: true };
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
  const box = elementById('settings-autostart');
  if (typeof autostart === 'boolean') box.checked = autostart;
  if (error) setStatus('settings-autostart-status', t('set_as_failed') + error, true);
  else if (autostartProblem) setStatus('settings-autostart-status', t('set_as_unknown') + autostartProblem, true);
  else setStatus('settings-autostart-status', '', false);
}

function enable(enabled) {
  for (const id of ['settings-hotkey', 'settings-hotkey-off', 'settings-autostart'])
    elementById(id).disabled = !enabled;
}

export async function openSettings() {
  opening += 1;
  pending = null;
  const current = opening;
  showDialog(OVERLAY_ID, { focus: elementById('settings-hotkey') });
  const system = await readHotkeyState();
  if (current !== opening) return;
  if (system.noHost || system.error) {
    enable(false);
    setStatus('settings-hotkey-status', system.error ? t('set_hk_failed') + system.error : t('set_no_host'), true);
    setStatus('settings-autostart-status', '', false);
    return;
  }
  enable(true);
  elementById('settings-hotkey').value = system.hotkey.hotkey;
  showHotkey(system.hotkey);
  showAutostart(system);
}

/** Closes without applying a combination that waits for confirmation. */
export function closeSettings() {
  opening += 1;
  pending = null;
  hideDialog(OVERLAY_ID);
}

// Shows `text` in the field as the choice to confirm ('' for off).
function propose(text) {
  elementById('settings-hotkey').value = text;
  const reason = text === '' ? null : shortcutRefusal(text);
  pending = reason ? null : text;
  if (reason) setStatus('settings-hotkey-status', refusalText(text, reason), true);
  else setStatus('settings-hotkey-status', t(text === '' ? 'set_hk_pending_off' : 'set_hk_pending'), false);
}

// The confirm button: hands a waiting combination to the host and closes once
// it took it; a refusal keeps the dialog open with the reason.
async function confirmSettings() {
  if (pending === null) {
    closeSettings();
    return;
  }
  const current = opening;
  const text = pending;
  const button = elementById('settings-close');
  button.disabled = true;
  const answer = await chooseHotkey(text);
  button.disabled = false;
  if (current !== opening) return;
  if (answer.error) {
    setStatus('settings-hotkey-status', t('set_hk_failed') + answer.error, true);
  } else if (!answer.accepted) {
    showHotkey({ hotkey: answer.hotkey, active: false, problem: answer.problem });
  } else {
    closeSettings();
  }
}

// The field records the combination pressed in it. Tab and Escape alone keep
// their meaning (leave the field, close the dialog); Enter alone confirms.
function recordKeys(event) {
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
  if (plain && (event.key === 'Tab' || event.key === 'Escape')) return;
  event.preventDefault();
  if (event.repeat) return;
  if (plain && !event.shiftKey && event.key === 'Enter') {
    confirmSettings();
    return;
  }
  const text = shortcutOfKeys(event);
  if (text) propose(text);
}

async function changeAutostart() {
  const current = opening;
  const box = elementById('settings-autostart');
  box.disabled = true;
  const answer = await switchAutostart(box.checked);
  if (current !== opening) return;
  box.disabled = false;
  showAutostart(answer);
}

export function initSettingsDialog() {
  registerDialog(OVERLAY_ID, closeSettings);
  elementById('settings-hotkey').addEventListener('keydown', recordKeys);
  elementById('settings-hotkey-off').addEventListener('click', () => propose(''));
  elementById('settings-autostart').addEventListener('change', changeAutostart);
  elementById('settings-close').addEventListener('click', confirmSettings);
  elementById('settings-cancel').addEventListener('click', closeSettings);
}
