import { test } from 'node:test';
import assert from 'node:assert/strict';
import { I18N } from '../../ui/presentation/text-table.js';
import { CHANGELOG } from '../../ui/presentation/changelog.js';

const HEADINGS_DE = [
  '🖱️ Tools öffnen',
  '🆕 Neu in Version 1.1',
  '🆕 Neu in Version 1.3',
  '✏️ Bearbeitungsmodus',
  '➕ Tools & Karten hinzufügen',
  '🌐 Weblink · 💻 Programm · 📂 Datei & Ordner',
  '⚓ Quick-Access via System-Tray',
  '💡 Tipps',
  '📤 Einstellungen teilen oder sichern',
  '🗑️ Deck leeren',
];

// Per section: whether it holds steps or tips, how many, the step badges where
// they are fixed, and the action buttons below it.
const LAYOUT = [
  { kind: 'steps', count: 1, actions: [] },
  { kind: 'steps', count: 5, badges: ['🔍', '⚠️', '🎨', '☑️', '📌'], actions: [] },
  { kind: 'steps', count: 2, badges: ['🏷️', '📤'], actions: [] },
  { kind: 'steps', count: 5, badges: ['1', '2', '3', '4', '5'], actions: [] },
  { kind: 'steps', count: 3, badges: ['1', '2', '3'], actions: [] },
  { kind: 'tips', count: 4, actions: [] },
  { kind: 'tips', count: 3, actions: [] },
  { kind: 'tips', count: 2, actions: [] },
  { kind: 'tips', count: 1, actions: ['export', 'import'] },
  { kind: 'tips', count: 1, actions: ['reset'] },
];

const STEP_KEYS = ['badge', 'lead', 'text'];
const TIP_KEYS = ['icon', 'lead', 'text', 'warn'];

/** Plain, non-empty text: the view puts it in with textContent, so markup or entities would show literally. */
function assertPlainText(value, where) {
  assert.equal(typeof value, 'string', `${where} is text`);
  assert.ok(value.trim() !== '', `${where} is not empty`);
  assert.ok(!value.includes('<'), `${where} holds no markup: ${value}`);
  // A bare ampersand between words ("Tools & Karten") is fine; one starting an entity is not.
  assert.doesNotMatch(value, /&(?!\s)/, `${where} holds no entity: ${value}`);
}

function assertItems(items, allowedKeys, symbolKey, where) {
  assert.ok(Array.isArray(items) && items.length > 0, `${where} is a non-empty list`);
  items.forEach((item, i) => {
    const at = `${where}[${i}]`;
    assert.ok(item !== null && typeof item === 'object' && !Array.isArray(item), `${at} is an object`);
    for (const key of Object.keys(item)) assert.ok(allowedKeys.includes(key), `${at} has no unknown field "${key}"`);
    assertPlainText(item[symbolKey], `${at}.${symbolKey}`);
    assertPlainText(item.text, `${at}.text`);
    if ('lead' in item) assertPlainText(item.lead, `${at}.lead`);
    if ('warn' in item) assert.equal(typeof item.warn, 'boolean', `${at}.warn is a flag`);
  });
}

/** What must agree between every language: kinds, counts, symbols, warnings and actions. */
function shapeOf(help) {
  return help.sections.map((section) => ({
    kind: 'steps' in section ? 'steps' : 'tips',
    symbols: (section.steps ?? section.tips).map((item) => item.badge ?? item.icon),
    warn: (section.steps ?? section.tips).map((item) => item.warn === true),
    actions: (section.actions ?? []).map((button) => button.action),
  }));
}

/**
 * Checks one language's help content on its own and against the German one.
 * Meant to be called for every language that gets a help translation.
 */
function checkHelp(help, german, lang) {
  assert.ok(help !== null && typeof help === 'object', `${lang}: help is structured content`);
  for (const key of ['title', 'subtitle', 'close']) assertPlainText(help[key], `${lang}.help.${key}`);
  assert.ok(Array.isArray(help.sections), `${lang}: sections is a list`);
  assert.equal(help.sections.length, 10, `${lang}: ten sections`);
  help.sections.forEach((section, i) => {
    const at = `${lang}.help.sections[${i}]`;
    assertPlainText(section.heading, `${at}.heading`);
    assert.equal(('steps' in section) + ('tips' in section), 1, `${at} has either steps or tips`);
    if ('steps' in section) assertItems(section.steps, STEP_KEYS, 'badge', `${at}.steps`);
    else assertItems(section.tips, TIP_KEYS, 'icon', `${at}.tips`);
    for (const [j, button] of (section.actions ?? []).entries()) {
      assertPlainText(button.action, `${at}.actions[${j}].action`);
      assertPlainText(button.label, `${at}.actions[${j}].label`);
    }
  });
  assert.deepEqual(shapeOf(help), shapeOf(german), `${lang}: same sections, items, symbols and actions as German`);
}

const DE = I18N.de;
const TRANSLATIONS = Object.entries(I18N).map(([lang, texts]) => ({
  lang,
  help: texts.help,
  search: lang === 'de' ? 'Strg+F' : 'Ctrl+F',
}));

test('every language has a well-formed help with the German shape', () => {
  for (const c of TRANSLATIONS) checkHelp(c.help, DE.help, c.lang);
});

test('the German help has the headings, counts, badges and actions of the help dialog', () => {
  const help = DE.help;
  assert.equal(help.title, '❓ Wie funktioniert Ankerpad?');
  assert.equal(help.subtitle, 'Dein persönlicher Tool-Launcher – schnell erklärt');
  assert.equal(help.close, "✅ Verstanden – Los geht's!");
  assert.deepEqual(
    help.sections.map((section) => section.heading),
    HEADINGS_DE,
  );
  LAYOUT.forEach((expected, i) => {
    const section = help.sections[i];
    const items = section[expected.kind];
    assert.ok(Array.isArray(items), `${HEADINGS_DE[i]} holds ${expected.kind}`);
    assert.equal(items.length, expected.count, `${HEADINGS_DE[i]}: number of ${expected.kind}`);
    if (expected.badges)
      assert.deepEqual(
        items.map((step) => step.badge),
        expected.badges,
        `${HEADINGS_DE[i]}: badges`,
      );
    assert.deepEqual(
      (section.actions ?? []).map((button) => button.action),
      expected.actions,
      `${HEADINGS_DE[i]}: actions`,
    );
  });
  assert.deepEqual(
    help.sections[8].actions.map((button) => button.label),
    ['📤 Exportieren', '📥 Importieren'],
  );
  assert.deepEqual(
    help.sections[9].actions.map((button) => button.label),
    ['🗑️ Deck leeren'],
  );
  assert.deepEqual(
    shapeOf(help).map((section) => section.warn.some(Boolean)),
    LAYOUT.map((_, i) => i === 9),
    'only the clear-deck tip is a warning',
  );
});

test('each language names its own search shortcut and the support address', () => {
  for (const c of TRANSLATIONS) {
    const news = c.help.sections[1].steps.map((step) => step.text).join(' ');
    assert.ok(news.includes(c.search), `${c.lang}: the quick search step names ${c.search}`);
    const tips = c.help.sections[7].tips.map((tip) => tip.text).join(' ');
    assert.ok(tips.includes('hallo@tallwick.example'), `${c.lang}: the contact tip gives the support address`);
  }
});

test('the shape check rejects a translation that strays from German', () => {
  const mutations = [
    { name: 'a step dropped', apply: (help) => help.sections[1].steps.pop() },
    {
      name: 'a badge changed',
      apply: (help) => {
        help.sections[3].steps[0].badge = 'I';
      },
    },
    {
      name: 'an action renamed',
      apply: (help) => {
        help.sections[8].actions[1].action = 'open';
      },
    },
    {
      name: 'an action missing',
      apply: (help) => {
        delete help.sections[9].actions;
      },
    },
    {
      name: 'steps and tips together',
      apply: (help) => {
        help.sections[0].tips = help.sections[0].steps;
      },
    },
    {
      name: 'markup in a text',
      apply: (help) => {
        help.sections[7].tips[0].text = 'Saved <b>automatically</b>';
      },
    },
    {
      name: 'an entity in a text',
      apply: (help) => {
        help.sections[4].steps[0].text = 'Tools &amp; cards';
      },
    },
    {
      name: 'an empty lead',
      apply: (help) => {
        help.sections[0].steps[0].lead = ' ';
      },
    },
    {
      name: 'a misspelt field',
      apply: (help) => {
        help.sections[5].tips[0].txt = help.sections[5].tips[0].text;
      },
    },
    {
      name: 'the warning lost',
      apply: (help) => {
        delete help.sections[9].tips[0].warn;
      },
    },
    { name: 'a section missing', apply: (help) => help.sections.splice(6, 1) },
    {
      name: 'no closing button',
      apply: (help) => {
        delete help.close;
      },
    },
  ];
  for (const m of mutations) {
    const help = structuredClone(I18N.en.help);
    m.apply(help);
    assert.throws(() => checkHelp(help, DE.help, 'en'), assert.AssertionError, m.name);
  }
});

const QUOTED_111 =
  'Neu: „∅ Ohne Symbol“ – Karten und Tools lassen sich bewusst ganz ohne Emoji anlegen. Gilt überall: auf der Karte, in der Suche und im Tray-Menü.';
const QUOTED_130 =
  'Einzelne Karten teilen 📤: Im Bearbeitungsmodus hat jede Karte einen 📤-Knopf, der genau diese eine Karte als Datei speichert. Der Kollege importiert sie über 📥 mit „Zusammenführen“ – seine eigenen Karten bleiben unberührt. Funktioniert auch mit älteren Ankerpad-Versionen.';

test('the changelog holds the thirteen releases in their stored, unsorted order', () => {
  const expected = [
    ['1.3.0', '30.08.2026', 2],
    ['1.2.0', '30.08.2026', 1],
    ['1.1.3', '10.08.2026', 1],
    ['1.1.2', '10.08.2026', 1],
    ['1.1.1', '10.08.2026', 2],
    ['1.1.0', '06.08.2026', 4],
    ['1.0.2', '06.08.2026', 2],
    ['1.0.1', '22.07.2026', 2],
    ['1.0.0', '22.07.2026', 2],
    ['1.5.1', '22.07.2026', 4],
    ['1.5.0', '22.07.2026', 4],
    ['1.4.1', '11.06.2026', 6],
    ['1.4.0', '22.05.2026', 5],
  ];
  assert.deepEqual(
    CHANGELOG.map((entry) => [entry.version, entry.date, entry.changes.length]),
    expected,
  );
  for (const entry of CHANGELOG) {
    assert.match(entry.date, /^(0[1-9]|[12]\d|3[01])\.(0[1-9]|1[0-2])\.\d{4}$/, `${entry.version}: date is DD.MM.YYYY`);
    entry.changes.forEach((change, i) => assertPlainText(change, `${entry.version}.changes[${i}]`));
  }
});

test('the changelog keeps the two quoted change texts in their places and cannot be altered', () => {
  const byVersion = new Map(CHANGELOG.map((entry) => [entry.version, entry]));
  assert.equal(byVersion.get('1.1.1').changes[1], QUOTED_111);
  assert.equal(byVersion.get('1.3.0').changes[1], QUOTED_130);
  assert.ok(Object.isFrozen(CHANGELOG));
  for (const entry of CHANGELOG) {
    assert.ok(Object.isFrozen(entry) && Object.isFrozen(entry.changes), `${entry.version} is frozen`);
  }
});
