// The browser edition's processor time in headless chromium (a benchmark, not a test): the
// CPU time each of chromium's processes (the page's renderer, the GPU process that
// composites, the browser) takes while the program runs at its default pace, as a share of
// one core, read from /proc over a stretch of time, on each screen of the table below, with
// the built-in start and with the real sky.
//   node bench/web_cpu.mjs [SECONDS] [WORD ...]   (defaults: 20; planet=9, then planet=9
//                                                  date=2027-01-03)
// UMLAUFWERK_SCREEN=NAME measures that screen of the table alone. It drives chromium with
// the browser tests' harness (npm ci in tests/web first); the site is build-web/site, or
// UMLAUFWERK_SITE.
import { readdirSync, readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openProgram, startStaticServer, waitForState } from '../tests/web/harness.mjs';

const build = path.join(path.dirname(fileURLToPath(import.meta.url)), '../build-web');
const site = path.resolve(process.env.UMLAUFWERK_SITE ?? `${build}/site`);
const seconds = Number(process.argv[2] ?? 20);
const wordSets = process.argv.length > 3 ? [process.argv.slice(3)] :
  [['planet=9'], ['planet=9', 'date=2027-01-03']];
// CSS pixels and device pixels a CSS pixel: the laptops and screens at 1x, the phone held
// upright and the tablet as their browsers lay them out.
const screens = [
  { name: 'laptop', width: 1366, height: 768, ratio: 1 },
  { name: 'full-hd', width: 1920, height: 1080, ratio: 1 },
  { name: 'large', width: 2560, height: 1440, ratio: 1 },
  { name: 'phone', width: 390, height: 844, ratio: 3, mobile: true },
  { name: 'tablet', width: 820, height: 1180, ratio: 2, mobile: true },
].filter((s) => !process.env.UMLAUFWERK_SCREEN || s.name === process.env.UMLAUFWERK_SCREEN);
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

// The shares of a core of chromium's processes, by kind, over the measured stretch.
async function measure(screen, words) {
  const browser = await launchBrowser({
    viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: screen.ratio,
    isMobile: screen.mobile ?? false,
    hasTouch: screen.mobile ?? false,
  });
  try {
    const { page } = await openProgram(browser, server.base, words);
    await waitForState(page, 'running');
    await page.waitForTimeout(3000);  // past the start-up
    const before = processes();
    const start = process.hrtime.bigint();
    await page.waitForTimeout(seconds * 1000);  // the measured stretch
    const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
    const after = processes();
    const shares = new Map();
    for (const [pid, info] of after) {
      const ticks = info.ticks - (before.get(pid)?.ticks ?? 0);
      shares.set(info.kind, (shares.get(info.kind) ?? 0) + ticks / ticksPerSecond / elapsed);
    }
    const shown = await page.evaluate(() => [...document.querySelectorAll('canvas')]
      .filter((c) => c.getBoundingClientRect().width > 0 && c.id !== 'text-screen')
      .map((c) => `${c.width}x${c.height} in ${c.getBoundingClientRect().width.toFixed(0)}x` +
        `${c.getBoundingClientRect().height.toFixed(0)} CSS px`).join(', '));
    return { shares, elapsed, shown };
  } finally {
    await browser.close();
  }
}

const server = await startStaticServer(site);
try {
  console.log(`${os.cpus().length} cores, ${os.cpus()[0].model}; ${seconds} s each`);
  for (const words of wordSets) {
    for (const screen of screens) {
      const { shares, elapsed, shown } = await measure(screen, words);
      let total = 0;
      for (const share of shares.values()) total += share;
      const parts = [...shares].sort((a, b) => b[1] - a[1])
        .map(([kind, share]) => `${kind} ${(100 * share).toFixed(1)}`).join(', ');
      console.log(`${words.join(' ')} on ${screen.name} ${screen.width}x${screen.height}` +
        `@${screen.ratio}: ${(100 * total).toFixed(1)} % of a core over ` +
        `${elapsed.toFixed(1)} s (${parts}); canvases ${shown}`);
    }
  }
} finally {
  await server.close();
}
