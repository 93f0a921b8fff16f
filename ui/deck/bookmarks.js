// Browser bookmarks as browsers export them: the "Netscape bookmark" HTML
// file, nested <DL> lists of <DT><H3> folders and <DT><A HREF> links, with
// <p> and <DT> left unclosed. Read as data through the tokenizer; nothing
// of the file is ever shown as markup.
//
// Each folder with links becomes a card, a nested folder its own card
// titled with its path ("Parent / Child"); links outside every folder go to
// a card named after the file's title. Only web addresses become tools; the
// others are left out and counted by kind.
import { collapseSpace, tokenize } from './html-tokens.js';
import { addressKind, hostName } from './web-address.js';

const DOCTYPE = /netscape-bookmark-file/i;
// A card title made of many nested folder names stays readable.
const TITLE_MAX = 200;
const NAME_MAX = 200;

/** Whether `text` is a bookmarks file (its doctype says so). */
export function isBookmarksFile(text) {
  for (const token of tokenize(String(text).slice(0, 4096))) {
    if (token.type === 'doctype') return DOCTYPE.test(token.text);
    if (token.type === 'start' || (token.type === 'text' && token.text.trim() !== '')) return false;
  }
  return false;
}

const cut = (text, max) => (text.length > max ? text.slice(0, max) : text);

/**
 * The bookmarks of `text` as an import file: `{ data: { cards }, counts }`
 * with `counts` = `{ cards, links, skipped: { script, data, place, other } }`,
 * or null when `text` is no bookmarks file. `fileTitle` names the card of
 * the links outside every folder when the file has no title of its own.
 */
export function parseBookmarks(text, fileTitle = '') {
  if (!isBookmarksFile(text)) return null;
  const skipped = { script: 0, data: 0, place: 0, other: 0 };
  // Folders in the order they open; the root holds the loose links.
  const root = { path: [], links: [] };
  const folders = [root];
  const open = [root];
  let title = '';
  // What text is being collected for: 'title', 'h3' or a link.
  let collecting = null;
  let heading = null;
  let link = null;
  let pendingFolder = null;

  const finishLink = () => {
    if (!link) return;
    const kind = addressKind(link.href);
    if (kind === 'web') {
      const name = collapseSpace(link.text) || hostName(link.href);
      open[open.length - 1].links.push({ name: cut(name, NAME_MAX), url: link.href.trim() });
    } else if (kind === 'file') {
      skipped.other += 1;
    } else {
      skipped[kind] += 1;
    }
    link = null;
  };

  for (const token of tokenize(text)) {
    if (token.type === 'text') {
      if (collecting === 'title') title += token.text;
      else if (collecting === 'h3') heading += token.text;
      else if (link) link.text += token.text;
      continue;
    }
    if (token.type !== 'start' && token.type !== 'end') continue;
    const { name } = token;
    if (token.type === 'start') {
      if (name === 'title' || name === 'h1') {
        if (!title) collecting = 'title';
      } else if (name === 'h3') {
        finishLink();
        collecting = 'h3';
        heading = '';
      } else if (name === 'a') {
        finishLink();
        link = { href: token.attributes.href ?? '', text: '' };
      } else if (name === 'dl') {
        finishLink();
        // A list without a heading before it (the outermost one) belongs to
        // the folder it stands in.
        if (pendingFolder !== null) {
          const folder = { path: [...open[open.length - 1].path, pendingFolder], links: [] };
          folders.push(folder);
          open.push(folder);
          pendingFolder = null;
        } else {
          open.push(open[open.length - 1]);
        }
      } else if (name === 'dt' || name === 'dd') {
        finishLink();
        // A heading not followed by its list is an empty folder.
        pendingFolder = null;
      }
      continue;
    }
    if ((name === 'title' || name === 'h1') && collecting === 'title') {
      collecting = null;
    } else if (name === 'h3' && collecting === 'h3') {
      collecting = null;
      pendingFolder = collapseSpace(heading) || '…';
    } else if (name === 'a') {
      finishLink();
    } else if (name === 'dl') {
      finishLink();
      if (open.length > 1) open.pop();
    }
  }
  finishLink();

  const looseTitle = collapseSpace(title) || fileTitle;
  const cards = folders
    .filter((folder) => folder.links.length > 0)
    .map((folder) => ({
      title: cut(folder === root ? looseTitle || '…' : folder.path.join(' / '), TITLE_MAX),
      tools: folder.links,
    }));
  return {
    data: { cards },
    counts: { cards: cards.length, links: cards.reduce((sum, card) => sum + card.tools.length, 0), skipped },
  };
}
