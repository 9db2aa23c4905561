// Compares two runs of edition_trace (say native and WebAssembly):
//   node compare.mjs trace A B    the first step at which a stored value differs, and the
//                                 largest relative differences after the last step
//   node compare.mjs picture A B  the framebuffers: identical, or how many pixels differ
//                                 (exit code 1)
import { readFileSync } from 'node:fs';

const kBodies = 16;
const kFields = ['mass', 'x', 'y', 'z', 'Fx', 'Fy', 'Fz', 'vx', 'vy', 'vz'];
const kStepBytes = kBodies * kFields.length * 8 + 6 * 4;

function steps(buffer) {
  const count = buffer.length / kStepBytes;
  if (!Number.isInteger(count)) throw new Error('not a trace file');
  return count;
}

function values(buffer, step) {
  const offset = step * kStepBytes;
  const doubles = new Float64Array(buffer.buffer.slice(buffer.byteOffset + offset,
    buffer.byteOffset + offset + kBodies * kFields.length * 8));
  const date = new Int32Array(buffer.buffer.slice(buffer.byteOffset + offset + doubles.byteLength,
    buffer.byteOffset + offset + kStepBytes));
  return { doubles, date };
}

function relative(a, b) {
  if (a === b) return 0;
  const scale = Math.max(Math.abs(a), Math.abs(b));
  return Math.abs(a - b) / scale;
}

// The quantities of one body: its mass, and three vectors compared by their length.
const kGroups = [['mass', 0, 1], ['position', 1, 4], ['force', 4, 7], ['velocity', 7, 10]];

function vectorRelative(sa, sb, body, from, to) {
  let difference = 0;
  let size = 0;
  let sizeB = 0;
  for (let i = from; i < to; ++i) {
    const x = sa[body * kFields.length + i];
    const y = sb[body * kFields.length + i];
    difference += (x - y) ** 2;
    size += x * x;
    sizeB += y * y;
  }
  if (difference === 0) return 0;
  return Math.sqrt(difference) / Math.sqrt(Math.max(size, sizeB));
}

// Every body's quantities: [group, body (1-based), relative difference].
function* differences(sa, sb) {
  for (let body = 0; body < kBodies; ++body) {
    for (const [group, from, to] of kGroups) {
      yield [group, body + 1, vectorRelative(sa, sb, body, from, to)];
    }
  }
}

function where(index) {
  return `body ${Math.floor(index / kFields.length) + 1} ${kFields[index % kFields.length]}`;
}

function compareTraces(a, b) {
  const count = Math.min(steps(a), steps(b));
  let first = null;
  for (let step = 0; step < count && first === null; ++step) {
    const offset = step * kStepBytes;
    if (a.compare(b, offset, offset + kStepBytes, offset, offset + kStepBytes) === 0) continue;
    const va = values(a, step);
    const vb = values(b, step);
    for (let i = 0; i < va.doubles.length; ++i) {
      if (!Object.is(va.doubles[i], vb.doubles[i])) {
        first = { step, what: where(i), a: va.doubles[i], b: vb.doubles[i] };
        break;
      }
    }
    if (first === null) first = { step, what: 'date', a: va.date.join(','), b: vb.date.join(',') };
  }
  console.log(`steps compared: ${count - 1} (states 0..${count - 1}; state 0 is after start-up)`);
  if (first === null) {
    console.log('every stored value identical at every step');
    return;
  }
  console.log(`first difference: state ${first.step}, ${first.what}: ${first.a} vs ${first.b}` +
    ` (relative ${relative(first.a, first.b).toExponential(2)})`);
  // How the difference grows: the first state in which some quantity (a vector by its
  // length) differs by more than a millionth, and the first in which a body's mass differs
  // (an asteroid replaced in one run and not in the other).
  let visible = null;
  let replaced = null;
  for (let step = first.step; step < count && (visible === null || replaced === null); ++step) {
    const sa = values(a, step).doubles;
    const sb = values(b, step).doubles;
    for (const [group, body, r] of differences(sa, sb)) {
      if (visible === null && r > 1e-6) visible = { step, what: `body ${body} ${group}` };
      if (replaced === null && group === 'mass' && r > 1e-6) {
        replaced = { step, what: `body ${body} mass` };
      }
    }
  }
  const at = (found) => (found ? `state ${found.step}, ${found.what}` : 'none');
  console.log(`first relative difference above 1e-6: ${at(visible)}`);
  console.log(`first mass that differs by more than 1e-6: ${at(replaced)}`);
  const last = count - 1;
  const va = values(a, last);
  const vb = values(b, last);
  const largest = {};
  for (const [group, body, r] of differences(va.doubles, vb.doubles)) {
    if (!(group in largest) || r > largest[group].r) largest[group] = { r, what: `body ${body}` };
  }
  for (const [group, { r, what }] of Object.entries(largest)) {
    console.log(`after the last step, largest relative difference in ${group}: ` +
      `${r.toExponential(2)} (${what})`);
  }
  console.log(`date after the last step: ${va.date.join(',')} vs ${vb.date.join(',')}`);
}

function comparePictures(a, b) {
  if (a.length !== 640 * 480 || b.length !== 640 * 480) throw new Error('not a framebuffer');
  let differing = 0;
  let box = null;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === b[i]) continue;
    ++differing;
    const x = i % 640;
    const y = Math.floor(i / 640);
    box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)]
      : [x, y, x, y];
  }
  if (differing === 0) console.log('framebuffers identical');
  else {
    console.log(`framebuffers differ in ${differing} pixels, ` +
      `within x ${box[0]}..${box[2]}, y ${box[1]}..${box[3]}`);
  }
  return differing === 0;
}

const [mode, fileA, fileB] = process.argv.slice(2);
const a = readFileSync(fileA);
const b = readFileSync(fileB);
if (mode === 'trace') compareTraces(a, b);
else if (mode === 'picture') process.exitCode = comparePictures(a, b) ? 0 : 1;
else throw new Error('usage: node compare.mjs trace|picture A B');
