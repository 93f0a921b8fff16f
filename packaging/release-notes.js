// Writes the program's changelog (ui/presentation/changelog.js, the one the
// changelog dialog shows) into the two places the system reads release notes
// from: the <releases> of the metainfo and the package's Debian changelog.
// Run it after adding a changelog entry: `node packaging/release-notes.js`.
// tests/package/metadata.test.js fails while either file is out of date.
//
// Only the entries since the version count restarted at 1.0.0 are releases of
// Ankerpad: the ones stored after it (1.5.1 to 1.4.0) came out under the
// program's earlier name, and listing them would put higher versions below
// lower ones, which both the software centres and dpkg read as newer.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { CHANGELOG } from '../ui/presentation/changelog.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const METAINFO_FILE = path.join(HERE, 'zz.tallwick.ankerpad.metainfo.xml');
export const DEBIAN_CHANGELOG_FILE = path.join(HERE, 'changelog');
export const MAINTAINER = 'Tallwick Werkstatt <hallo@tallwick.example>';
const RESTART_VERSION = '1.0.0';
const WIDTH = 79;

export function ankerpadReleases(changelog = CHANGELOG) {
  const restart = changelog.findIndex((entry) => entry.version === RESTART_VERSION);
  if (restart < 0) throw new Error(`the changelog has no ${RESTART_VERSION} entry`);
  const releases = changelog.slice(0, restart + 1).map(({ version, date, changes }) => {
    const [day, month, year] = date.split('.').map(Number);
    return { version, day: new Date(Date.UTC(year, month - 1, day, 12)), changes };
  });
  // The changelog knows days only. A Debian changelog must move forward in time from entry to
  // entry, so releases of the same day are an hour apart, the newest the latest.
  for (let i = releases.length - 2; i >= 0; i--) {
    const older = releases[i + 1].day;
    if (releases[i].day <= older) releases[i].day = new Date(older.getTime() + 3600 * 1000);
  }
  return releases;
}

const xmlText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// The changes stay German and untranslated: the program shows them so in every
// language, and a software centre falls back to the untranslated text.
export function releasesXml(releases) {
  const lines = ['  <releases>'];
  for (const { version, day, changes } of releases) {
    lines.push(`    <release version="${version}" date="${day.toISOString().slice(0, 10)}">`);
    lines.push('      <description>');
    lines.push('        <ul>');
    for (const change of changes) lines.push(`          <li>${xmlText(change)}</li>`);
    lines.push('        </ul>');
    lines.push('      </description>');
    lines.push('    </release>');
  }
  lines.push('  </releases>');
  return lines.join('\n');
}

export function withReleases(metainfo, releases) {
  const replaced = metainfo.replace(/ {2}<releases>[\s\S]*?<\/releases>/, releasesXml(releases));
  if (replaced === metainfo && !metainfo.includes(releasesXml(releases))) {
    throw new Error('the metainfo has no <releases> block');
  }
  return replaced;
}

// Greedy word wrap with the hanging indent of a Debian changelog item.
function wrapItem(text) {
  const lines = [];
  let line = '  *';
  for (const word of text.split(/\s+/)) {
    if (line.length + 1 + word.length > WIDTH && line.trim() !== '*') {
      lines.push(line);
      line = '   ';
    }
    line += ` ${word}`;
  }
  lines.push(line);
  return lines;
}

const RFC2822_DAYS = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const RFC2822_MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const rfc2822 = (day) =>
  `${RFC2822_DAYS[day.getUTCDay()]}, ${String(day.getUTCDate()).padStart(2, '0')} ` +
  `${RFC2822_MONTHS[day.getUTCMonth()]} ${day.getUTCFullYear()} ${day.toISOString().slice(11, 19)} +0000`;

export function debianChangelog(releases) {
  const blocks = releases.map(({ version, day, changes }) =>
    [`ankerpad (${version}) unstable; urgency=medium`, '', ...changes.flatMap(wrapItem), '', ` -- ${MAINTAINER}  ${rfc2822(day)}`].join(
      '\n',
    ),
  );
  return `${blocks.join('\n\n')}\n`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const releases = ankerpadReleases();
  fs.writeFileSync(METAINFO_FILE, withReleases(fs.readFileSync(METAINFO_FILE, 'utf8'), releases));
  fs.writeFileSync(DEBIAN_CHANGELOG_FILE, debianChangelog(releases));
}
