// Language switching on the real page: every bound text follows, the help is
// rebuilt with working buttons, and nothing overflows in the long languages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import { editDeck, saveCount, waitForSaves, waitForQuiet, overlayActive } from './support.js';

const open = pageSuite();
const LANGS = ['de', 'en', 'fr', 'it', 'es', 'zh'];

// The page's own text table, through a dynamic import (the content policy forbids evaluating text).
const tableText = (page, lang, key) =>
  page.evaluate(
    async ([l, k]) => (await import(new URL('presentation/text-table.js', location.href).href)).I18N[l][k],
    [lang, key],
  );

const boundTexts = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('[data-i18n], [data-i18n-ph], [data-i18n-title], [data-i18n-html]')].map((node) => ({
      key: node.dataset.i18n ?? node.dataset.i18nPh ?? node.dataset.i18nTitle ?? node.dataset.i18nHtml,
      kind: node.dataset.i18n ? 'text' : node.dataset.i18nPh ? 'ph' : node.dataset.i18nTitle ? 'title' : 'html',
      value: node.dataset.i18n
        ? node.textContent
        : node.dataset.i18nPh
          ? node.placeholder
          : node.dataset.i18nTitle
            ? node.title
            : node.textContent,
    })),
  );

test('a switch to each language relabels every bound view, sets the page language and saves once', async () => {
  const { page } = await open({ stored: editDeck() });
  for (const lang of [...LANGS.slice(1), 'de']) {
    const before = await saveCount(page);
    await page.selectOption('#lang-select', lang);
    await waitForSaves(page, before + 1);
    assert.equal((await page.evaluate(() => window.__fakeHost.stored)).lang, lang);
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
    for (const { key, kind, value } of await boundTexts(page)) {
      const text = await tableText(page, lang, key);
      const expected = kind === 'html' ? text.replace(/<[^>]+>/g, '').replaceAll('&nbsp;', '\u00a0') : text;
      assert.equal(value, expected, `${lang}: ${kind} ${key}`);
    }
    assert.equal(await page.textContent('#btn-edit'), await tableText(page, lang, 'btn_edit'));
    assert.equal(await page.textContent('#help-content .modal-title'), (await tableText(page, lang, 'help')).title);
    await waitForQuiet(page);
    assert.equal(await saveCount(page), before + 1, `${lang}: one write`);
  }
  await page.close();
});

test('the help buttons work after every switch, and German comes back exactly as it was', async () => {
  const { page } = await open({ stored: editDeck() });
  const german = await page.evaluate(() => document.getElementById('help-content').innerHTML);
  for (const lang of ['en', 'de']) {
    await page.selectOption('#lang-select', lang);
    for (const [action, overlay] of [
      ['help-export', 'export-modal-overlay'],
      ['help-import', 'import-modal-overlay'],
    ]) {
      await page.click('#btn-help');
      await page.click(`#help-content [data-action="${action}"]`);
      assert.equal(await overlayActive(page, 'help-modal-overlay'), false, `${lang}: ${action} closes the help`);
      assert.equal(await overlayActive(page, overlay), true, `${lang}: ${action} opens its dialog`);
      await page.keyboard.press('Escape');
    }
    await page.click('#footer-help');
    await page.click('#help-content [data-action="close-help"]');
    assert.equal(await overlayActive(page, 'help-modal-overlay'), false);
  }
  assert.equal(await page.evaluate(() => document.getElementById('help-content').innerHTML), german);
  await page.close();
});

test('the changelog shows its thirteen entries in stored order, rebuilt at each opening', async () => {
  const { page } = await open({ stored: editDeck() });
  await page.selectOption('#lang-select', 'zh');
  await page.click('#version-badge');
  const versions = () => page.$$eval('#changelog-body .cl-version', (nodes) => nodes.map((n) => n.textContent));
  const first = await versions();
  assert.equal(first.length, 13);
  assert.deepEqual([first[0], first[8], first[9], first[12]], ['v1.3.0', 'v1.0.0', 'v1.5.1', 'v1.4.0']);
  assert.match(await page.textContent('#changelog-body'), /Neu: „∅ Ohne Symbol“/, 'German in every language');
  await page.evaluate(() => document.getElementById('changelog-body').replaceChildren());
  await page.keyboard.press('Escape');
  await page.click('#version-badge');
  assert.deepEqual(await versions(), first);
  await page.close();
});

test('Escape closes the dialogs, but not while an input method is composing', async () => {
  const { page } = await open({ stored: editDeck() });
  await page.click('#btn-new-card');
  await page.waitForFunction(() => document.activeElement?.id === 'card-input-name');
  for (const init of [{ isComposing: true }, { keyCode: 229 }]) {
    await page.evaluate((extra) => {
      const event = new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, ...extra });
      if ('keyCode' in extra) Object.defineProperty(event, 'keyCode', { value: extra.keyCode });
      document.activeElement.dispatchEvent(event);
    }, init);
    assert.equal(await overlayActive(page, 'card-modal-overlay'), true, JSON.stringify(init));
  }
  await page.keyboard.press('Escape');
  assert.equal(await overlayActive(page, 'card-modal-overlay'), false);
  await page.close();
});

test('at 1024 px no top-bar button wraps or clips in any language', async () => {
  const { page } = await open({ stored: editDeck(), viewport: { width: 1024, height: 700 } });
  for (const lang of LANGS) {
    await page.selectOption('#lang-select', lang);
    const bad = await page.$$eval('#top-bar .top-bar-btn', (buttons) =>
      buttons
        .filter((b) => {
          const range = document.createRange();
          range.selectNodeContents(b);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.bottom))).size;
          return b.scrollWidth > b.clientWidth + 1 || lines !== 1;
        })
        .map((b) => b.textContent),
    );
    const rows = await page.$$eval(
      '#top-bar .top-bar-btn',
      (buttons) => new Set(buttons.map((b) => Math.round(b.getBoundingClientRect().top))).size,
    );
    assert.deepEqual(bad, [], `${lang}: clipped or wrapped buttons`);
    assert.equal(rows, 1, `${lang}: the buttons stand in one row`);
  }
  await page.close();
});
