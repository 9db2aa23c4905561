// What the browser tests stand on: the site served on 127.0.0.1 by a small static server of
// the test's own, Debian's chromium driven by playwright-core, and the page read as a user
// sees it: the canvas's pixels as palette indices, the text screen, the page's hooks.
//
// The site is UMLAUFWERK_SITE's folder and the cell reader UMLAUFWERK_CELL_READER's module;
// CTest sets both, and without them the suites take those of scripts/build_web.sh's build.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { loadScreenText } from './screen_text.mjs';

const kBuild = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build-web');
export const kSite = path.resolve(process.env.UMLAUFWERK_SITE ?? `${kBuild}/site`);

// The native tests' 8 x 8 cell reader (screen_text.mjs): the panels' texts off a picture.
export const text = await loadScreenText(process.env.UMLAUFWERK_CELL_READER ??
  `${kBuild}/tests-web/umlaufwerk_cell_reader.js`);

// Generous: a loaded 2-core machine runs the module's quad-precision arithmetic slowly.
export const kTimeout = 60_000;

export const kPalette = ['#000000', '#0000AA', '#00AA00', '#00AAAA', '#AA0000', '#AA00AA',
  '#AA5500', '#AAAAAA', '#555555', '#5555FF', '#55FF55', '#55FFFF', '#FF5555', '#FF55FF',
  '#FFFF55', '#FFFFFF'];

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// Serves root under a sub-folder (the page must use relative URLs only) on a free port of
// 127.0.0.1. Requests for anything missing are answered 404 and kept in `missing`.
export async function startStaticServer(root, folder = '/sub/umlaufwerk/') {
  const missing = [];
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = name.startsWith(folder) ? path.join(root, name.slice(folder.length)) : null;
    try {
      if (file === null || !file.startsWith(root + path.sep)) throw new Error('outside the site');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      if (name !== '/favicon.ico') missing.push(name);
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    base: `http://127.0.0.1:${port}${folder}`,
    missing,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// What a suite of browser cases shares, set up by calling this in the suite's module: the
// site served for all its cases (`site.base` its address), browsers opened as the cases
// first ask for them, one for each set of context options (`await site.browser({ hasTouch:
// true })`), and at its end all of them closed, and the check that no page asked for a file
// the site lacks.
export function servedSite() {
  let server = null;
  const browsers = new Map();
  before(async () => {
    server = await startStaticServer(kSite);
  });
  after(async () => {
    for (const browser of browsers.values()) await (await browser).close();
    await server?.close();
    assert.deepEqual(server?.missing ?? [], [], 'the page asked for files the site lacks');
  });
  return {
    get base() { return server.base; },
    browser(options = {}) {
      const key = JSON.stringify(options);
      if (!browsers.has(key)) browsers.set(key, launchBrowser(options));
      return browsers.get(key);
    },
  };
}

// Debian's browser: UMLAUFWERK_CHROMIUM, else chromium on the PATH, else /usr/bin/chromium.
export function chromiumPath() {
  if (process.env.UMLAUFWERK_CHROMIUM) return process.env.UMLAUFWERK_CHROMIUM;
  try {
    const found = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    if (found) return found;
  } catch {
    // not on the PATH
  }
  return '/usr/bin/chromium';
}

const kServiceWorkerBlocked = 'Service Worker registration blocked by Playwright';

// A fresh profile every run, nothing fetched in the background. contextOptions go to
// playwright's context as they are (hasTouch: a touch screen).
export async function launchBrowser(contextOptions = {}) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'umlaufwerk-chromium-'));
  const downloads = mkdtempSync(path.join(os.tmpdir(), 'umlaufwerk-downloads-'));
  const root = process.getuid?.() === 0;
  const executablePath = chromiumPath();
  if (!existsSync(executablePath)) throw new Error(`no browser at ${executablePath}`);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    chromiumSandbox: !root,
    acceptDownloads: true,
    downloadsPath: downloads,
    viewport: { width: 1280, height: 1000 },
    // The browser's preferred languages, which the page and the program follow without a
    // "lang=" word: German, the program's own, unless a case says otherwise.
    locale: 'de-DE',
    // The site's service worker would answer from its cache and hide the server (and the
    // requests a case intercepts): only the offline cases let it run.
    serviceWorkers: 'block',
    args: [
      ...(root ? ['--no-sandbox'] : []),
      '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ],
    ...contextOptions,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
      rmSync(downloads, { recursive: true, force: true });
    },
  };
}

// The address of the page with the program's words: ['planet=9', 'demo'] gives
// index.html?planet=9&demo.
export function pageAddress(base, words = []) {
  return `${base}index.html${words.length ? '?' + words.join('&') : ''}`;
}

// A page at the address, with every page error, console error or warning and failed
// request kept, and every request made.
export async function openAddress(browser, address) {
  const page = await browser.context.newPage();
  const problems = [];
  const requests = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // The program's standard error goes to the console as warnings: nothing should come
  // (but playwright's own word that it keeps the service worker away, see launchBrowser).
  page.on('console', (message) => {
    if (message.text() === kServiceWorkerBlocked) return;
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(address);
  return { page, problems, requests };
}

// A page of the program with the words, its problems kept as openAddress keeps them.
export async function openProgram(browser, base, words = []) {
  return openAddress(browser, pageAddress(base, words));
}

export async function programState(page) {
  return page.evaluate(() => window.umlaufwerk?.state ?? null);
}

export async function waitForState(page, state, timeout = kTimeout) {
  await page.waitForFunction((s) => window.umlaufwerk?.state === s, state, { timeout });
}

// A canvas as the browser holds it, each pixel turned back into its palette index (255
// for a colour outside the palette): the program's screen, or (id 'text-screen') the
// text screen, which is at most 640 wide and 480 high; what lies beyond it reads as black.
// The page may hold the picture enlarged by a whole number (data-enlargement), each pixel
// a square: its middle gives the pixel back. A canvas that holds the picture reduced to a
// fractional scale (data-enlargement "reduced") mixes neighbouring pixels at their edges,
// and a canvas that shows a part of the picture (data-region, on a phone held upright) only
// that part: then the pixels are read from the canvas it is drawn from (its
// umlaufwerkSource), and `shownPictureDifference` compares the two.
export async function canvasPicture(page, id = 'screen') {
  const base64 = await page.evaluate(([palette, canvasId]) => {
    const shown = document.getElementById(canvasId);
    const reduced = shown.dataset.enlargement === 'reduced' || shown.dataset.region !== undefined;
    const canvas = reduced ? shown.umlaufwerkSource : shown;
    const k = reduced ? 1 : Number(shown.dataset.enlargement ?? 1);
    const width = Math.min(canvas.width / k, 640);
    const height = Math.min(canvas.height / k, 480);
    // Read through a copy of our own, made for reading back: the page's context stays as
    // the page made it.
    window.umlaufwerkTestCopy ??= document.createElement('canvas');
    const copy = window.umlaufwerkTestCopy;
    copy.width = 640;
    copy.height = height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.fillStyle = '#000000';
    context.fillRect(0, 0, 640, height);
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, 0, 0, width * k, height * k, 0, 0, width, height);
    const data = context.getImageData(0, 0, 640, height).data;
    const index = new Map(palette.map((hex, i) => [parseInt(hex.slice(1), 16), i]));
    let text = '';
    for (let i = 0; i < 640 * height; i += 1) {
      const rgb = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
      text += String.fromCharCode(data[4 * i + 3] === 255 ? (index.get(rgb) ?? 255) : 255);
    }
    return btoa(text + '\0'.repeat(640 * (480 - height)));
  }, [kPalette, id]);
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

// A canvas against the picture it is made from (its region of it, data-region "left top
// width height", or all of it), as "sharp bilinear" defines the reduction: the region
// enlarged by the whole k = ceil(scale), each pixel a k x k square, and sampled bilinearly
// at the middle of each device pixel of the canvas (the enlarged pixels' values at their
// middles, the edges held) -- what the browser's smooth CSS reduction of such an enlarged
// canvas shows. A canvas at a whole scale holds the region's pixels as they are (k = 1).
// The largest difference in any colour channel, where it is and the canvas's size.
export async function shownPictureDifference(page, id = 'screen') {
  return page.evaluate((canvasId) => {
    const shown = document.getElementById(canvasId);
    const source = shown.umlaufwerkSource;
    const [left, top, width, height] = shown.dataset.region?.split(' ').map(Number) ??
      [0, 0, source.width, source.height];
    const pixels = (canvas) => {
      const copy = document.createElement('canvas');
      copy.width = canvas.width;
      copy.height = canvas.height;
      const context = copy.getContext('2d', { willReadFrequently: true });
      context.drawImage(canvas, 0, 0);
      return context.getImageData(0, 0, copy.width, copy.height).data;
    };
    const from = pixels(source);
    const actual = pixels(shown);
    const k = Math.ceil(shown.width / width);
    // Along one axis: the two source pixels a device pixel's middle lies between in the
    // enlarged picture, and the second one's share.
    const taps = (start, length, size) => Array.from({ length: size }, (_, i) => {
      const at = Math.min(Math.max(((i + 0.5) * length * k) / size - 0.5, 0), length * k - 1);
      const low = Math.floor(at);
      return [start + Math.floor(low / k), start + Math.floor(Math.min(low + 1, length * k - 1) / k),
        at - low];
    });
    const columns = taps(left, width, shown.width);
    const rows = taps(top, height, shown.height);
    let largest = 0;
    let where = null;
    for (let y = 0; y < shown.height; y += 1) {
      const [upperRow, lowerRow, down] = rows[y];
      for (let x = 0; x < shown.width; x += 1) {
        const [leftColumn, rightColumn, across] = columns[x];
        for (let c = 0; c < 3; c += 1) {
          const value = (row, column) => from[(row * source.width + column) * 4 + c];
          const upper = value(upperRow, leftColumn) * (1 - across) + value(upperRow, rightColumn) * across;
          const lower = value(lowerRow, leftColumn) * (1 - across) + value(lowerRow, rightColumn) * across;
          const expected = upper * (1 - down) + lower * down;
          const difference = Math.abs(actual[(y * shown.width + x) * 4 + c] - expected);
          if (difference > largest) {
            largest = difference;
            where = [x, y];
          }
        }
      }
    }
    return { largest: Number(largest.toFixed(2)), where, width: shown.width,
      height: shown.height, k };
  }, id);
}

// As shownPictureDifference for a canvas that holds its picture reduced (data-enlargement
// "reduced"); null for one that does not.
export async function reducedPictureDifference(page, id = 'screen') {
  const reduced = await page.evaluate((canvasId) =>
    document.getElementById(canvasId).dataset.enlargement === 'reduced', id);
  return reduced ? shownPictureDifference(page, id) : null;
}

// The program's framebuffer as last presented, through the page's hook.
export async function exportedFramebuffer(page) {
  const base64 = await page.evaluate(() => {
    const pixels = window.umlaufwerk.framebuffer();
    let text = '';
    for (let i = 0; i < pixels.length; i += 1) text += String.fromCharCode(pixels[i]);
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

// The centre of the pixels of a colour in the scene area.
export function centreOfColour(picture, colour) {
  let sumX = 0, sumY = 0, count = 0;
  for (let y = 0; y < 480; y += 1) {
    for (let x = 0; x <= 430; x += 1) {
      if (picture[y * 640 + x] !== colour) continue;
      sumX += x;
      sumY += y;
      count += 1;
    }
  }
  assert.ok(count > 0, `no pixel of colour ${colour} in the scene`);
  return { x: Math.round(sumX / count), y: Math.round(sumY / count) };
}

// Touch through the browser's protocol, one session a page (a touch lives in its session):
// playwright's touchscreen has only the tap.
const sessions = new WeakMap();

export async function touches(page, type, points) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  await sessions.get(page).send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })),
  });
}

// The next frame the browser draws: the pace at which a poll looks again.
export async function nextFrame(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// Reads the canvas frame after frame until condition(picture) holds; the last picture,
// and whether it held, either way.
export async function waitForPicture(page, condition, timeout = kTimeout, id = 'screen') {
  const deadline = Date.now() + timeout;
  let picture;
  do {
    picture = await canvasPicture(page, id);
    if (condition(picture)) return { picture, held: true };
    await nextFrame(page);
  } while (Date.now() < deadline);
  return { picture, held: false };
}

export async function consoleText(page) {
  return page.evaluate(() => document.getElementById('console')?.textContent ?? null);
}

// The canvas once every text in `shown` is on it and none in `absent`, read by the cell
// reader `text`; fails with what the panels showed instead.
export async function pictureShowing(page, text, shown, absent = []) {
  const { picture, held } = await waitForPicture(page, (p) =>
    shown.every((t) => text.shows(p, t)) && absent.every((t) => !text.shows(p, t)));
  if (!held) {
    const missing = shown.filter((t) => !text.shows(picture, t));
    const present = absent.filter((t) => text.shows(picture, t));
    throw new Error(`the canvas never showed ${JSON.stringify(missing)} without ` +
      `${JSON.stringify(present)}; it shows ${JSON.stringify(text.panelRows(picture))}`);
  }
  return picture;
}

// Opens the program with the words, runs the case, and at the end requires that nothing
// went wrong in the page: no page error, no console error, no failed request.
export async function withProgramPage(browser, base, words, run) {
  const { page, problems } = await openProgram(browser, base, words);
  try {
    await run(page);
    assert.deepEqual(problems, [], 'the page reported problems');
  } finally {
    await page.close();
  }
}

// The canvas once the program runs and shows the texts in `ready` (its first panels unless
// a case names others), read by the cell reader `text`.
export async function runningPicture(page, text, ready = ['1. Objekt: Sonne', 'Zoom=100']) {
  await waitForState(page, 'running');
  return pictureShowing(page, text, ready);
}
