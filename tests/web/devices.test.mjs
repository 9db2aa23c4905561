// The page on a class's devices, in Debian's chromium with playwright's device emulation: a
// teacher's walk ("open the page, choose 9 planets, select Mars, open the first-law page, start
// the area test, send me the link, download the table") tap by tap with no tap lost; the
// notices, which pass and cover nothing; the first tap on the start page; every command
// within the mouse's reach; canvases on whole device pixels; the link of the single file from
// disk; the keyboard between the program and the page's controls; and axe-core with every
// rule of WCAG 2.0, 2.1 and 2.2 AA and its best practice on every state of the page.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  canvasPicture, kSite, kTimeout, pageAddress, pictureShowing, runningPicture, servedSite, text,
  touches, waitForState, withProgramPage,
} from './harness.mjs';
import { kClassDevices } from './viewports.mjs';

const site = servedSite();
const device = (name) => kClassDevices.find((d) => d.name === name);
const withProgram = async (options, words, run) =>
  withProgramPage(await site.browser(options), site.base, words, run);

// Whether the device's main pointer is a finger (the page shows its touch bar then).
const coarse = (page) => page.evaluate(() => matchMedia('(pointer: coarse)').matches);

// A tap where the device has a touch screen, else a click.
async function press(page, options, locator) {
  if (options.hasTouch) await locator.tap();
  else await locator.click();
}

async function pressAt(page, options, { x, y }) {
  if (options.hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// The page's place of framebuffer pixel (x, y): on the canvas that shows it, scrolled into
// the stage first where the panel column stands below the scene (the row just below the
// scene, which stays at the top while the panel scrolls).
async function placeOf(page, { x, y }) {
  return page.evaluate(([px, py]) => {
    const stage = document.getElementById('stage');
    const split = window.umlaufwerk.layout === 'split';
    const onPanel = split && px >= 432;
    const view = document.getElementById(onPanel ? 'panel-screen' : 'screen');
    const [left, top, width, height] = view.dataset.region?.split(' ').map(Number) ??
      [0, 0, 640, 480];
    if (onPanel) {
      const scene = document.getElementById('screen').getBoundingClientRect();
      const panel = view.getBoundingClientRect();
      const rowTop = panel.top + ((py - top) * panel.height) / height;
      const below = stage.getBoundingClientRect().bottom;
      if (rowTop < scene.bottom + 4 || rowTop > below - 30) stage.scrollTop += rowTop - scene.bottom - 20;
    }
    const box = view.getBoundingClientRect();
    return { x: box.left + ((px - left + 0.5) * box.width) / width,
      y: box.top + ((py - top + 0.5) * box.height) / height };
  }, [x, y]);
}

describe('the teacher\'s walk', () => {
  for (const { name, options } of kClassDevices) {
    test(`${name}: nine planets, Mars, the first law, the area test, the link, the table, ` +
      'in at most eight taps', async () => {
      const browser = await site.browser({ ...options,
        permissions: ['clipboard-read', 'clipboard-write'] });
      await withProgramPage(browser, site.base, [], async (page) => {
        let taps = 0;
        const tap = async (locator) => { taps += 1; await press(page, options, locator); };
        await waitForState(page, 'prompt');
        await tap(page.locator('#start a[href$="?planet=9"]'));
        await runningPicture(page, text);
        assert.match(page.url(), /planet=9/, 'the first tap chose nine planets');
        // Mars: its row in the panel's list of distances.
        const row = text.find(await canvasPicture(page), 'Mars');
        assert.ok(row, 'Mars in the panel\'s list');
        taps += 1;
        await pressAt(page, options, await placeOf(page, { x: row.x + 4, y: row.y + 3 }));
        await pictureShowing(page, text, ['5. Objekt: Mars']);
        // Where the touch bar is not shown, the header's Keys button shows it.
        if (!await page.isVisible('#key-kepler')) await tap(page.locator('#keys'));
        await tap(page.locator('#key-kepler'));
        await pictureShowing(page, text, ['1. Keplersches Gesetz', 'Bahn von Mars']);
        await tap(page.locator('#key-area'));
        await pictureShowing(page, text, ['Test 2.Keplersche Gesetz']);
        await tap(page.locator('#key-link'));
        await page.waitForFunction(() => window.umlaufwerk.link !== undefined, null,
          { timeout: kTimeout });
        assert.match(await page.evaluate(() => window.umlaufwerk.link), /body=5/);
        const download = page.waitForEvent('download', { timeout: kTimeout });
        await tap(page.locator('#key-table'));
        assert.match((await download).suggestedFilename(), /^umlaufwerk-\d{4}\.csv$/);
        assert.ok(taps <= 8, `${taps} taps`);
        console.log(`${name}: the walk in ${taps} taps`);
      });
    });
  }
});

// Every box of the page one can press, shown.
function controlBoxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('button, a, input, canvas')]
    .filter((e) => e.getClientRects().length > 0)
    .map((e) => ({ id: e.id || e.textContent.trim(), ...e.getBoundingClientRect().toJSON() })));
}

const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
  a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

describe('notices', () => {
  for (const name of ['iPhone 14', 'iPad upright', 'touch laptop', 'phone on its side']) {
    test(`${name}: the table's notices cover nothing and pass; a tap under them is its button's`,
      async () => {
        const { options } = device(name);
        await withProgram(options, ['planet=9'], async (page) => {
          await runningPicture(page, text);
          if (!await coarse(page)) await press(page, options, page.locator('#keys'));
          await press(page, options, page.locator('#key-table'));
          const strip = page.locator('#notices p');
          await strip.first().waitFor({ timeout: kTimeout });
          const lines = await strip.allTextContents();
          assert.ok(lines.some((l) => /umlaufwerk-0001\.csv/.test(l)), JSON.stringify(lines));
          const notices = await page.evaluate(() => [...document.querySelectorAll('#notices p')]
            .map((p) => p.getBoundingClientRect().toJSON()));
          for (const box of await controlBoxes(page)) {
            for (const notice of notices) {
              assert.ok(!overlaps(notice, box), `a notice over ${box.id}: ${JSON.stringify(notice)}`);
            }
          }
          // Every button of the bar takes its tap while the notices stand: Z twice.
          for (const shown of ['Zentrierung=an', 'Zentrierung=aus']) {
            await press(page, options, page.locator('#key-centre'));
            await pictureShowing(page, text, [shown, '1. Objekt: Sonne']);
          }
          await page.waitForFunction(() => document.querySelectorAll('#notices p').length === 0,
            null, { timeout: 15_000 });
        });
      });
  }

  test('iPhone 14: two Link taps in a row make two links and select nothing', async () => {
    const { options } = device('iPhone 14');
    const browser = await site.browser({ ...options,
      permissions: ['clipboard-read', 'clipboard-write'] });
    await withProgramPage(browser, site.base, ['planet=9'], async (page) => {
      await runningPicture(page, text);
      for (let i = 0; i < 2; i += 1) {
        await page.locator('#key-link').tap();
        await page.waitForFunction(() => document.querySelectorAll('#notices p').length > 0,
          null, { timeout: kTimeout });
      }
      await pictureShowing(page, text, ['1. Objekt: Sonne']);
    });
  });

  test('words not understood pass too, and the program writes them on the text screen', async () => {
    await withProgram(device('projector').options, ['planet=3', 'foo'], async (page) => {
      await runningPicture(page, text);
      assert.deepEqual(await page.locator('#notices p').allTextContents(),
        ['Nicht verstanden: foo']);
      await page.waitForFunction(() => document.querySelectorAll('#notices p').length === 0,
        null, { timeout: 15_000 });
    });
  });
});

describe('the start page', () => {
  for (const name of ['iPhone SE', 'Galaxy S8', 'phone on its side']) {
    test(`${name}: the first tap on a link starts it; the page does not move under the finger`,
      async () => {
        const { options } = device(name);
        const browser = await site.browser(options);
        const { page } = { page: await browser.context.newPage() };
        try {
          await page.goto(pageAddress(site.base, []));
          await waitForState(page, 'prompt');
          const link = page.locator('#start a', { hasText: 'vier Planeten' });
          await link.scrollIntoViewIfNeeded();
          const before = await link.boundingBox();
          await page.touchscreen.tap(before.x + 10, before.y + before.height / 2);
          await page.waitForURL(/planet=4/, { timeout: kTimeout });
        } finally {
          await page.close();
        }
      });
  }
});

describe('every command by the pointer', () => {
  for (const name of ['projector', '4K board']) {
    test(`${name}: the Keys button shows the table's commands; T, M and F act from it`,
      async () => {
        const { options } = device(name);
        await withProgram(options, ['planet=9', 'body=4'], async (page) => {
          await runningPicture(page, text, ['4. Objekt: Erde']);
          assert.equal(await page.isVisible('#touch-bar'), false);
          await page.click('#keys');
          assert.equal(await page.getAttribute('#keys', 'aria-expanded'), 'true');
          for (const id of ['table', 'record', 'area', 'kepler', 'link', 'end']) {
            assert.ok(await page.isVisible(`#key-${id}`), `#key-${id}`);
          }
          // The keys say themselves: the key on the button, its long name as its title.
          assert.equal(await page.locator('#key-table .key').textContent(), 'T');
          assert.match(await page.getAttribute('#key-table', 'title'), /\(T\)$/);
          const download = page.waitForEvent('download', { timeout: kTimeout });
          await page.click('#key-table');
          await download;
          await page.click('#key-record');
          await page.waitForFunction(() => window.umlaufwerk.recording, null, { timeout: kTimeout });
          await page.click('#key-record');
          await page.waitForFunction(() => !window.umlaufwerk.recording, null, { timeout: kTimeout });
          await page.click('#key-kepler');
          await pictureShowing(page, text, ['1. Keplersches Gesetz']);
          await page.click('#key-area');
          await pictureShowing(page, text, ['Test 2.Keplersche Gesetz']);
          await page.click('#keys');
          assert.equal(await page.isVisible('#touch-bar'), false);
        });
      });
  }
});

describe('sharp pictures', () => {
  for (const name of ['Pixel 7', 'touch laptop', 'iPad on its side', 'iPhone 14']) {
    test(`${name}: every canvas shown stands on whole device pixels`, async () => {
      await withProgram(device(name).options, ['planet=9'], async (page) => {
        await runningPicture(page, text);
        const boxes = await page.evaluate(() => [...document.querySelectorAll('canvas')]
          .filter((c) => c.getClientRects().length > 0)
          .map((c) => ({ id: c.id, ratio: devicePixelRatio, ...c.getBoundingClientRect().toJSON() })));
        assert.ok(boxes.length > 0);
        // Within what the browser's layout keeps of a CSS pixel (a 64th of it).
        for (const box of boxes) {
          for (const edge of ['left', 'top', 'width', 'height']) {
            const device = box[edge] * box.ratio;
            assert.ok(Math.abs(device - Math.round(device)) < 0.05,
              `#${box.id} ${edge} at ${device} device pixels: ${JSON.stringify(box)}`);
          }
        }
      });
    });
  }
});

describe('upright phones', () => {
  for (const name of ['iPhone 14', 'Pixel 7', 'Galaxy S8']) {
    test(`${name}: the scene and the area test's A / t seen together; a swipe on the panel ` +
      'scrolls and leaves the scene where it is', async () => {
      const { options } = device(name);
      await withProgram(options, ['planet=9', 'body=4'], async (page) => {
        await runningPicture(page, text, ['4. Objekt: Erde']);
        await page.locator('#key-area').tap();
        const picture = await pictureShowing(page, text, ['Test 2.Keplersche Gesetz']);
        const row = text.find(picture, 'A / t');
        assert.ok(row);
        // The page scrolls the test's rows up to the scene as their text comes.
        const where = (y) => {
          const stage = document.getElementById('stage').getBoundingClientRect();
          const scene = document.getElementById('screen').getBoundingClientRect();
          const panel = document.getElementById('panel-screen').getBoundingClientRect();
          const at = panel.top + (y * panel.height) / 480;
          return { stage: stage.toJSON(), scene: scene.toJSON(), at,
            seen: at > scene.bottom && at < stage.bottom };
        };
        await page.waitForFunction(`(${where})(${row.y + 4}).seen`, null, { timeout: 10_000 })
          .catch(() => {});
        const seen = await page.evaluate(`(${where})(${row.y + 4})`);
        assert.ok(seen.scene.top >= seen.stage.top - 0.5 && seen.scene.bottom <= seen.stage.bottom,
          `the whole scene: ${JSON.stringify(seen)}`);
        assert.ok(seen.at > seen.scene.bottom && seen.at < seen.stage.bottom,
          `A / t below the scene, on the screen: ${JSON.stringify(seen)}`);
        // A finger moved up on the panel's part of the stage scrolls it; the scene stays.
        const before = await page.evaluate(() => document.getElementById('stage').scrollTop);
        const x = seen.scene.left + 20;
        const y = (seen.scene.bottom + seen.stage.bottom) / 2;
        await touches(page, 'touchStart', [{ x, y }]);
        for (const d of [10, 30, 60, 90]) await touches(page, 'touchMove', [{ x, y: y - d }]);
        await touches(page, 'touchEnd', []);
        await page.waitForFunction((b) => document.getElementById('stage').scrollTop !== b,
          before, { timeout: kTimeout });
        const scene = await page.locator('#screen').boundingBox();
        assert.ok(Math.abs(scene.y - seen.scene.top) < 1, 'the scene stays at the top');
        const shown = await canvasPicture(page);
        assert.ok(text.shows(shown, '+/- W1=0°') || !text.shows(shown, 'W1='),
          'the swipe did not turn the view');
      });
    });
  }
});

describe('the single file from disk', () => {
  test('its link says what it is and copies the words, which open the picture again', async () => {
    const folder = mkdtempSync(path.join(os.tmpdir(), 'umlaufwerk-file-'));
    try {
      cpSync(path.join(kSite, 'umlaufwerk.html'), path.join(folder, 'umlaufwerk.html'));
      const address = pathToFileURL(path.join(folder, 'umlaufwerk.html')).href;
      const browser = await site.browser({ permissions: ['clipboard-read', 'clipboard-write'] });
      const page = await browser.context.newPage();
      try {
        await page.goto(`${address}?planet=3&seed=5`);
        await runningPicture(page, text);
        await page.keyboard.press('u');
        await page.waitForFunction(() => document.querySelectorAll('#notices p').length > 0,
          null, { timeout: kTimeout });
        const copied = await page.evaluate(() => window.umlaufwerk.copied);
        assert.match(copied, /^\?planet=3&seed=5&body=1&on=B&at=[0-9-]+&lang=de$/);
        assert.doesNotMatch(copied, /file:/);
        const notice = await page.locator('#notices p').last().textContent();
        assert.match(notice, /Wörter dieses Bildes sind kopiert; hinter die Adresse dieser Datei/);
        assert.ok(notice.endsWith(copied), notice);
        await page.goto(address + copied);
        await runningPicture(page, text);
      } finally {
        await page.close();
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('the keyboard between program and page', () => {
  test('Ctrl+M gives the page\'s controls the keys, Tab moves among them, Ctrl+M gives them back',
    async () => {
      await withProgram(device('projector').options, ['planet=9'], async (page) => {
        await runningPicture(page, text);
        await page.keyboard.press('Control+m');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'pause');
        assert.match(await page.locator('#notices p').last().textContent(), /Tasten gehören der Seite/);
        const reached = [];
        for (let i = 0; i < 4; i += 1) {
          await page.keyboard.press('Tab');
          reached.push(await page.evaluate(() => (document.getElementById('bar')
            .contains(document.activeElement) ? '' : 'outside the header: ') +
            document.activeElement.id));
        }
        assert.deepEqual(reached, ['fullscreen', 'screenshot', 'link', 'animation']);
        // The program heard none of it: four Tabs would have selected Mars.
        await pictureShowing(page, text, ['1. Objekt: Sonne']);
        await page.keyboard.press('Control+m');
        await page.keyboard.press('Tab');
        await pictureShowing(page, text, ['2. Objekt: Merkur']);
      });
    });

  test('in a frame of another page a click on the picture gives the program the keyboard',
    async () => {
      const browser = await site.browser(device('projector').options);
      const page = await browser.context.newPage();
      try {
        await page.setContent(`<p><input id="host"></p><iframe id="frame" width="900" height="700"
          src="${pageAddress(site.base, ['planet=9'])}"></iframe>`);
        await page.focus('#host');
        const frame = page.frame({ url: /index\.html/ });
        await frame.waitForFunction(() => window.umlaufwerk?.state === 'running', null,
          { timeout: kTimeout });
        await pictureShowing(frame, text, ['1. Objekt: Sonne']);
        // In the page's own place (playwright gives a frame's boxes in the host's).
        const canvas = await frame.locator('#screen').boundingBox();
        await page.mouse.click(canvas.x + 20, canvas.y + canvas.height - 20);
        await page.keyboard.press('v');
        await pictureShowing(frame, text, ['Vektoranzeige=an']);
      } finally {
        await page.close();
      }
    });
});

describe('a recording', () => {
  test('a reload while M records asks first; staying keeps it running', async () => {
    await withProgram(device('projector').options, ['planet=3', 'body=4'], async (page) => {
      await runningPicture(page, text, ['4. Objekt: Erde']);
      await page.keyboard.press('m');
      await page.waitForFunction(() => window.umlaufwerk.recording, null, { timeout: kTimeout });
      const asked = new Promise((resolve) => page.once('dialog', async (dialog) => {
        resolve(dialog.type());
        await dialog.dismiss();
      }));
      // The language switch leaves the page too.
      await page.click('#languages a[hreflang="en"]', { noWaitAfter: true });
      assert.equal(await asked, 'beforeunload');
      assert.equal(await page.evaluate(() => window.umlaufwerk.state), 'running');
      assert.equal(await page.evaluate(() => window.umlaufwerk.recording), true);
      await page.keyboard.press('m');
      await page.waitForFunction(() => !window.umlaufwerk.recording, null, { timeout: kTimeout });
    });
  });
});

describe('for screen readers', () => {
  test('the switches say on or off; the picture\'s name says the selection, the page and the test',
    async () => {
      const { options } = device('iPad upright');
      await withProgram(options, ['planet=9'], async (page) => {
        await runningPicture(page, text);
        const pressed = () => page.evaluate(() => Object.fromEntries(
          ['vectors', 'light', 'orbits', 'centre'].map((id) =>
            [id, document.getElementById(`key-${id}`).getAttribute('aria-pressed')])));
        await page.waitForFunction(() =>
          document.getElementById('key-orbits').getAttribute('aria-pressed') === 'true', null,
        { timeout: kTimeout });
        assert.deepEqual(await pressed(),
          { vectors: 'false', light: 'false', orbits: 'true', centre: 'false' });
        await page.locator('#key-vectors').tap();
        await page.locator('#key-orbits').tap();
        await page.waitForFunction(() =>
          document.getElementById('key-orbits').getAttribute('aria-pressed') === 'false', null,
        { timeout: kTimeout });
        assert.deepEqual(await pressed(),
          { vectors: 'true', light: 'false', orbits: 'false', centre: 'false' });
        const name = () => page.locator('#screen').getAttribute('aria-label');
        for (let i = 0; i < 4; i += 1) await page.locator('#key-next').tap();
        await page.waitForFunction(() => /Zu sehen: 5\. Objekt: Mars\.$/
          .test(document.getElementById('screen').getAttribute('aria-label')), null,
        { timeout: kTimeout });
        await page.locator('#key-kepler').tap();
        await page.waitForFunction(() => /Mars; 1\. Keplersches Gesetz\.$/
          .test(document.getElementById('screen').getAttribute('aria-label')), null,
        { timeout: kTimeout });
        await page.locator('#key-area').tap();
        await page.waitForFunction(() => /Mars; Test 2\.Keplersche Gesetz\.$/
          .test(document.getElementById('screen').getAttribute('aria-label')), null,
        { timeout: kTimeout });
        assert.match(await name(), /^Umlaufwerk: /);
      });
    });

  test('the live region says a change and is quiet while nothing is done', async () => {
    await withProgram(device('projector').options, ['planet=9', 'fps=0'], async (page) => {
      await runningPicture(page, text);
      await page.evaluate(() => {
        window.saidCharacters = 0;
        new MutationObserver(() => {
          window.saidCharacters += document.getElementById('panel-news').textContent.length;
        }).observe(document.getElementById('panel-news'), { childList: true, subtree: true,
          characterData: true });
      });
      await page.waitForTimeout(4000);
      const quiet = await page.evaluate(() => window.saidCharacters);
      console.log(`the live region: ${(quiet / 4).toFixed(0)} characters a second while running`);
      assert.ok(quiet / 4 < 20, `${quiet} characters in 4 seconds`);
      await page.keyboard.press('v');
      await page.waitForFunction(() => /Vektoranzeige=an/
        .test(document.getElementById('panel-news').textContent), null, { timeout: kTimeout });
    });
  });
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');
// The rule sets: WCAG 2.0, 2.1 and 2.2 at levels A and AA, and best practice, each rule of them
// on (axe leaves some off unless asked).
const kAxeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa',
  'best-practice'];

async function axeFindings(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async (tags) => {
    const rules = Object.fromEntries(window.axe.getRules(tags)
      .map((rule) => [rule.ruleId, { enabled: true }]));
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags },
      rules, resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' '))
      .join(', ')}`);
  }, kAxeTags);
}

describe('axe-core, every rule set', () => {
  for (const name of ['iPhone 14', 'iPad on its side', 'projector']) {
    test(`${name}: nothing on the start page, running, on each Kepler page, in the area test, ` +
      'after T and the link, paused and at the end', async () => {
      const { options } = device(name);
      const browser = await site.browser({ ...options,
        permissions: ['clipboard-read', 'clipboard-write'] });
      await withProgramPage(browser, site.base, [], async (page) => {
        const findings = {};
        const look = async (state) => {
          const found = await axeFindings(page);
          if (found.length > 0) findings[state] = found;
        };
        await waitForState(page, 'prompt');
        await look('the start page');
        await page.goto(pageAddress(site.base, ['planet=9', 'body=4']));
        await runningPicture(page, text, ['4. Objekt: Erde']);
        await look('running');
        if (!await coarse(page)) await page.click('#keys');
        await look('with the touch bar');
        for (const shown of ['1. Keplersches Gesetz', '3. Gesetz']) {
          await page.keyboard.press('k');
          await pictureShowing(page, text, [shown]);
          await look(shown);
        }
        await page.keyboard.press('k');
        await pictureShowing(page, text, ['Zoom=100']);
        await page.keyboard.press('f');
        await pictureShowing(page, text, ['Test 2.Keplersche Gesetz']);
        await look('the area test');
        await page.keyboard.press('t');
        await page.locator('#notices p').first().waitFor({ timeout: kTimeout });
        await look('after T');
        await page.keyboard.press('f');
        await page.keyboard.press('Space');
        await pictureShowing(page, text, ['Zoom=100']);
        await page.keyboard.press('u');
        await page.waitForFunction(() => window.umlaufwerk.link !== undefined, null,
          { timeout: kTimeout });
        await look('after the link');
        await page.keyboard.press('Pause');
        await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
        await look('paused');
        await page.keyboard.press('Pause');
        await page.keyboard.press('Escape');
        await waitForState(page, 'ended');
        await look('ended');
        assert.deepEqual(findings, {});
      });
    });
  }
});

// The colours a canvas shows, with how many pixels each: its source, the program's pixels.
function shownColours(page) {
  return page.evaluate(() => {
    const source = document.getElementById('screen').umlaufwerkSource;
    const context = source.getContext('2d');
    const data = context.getImageData(0, 0, source.width, source.height).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(rgb, (counts.get(rgb) ?? 0) + 1);
    }
    return [...counts];
  });
}

// The contrast of a colour (0xRRGGBB) against black.
function contrastOnBlack(rgb) {
  const linear = (c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  const l = 0.2126 * linear(rgb >> 16) + 0.7152 * linear((rgb >> 8) & 255) +
    0.0722 * linear(rgb & 255);
  return (l + 0.05) / 0.05;
}

describe('the projector\'s look', () => {
  test('projector: its switch draws every line at 3 : 1 on black, keeps the moment and is ' +
    'kept in the link; off again, the built-in look', async () => {
    const browser = await site.browser({ ...device('projector').options,
      permissions: ['clipboard-read', 'clipboard-write'] });
    await withProgramPage(browser, site.base, ['planet=9', 'body=4', 'kepler=1', 'seed=3'],
      async (page) => {
        await runningPicture(page, text, ['1. Keplersches Gesetz', 'Bahn von Erde']);
        const dim = (colours) => colours.filter(([rgb]) => rgb !== 0 && contrastOnBlack(rgb) < 3)
          .map(([rgb, count]) => `#${rgb.toString(16).padStart(6, '0')} × ${count}`);
        assert.notDeepEqual(dim(await shownColours(page)), [], 'the built-in ellipse is dim');
        assert.equal(await page.getAttribute('#projector', 'aria-pressed'), 'false');
        await page.click('#projector');
        await page.waitForURL(/[?&]projector(&|$)/, { timeout: kTimeout });
        await runningPicture(page, text, ['1. Keplersches Gesetz', 'Bahn von Erde']);
        assert.equal(await page.getAttribute('#projector', 'aria-pressed'), 'true');
        assert.match(page.url(), /body=4/, 'the moment kept');
        assert.deepEqual(dim(await shownColours(page)), [], 'a line below 3 : 1');
        await page.keyboard.press('u');
        await page.waitForFunction(() => window.umlaufwerk.link !== undefined, null,
          { timeout: kTimeout });
        assert.match(await page.evaluate(() => window.umlaufwerk.link), /[?&]projector(&|$)/);
        await page.click('#projector');
        await page.waitForURL((url) => !/projector/.test(url.search), { timeout: kTimeout });
        await runningPicture(page, text, ['1. Keplersches Gesetz']);
        assert.equal(await page.getAttribute('#projector', 'aria-pressed'), 'false');
        assert.notDeepEqual(dim(await shownColours(page)), []);
      });
  });
});
