// The browser edition's processor time in headless chromium (a benchmark, not a test): the
// CPU time each of chromium's processes (the page's renderer, the GPU process that
// composites, the browser) takes while the program runs at its default pace, as a share of
// one core, read from /proc over a stretch of time.
//   node bench/web_cpu.mjs [SECONDS] [WORD ...]   (defaults: 30, planet=9)
// It drives chromium with the browser tests' harness (npm ci in tests/web first); the site
// is build-web/site, or UMLAUFWERK_SITE.
import { readdirSync, readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openProgram, startStaticServer, waitForState } from '../tests/web/harness.mjs';

const build = path.join(path.dirname(fileURLToPath(import.meta.url)), '../build-web');
const site = path.resolve(process.env.UMLAUFWERK_SITE ?? `${build}/site`);
const seconds = Number(process.argv[2] ?? 30);
const words = process.argv.length > 3 ? process.argv.slice(3) : ['planet=9'];
// UMLAUFWERK_VIEWPORT=1920x1080 for a large screen (the picture at 2x); a small laptop's by
// default (1x).
const [width, height] = (process.env.UMLAUFWERK_VIEWPORT ?? '1366x768').split('x').map(Number);
const ticksPerSecond = 100;  // USER_HZ on Linux

// Every process below this one: pid -> {parent, kind, ticks}.
function processes() {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // Chromium rewrites its command line as one string with blanks.
      const command = readFileSync(`/proc/${name}/cmdline`, 'utf8').replace(/\0/g, ' ');
      const type = /--type=(\S+)/.exec(command)?.[1];
      const utility = /--utility-sub-type=(\S+)/.exec(command)?.[1];
      all.set(Number(name), {
        parent: Number(fields[1]),
        kind: type ? (utility ? `${type} ${utility}` : type) : 'browser',
        ticks: Number(fields[11]) + Number(fields[12]),  // utime + stime
      });
    } catch {
      // gone meanwhile
    }
  }
  const mine = new Map();
  const isMine = (pid) => {
    for (let p = pid; p > 1; p = all.get(p)?.parent ?? 0) if (p === process.pid) return true;
    return false;
  };
  for (const [pid, info] of all) if (pid !== process.pid && isMine(pid)) mine.set(pid, info);
  return mine;
}

const server = await startStaticServer(site);
const browser = await launchBrowser({ viewport: { width, height } });
try {
  const { page } = await openProgram(browser, server.base, words);
  await waitForState(page, 'running');
  await page.waitForTimeout(3000);  // past the start-up
  const before = processes();
  const start = process.hrtime.bigint();
  const nodeBefore = process.cpuUsage();
  await page.waitForTimeout(seconds * 1000);  // the measured stretch
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  const after = processes();
  const shares = new Map();
  for (const [pid, info] of after) {
    const ticks = info.ticks - (before.get(pid)?.ticks ?? 0);
    shares.set(info.kind, (shares.get(info.kind) ?? 0) + ticks / ticksPerSecond / elapsed);
  }
  const nodeUsed = process.cpuUsage(nodeBefore);
  const scale = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return `${box.width}x${box.height} CSS px, device scale ${window.devicePixelRatio}`;
  });
  console.log(`${words.join(' ')} over ${elapsed.toFixed(1)} s, the picture at ${scale}, ` +
    `${os.cpus().length} cores:`);
  let total = 0;
  for (const [kind, share] of [...shares].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${kind.padEnd(28)} ${(100 * share).toFixed(1)} % of a core`);
    total += share;
  }
  console.log(`  ${'chromium in all'.padEnd(28)} ${(100 * total).toFixed(1)} % of a core`);
  console.log(`  (this script: ${((nodeUsed.user + nodeUsed.system) / 1e4 / elapsed).toFixed(1)} %)`);
} finally {
  await browser.close();
  await server.close();
}
