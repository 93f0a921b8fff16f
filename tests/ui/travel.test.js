// Decks that travel: targets with environment variables, tools from
// elsewhere that ask before their first start, and a path check whose
// answers come one by one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../../ui/deck/state.js';
import { detectType, migrateToolTypes } from '../../ui/deck/tool-types.js';
import { expandedForm, forgetExpansions, learnExpansions, mayExpand, portableForm } from '../../ui/deck/expansion.js';
import { arrival, awaitsTrust, isNetworkPath, markArrived, trustTool, untrustedTools } from '../../ui/deck/trust.js';
import { applyImport } from '../../ui/deck/transfer.js';
import { collectCheckTargets, runDeadCheck, setDeadMarkPainter } from '../../ui/deck/dead-check.js';
import { fakeHost, loaded, until } from './support.js';

test('texts that may name a variable, in either system’s syntax', () => {
  const cases = [
    ['%USERPROFILE%\\Tools\\x.exe', true],
    ['~/Dokumente', true],
    ['  "~/Dokumente"', true],
    ['$HOME/bin/a.exe', true],
    ['${XDG_DATA_HOME}/x', true],
    ['C:\\Tools\\x.exe', false],
    ['/home/a~b', false],
    ['', false],
    [null, false],
  ];
  for (const [text, expected] of cases) assert.equal(mayExpand(text), expected, String(text));
});

test('the tool type is decided on what the target names on this machine; links by their stored text', () => {
  const cases = [
    { name: 'a variable naming a program', stored: '%MYTOOL%', expanded: 'C:\\Tools\\x.exe', type: 'local' },
    {
      name: 'a home path to a program',
      stored: '%USERPROFILE%\\tools\\x.exe',
      expanded: 'C:\\Users\\a\\tools\\x.exe',
      type: 'local',
    },
    { name: 'a home folder', stored: '~/Dokumente', expanded: '/home/a/Dokumente', type: 'path' },
    { name: 'an unset variable stays as written', stored: '$NOPE/x', expanded: '$NOPE/x', type: 'path' },
    { name: 'a variable whose value ends in .exe', stored: '$EDITOR', expanded: '/opt/edit.EXE', type: 'local' },
    {
      name: 'a link with a $ is no variable',
      stored: 'https://x.test/?q=$HOME',
      expanded: 'https://x.test/?q=/root',
      type: 'link',
    },
    { name: 'a link that a variable would make', stored: '$SITE', expanded: 'https://x.test', type: 'path' },
    { name: 'the empty placeholder', stored: '', expanded: '', type: 'local' },
  ];
  for (const c of cases) assert.equal(detectType(c.stored, c.expanded), c.type, c.name);

  const doc = { cards: [{ id: 'c', tools: [{ id: 't', url: '%MYTOOL%', type: 'path' }] }] };
  assert.equal(
    migrateToolTypes(doc, (text) => (text === '%MYTOOL%' ? 'C:\\x.exe' : text)),
    true,
  );
  assert.deepEqual(
    doc.cards[0].tools[0],
    { id: 't', url: '%MYTOOL%', type: 'local' },
    'the stored target keeps its variable',
  );
});

test('the host’s expansions are asked once per text, and only for texts with variables', async () => {
  forgetExpansions();
  const host = fakeHost({
    expand_paths: ({ paths }) => paths.map((p) => p.replace('~', '/home/a').replace('$UNSET', '$UNSET')),
  });
  await learnExpansions(['~/a', 'C:\\plain', '~/a', '$UNSET/x']);
  await learnExpansions(['~/a']);
  assert.deepEqual(
    host.commands('expand_paths').map((c) => c.args.paths),
    [['~/a', '$UNSET/x']],
  );
  assert.equal(expandedForm('~/a'), '/home/a/a');
  assert.equal(expandedForm('$UNSET/x'), '$UNSET/x');
  assert.equal(expandedForm('C:\\plain'), 'C:\\plain');

  forgetExpansions();
  fakeHost({ expand_paths: () => ['too', 'long', 'answer'] });
  await learnExpansions(['~/b']);
  assert.equal(expandedForm('~/b'), '~/b', 'a malformed answer leaves the text as written');
});

test('the portable form is offered for a path under the home folder, and only there', () => {
  const linux = { prefix: '~', windows: false, home: '/home/anna' };
  const windows = { prefix: '%USERPROFILE%', windows: true, home: 'C:\\Users\\Anna' };
  const cases = [
    { home: linux, typed: '/home/anna/Tools/x.exe', portable: '~/Tools/x.exe' },
    { home: linux, typed: '  /home/anna/Dokumente ', portable: '~/Dokumente' },
    { home: { ...linux, home: '/home/anna/' }, typed: '/home/anna/a', portable: '~/a' },
    { home: linux, typed: '/home/annabel/x', portable: null },
    { home: linux, typed: '/home/anna', portable: null },
    { home: linux, typed: '/home/anna/', portable: null },
    { home: linux, typed: '/HOME/anna/x', portable: null },
    { home: linux, typed: '~/x', portable: null },
    { home: windows, typed: 'c:\\users\\anna\\Documents\\plan.xlsx', portable: '%USERPROFILE%\\Documents\\plan.xlsx' },
    { home: windows, typed: 'C:\\Users\\Anna/Desktop', portable: '%USERPROFILE%/Desktop' },
    { home: windows, typed: 'D:\\Users\\Anna\\x', portable: null },
    { home: { ...linux, home: '/' }, typed: '/etc/x', portable: null },
    { home: null, typed: '/home/anna/x', portable: null },
  ];
  for (const c of cases) assert.equal(portableForm(c.typed, c.home), c.portable, `${c.typed} under ${c.home?.home}`);
});

test('which sources mark a tool as not trusted, and which actions clear the mark', () => {
  const at = '2026-12-15T10:00:00.000Z';
  const file = {
    _export: { singleCard: true },
    cards: [
      { title: 'K', tools: [{ url: 'C:\\a.exe' }, { url: '\\\\srv\\share' }, { url: 'https://x' }, { url: '' }] },
    ],
  };
  const doc = { cards: [{ id: 'own', title: 'Mine', tools: [{ id: 'm', type: 'local', url: 'C:\\mine.exe' }] }] };
  applyImport(doc, file, { replace: false, includeNotes: false }, () => Date.parse(at));
  const [program, share, link, placeholder] = doc.cards[1].tools;
  assert.deepEqual(
    [program, share, link, placeholder].map(awaitsTrust),
    [true, true, false, false],
    'programs and paths with a target ask; links and placeholders do not',
  );
  assert.deepEqual(
    { trusted: program.trusted, via: program.arrivedVia, at: program.arrivedAt },
    { trusted: false, via: 'card', at },
  );
  assert.deepEqual(arrival(program), { via: 'card', date: '2026-12-15' });
  assert.equal(awaitsTrust(doc.cards[0].tools[0]), false, 'a tool without the member is the user’s own');
  assert.deepEqual(untrustedTools(doc.cards[1]), [program, share]);

  const plain = { cards: [{ title: 'K', tools: [{ url: '/opt/a.exe' }] }] };
  const target = { cards: [] };
  applyImport(target, plain, { replace: true, includeNotes: false }, () => Date.parse(at));
  assert.equal(target.cards[0].tools[0].arrivedVia, 'import', 'a whole deck file is an import');

  assert.equal(trustTool(program), true);
  assert.deepEqual(Object.keys(program).sort(), ['icon', 'id', 'name', 'type', 'url']);
  assert.equal(trustTool(program), false, 'nothing left to clear');
  assert.equal(markArrived({ type: 'link', url: 'https://x' }, { via: 'import', at }).trusted, undefined);
});

test('network paths in every written form', () => {
  const cases = [
    ['\\\\server\\share\\x', true],
    ['//server/share/x', true],
    ['"\\\\server\\share"', true],
    ['smb://server/share', true],
    ['NFS://server/export', true],
    ['C:\\Tools', false],
    ['/home/a', false],
    ['~/x', false],
    ['https://server/x', false],
  ];
  for (const [text, expected] of cases) assert.equal(isNetworkPath(text), expected, text);
});

const foreignDeck = () => ({
  cards: [
    {
      id: 'c',
      tools: [
        { id: 'own', type: 'path', url: '\\\\srv\\own' },
        { id: 'unc', type: 'path', url: '\\\\evil\\share', trusted: false },
        { id: 'var', type: 'path', url: '$SHARE/x', trusted: false },
        { id: 'local', type: 'local', url: '/opt/a.exe', trusted: false },
      ],
    },
  ],
});

test('network paths of tools from elsewhere are never looked at, written or expanded', async () => {
  forgetExpansions();
  const host = fakeHost({
    expand_paths: ({ paths }) => paths.map((p) => p.replace('$SHARE', '//evil/share')),
    check_paths: ({ paths }) => paths.map(() => false),
  });
  loaded(foreignDeck());
  assert.deepEqual(
    collectCheckTargets(state.appData).map((e) => e.id),
    ['own', 'var', 'local'],
    'before the expansion is known',
  );
  await runDeadCheck();
  assert.deepEqual(
    host.commands('check_paths').map((c) => c.args.paths),
    [['\\\\srv\\own', '/opt/a.exe']],
  );
  assert.deepEqual([...state.missingTools].sort(), ['local', 'own'], 'no dead mark for what is not looked at');
});

test('answers told one by one mark their tools at once; an unknown answer sets no mark', async () => {
  forgetExpansions();
  const painted = [];
  setDeadMarkPainter((ids) => painted.push(ids));
  const host = fakeHost({ check_paths: () => [false, null, true, false] });
  host.hold('check_paths');
  loaded({
    cards: [
      {
        id: 'c',
        tools: [
          { id: 'gone', type: 'path', url: '/gone' },
          { id: 'hangs', type: 'path', url: '/mnt/hang/x' },
          { id: 'there', type: 'local', url: '/bin/x.exe' },
          { id: 'gone too', type: 'path', url: '/gone' },
        ],
      },
    ],
  });
  state.missingTools = new Set(['hangs', 'there']);
  const running = runDeadCheck();
  await until(() => host.commands('check_paths').length === 1);
  host.tell('path_checked', { path: '/gone', exists: false });
  host.tell('path_checked', { path: '/bin/x.exe', exists: true });
  host.tell('path_checked', { path: '/elsewhere', exists: false });
  assert.deepEqual(
    [...state.missingTools].sort(),
    ['gone', 'gone too', 'hangs'],
    'marked as the answers come, before the list',
  );
  assert.deepEqual(
    painted,
    [['gone', 'gone too'], ['there']],
    'each answer that concerns the deck draws its own tools',
  );
  host.tell('path_checked', { path: '/mnt/hang/x', exists: null });
  assert.deepEqual([...state.missingTools].sort(), ['gone', 'gone too']);
  host.release('check_paths');
  await running;
  assert.deepEqual([...state.missingTools].sort(), ['gone', 'gone too'], 'the list agrees; unknown is no mark');
  host.tell('path_checked', { path: '/bin/x.exe', exists: false });
  assert.deepEqual(
    [...state.missingTools].sort(),
    ['gone', 'gone too'],
    'a late answer of a finished check changes nothing',
  );
  setDeadMarkPainter(() => {});
});
