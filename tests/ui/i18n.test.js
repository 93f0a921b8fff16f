import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { I18N, LANG_LIST, t, setCurrentLang } from '../../ui/presentation/text-table.js';

const UI = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');

function uiSources(dir = UI) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return uiSources(full);
    return /\.(js|html)$/.test(entry.name) ? [[full, fs.readFileSync(full, 'utf8')]] : [];
  });
}

afterEach(() => {
  setCurrentLang('de');
});

test('German and English hold the same keys', () => {
  assert.deepEqual(Object.keys(I18N.en).sort(), Object.keys(I18N.de).sort());
});

test('every key the page looks up exists in German', () => {
  const used = new Set();
  for (const [, text] of uiSources()) {
    for (const match of text.matchAll(/data-i18n(?:-html|-ph|-title)?="([a-z_]+)"/g)) used.add(match[1]);
    for (const match of text.matchAll(/\bt\('([a-z_]+)'\)/g)) used.add(match[1]);
  }
  assert.ok(used.size > 20, 'the scan found the lookups');
  const missing = [...used].filter((key) => !Object.hasOwn(I18N.de, key));
  assert.deepEqual(missing, []);
});

test('every language of the list has a table, and only those', () => {
  assert.deepEqual(
    LANG_LIST.map((lang) => lang.code),
    Object.keys(I18N),
  );
  assert.deepEqual(
    LANG_LIST.map((lang) => lang.label),
    ['DE', 'EN', 'FR', 'IT', 'ES', '中文'],
  );
});

test('t looks up the current language, then German, then gives the key', (t_) => {
  I18N.en.__empty_for_test = '';
  I18N.de.__german_only_for_test = 'nur Deutsch';
  t_.after(() => {
    delete I18N.en.__empty_for_test;
    delete I18N.de.__german_only_for_test;
  });
  const cases = [
    { name: 'German text', lang: 'de', key: 'err_start', text: '❌ Start fehlgeschlagen.' },
    { name: 'English text', lang: 'en', key: 'err_start', text: '❌ Launch failed.' },
    { name: 'missing in French falls back to German', lang: 'fr', key: '__german_only_for_test', text: 'nur Deutsch' },
    { name: 'French own row', lang: 'fr', key: 'btn_done', text: '✅ Terminé' },
    { name: 'unknown language uses German', lang: 'xx', key: 'btn_done', text: '✅ Fertig' },
    { name: 'unknown key gives the key', lang: 'en', key: 'no_such_key', text: 'no_such_key' },
    { name: 'an empty text counts as present', lang: 'en', key: '__empty_for_test', text: '' },
    { name: 'inherited names are no keys', lang: 'de', key: 'toString', text: 'toString' },
  ];
  for (const c of cases) {
    setCurrentLang(c.lang);
    assert.equal(t(c.key), c.text, c.name);
  }
});
