// Drags from other programs, sent through the engine's own input.

/**
 * A drag from another program, sent through the engine's own input so that
 * the page's answer is real: `dragEnter` and `dragOver` over `selector`
 * carrying `items` (`{ mimeType, data }`) and `files` (paths). Answers the
 * drop effect the page gave at the last `dragover`, read after the page's
 * own listeners ('none' when it left the event alone), the cards then
 * marked as drop targets, and whether the drop then reached the page.
 */
export async function foreignDrag(page, selector, { items = [], files, mask = 1 | 16, drop = true } = {}) {
  const box = await page.$eval(selector, (node) => {
    const r = node.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + Math.min(r.height / 2, 20) };
  });
  await page.evaluate(() => {
    window.__dragSeen = { effect: null, dropped: false, marked: [] };
    // A dragover that the page leaves alone is answered with no effect.
    window.addEventListener('dragover', (e) => {
      window.__dragSeen.effect = e.defaultPrevented ? e.dataTransfer.dropEffect : 'none';
      window.__dragSeen.marked = [...document.querySelectorAll('.card.drop-target')].map((n) => n.dataset.cardId);
    });
    window.addEventListener('drop', () => (window.__dragSeen.dropped = true));
  });
  const cdp = await page.context().newCDPSession(page);
  const data = { items, dragOperationsMask: mask, ...(files ? { files } : {}) };
  try {
    for (const type of ['dragEnter', 'dragOver']) await cdp.send('Input.dispatchDragEvent', { type, x: box.x, y: box.y, data });
    const { effect, marked } = await page.evaluate(() => window.__dragSeen);
    if (drop) await cdp.send('Input.dispatchDragEvent', { type: 'drop', x: box.x, y: box.y, data });
    else await cdp.send('Input.dispatchDragEvent', { type: 'dragCancel', x: box.x, y: box.y, data });
    return { effect, marked, dropped: await page.evaluate(() => window.__dragSeen.dropped) };
  } finally {
    await cdp.detach();
  }
}
