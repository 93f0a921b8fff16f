// The marks of tools whose target is missing (state.missingTools), on the
// entries that are built; unbuilt entries get theirs when built.
import { state } from '../deck/state.js';
import { t } from '../presentation/text-table.js';
import { drawing } from './deck-drawing.js';

export function markDead(i, row, dead, tip) {
  drawing.rowDead[i] = dead ? 1 : 0;
  row.classList.toggle('tool-missing', dead);
  // The main part is always drawn first in its row (createToolEl).
  const main = row.firstElementChild;
  if (dead) main.title = tip;
  else if (main.title.startsWith('⚠️')) main.removeAttribute('title');
}

// Each drawing's entry positions by tool id, made when first asked.
const positions = new WeakMap();

function positionsOf(index) {
  if (!positions.has(index)) positions.set(index, new Map(index.tools.map((entry, i) => [entry.tool.id, i])));
  return positions.get(index);
}

function applyAt(i, tip) {
  const row = drawing.rows[i];
  if (!row) return;
  const dead = state.missingTools.has(drawing.index.tools[i].tool.id);
  // A language change rewords the tip: marked entries are written again.
  if (dead || drawing.rowDead[i] === 1) markDead(i, row, dead, tip);
}

/** Marks the entries of the tools `ids`, or every built entry without them. */
export function applyDeadMarks(ids) {
  const tip = t('dead_tip');
  if (!ids) {
    for (let i = 0; i < drawing.rows.length; i++) applyAt(i, tip);
    return;
  }
  const at = positionsOf(drawing.index);
  for (const id of ids) {
    const i = at.get(id);
    if (i !== undefined) applyAt(i, tip);
  }
}
