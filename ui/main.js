// Composition root: wires the parts together and starts the page.
import { setDeadMarkPainter } from './deck/dead-check.js';
import { flushSaves } from './deck/save.js';
import { onDocumentChanged } from './deck/changes.js';
import { launchTool } from './deck/launch.js';
import { runStartup } from './deck/startup.js';
import { logError, setReporter } from './deck/notify.js';
import { currentLang } from './presentation/text-table.js';
import { fillLangSelect } from './presentation/i18n.js';
import { applyTheme } from './presentation/theme.js';
import { render, initDeckView, focusSuccessor } from './view/deck-view.js';
import { applyDeadMarks } from './view/dead-marks.js';
import { applySearch } from './view/search-display.js';
import { searchKeydown } from './view/keyboard-selection.js';
import { deleteCard, deleteTool } from './view/deletes.js';
import { askConfirm, showMessage, showOutcome } from './view/messages.js';
import { anyDialogOpen, initOverlays, setFocusFallback, singleClick } from './view/overlays.js';
import { pageKeydown, swallowActivatingRepeat } from './view/page-keys.js';
import { toggleEditMode } from './view/edit-mode.js';
import { openAddTool, openEditTool, initToolEditor } from './view/tool-editor.js';
import { openAddCard, openEditCard, initCardEditor } from './view/card-editor.js';
import { initDialogs, openChangelog } from './view/dialogs.js';
import { initExportDialog, openExportModal, shareCard } from './view/export-dialog.js';
import { initImportDialog, openImportModal } from './view/import-dialog.js';
import { resetAll } from './view/reset.js';
import { initHelp, openHelp } from './view/help.js';
import { initSettingsDialog, openSettings } from './view/settings-dialog.js';
import { initOpenAll, openAllTools } from './view/open-all.js';
import { confirmFirstStart, initTrustDialog } from './view/trust-dialog.js';
import { onHostNotice } from './deck/host-bridge.js';
import { cardsOf, toolsOf } from './deck/records.js';
import { state } from './deck/state.js';
import { applyLang, changeLang, initLanguage } from './view/language.js';
import { toggleTheme } from './view/theme-toggle.js';
import { initNightSky } from './view/night-sky.js';
import { initHiddenWindow } from './view/hidden-window.js';
import { initIdleMotion } from './view/idle-motion.js';
import { generateStars } from './presentation/sky-view.js';
import { openMakerSite } from './view/footer.js';
import { buildSymbolGrids } from './view/emoji-picker.js';
import { initDragDrop } from './view/drag-drop.js';
import { initDesktopDrops } from './view/desktop-drops.js';
import { reorderKeydown } from './view/keyboard-moves.js';
import { applyNotesSpace, initNotesSpaceBar, migrateNotesIntoSpace } from './notes/notes-space.js';
import { createNote, initNotes, renderNotes, whenShown } from './notes/notes.js';
import { afterFrame, elementById } from './presentation/dom.js';

// Settled once the start-up is over, whether it succeeded or not.
let startUpOver;
const pageUp = new Promise((resolve) => {
  startUpOver = resolve;
});

// Ready to type, unless a dialog is open and holds the focus.
function focusSearch() {
  if (anyDialogOpen()) return;
  elementById('search-box').focus();
  elementById('search-box').select();
  // Read by the idle benchmark over the debugging port, like the start's mark.
  performance.mark('ankerpad-summoned');
}
const on = (id, type, handler) => elementById(id).addEventListener(type, handler);

async function launch({ card, tool }) {
  if (!(await confirmFirstStart(card, [tool]))) return;
  const outcome = await launchTool(tool);
  if (outcome?.openEditor) openEditTool(card, tool);
  else showOutcome(outcome);
}

function wire() {
  // Before every other key listener: a held Enter or Space acts once.
  window.addEventListener('keydown', swallowActivatingRepeat, { capture: true });
  setReporter(showOutcome);
  setDeadMarkPainter(applyDeadMarks);
  // `deck: false`: only the notes changed, and their views drew it already.
  onDocumentChanged((change) => {
    if (change.deck !== false) render();
    if (change.notes) renderNotes();
  });
  initLanguage({
    redraw: ({ deck }) => {
      if (deck) render();
      renderNotes();
    },
    rebuildPickers: buildSymbolGrids,
  });
  initOverlays();
  initIdleMotion();
  initNightSky();
  setFocusFallback(focusSuccessor);
  initDialogs();
  initExportDialog();
  initImportDialog();
  initTrustDialog();
  initOpenAll({ confirmFirstStart });
  initToolEditor();
  initCardEditor();
  initSettingsDialog();
  initHelp({ export: openExportModal, import: openImportModal, reset: resetAll });
  initDeckView({
    launch,
    'edit-tool': ({ card, tool }) => openEditTool(card, tool),
    'delete-tool': ({ card, tool }) => deleteTool(card, tool),
    'add-tool': ({ card }) => openAddTool(card),
    'edit-card': ({ card }) => openEditCard(card),
    'delete-card': ({ card }) => deleteCard(card),
    'share-card': ({ card, control }) => shareCard(card, control),
    'open-card': ({ card }) => openAllTools(card),
    'add-card': () => openAddCard(),
    import: () => openImportModal(),
    keydown: reorderKeydown,
  });
  initDragDrop();
  initDesktopDrops();
  on(
    'btn-edit',
    'click',
    singleClick(() => {
      toggleEditMode();
      render();
    }),
  );
  on('btn-new-card', 'click', singleClick(openAddCard));
  initNotes({ confirm: askConfirm, message: showMessage });
  initNotesSpaceBar();
  on('btn-new-note', 'click', singleClick(createNote));
  on('btn-help', 'click', singleClick(openHelp));
  on('btn-settings', 'click', singleClick(openSettings));
  on('footer-help', 'click', singleClick(openHelp));
  on('version-badge', 'click', singleClick(openChangelog));
  on('maker-signet', 'click', openMakerSite);
  on('theme-toggle', 'click', toggleTheme);
  on('lang-select', 'change', (event) => changeLang(event.target.value));
  on('search-box', 'input', applySearch);
  on('search-box', 'keydown', (event) => searchKeydown(event, launch));
  document.addEventListener('keydown', pageKeydown);
  // The global shortcut brought the window up. Pressed while the page still
  // starts, it waits for the search box to be there.
  onHostNotice('summon', () => pageUp.then(focusSearch));
  onHostNotice('open_settings', () => openSettings());
  onHostNotice('open_card', ({ cardId } = {}) => {
    const card = cardsOf(state.appData).find((c) => c.id === cardId);
    if (card) openAllTools(card);
  });
  // A tray item of a tool from elsewhere: the tray starts nothing itself, the
  // window asks first.
  onHostNotice('confirm_tool', ({ cardId, toolId } = {}) => {
    const card = cardsOf(state.appData).find((c) => c.id === cardId);
    const tool = toolsOf(card).find((candidate) => candidate.id === toolId);
    if (card && tool) launch({ card, tool });
  });
  window.addEventListener('blur', flushSaves);
  initHiddenWindow();
}

// The body is hidden in the markup until the start-up shows it (index.html).
const showPage = () => {
  document.body.hidden = false;
};

// Once the first frame with the deck is drawn (a task after the frame's own
// work), and before the work that waits for that frame. The start-up
// benchmark reads this mark through the debugging port, as it reads the bare
// engine window's, set the same way.
let readyMarked = false;
function markReady() {
  if (readyMarked) return;
  readyMarked = true;
  afterFrame(() => performance.mark('ankerpad-ready'));
}

async function start() {
  try {
    wire();
    await runStartup({
      buildSymbolGrids,
      fillLangSelect: () => fillLangSelect(elementById('lang-select'), currentLang()),
      showVersion: (text) => {
        elementById('version-badge').textContent = text;
      },
      applyTheme,
      showPage,
      applyNotesSpace,
      // The deck is drawn by the next step; drawing it here too would double
      // the start-up's biggest cost.
      applyLang: (code) => applyLang(code, { deck: false }),
      generateStars,
      render: () => {
        markReady();
        render();
      },
      whenShown,
      migrateNotesIntoSpace,
      renderNotes,
      afterFrame,
    });
  } catch (error) {
    logError('Start fehlgeschlagen:', error);
  } finally {
    // Also after a failed start, which has its message to show.
    showPage();
    window.__ankerpadStarted = true;
    startUpOver();
    // The host discarded the page while the window was hidden; it comes back
    // as if called by the shortcut.
    if (document.wasDiscarded) focusSearch();
    // A start that failed before drawing the deck.
    markReady();
  }
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
