// The browser edition without a network, in Debian's chromium: the single file
// umlaufwerk.html opened from disk (alone in a folder), and the hosted site once visited
// (its service worker), also after a new build.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import {
  kSite, kTimeout, launchBrowser, openAddress, openProgram, pictureShowing, startStaticServer,
  text, waitForState,
} from './harness.mjs';

const kWeb = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../web');

const folders = [];

after(() => {
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

function temporaryFolder() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'umlaufwerk-offline-'));
  folders.push(folder);
  return folder;
}

describe('the single file from disk', () => {
  let address;
  let browser;
  before(async () => {
    // Alone in its folder: nothing beside it to load.
    const folder = temporaryFolder();
    cpSync(path.join(kSite, 'umlaufwerk.html'), path.join(folder, 'umlaufwerk.html'));
    address = pathToFileURL(path.join(folder, 'umlaufwerk.html')).href;
    browser = await launchBrowser();
  });
  after(async () => browser?.close());

  test('runs with the words of its address and ends with the closing number', async () => {
    const opened = Date.now();
    const { page, problems, requests } = await openAddress(browser,
      `${address}?planet=3&speed=3`);
    await waitForState(page, 'running');
    const picture = await pictureShowing(page, text, ['1. Objekt: Sonne', 'Zeit-Schritt=6 h',
      'Mond'], ['Mars']);
    const firstPicture = Date.now() - opened;
    assert.ok(picture);
    await page.keyboard.press('v');
    await pictureShowing(page, text, ['Vektoranzeige=an']);
    await page.keyboard.press('Escape');
    await waitForState(page, 'ended');
    const number = await page.evaluate(() => window.umlaufwerk.closingNumber);
    assert.match(number, /^(0|[1-9][0-9]{0,9})$/);
    assert.deepEqual(requests, [`${address}?planet=3&speed=3`], 'it asked for nothing else');
    assert.deepEqual(problems, []);
    const size = statSync(path.join(kSite, 'umlaufwerk.html')).size;
    console.log(`umlaufwerk.html: ${size} bytes; the first picture ${firstPicture} ms after ` +
      'opening it');
    await page.close();
  });

  test('without words: the prompt, and a start link runs the file again with its words',
    async () => {
      const { page, problems } = await openAddress(browser, address);
      await waitForState(page, 'prompt');
      await page.locator('#start a[href="?planet=9"]').click();
      await page.waitForURL(/umlaufwerk\.html\?planet=9$/);
      await waitForState(page, 'running');
      await pictureShowing(page, text, ['Pluto', 'Mond']);
      assert.deepEqual(problems, []);
      await page.close();
    });
});

// The files the site's worker caches, as the build wrote them into its list.
function cachedFiles(folder) {
  const worker = readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  return {
    version: /const kVersion = '([0-9a-f]+)';/.exec(worker)[1],
    files: JSON.parse(/const kFiles = (\[[^\]]*\]);/.exec(worker)[1]),
  };
}

// The page's view of its worker's cache: the caches' names and the files in ours.
function pageCaches(page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    const kept = names.length === 1
      ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return { names, kept, controlled: navigator.serviceWorker.controller !== null };
  });
}

async function waitForCache(page, version, count) {
  const deadline = Date.now() + kTimeout;
  let seen;
  do {
    seen = await pageCaches(page);
    if (seen.controlled && seen.names.length === 1 && seen.names[0] === `umlaufwerk-${version}` &&
        seen.kept.length === count) {
      return seen;
    }
    await page.waitForTimeout(50);
  } while (Date.now() < deadline);
  throw new Error(`the cache never held build ${version}'s ${count} files: ${JSON.stringify(seen)}`);
}

describe('the site offline', () => {
  test('visited once, it runs with the network cut; a new build\'s files replace the old',
    async () => {
      const folder = temporaryFolder();
      cpSync(kSite, folder, { recursive: true });
      const server = await startStaticServer(folder);
      const browser = await launchBrowser({ serviceWorkers: 'allow' });
      try {
        const first = cachedFiles(folder);
        assert.ok(first.files.includes('index.html') && first.files.includes('umlaufwerk.wasm') &&
          first.files.includes('manifest.webmanifest'), JSON.stringify(first.files));
        const { page, problems } = await openProgram(browser, server.base, ['planet=2']);
        await waitForState(page, 'running');
        await waitForCache(page, first.version, first.files.length);
        const manifest = await page.evaluate(() =>
          fetch(document.querySelector('link[rel="manifest"]').href).then((r) => r.json()));
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);

        await browser.context.setOffline(true);
        await page.reload();
        await waitForState(page, 'running');
        await pictureShowing(page, text, ['1. Objekt: Sonne', 'Venus']);
        // Another start of the site, with other words, from the cache too.
        await page.goto(`${server.base}index.html?planet=3`);
        await waitForState(page, 'running');
        await pictureShowing(page, text, ['Mond']);
        assert.deepEqual(problems, [], 'offline, the page reported problems');

        // A new build on the server: another style sheet, so another version.
        await browser.context.setOffline(false);
        appendFileSync(path.join(folder, 'page.css'), '/* the next build */\n');
        execFileSync(process.execPath, [path.join(kWeb, 'offline_build.mjs'), folder, kWeb,
          ...first.files.filter((f) => !/^icon-\d+\.png$|^manifest\.webmanifest$/.test(f))]);
        const second = cachedFiles(folder);
        assert.notEqual(second.version, first.version, 'the new build has a new version');
        await page.reload();
        // The browser's own look for a new worker, which it takes on loading a page some
        // time later, asked for at once.
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await waitForCache(page, second.version, second.files.length);
        await browser.context.setOffline(true);
        await page.reload();
        await waitForState(page, 'running');
        const style = await page.evaluate(() => fetch('page.css').then((r) => r.text()));
        assert.ok(style.endsWith('/* the next build */\n'), 'the new build\'s style sheet');
        await page.close();
      } finally {
        await browser.close();
        await server.close();
      }
    });
});
