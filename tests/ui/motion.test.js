import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MOTIONS, MOTION_TICK_MS, motionTime } from '../../ui/presentation/motion.js';

test('each motion steps on its own ticks of the shared clock, the night sky only at night', () => {
  const cases = [
    { name: 'logo-sway', night: false, ticks: [1, 2, 3, 4], times: [100, 200, 300, 400] },
    { name: 'logo-sway', night: true, ticks: [1, 2], times: [100, 200] },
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
  for (const [name, motion] of Object.entries(MOTIONS)) {
    assert.ok(Number.isInteger(motion.ticksPerStep) && motion.ticksPerStep >= 1, name);
    for (let tick = 1; tick <= 40; tick++) {
      if (motionTime(name, tick, { night: true }) !== null) assert.notEqual(motionTime('logo-sway', tick, { night: true }), null);
    }
  }
});

test('a step of the sway moves the logo by less than a pixel at its fastest', () => {
  // CSS's ease-in-out from -4° to 4° (and 3 px up) over half of 5 s; the
  // anchor's tip lies about 40 px above the point it turns about.
  const at = (p1, p2, t) => 3 * (1 - t) * (1 - t) * t * p1 + 3 * (1 - t) * t * t * p2 + t * t * t;
  let fastest = 0;
  for (let t = 0; t <= 1; t += 0.001) {
    const dx = (at(0.42, 0.58, t + 0.001) - at(0.42, 0.58, t)) / 0.001;
    const dy = (at(0, 1, t + 0.001) - at(0, 1, t)) / 0.001;
    fastest = Math.max(fastest, dy / dx);
  }
  const stepSeconds = (MOTIONS['logo-sway'].ticksPerStep * MOTION_TICK_MS) / 1000;
  const progressPerStep = (fastest * stepSeconds) / 2.5;
  const pixels = progressPerStep * ((8 * Math.PI) / 180) * 40 + progressPerStep * 3;
  assert.ok(pixels < 1, `${pixels.toFixed(2)} px`);
});
