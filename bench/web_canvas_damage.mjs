// What chromium spends to show a changing canvas 60 times a second, apart from the program
// (a benchmark, not a test): a 640 x 480 canvas enlarged to 1280 x 960 by CSS, pixelated,
// as the page shows the program's picture on a full-HD screen, changed every animation
// frame in one of these ways:
//   none       nothing changes (the frames alone)
//   corner     an 8 x 8 square at the top left
//   corners    that square and one at the bottom right, on the one canvas
//   grid       the same two squares, the picture cut into 4 x 4 canvases
//   whole      every pixel
// The share of a core of chromium's processes, by kind, from /proc (as bench/web_cpu.mjs).
//   node bench/web_canvas_damage.mjs [SECONDS]   (default 8 a case; npm ci in tests/web first)
import { readdirSync, readFileSync } from 'node:fs';

import { launchBrowser } from '../tests/web/harness.mjs';

const seconds = Number(process.argv[2] ?? 8);
const ticksPerSecond = 100;  // USER_HZ on Linux

// The CPU ticks of every process below this one, by kind.
function ticksByKind() {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const command = readFileSync(`/proc/${name}/cmdline`, 'utf8').replace(/\0/g, ' ');
      all.set(Number(name), {
        parent: Number(fields[1]),
        kind: /--type=(\S+)/.exec(command)?.[1] ?? 'browser',
        ticks: Number(fields[11]) + Number(fields[12]),
      });
    } catch {
      // gone meanwhile
    }
  }
  const kinds = new Map();
  for (const [pid, info] of all) {
    let mine = false;
    for (let p = pid; p > 1 && !mine; p = all.get(p)?.parent ?? 0) mine = p === process.pid;
    if (mine && pid !== process.pid) kinds.set(info.kind, (kinds.get(info.kind) ?? 0) + info.ticks);
  }
  return kinds;
}

// The page: canvases of one tile x tile grid, each changed as the case says every frame.
function run([change, grid]) {
  const tiles = grid ? 4 : 1;
  const width = 640 / tiles;
  const height = 480 / tiles;
  const box = document.createElement('div');
  box.style.cssText = `display:grid;grid-template-columns:repeat(${tiles},${2 * width}px)`;
  document.body.style.margin = '0';
  document.body.appendChild(box);
  const contexts = [];
  for (let t = 0; t < tiles * tiles; ++t) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.cssText = `width:${2 * width}px;height:${2 * height}px;image-rendering:pixelated`;
    box.appendChild(canvas);
    contexts.push(canvas.getContext('2d', { alpha: false, desynchronized: true }));
  }
  const image = new ImageData(width, height);
  const words = new Uint32Array(image.data.buffer);
  let frame = 0;
  const step = () => {
    words.fill(0xff000000 | ((++frame * 2654435761) >>> 8));
    const first = contexts[0];
    const last = contexts[contexts.length - 1];
    if (change === 'whole') for (const context of contexts) context.putImageData(image, 0, 0);
    if (change !== 'none' && change !== 'whole') first.putImageData(image, 0, 0, 0, 0, 8, 8);
    if (change === 'corners' || change === 'grid') {
      last.putImageData(image, 0, 0, width - 8, height - 8, 8, 8);
    }
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
}

const browser = await launchBrowser({ viewport: { width: 1920, height: 1080 } });
try {
  for (const change of ['none', 'corner', 'corners', 'grid', 'whole']) {
    const page = await browser.context.newPage();
    await page.evaluate(run, [change === 'grid' ? 'corners' : change, change === 'grid']);
    await page.waitForTimeout(2000);
    const before = ticksByKind();
    await page.waitForTimeout(seconds * 1000);
    const after = ticksByKind();
    const parts = [...after].map(([kind, ticks]) =>
      [kind, (ticks - (before.get(kind) ?? 0)) / ticksPerSecond / seconds]);
    const total = parts.reduce((sum, [, share]) => sum + share, 0);
    console.log(`${change.padEnd(8)} ${(100 * total).toFixed(1)} % of a core (` +
      parts.sort((a, b) => b[1] - a[1]).filter(([, share]) => share > 0.001)
        .map(([kind, share]) => `${kind} ${(100 * share).toFixed(1)}`).join(', ') + ')');
    await page.close();
  }
} finally {
  await browser.close();
}
