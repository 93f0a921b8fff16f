// The quick search shown in the drawn deck: filtering only shows and hides
// what is drawn, at most once per frame.
import { state } from '../deck/state.js';
import { normalizeQuery, foldText, searchDeck, NO_HIT, fillQuery } from '../deck/search.js';
import { t } from '../presentation/text-table.js';
import { elementById, newElement } from '../presentation/dom.js';
import { deckGrid, drawing, setEstimate } from './deck-drawing.js';
import { buildCard } from './lazy-cards.js';
import { choice, paintChoice } from './search-choice.js';

// At most one filter per frame: a burst of keystrokes faster than the
// screen draws leaves the later ones to the next frame, where only the last
// text counts. A timer stands in for the frame while the window is hidden
// (a hidden page gets no frames).
let frameHeld = false;
let pendingFilter = false;

// What a search builds at once of the cards it shows, so that the window
// shows no empty box for a frame: more entries than fit in it.
const SHOWN_AT_ONCE = 60;

export const searchBox = () => elementById('search-box');

// Filtered-out cards and entries take no room and keep their contents'
// styles (deck.css). Views already in the wanted state are not written, so
// that a keystroke on a big deck only restyles what changes. Answers whether
// a hidden view was shown again.
function setShown(node, shown) {
  if (node.classList.contains('filtered-out') === !shown) return false;
  node.classList.toggle('filtered-out', !shown);
  return shown;
}

// The contents of a hidden view take on what changed meanwhile (a theme
// switch, a dead mark) only when it is shown again, and would fade from
// their old look to the new one: views shown again appear as they are.
function skipFades(views) {
  if (views.size === 0) return;
  for (const animation of document.getAnimations()) {
    if (!(animation instanceof CSSTransition)) continue;
    const target = animation.effect.target;
    if (views.has(target.closest('.tool-row')) || views.has(target.closest('.card'))) animation.finish();
  }
}

/** Applies searchQuery to the drawn deck. */
export function filterDeck() {
  choice.result = searchDeck(drawing.index, foldText(state.searchQuery));
  showResult();
}

/** Shows the current result in the drawn deck. */
export function showResult() {
  pendingFilter = false;
  const { result } = choice;
  const { rows, rowShown, cardViews } = drawing;
  const shownAgain = new Set();
  // Entries shown in the cards before the current one, in deck order.
  let shownBefore = 0;
  cardViews.forEach((view, c) => {
    const shown = result.cardShown[c] === 1;
    const { first, end } = drawing.index.cards[c];
    let count = 0;
    for (let i = first; i < end; i++) {
      const rowHit = result.ranks[i] !== NO_HIT ? 1 : 0;
      count += rowHit;
      // The entries of a hidden card keep what they show until the card is
      // shown again: most searches hide whole cards, and clearing them then
      // restyles the cards alone.
      if (!shown || rowShown[i] === rowHit || !rows[i]) continue;
      rowShown[i] = rowHit;
      if (setShown(rows[i], rowHit === 1)) shownAgain.add(rows[i]);
    }
    if (setShown(view, shown)) shownAgain.add(view);
    if (shown && shownBefore < SHOWN_AT_ONCE) buildCard(c);
    if (shown) shownBefore += count;
    if (drawing.big) setEstimate(c, count);
  });
  skipFades(shownAgain);
  if (choice.selected !== -1 && result.ranks[choice.selected] === NO_HIT) choice.selected = -1;
  paintChoice();
  let line = deckGrid().querySelector(':scope > .search-no-hits');
  if (state.searchQuery !== '' && !result.anyShown) {
    if (!line) line = newElement('div', 'search-no-hits');
    line.textContent = fillQuery(t('search_none'), state.searchQuery);
    deckGrid().append(line);
  } else {
    line?.remove();
  }
}

function holdFrame() {
  frameHeld = true;
  let released = false;
  const release = () => {
    if (released) return;
    released = true;
    frameHeld = false;
    if (pendingFilter) {
      filterDeck();
      holdFrame();
    }
  };
  requestAnimationFrame(release);
  setTimeout(release, 100);
}

/** Runs a filter that waits for the next frame now, before its result is read. */
export function flushSearch() {
  if (pendingFilter) filterDeck();
}

export function applySearch() {
  const query = normalizeQuery(searchBox().value);
  if (query === state.searchQuery && !pendingFilter) return;
  state.searchQuery = query;
  choice.selected = -1;
  if (frameHeld) {
    pendingFilter = true;
    return;
  }
  filterDeck();
  holdFrame();
}
