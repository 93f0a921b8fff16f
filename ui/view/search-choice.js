// The quick search's result in the drawn deck and the tool the arrow keys
// selected, with the marks that show them: the best hit while a query is
// typed, or the selection, which Enter then starts.
import { state } from '../deck/state.js';
import { searchDeck } from '../deck/search.js';
import { drawing } from './deck-drawing.js';

// The search's own state besides searchQuery: the last result, and the
// tool selected (its position in the drawing, -1 for none). A change of the
// query forgets the selection: the ranking picks anew.
export const choice = { result: searchDeck(drawing.index, ''), selected: -1 };
// The entries that carry the marks now.
let markedBest = null;
let markedSelected = null;

/** Forgets result, selection and marks: positions of an old drawing mean nothing. */
export function forgetChoice(result = searchDeck(drawing.index, '')) {
  choice.result = result;
  choice.selected = -1;
  markedBest = null;
  markedSelected = null;
}

function mark(previous, row, flag) {
  if (previous === row) return row;
  previous?.classList.remove(flag);
  row?.classList.add(flag);
  return row;
}

// The best hit carries a mark while a query is typed; a selection takes the
// mark over, since Enter then starts the selection.
export function paintChoice() {
  const { result, selected } = choice;
  const best = selected === -1 && state.searchQuery !== '' ? result.best : -1;
  markedBest = mark(markedBest, best === -1 ? null : drawing.rows[best], 'best-hit');
  markedSelected = mark(markedSelected, selected === -1 ? null : drawing.rows[selected], 'selected');
}

/** Whether `row` carries the selection's mark. */
export const isMarkedSelected = (row) => row === markedSelected;
