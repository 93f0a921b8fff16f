import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  DAY_SWAY_TIMES,
  MOTIONS,
  MOTION_TICK_MS,
  SWAY_PERIOD_MS,
  SWAY_STEPS,
  easeInOut,
  motionTime,
  nextMotionStep,
} from '../../ui/presentation/motion.js';

// The share of the swing done at `ms` into the sway's period.
const swing = (ms) => {
  const half = SWAY_PERIOD_MS / 2;
  const at = ms % SWAY_PERIOD_MS;
  return at <= half ? easeInOut(at / half) : 1 - easeInOut((at - half) / half);
};

// How far a change of `share` of the swing moves the anchor's tip, which
// lies about 40 px above the point it turns about: 8° of turn and 3 px up.
const tipPixels = (share) => share * ((8 * Math.PI) / 180) * 40 + share * 3;

test('at night each motion steps on its own ticks of the shared clock; by day only the sway moves', () => {
  const cases = [
    { name: 'logo-sway', night: true, times: [100, 200, 300, 400], expected: [null, 200, null, 400] },
    { name: 'twinkle', night: true, times: [100, 200, 400, 800], expected: [null, null, 400, 800] },
    { name: 'halo-breathe', night: true, times: [400, 500], expected: [400, null] },
    { name: 'twinkle', night: false, times: [400, 800], expected: [null, null] },
    {
      name: 'logo-sway',
      night: false,
      times: [100, DAY_SWAY_TIMES[0], SWAY_PERIOD_MS + DAY_SWAY_TIMES[3]],
      expected: [null, DAY_SWAY_TIMES[0], SWAY_PERIOD_MS + DAY_SWAY_TIMES[3]],
    },
    // Transitions and the dialogs' own animations are left to play.
    { name: 'modal-in', night: true, times: [200, 400], expected: [null, null] },
    { name: undefined, night: false, times: [DAY_SWAY_TIMES[0]], expected: [null] },
  ];
  for (const c of cases) {
    assert.deepEqual(
      c.times.map((now) => motionTime(c.name, now, { night: c.night })),
      c.expected,
      `${c.name} ${c.night ? 'at night' : 'by day'}`,
    );
  }
});

test('the clock wakes exactly at the steps: each one a step of some motion, none passed over', () => {
  for (const night of [false, true]) {
    let now = 0;
    for (let i = 0; i < 100; i++) {
      const next = nextMotionStep(now, { night });
      assert.ok(next > now);
      assert.notEqual(motionTime('logo-sway', next, { night }), null, `${night ? 'night' : 'day'} at ${next} ms`);
      for (let between = now + 1; between < next; between++) {
        assert.equal(motionTime('logo-sway', between, { night }), null, `passed over ${between} ms`);
      }
      // The slower motions step together with the sway, never on a frame of their own.
      for (const name of Object.keys(MOTIONS)) {
        for (let at = now + 1; at < next; at++) assert.equal(motionTime(name, at, { night }), null, `${name} at ${at}`);
      }
      now = next;
    }
  }
});

test('by day the sway moves in equal steps, each under a pixel, with fewer wake-ups than an even pace needs', () => {
  const steps = DAY_SWAY_TIMES.map((t, i) => Math.abs(swing(t) - swing(i ? DAY_SWAY_TIMES[i - 1] : 0)));
  for (const step of steps) assert.ok(Math.abs(step - 1 / SWAY_STEPS) < 1e-3, `a step of ${step.toFixed(4)}`);
  assert.ok(tipPixels(1 / SWAY_STEPS) < 1, `day: ${tipPixels(1 / SWAY_STEPS).toFixed(2)} px`);
  // The even pace that keeps every step under a pixel, against the steps here.
  let evenMs = 1000;
  const widestAt = (every) => {
    let widest = 0;
    for (let t = 0; t < SWAY_PERIOD_MS; t += 10) widest = Math.max(widest, Math.abs(swing(t + every) - swing(t)));
    return widest;
  };
  while (tipPixels(widestAt(evenMs)) >= 1) evenMs -= 10;
  assert.ok(
    DAY_SWAY_TIMES.length < SWAY_PERIOD_MS / evenMs,
    `${DAY_SWAY_TIMES.length} steps against ${SWAY_PERIOD_MS / evenMs}`,
  );
});

test('at night a step of the sway moves the logo by about a pixel at most', () => {
  let widest = 0;
  const every = MOTIONS['logo-sway'].night * MOTION_TICK_MS;
  for (let t = 0; t < SWAY_PERIOD_MS; t += every) widest = Math.max(widest, Math.abs(swing(t + every) - swing(t)));
  assert.ok(tipPixels(widest) < 1.5, `night: ${tipPixels(widest).toFixed(2)} px`);
});
