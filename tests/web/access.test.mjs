// The page for every user in Debian's chromium: the keys it leaves to the browser, a hidden
// page at rest, keys typed while the module loads, what the page says while it loads or
// when it cannot, the help, and the panel texts for screen readers (their copy against the
// canvas read by the cell reader, and axe-core). UMLAUFWERK_SITE and UMLAUFWERK_CELL_READER
// as in browser.test.mjs.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  canvasPicture, kTimeout, launchBrowser, openProgram, pictureShowing, startStaticServer,
  waitForPicture, waitForState,
} from './harness.mjs';
import { loadScreenText } from './screen_text.mjs';

const kBuild = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build-web');

let server;
let browser;
let text;  // the cell reader

before(async () => {
  const site = path.resolve(process.env.UMLAUFWERK_SITE ?? `${kBuild}/site`);
  server = await startStaticServer(site);
  browser = await launchBrowser();
  text = await loadScreenText(process.env.UMLAUFWERK_CELL_READER ??
    `${kBuild}/tests-web/umlaufwerk_cell_reader.js`);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function withProgram(words, run) {
  const { page, problems } = await openProgram(browser, server.base, words);
  try {
    await run(page);
    assert.deepEqual(problems, [], 'the page reported problems');
  } finally {
    await page.close();
  }
}

async function runningProgram(page, ready = ['1. Objekt: Sonne', 'Zoom=100']) {
  await waitForState(page, 'running');
  return pictureShowing(page, text, ready);
}

// A key press as the browser delivers it to the page, on the focused element; true when
// the page prevented its default (the browser would not act on it).
async function pagePrevents(page, key) {
  return page.evaluate((k) => {
    const event = new KeyboardEvent('keydown', {
      key: k.key, shiftKey: !!k.shift, ctrlKey: !!k.ctrl, altKey: !!k.alt, metaKey: !!k.meta,
      bubbles: true, cancelable: true,
    });
    (document.activeElement ?? document.body).dispatchEvent(event);
    return event.defaultPrevented;
  }, key);
}

function keyName({ key, shift, ctrl, alt, meta }) {
  return [ctrl && 'Ctrl', alt && 'Alt', shift && 'Shift', meta && 'Meta', key]
    .filter(Boolean).join('+');
}

describe('keys the browser keeps', () => {
  test('browser keys are not prevented and do nothing; command keys are the program\'s', async () => {
    await withProgram(['planet=9'], async (page) => {
      await runningProgram(page);
      const browserKeys = [
        { key: 'd', alt: true }, { key: 'e', alt: true }, { key: 'f', alt: true },
        { key: 'D', alt: true, shift: true }, { key: '1', alt: true },
        { key: 'F5' }, { key: 'F5', ctrl: true }, { key: 'F5', shift: true },
        { key: 'ArrowLeft', alt: true }, { key: 'ArrowRight', alt: true },
        { key: 'Home', alt: true }, { key: 'F1' }, { key: 'F3' }, { key: 'F6' },
        { key: 'Backspace', ctrl: true }, { key: 'F4', ctrl: true },
      ];
      const prevented = [];
      for (const key of browserKeys) {
        if (await pagePrevents(page, key)) prevented.push(keyName(key));
      }
      assert.deepEqual(prevented, [], 'keys the page took from the browser');
      // None of them reached the program: not in demo mode (whose next key would end it),
      // the Sun not deleted.
      await page.keyboard.press('v');
      await pictureShowing(page, text, ['Vektoranzeige=an', '1. Objekt: Sonne', 'Zoom=100']);

      const commandKeys = [
        [{ key: 'F2' }, ['Zoom=50']],
        [{ key: 'F4' }, ['Zoom=100']],
        [{ key: 'F8' }, ['Bahnlinien=aus']],
        [{ key: 'F7' }, ['Asteroid 1']],
        [{ key: 'F3', shift: true }, ['Vektoranzeige=aus']],
        [{ key: '+', alt: true }, ['Zeit-Schritt=26 h']],
      ];
      for (const [key, shown] of commandKeys) {
        assert.ok(await pagePrevents(page, key), `${keyName(key)} is the program's`);
        await pictureShowing(page, text, shown);
      }
      assert.ok(await pagePrevents(page, { key: 'F10' }), 'F10 is the program\'s');
      await pictureShowing(page, text, [], ['Zoom=', 'Datum:']);  // demo mode
      assert.equal(page.url().includes('planet=9'), true);
    });
  });
});
