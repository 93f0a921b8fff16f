import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MOTIONS, MOTION_TICK_MS, motionTime } from '../../ui/presentation/motion.js';

test('each motion steps on its own ticks of the shared clock, the night sky only at night', () => {
  const cases = [
    { name: 'logo-sway', night: false, ticks: [1, 2, 3, 4], times: [100, 200, 300, 400] },
    { name: 'logo-sway', night: true, ticks: [1, 2, 3, 4], times: [null, 200, null, 400] },
    { name: 'twinkle', night: true, ticks: [1, 2, 3, 4, 8], times: [null, null, null, 400, 800] },
    { name: 'halo-breathe', night: true, ticks: [4, 5], times: [400, null] },
    { name: 'twinkle', night: false, ticks: [4, 8], times: [null, null] },
    // Transitions and the dialogs' own animations are left to play.
    { name: 'modal-in', night: true, ticks: [1, 4], times: [null, null] },
    { name: undefined, night: false, ticks: [1], times: [null] },
  ];
  for (const c of cases) {
    assert.deepEqual(
      c.ticks.map((tick) => motionTime(c.name, tick, { night: c.night })),
      c.times,
      `${c.name} ${c.night ? 'at night' : 'by day'}`,
    );
  }
});

test('the slower motions step together with the sway, so that no step costs a frame of its own', () => {
  for (const night of [false, true]) {
    for (const name of Object.keys(MOTIONS)) {
      for (let tick = 1; tick <= 40; tick++) {
        if (motionTime(name, tick, { night }) === null) continue;
        assert.notEqual(motionTime('logo-sway', tick, { night }), null, `${name} at tick ${tick}`);
      }
    }
  }
});

test('a step of the sway moves the logo by less than a pixel by day and about one at night', () => {
  // CSS's ease-in-out from -4° to 4° (and 3 px up) over half of 5 s; the
  // anchor's tip lies about 40 px above the point it turns about.
  const at = (p1, p2, t) => 3 * (1 - t) * (1 - t) * t * p1 + 3 * (1 - t) * t * t * p2 + t * t * t;
  let fastest = 0;
  for (let t = 0; t <= 1; t += 0.001) {
    const dx = (at(0.42, 0.58, t + 0.001) - at(0.42, 0.58, t)) / 0.001;
    const dy = (at(0, 1, t + 0.001) - at(0, 1, t)) / 0.001;
    fastest = Math.max(fastest, dy / dx);
  }
  const widest = (ticks) => {
    const progress = (fastest * ticks * MOTION_TICK_MS) / 1000 / 2.5;
    return progress * ((8 * Math.PI) / 180) * 40 + progress * 3;
  };
  assert.ok(widest(MOTIONS['logo-sway'].day) < 1, `day: ${widest(MOTIONS['logo-sway'].day).toFixed(2)} px`);
  assert.ok(widest(MOTIONS['logo-sway'].night) < 1.5, `night: ${widest(MOTIONS['logo-sway'].night).toFixed(2)} px`);
});
