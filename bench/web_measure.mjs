// The browser edition's figures in headless chromium (a benchmark, not a test): steps per
// second at the default pace and with fps=0 over a stretch of time, the time from opening
// the page to its first picture, and the module's size. Steps are counted from the date the
// canvas shows: one day a step at the default time step.
//   node bench/web_measure.mjs [SITE] [SECONDS] [SITE...]     (defaults: build-web/site, 10)
// Further sites (say a build from before a change) are measured side by side: each run on
// each site in turn, so that the machine's load of the moment falls on them alike.
// It drives chromium with the browser tests' harness (npm ci in tests/web first).
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import {
  canvasPicture, launchBrowser, openProgram, startStaticServer, waitForPicture, waitForState,
} from '../tests/web/harness.mjs';
import { loadScreenText } from '../tests/web/screen_text.mjs';

const build = path.join(path.dirname(fileURLToPath(import.meta.url)), '../build-web');
const sites = [path.resolve(process.argv[2] ?? `${build}/site`),
  ...process.argv.slice(4).map((s) => path.resolve(s))];
const seconds = Number(process.argv[3] ?? 10);
const text = await loadScreenText(`${build}/tests-web/umlaufwerk_cell_reader.js`);

// Days since 1.1.1970 of the date line "Datum: dd.mm.yyyy" (blanks before one-digit parts).
// In demo mode the bare date stands at the top left.
function shownDay(picture) {
  const at = text.find(picture, 'Datum:');
  const line = at ? text.read(picture, at.x, at.y, 17) : text.read(picture, 0, 0, 10, 7);
  const match = /(\d+)\.\s*(\d+)\.(\d+)$/.exec(line);
  if (!match) return null;
  return Date.UTC(Number(match[3]), Number(match[2]) - 1, Number(match[1])) / 86400000;
}

const servers = [];
for (const site of sites) servers.push(await startStaticServer(site));
const browser = await launchBrowser();
try {
  // The real sky (date=) beside the built-in start: at most four times its cost.
  const runs = [['planet=9'], ['planet=9', 'fps=0'], ['planet=14', 'fps=0'],
    ['planet=14', 'fps=0', 'v', 'l'], ['demo', 'fps=0'], ['planet=9', 'date=2027-01-03'],
    ['planet=9', 'fps=0', 'date=2027-01-03'], ['planet=14', 'fps=0', 'date=2027-01-03']];
  for (const words of runs) for (const [n, server] of servers.entries()) {
    // Single letters are keys pressed once the program runs; the rest are words.
    const pageWords = words.filter((w) => w.length > 1);
    const keys = words.filter((w) => w.length === 1);
    const opened = Date.now();
    const { page } = await openProgram(browser, server.base, pageWords);
    await waitForState(page, 'running');
    const first = await waitForPicture(page, (p) => shownDay(p) !== null);
    const firstPicture = Date.now() - opened;
    for (const key of keys) await page.keyboard.press(key);
    const startDay = shownDay(await canvasPicture(page));
    const start = Date.now();
    const heapBefore = await page.evaluate(() => window.umlaufwerk.heapBytes());
    await page.waitForTimeout(seconds * 1000);  // a measured stretch, not a wait for a result
    const endDay = shownDay(await canvasPicture(page));
    const elapsed = (Date.now() - start) / 1000;
    const heapAfter = await page.evaluate(() => window.umlaufwerk.heapBytes());
    const label = sites.length > 1 ? `${sites[n]}: ` : '';
    console.log(`${label}${words.join(' ')}: ${((endDay - startDay) / elapsed).toFixed(1)} steps/s ` +
      `over ${elapsed.toFixed(1)} s; first picture after ${firstPicture} ms` +
      `${first.held ? '' : ' (never)'}; heap ${heapBefore} -> ${heapAfter} bytes`);
    await page.close();
  }
} finally {
  await browser.close();
  for (const server of servers) await server.close();
}
for (const site of sites) {
  for (const file of readdirSync(site).sort()) {
    const body = readFileSync(path.join(site, file));
    const label = sites.length > 1 ? `${site}/` : '';
    console.log(`${label}${file}: ${body.length} bytes, ${gzipSync(body, { level: 9 }).length} gzipped`);
  }
}
