// What the platform's validators cannot know about the menu entry and the
// metainfo: that they name the program by the id it carries, speak its six
// languages, list the releases of its own changelog and show pictures that
// exist.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';
import {
  DEBIAN_CHANGELOG_FILE,
  METAINFO_FILE,
  ankerpadReleases,
  debianChangelog,
  withReleases,
} from '../../packaging/release-notes.js';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const APP_ID = 'zz.tallwick.ankerpad';
const read = (file) => fs.readFileSync(path.join(REPO, file), 'utf8');
const LANGUAGES = ['en', 'fr', 'it', 'es', 'zh'];

// The [Desktop Entry] group as key → value, localized keys with their
// locale ("Name[fr]").
function desktopEntry(text) {
  const entry = new Map();
  for (const line of text.split('\n')) {
    const match = line.match(/^([A-Za-z0-9-]+(?:\[[a-zA-Z_@]+\])?)=(.*)$/);
    if (match) entry.set(match[1], match[2]);
  }
  return entry;
}

describe('menu entry and metainfo', () => {
  const entry = desktopEntry(read(`packaging/${APP_ID}.desktop`));
  const metainfo = read(`packaging/${APP_ID}.metainfo.xml`);

  test('one application id names the entry, its icon, the window class, the metainfo and the program', () => {
    assert.equal(entry.get('Icon'), APP_ID);
    assert.equal(entry.get('StartupWMClass'), APP_ID);
    assert.equal(entry.get('Exec'), 'ankerpad');
    assert.match(metainfo, new RegExp(`<id>${APP_ID}</id>`));
    assert.match(metainfo, new RegExp(`<launchable type="desktop-id">${APP_ID}\\.desktop</launchable>`));
    assert.match(read('src/lib/AppIdentity.h'), new RegExp(`applicationId = QStringLiteral\\("${APP_ID}"\\)`));
  });

  test('name, generic name, comment and keywords are there in German and the five other languages', () => {
    for (const key of ['GenericName', 'Comment', 'Keywords']) {
      assert.ok(entry.get(key), `${key} (German) is missing`);
      for (const lang of LANGUAGES) {
        const value = entry.get(`${key}[${lang}]`);
        assert.ok(value, `${key}[${lang}] is missing`);
        assert.notEqual(value, entry.get(key), `${key}[${lang}] is the German text`);
      }
    }
    // The product name is the same in every language.
    assert.equal(entry.get('Name'), 'Ankerpad');
    for (const lang of ['de', ...LANGUAGES.filter((l) => l !== 'en')]) {
      assert.match(metainfo, new RegExp(`<summary xml:lang="${lang}">`), `summary in ${lang}`);
      assert.match(metainfo, new RegExp(`<p xml:lang="${lang}">`), `description in ${lang}`);
    }
  });

  test("the releases of the metainfo and the Debian changelog are those of the program's changelog", () => {
    const releases = ankerpadReleases();
    assert.equal(releases[0].version, read('CMakeLists.txt').match(/project\(Ankerpad VERSION ([\d.]+)/)[1]);
    assert.equal(releases.at(-1).version, '1.0.0');
    const hint = 'out of date: run `node packaging/release-notes.js`';
    assert.equal(fs.readFileSync(METAINFO_FILE, 'utf8'), withReleases(metainfo, releases), `metainfo ${hint}`);
    assert.equal(fs.readFileSync(DEBIAN_CHANGELOG_FILE, 'utf8'), debianChangelog(releases), `changelog ${hint}`);
  });

  test('the Debian changelog moves forward in time, also between releases of the same day', () => {
    const stamps = [...read('packaging/changelog').matchAll(/^ -- .+? {2}(.+)$/gm)].map((m) => Date.parse(m[1]));
    assert.equal(stamps.length, ankerpadReleases().length);
    for (let i = 1; i < stamps.length; i++)
      assert.ok(stamps[i - 1] > stamps[i], `entry ${i} is not older than ${i - 1}`);
  });

  test('every screenshot the metainfo names is a picture in docs/screenshots that the README shows', () => {
    const names = [...metainfo.matchAll(/<image>[^<]*\/screenshots\/([^<]+)<\/image>/g)].map((m) => m[1]);
    assert.equal(names.length, 5);
    const readme = read('README.md');
    for (const name of names) {
      const bytes = fs.readFileSync(path.join(REPO, 'docs', 'screenshots', name));
      assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', `${name} is no PNG`);
      assert.ok(readme.includes(`](docs/screenshots/${name})`), `the README does not show ${name}`);
    }
  });
});

describe('the set-up sets', () => {
  const set = (name) =>
    execFileSync('bash', [path.join(REPO, 'scripts', 'setup.sh'), 'packages', name], { encoding: 'utf8' })
      .split('\n')
      .filter(Boolean);

  test('running installs none of the packages that only the tests use, and the tests install all that running needs', () => {
    const run = set('run');
    const testOnly =
      /^(wine|wine64|g\+\+-mingw-.*|chromium|clang|clang-format|libclang-rt-.*|xvfb|xdotool|jwm|trayer|imagemagick|xclip|x11-utils|libgtest-dev|lintian|dex|appstream|desktop-file-utils|nodejs|npm)$/;
    assert.deepEqual(
      run.filter((name) => testOnly.test(name)),
      [],
    );
    for (const name of ['qt6-webengine-dev', 'fonts-noto-color-emoji', 'fonts-noto-cjk'])
      assert.ok(run.includes(name), name);
    const all = set('test');
    assert.deepEqual(
      run.filter((name) => !all.includes(name)),
      [],
    );
    assert.ok(all.includes('xvfb') && all.includes('lintian') && all.includes('dex'));
  });
});
