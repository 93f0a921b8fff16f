// The six text tables against the German one: same keys, the quoted rows,
// the shapes that callers rely on, and real translations.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { I18N, LANG_LIST } from '../../ui/presentation/text-table.js';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DE = I18N.de;
const OTHERS = Object.keys(I18N).filter((lang) => lang !== 'de');

const QUOTED = {
  btn_edit: [
    '✏️ Menü bearbeiten',
    '✏️ Edit menu',
    '✏️ Modifier le menu',
    '✏️ Modifica menu',
    '✏️ Editar menú',
    '✏️ 编辑菜单',
  ],
  btn_done: ['✅ Fertig', '✅ Done', '✅ Terminé', '✅ Fatto', '✅ Listo', '✅ 完成'],
  btn_new_note: ['📝 Neue Notiz', '📝 New note', '📝 Nouvelle note', '📝 Nuova nota', '📝 Nueva nota', '📝 新建便签'],
  note_title: ['📝 Notiz', '📝 Note', '📝 Note', '📝 Nota', '📝 Nota', '📝 便签'],
  check_title: ['☑️ Checkliste', '☑️ Checklist', '☑️ Checklist', '☑️ Checklist', '☑️ Checklist', '☑️ 清单'],
  board_grip: [
    '📌 ⇕ Pinnwand',
    '📌 ⇕ Pin board',
    '📌 ⇕ Tableau d’épingles',
    '📌 ⇕ Bacheca',
    '📌 ⇕ Tablón',
    '📌 ⇕ 便签板',
  ],
  lang_title: ['Sprache / Language', 'Language', 'Langue', 'Lingua', 'Idioma', '语言'],
  confirm_note: [
    'Notiz wirklich schliessen? Inhalt geht verloren!',
    'Really close this note? Its content will be lost!',
    'Vraiment fermer cette note ? Son contenu sera perdu !',
    'Chiudere davvero questa nota? Il contenuto andrà perso!',
    '¿Cerrar esta nota? ¡Su contenido se perderá!',
    '确定关闭此便签？内容将丢失！',
  ],
};

// Texts that may equal the German one: names, loanwords and symbols.
const SAME_AS_GERMAN = new Set(['en:label_name', 'en:color_pink', 'en:cl_title']);

test('every language holds exactly the German keys, with text values and the help as structure', () => {
  const keys = Object.keys(DE);
  assert.deepEqual(
    LANG_LIST.map((lang) => lang.code),
    Object.keys(I18N),
  );
  for (const lang of OTHERS) {
    assert.deepEqual(Object.keys(I18N[lang]), keys, `${lang}: same keys in the same order`);
    for (const [key, value] of Object.entries(I18N[lang])) {
      if (key === 'help') assert.equal(typeof value, 'object', `${lang}.help`);
      else assert.equal(typeof value, 'string', `${lang}.${key}`);
    }
  }
});

test('the quoted rows stand exactly as quoted in every language', () => {
  const langs = LANG_LIST.map((lang) => lang.code);
  for (const [key, texts] of Object.entries(QUOTED)) {
    texts.forEach((text, i) => assert.equal(I18N[langs[i]][key], text, `${langs[i]}.${key}`));
  }
});

test('rich texts, prefixes, suffixes and placeholders keep their shape in every language', () => {
  const count = (text, part) => text.split(part).length - 1;
  for (const [lang, texts] of Object.entries(I18N)) {
    const where = (key) => `${lang}.${key}`;
    assert.equal(count(texts.target_hint, '&nbsp;·&nbsp;'), 2, where('target_hint'));
    assert.match(texts.label_card_color, /^[^<]+<span class="label-dim">[^<]+<\/span>$/, where('label_card_color'));
    for (const key of ['imp_merge', 'imp_replace']) assert.match(texts[key], /^<b>[^<]+<\/b>[^<]+$/, where(key));
    for (const key of ['err_prefix', 'err_export', 'err_import', 'save_fail_pre', 'imp_exported']) {
      assert.ok(texts[key].endsWith(': ') || (lang === 'zh' && texts[key].endsWith('：')), where(key));
    }
    assert.ok(texts.no_path_suffix.startsWith(' '), where('no_path_suffix'));
    assert.equal(count(texts.search_none, '{q}'), 1, where('search_none'));
    assert.equal(count(texts.load_fail, '{e}'), 1, where('load_fail'));
    const places = [
      ['confirm_open_all', ['{n}', '{card}', '{programs}', '{paths}', '{links}']],
      ['open_all_progress', ['{card}']],
      ['open_all_count', ['{done}', '{n}']],
    ];
    for (const [key, names] of places) {
      for (const name of names) assert.equal(count(texts[key], name), 1, `${where(key)} ${name}`);
    }
    assert.ok(texts.save_fail_pre.includes('\n\n') && texts.save_fail_post.startsWith('\n\n'), where('save_fail'));
    const markup = Object.entries(texts).filter(
      ([key, value]) =>
        typeof value === 'string' &&
        /[<>]|&[a-z#0-9]+;/.test(value) &&
        !['target_hint', 'label_card_color', 'imp_merge', 'imp_replace'].includes(key),
    );
    assert.deepEqual(
      markup.map(([key]) => key),
      [],
      `${lang}: markup only in the rich texts`,
    );
    const shortcut = lang === 'de' ? 'Strg+F' : 'Ctrl+F';
    assert.ok(texts.search_ph.includes(shortcut), where('search_ph'));
    if (lang !== 'de') assert.ok(!JSON.stringify(texts).includes('Strg'), `${lang}: no German key names`);
  }
});

test('no translation is left German, and Chinese texts are Chinese', () => {
  for (const lang of OTHERS) {
    const same = Object.entries(I18N[lang])
      .filter(([key, value]) => typeof value === 'string' && value === DE[key] && !SAME_AS_GERMAN.has(`${lang}:${key}`))
      .map(([key]) => key);
    assert.deepEqual(same, [], `${lang}: texts equal to German`);
  }
  const latinOnly = Object.entries(I18N.zh).filter(
    ([key, value]) =>
      typeof value === 'string' &&
      /[A-Za-z]{3}/.test(value.replace(/<[^>]+>|&nbsp;/g, '')) &&
      !/[\u4e00-\u9fff]/.test(value) &&
      key !== 'tagline',
  );
  assert.deepEqual(
    latinOnly.map(([key]) => key),
    [],
    'zh: texts with words hold Chinese characters',
  );
});

test('the tray menu offers the same six languages, and its unnamed words equal the page ones', () => {
  const source = fs.readFileSync(path.join(ROOT, 'src/TrayMenuModel.cpp'), 'utf8');
  const sets = [...source.matchAll(/\{"([a-z]{2})",((?:\s*"(?:[^"\\]|\\.)*",?)+)\}/g)].map((match) => ({
    code: match[1],
    labels: [...match[2].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((label) => label[1]),
  }));
  assert.deepEqual(
    sets.map((set) => set.code),
    LANG_LIST.map((lang) => lang.code),
  );
  for (const set of sets) assert.equal(set.labels.at(-1), I18N[set.code].unnamed, `${set.code}: unnamed`);
});
