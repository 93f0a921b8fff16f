// A note's copy button under a controlled clock. A file of its own: the
// clock, once installed, holds every page of the browser context.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite } from './harness.js';
import { editDeck, noteView, textNote } from './support.js';

const open = pageSuite();

test('each copy shows its own full 1.1 s of ✅: a second click restarts the reset', async () => {
  const { page } = await open({ stored: { ...editDeck(), notes: [textNote('note-a', { content: 'erste' })] } });
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(page.url()).origin });
  // Time stands still but for the steps below.
  await page.clock.install();
  await page.clock.pauseAt(Date.now() + 1000);
  const copy = `${noteView('note-a')} .copy-btn`;
  // Asked again until it holds the text: a wait condition of the page must answer synchronously.
  const clipboardHolds = async (text) => {
    while ((await page.evaluate(() => navigator.clipboard.readText())) !== text);
  };
  await page.click(copy);
  await clipboardHolds('erste');
  await page.waitForFunction((sel) => document.querySelector(sel).textContent === '✅', copy);
  await page.clock.runFor(600);
  await page.fill(`${noteView('note-a')} .sticky-note-textarea`, 'zweite');
  await page.click(copy);
  await clipboardHolds('zweite');
  await page.clock.runFor(700);
  assert.equal(await page.textContent(copy), '✅', '1.3 s after the first click, 0.7 s after the second');
  assert.equal(await page.$eval(copy, (b) => b.classList.contains('copied')), true);
  await page.clock.runFor(400);
  assert.equal(await page.textContent(copy), '📋', '1.1 s after the second click');
  assert.equal(await page.$eval(copy, (b) => b.classList.contains('copied')), false);
  await page.close();
});
