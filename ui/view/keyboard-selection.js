// The search box's keys: the arrow keys select among the shown tools,
// Enter starts the choice, Tab goes over to the tools, Escape clears.
import { state } from '../deck/state.js';
import { stepShown } from '../deck/search.js';
import { drawing } from './deck-drawing.js';
import { buildCard } from './lazy-cards.js';
import { choice, isMarkedSelected, paintChoice } from './search-choice.js';
import { applySearch, flushSearch, searchBox } from './search-display.js';

const ARROWS = { ArrowDown: 1, ArrowUp: -1 };

const choiceAt = (position) => {
  const entry = drawing.index.tools[position];
  return entry ? { card: drawing.index.cards[entry.card].card, tool: entry.tool } : null;
};

/** The tool Enter starts: the selection, else the best hit; `{ card, tool }` or null. */
export function chosenTool() {
  flushSearch();
  return choiceAt(choice.selected !== -1 ? choice.selected : choice.result.best);
}

// The first ↓ picks the best hit and the first ↑ the tool before it, so that
// both keys move away from the mark the user sees; later keys walk the
// shown tools in deck order, around the ends.
function moveSelection(step) {
  flushSearch();
  const { result } = choice;
  if (result.best === -1) return;
  if (choice.selected === -1)
    choice.selected = step > 0 ? result.best : stepShown(drawing.index, result, result.best, -1);
  else choice.selected = stepShown(drawing.index, result, choice.selected, step);
  buildCard(drawing.index.tools[choice.selected].card);
  paintChoice();
  const row = drawing.rows[choice.selected];
  row.scrollIntoView({ block: 'nearest' });
  // Cards that came into the window are laid out at their real height in
  // the next frame and may push the entry; it is brought back then.
  requestAnimationFrame(() => {
    if (isMarkedSelected(row)) row.scrollIntoView({ block: 'nearest' });
  });
}

// Tab from the empty box goes to the tools: to the selection or the first
// shown tool, Shift+Tab to the last one; from there the tools' own tab
// order walks on.
function enterTools(backwards) {
  flushSearch();
  const { result, selected } = choice;
  if (result.best === -1) return false;
  const position = selected !== -1 ? selected : backwards ? stepShown(drawing.index, result, 0, -1) : result.best;
  buildCard(drawing.index.tools[position].card);
  const main = drawing.rows[position]?.firstElementChild;
  if (!main) return false;
  main.focus();
  return true;
}

/**
 * The search box's keys: Escape clears the search; ↓/↑ move the selection;
 * Enter starts the selection or the best hit through `launch`; Tab and
 * Shift+Tab in the empty box go to the tools.
 */
export function searchKeydown(event, launch) {
  if (event.key === 'Escape') {
    // The search takes Escape for itself: no dialog is closed by it.
    event.stopPropagation();
    event.preventDefault();
    // Leaving the box first: a blur after the filter would restyle the
    // entries it shows at once, before the frame does it anyway.
    searchBox().blur();
    searchBox().value = '';
    applySearch();
    // Also when the box was empty already: the selection goes with Escape.
    choice.selected = -1;
    paintChoice();
    return;
  }
  if (event.isComposing) return;
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
  if (event.key in ARROWS && plain && !event.shiftKey) {
    event.preventDefault();
    moveSelection(ARROWS[event.key]);
    return;
  }
  if (event.key === 'Tab' && plain && searchBox().value === '') {
    if (enterTools(event.shiftKey)) event.preventDefault();
    return;
  }
  if (event.key !== 'Enter' || state.editMode) return;
  event.preventDefault();
  const chosen = chosenTool();
  if (chosen) launch(chosen);
}
