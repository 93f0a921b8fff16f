// Composition root: wires the parts together and starts the page.
import { setLaunchHooks } from './deck/launch.js';
import { setDeadMarkPainter } from './deck/dead-check.js';
import { flushSaves } from './deck/save.js';
import { runStartup } from './deck/startup.js';
import { logError } from './deck/notify.js';
import { render, applyDeadMarks, applySearch, searchKeydown } from './view/deck-view.js';
import { pageKeydown } from './view/page-keys.js';
import { toggleEditMode } from './view/edit-mode.js';
import { openEditTool, initToolEditor } from './view/tool-editor.js';
import { openAddCard, initCardEditor } from './view/card-editor.js';
import { initDialogs, openHelp, openChangelog } from './view/dialogs.js';
import { openMakerSite } from './view/footer.js';
import { applyLang, changeLang, fillLangSelect, captureGermanHelp } from './presentation/i18n.js';
import { applyTheme, toggleTheme } from './presentation/theme.js';
import { applyNotesSpace, migrateNotesIntoSpace } from './notes/notes-space.js';
import { renderNotes } from './notes/notes.js';

const byId = (id) => document.getElementById(id);
const on = (id, type, handler) => byId(id).addEventListener(type, handler);

function wire() {
  setLaunchHooks({ openEditTool });
  setDeadMarkPainter(applyDeadMarks);
  initDialogs();
  initToolEditor();
  initCardEditor();
  on('btn-edit', 'click', toggleEditMode);
  on('btn-new-card', 'click', openAddCard);
  on('btn-help', 'click', openHelp);
  on('footer-help', 'click', openHelp);
  on('version-badge', 'click', openChangelog);
  on('maker-signet', 'click', openMakerSite);
  on('theme-toggle', 'click', toggleTheme);
  on('lang-select', 'change', (event) => changeLang(event.target.value));
  on('search-box', 'input', applySearch);
  on('search-box', 'keydown', searchKeydown);
  document.addEventListener('keydown', pageKeydown);
  window.addEventListener('blur', flushSaves);
}

async function start() {
  try {
    wire();
    await runStartup({
      fillLangSelect,
      showVersion: (text) => { byId('version-badge').textContent = text; },
      applyTheme,
      captureGermanHelp,
      applyNotesSpace,
      applyLang,
      render,
      migrateNotesIntoSpace,
      renderNotes,
    });
  } catch (error) {
    logError('Start fehlgeschlagen:', error);
  } finally {
    window.__ankerpadStarted = true;
  }
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
