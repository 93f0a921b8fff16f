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

export function applyDeadMarks() {
  const tip = t('dead_tip');
  const { rows, rowDead, index } = drawing;
  for (let i = 0; i < rows.length; i++) {
    const row = rows[i];
    if (!row) continue;
    const dead = state.missingTools.has(index.tools[i].tool.id);
    // A language change rewords the tip: marked entries are written again.
    if (dead || rowDead[i] === 1) markDead(i, row, dead, tip);
  }
}
