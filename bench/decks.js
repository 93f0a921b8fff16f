// The benchmarks' small deck: one card with one link, in `theme`.
export const oneCardDeck = (theme = 'day') => ({
  theme,
  lang: 'de',
  notes: [],
  cards: [
    {
      id: 'c1',
      icon: '🔗',
      title: 'Links',
      color: '',
      tools: [{ id: 't1', name: 'A', url: 'https://a.example/', type: 'link' }],
    },
  ],
});

// The benchmarks' big deck: `cards` cards of `tools` tools each, the three
// tool kinds in turn, every other card with an accent colour.
export function bigDeck(cards, tools) {
  const kinds = [
    (c, t) => ({ url: `https://intranet.example/team-${c}/page-${t}`, type: 'link', icon: '🔗' }),
    (c, t) => ({ url: `C:\\Programme\\Werkzeug${c}\\tool${t}.exe`, type: 'local', icon: '💻' }),
    (c, t) => ({ url: `\\\\Server\\Freigabe\\Team${c}\\Ordner${t}`, type: 'path', icon: '📂' }),
  ];
  const deck = [];
  for (let c = 0; c < cards; c++) {
    const list = [];
    for (let t = 0; t < tools; t++)
      list.push({ id: `tool-${c}-${t}`, name: `Werkzeug ${c}.${t}`, ...kinds[t % 3](c, t) });
    deck.push({ id: `card-${c}`, icon: '🧰', title: `Karte ${c}`, color: c % 2 ? '#009999' : '', tools: list });
  }
  return { cards: deck, notes: [], lang: 'de' };
}
