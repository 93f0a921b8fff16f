// A big deck builds its first cards at once (more than a window shows) and
// the others when they come near the window, or when the search or the
// keyboard needs them; until then a card is an empty box of about its
// height. Building 10,000 entries would cost seconds in the program's
// engine. A deck of ordinary size is drawn whole at once.
import { state } from '../deck/state.js';
import { NO_HIT } from '../deck/search.js';
import { t } from '../presentation/text-table.js';
import { newElement } from '../presentation/dom.js';
import { button, createCardHeader, createToolEl, drawing } from './deck-drawing.js';
import { markDead } from './dead-marks.js';
import { choice, paintChoice } from './search-choice.js';

export const EAGER_ENTRIES = 150;
const BUILD_AHEAD = '1500px 0px';

export function buildCard(position) {
  const view = drawing.cardViews[position];
  if (!view || drawing.built[position] === 1) return;
  drawing.built[position] = 1;
  const { card, first, end } = drawing.index.cards[position];
  const list = newElement('div', 'tool-list');
  list.dataset.cardId = card.id;
  const tip = t('dead_tip');
  for (let i = first; i < end; i++) {
    const row = createToolEl(drawing.index.tools[i].tool, card);
    drawing.rows[i] = row;
    if (choice.result.ranks[i] === NO_HIT) {
      drawing.rowShown[i] = 0;
      row.classList.add('filtered-out');
    }
    if (state.missingTools.has(drawing.index.tools[i].tool.id)) markDead(i, row, true, tip);
    list.append(row);
  }
  view.append(createCardHeader(card), list);
  if (state.editMode) view.append(button('add-tool-btn', t('add_tool'), '', 'add-tool'));
  paintChoice();
}

/** Builds the nearest cards with shown entries before and after `position`. */
export function buildAround(position) {
  for (const step of [-1, 1]) {
    for (let c = position + step; c >= 0 && c < drawing.cardViews.length; c += step) {
      buildCard(c);
      const { first, end } = drawing.index.cards[c];
      if (choice.result.cardShown[c] === 1 && end > first) break;
    }
  }
}

export function observeUnbuilt() {
  if (drawing.built.every((built) => built === 1) || typeof IntersectionObserver !== 'function') {
    drawing.built.forEach((built, position) => built || buildCard(position));
    return;
  }
  const observer = new IntersectionObserver(
    (entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        observer.unobserve(entry.target);
        buildCard(drawing.cardViews.indexOf(entry.target));
      }
    },
    { rootMargin: BUILD_AHEAD },
  );
  drawing.observer = observer;
  drawing.cardViews.forEach((view, position) => drawing.built[position] || observer.observe(view));
}
