import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  EASE_IN_OUT,
  MOTIONS,
  MOTION_TICKS_PER_SECOND,
  cubicBezier,
  keyframesRule,
  motionSamples,
  valuesAt,
} from '../../ui/presentation/motion.js';

const motion = (name) => MOTIONS.find((m) => m.name === name);

test('the Bézier timing function has CSS ease-in-out’s ends, symmetry and slow start', () => {
  const ease = cubicBezier(EASE_IN_OUT);
  for (const [x, y] of [
    [-1, 0],
    [0, 0],
    [0.5, 0.5],
    [1, 1],
    [2, 1],
  ]) {
    assert.ok(Math.abs(ease(x) - y) < 1e-9, `at ${x}: ${ease(x)}`);
  }
  for (const x of [0.1, 0.25, 0.4]) assert.ok(Math.abs(ease(x) + ease(1 - x) - 1) < 1e-9, `symmetric at ${x}`);
  // Known points of cubic-bezier(0.42, 0, 0.58, 1).
  assert.ok(Math.abs(ease(0.25) - 0.1291) < 1e-3, String(ease(0.25)));
  assert.ok(ease(0.1) < 0.1 * 0.5, 'starts slower than linear');
});

test('each motion keeps its keyframes’ values at their times and is eased between them', () => {
  const sway = motion('logo-sway');
  const cases = [
    { at: 0, values: [-4, 0] },
    { at: 0.5, values: [4, -3] },
    { at: 1, values: [-4, 0] },
    { at: 0.25, values: [0, -1.5] },
    { at: 0.125, values: [-4 + 8 * cubicBezier(EASE_IN_OUT)(0.25), -3 * cubicBezier(EASE_IN_OUT)(0.25)] },
  ];
  for (const c of cases) {
    const got = valuesAt(sway.keyframes, c.at);
    c.values.forEach((v, i) => assert.ok(Math.abs(got[i] - v) < 1e-3, `at ${c.at}: ${got} ≠ ${c.values}`));
  }
});

test('every motion steps on the shared clock, whole ticks apart, from 0 % to 100 %', () => {
  for (const m of MOTIONS) {
    const samples = motionSamples(m);
    const steps = samples.length - 1;
    const tickMs = 1000 / MOTION_TICKS_PER_SECOND;
    const stepMs = (m.seconds * 1000) / steps;
    assert.equal(stepMs, tickMs * m.ticksPerStep, m.name);
    assert.equal(samples[0].percent, 0, m.name);
    assert.equal(samples[steps].percent, 100, m.name);
    assert.deepEqual(samples[steps].values, m.keyframes.at(-1).values, m.name);
  }
});

test('a step of the sway moves the logo by less than a pixel at its fastest', () => {
  // The anchor's tip lies about 40 px above the point it turns about.
  const samples = motionSamples(motion('logo-sway'));
  let widest = 0;
  for (let i = 1; i < samples.length; i++) {
    const turn = (Math.abs(samples[i].values[0] - samples[i - 1].values[0]) * Math.PI) / 180;
    widest = Math.max(widest, turn * 40 + Math.abs(samples[i].values[1] - samples[i - 1].values[1]));
  }
  assert.ok(widest < 1, `${widest.toFixed(2)} px`);
});

test('the keyframes rule names the motion and writes each sample’s declaration', () => {
  const rule = keyframesRule(motion('twinkle-small'));
  assert.match(rule, /^@keyframes twinkle-small \{ 0% \{ opacity: 0\.3; \} 5% \{ opacity: 0\.\d+; \} /);
  assert.match(rule, / 50% \{ opacity: 1; \} .* 100% \{ opacity: 0\.6; \} \}$/);
  assert.equal(rule.match(/%/g).length, motionSamples(motion('twinkle-small')).length);
});
