// The quick-search rule, apart from the drawn deck. Plain substring matching
// on lower-cased text; symbols are not searched.

const lower = (value) => (typeof value === 'string' ? value.toLowerCase() : '');

/** The search text in the form in which it is matched. */
export const normalizeQuery = (text) =>
  String(text ?? '')
    .trim()
    .toLowerCase();

export const cardMatches = (card, query) => query === '' || lower(card?.title).includes(query);

export const toolMatches = (tool, query, cardMatched) =>
  query === '' || cardMatched || lower(tool?.name).includes(query) || lower(tool?.url).includes(query);

/** The no-hits text with `{q}` replaced literally (a `$&` in q stays as typed). */
export const fillQuery = (template, query) => template.split('{q}').join(query);
