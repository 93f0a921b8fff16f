// The quick-search rule, apart from the drawn deck. Matching is substring
// search on folded text (lower case, diacritics removed, so that "buro"
// finds "Büro"); symbols are not searched. Hits are ranked so that Enter and
// the first arrow key pick the best one, while the deck keeps its order.
import { toolsOf } from './records.js';

/** The search text in the form in which it is shown (trimmed, lower-cased). */
export const normalizeQuery = (text) =>
  String(text ?? '')
    .trim()
    .toLowerCase();

// Most names and targets are plain ASCII: they skip the Unicode work, which
// would otherwise dominate indexing a deck of thousands of tools.
const NON_ASCII = /[^ -~]/;
const MARKS = /\p{M}+/gu;

/** Lower case without diacritics; anything that is no text folds to ''. */
export function foldText(value) {
  if (typeof value !== 'string') return '';
  const lower = value.toLowerCase();
  if (!NON_ASCII.test(lower)) return lower;
  return lower.normalize('NFD').replace(MARKS, '').replace(/ß/g, 'ss');
}

/** The search text in the form in which it is matched. */
export const foldQuery = (text) => foldText(normalizeQuery(text));

/**
 * How well a tool matches, best first. Within a rank the deck's order
 * decides. A tool shown only because its card's title matches comes last.
 */
export const RANK = Object.freeze({ NAME_START: 0, WORD_START: 1, NAME: 2, TARGET: 3, CARD: 4 });
export const NO_HIT = -1;

const WORD_CHAR = /[\p{L}\p{N}]/u;

function nameRank(name, query) {
  let at = name.indexOf(query);
  if (at === -1) return NO_HIT;
  if (at === 0) return RANK.NAME_START;
  while (at !== -1) {
    if (!WORD_CHAR.test(name[at - 1])) return RANK.WORD_START;
    at = name.indexOf(query, at + 1);
  }
  return RANK.NAME;
}

/** The rank of folded `name` and `target` for a folded, non-empty query. */
export function rankTool(name, target, query, cardMatched) {
  const byName = nameRank(name, query);
  if (byName !== NO_HIT) return byName;
  if (target.includes(query)) return RANK.TARGET;
  return cardMatched ? RANK.CARD : NO_HIT;
}

export const cardMatches = (card, query) => query === '' || foldText(card?.title).includes(foldText(query));

export const toolMatches = (tool, query, cardMatched) =>
  query === '' || cardMatched || rankTool(foldText(tool?.name), foldText(tool?.url), foldText(query), false) !== NO_HIT;

/**
 * The search's view of a deck, taken once per drawing so that a keystroke
 * only compares strings. `cards` are card records (records.js `cardsOf`);
 * tools are listed flat in deck order, each with the position of its card.
 * The folded texts are filled in by `foldIndex`, which the first search does
 * if nobody did it before.
 */
export function indexDeck(cards) {
  const index = { cards: [], tools: [], folded: false };
  cards.forEach((card, position) => {
    const first = index.tools.length;
    for (const tool of toolsOf(card)) index.tools.push({ tool, card: position, name: '', target: '' });
    index.cards.push({ card, title: '', first, end: index.tools.length });
  });
  return index;
}

/**
 * Folds the names, targets and card titles of an index, once. Thousands
 * of tools take a while, which the drawing leaves for after its first frame.
 */
export function foldIndex(index) {
  if (index.folded) return;
  index.folded = true;
  for (const entry of index.cards) entry.title = foldText(entry.card.title);
  for (const entry of index.tools) {
    entry.name = foldText(entry.tool.name);
    entry.target = foldText(entry.tool.url);
  }
}

/**
 * Applies a folded query to an index: `ranks[i]` is the rank of tool i or
 * NO_HIT, `cardShown[c]` whether card c is shown, `best` the position of the
 * best hit (the first tool when the query is empty, -1 when nothing is
 * shown), `anyShown` whether any card is shown.
 */
export function searchDeck(index, query) {
  const ranks = new Int8Array(index.tools.length);
  const cardShown = new Uint8Array(index.cards.length);
  if (query === '') {
    // Everything is shown, the first tool best.
    ranks.fill(RANK.NAME_START);
    cardShown.fill(1);
    return { ranks, cardShown, best: ranks.length > 0 ? 0 : -1, anyShown: cardShown.length > 0 };
  }
  foldIndex(index);
  let best = -1;
  let anyShown = false;
  index.cards.forEach((entry, c) => {
    const cardMatched = entry.title.includes(query);
    let hit = false;
    for (let i = entry.first; i < entry.end; i++) {
      const { name, target } = index.tools[i];
      const rank = rankTool(name, target, query, cardMatched);
      ranks[i] = rank;
      if (rank === NO_HIT) continue;
      hit = true;
      if (best === -1 || rank < ranks[best]) best = i;
    }
    cardShown[c] = cardMatched || hit ? 1 : 0;
    anyShown ||= cardShown[c] === 1;
  });
  return { ranks, cardShown, best, anyShown };
}

/**
 * The next shown tool from `from` in `step` direction (+1 or -1), wrapping
 * around the deck; -1 when nothing is shown. A tool counts as shown when
 * its rank is a hit and its card is shown.
 */
export function stepShown(index, result, from, step) {
  const count = index.tools.length;
  const shown = (i) => result.ranks[i] !== NO_HIT && result.cardShown[index.tools[i].card] === 1;
  for (let k = 1; k <= count; k++) {
    const i = (((from + step * k) % count) + count) % count;
    if (shown(i)) return i;
  }
  return -1;
}

/** The no-hits text with `{q}` replaced literally (a `$&` in q stays as typed). */
export const fillQuery = (template, query) => template.split('{q}').join(query);
