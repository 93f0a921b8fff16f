// The page names every module in a modulepreload link, so that start-up
// fetches them side by side instead of one import level after the other.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const UI = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');

function modulesUnder(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return modulesUnder(full);
    return entry.name.endsWith('.js') ? [path.relative(UI, full).split(path.sep).join('/')] : [];
  });
}

test('the page preloads every interface module besides its entry point, and nothing else', () => {
  const html = fs.readFileSync(path.join(UI, 'index.html'), 'utf8');
  const preloaded = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]).sort();
  const modules = modulesUnder(UI)
    .filter((m) => m !== 'main.js')
    .sort();
  assert.deepEqual(preloaded, modules);
});
