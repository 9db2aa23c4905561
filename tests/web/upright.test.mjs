// A phone held upright, in Debian's chromium with playwright's device emulation: the scene
// above the panel column, which is as wide as the screen and scrolls under the scene, the
// panel's text large enough to read; taps, drags and the wheel on the right program pixels in both parts; the
// screenshot still the program's 640 x 480 picture; and the phone turned on its side and
// back without a reload and without a lost step.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import {
  canvasPicture, centreOfColour, exportedFramebuffer, kPalette, kTimeout, pictureShowing,
  runningPicture, servedSite, shownPictureDifference, text, touches, waitForPicture,
  waitForState, withProgramPage,
} from './harness.mjs';
import { decodePng, toPaletteIndices } from './png.mjs';
import { kViewports } from './viewports.mjs';

const kErdeColour = 9;  // light blue: the only body of that colour with planet=9
// The framebuffer's two parts, as the page shows them one above the other.
const kParts = {
  screen: { left: 0, top: 0, width: 431, height: 480 },
  'panel-screen': { left: 432, top: 0, width: 208, height: 480 },
};
const kPhones = ['phone-portrait', 'pixel-portrait'].map((name) =>
  kViewports.find((v) => v.name === name));

const site = servedSite();

// The program with the words on the device, running; at the end nothing went wrong.
const withProgram = async (device, words, run) =>
  withProgramPage(await site.browser(device.options), site.base, words, async (page) => {
    await runningPicture(page, text);
    await run(page);
  });

function layoutOf(page) {
  return page.evaluate(() => window.umlaufwerk.layout);
}

// The page's place (CSS pixels of the viewport) of the middle of framebuffer pixel (x, y):
// on the scene's canvas left of x 431, else on the panel column's. The panel's canvas is
// scrolled into the stage first, the pixel's row to the middle of what the scene, which
// stays at the top, leaves of the stage.
async function onPage(page, { x, y }) {
  const id = x <= 430 ? 'screen' : 'panel-screen';
  const region = kParts[id];
  if (id === 'panel-screen') {
    await page.evaluate(([row, height]) => {
      const stage = document.getElementById('stage');
      const panel = document.getElementById('panel-screen').getBoundingClientRect();
      const at = panel.top + ((row + 0.5) * panel.height) / height;
      const scene = document.getElementById('screen').getBoundingClientRect();
      const middle = (scene.bottom + stage.getBoundingClientRect().bottom) / 2;
      stage.scrollTop += at - middle;
    }, [y, region.height]);
  }
  const box = await page.locator(`#${id}`).boundingBox();
  return {
    x: box.x + ((x - region.left + 0.5) * box.width) / region.width,
    y: box.y + ((y - region.top + 0.5) * box.height) / region.height,
  };
}

// Both parts show their region of the program's picture, sharp (reduced as the page
// reduces, or pixel for pixel).
async function assertPartsShown(page, where) {
  for (const id of Object.keys(kParts)) {
    const difference = await shownPictureDifference(page, id);
    assert.ok(difference.largest <= 2, `${where}: #${id} ${JSON.stringify(difference)}`);
  }
}

function pictureName(page) {
  return page.locator('#screen').getAttribute('aria-label');
}

function dateOf(picture) {
  return text.rowFrom(picture, 'Datum:', 17);
}

// "Datum: 24. 3.1975" as a count of days.
function dayNumber(date) {
  const [, day, month, year] = /(\d+)\.\s*(\d+)\.(\d+)$/.exec(date);
  return Date.UTC(Number(year), Number(month) - 1, Number(day)) / 86_400_000;
}

describe('the parts on two phones', () => {
  for (const phone of kPhones) {
    const { width, height } = phone.options.viewport;
    test(`${phone.name} (${width} x ${height}, ${phone.options.deviceScaleFactor} device ` +
      'pixels a CSS pixel): the scene above the panel column, which is as wide as the screen',
    async () => {
      await withProgram(phone, ['planet=9'], async (page) => {
        assert.equal(await layoutOf(page), 'split');
        const sizes = await page.evaluate(() => {
          const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
          const stage = document.getElementById('stage');
          return { scene: box('screen'), panel: box('panel-screen'), bar: box('touch-bar'),
            stage: box('stage'), scrolls: stage.scrollHeight - stage.clientHeight,
            ratio: devicePixelRatio };
        });
        const where = JSON.stringify(sizes);
        assert.ok(Math.abs(sizes.panel.width - width) <= 1, `the panel as wide as the screen: ${where}`);
        // The scene as large as fits in the screen's width and 60 % of the stage's height,
        // so that the panel's rows are seen beside it.
        const fits = Math.min(width / 431, (0.6 * sizes.stage.height) / 480);
        assert.ok(sizes.scene.width <= width + 0.5 && sizes.scene.height <= 0.6 * sizes.stage.height + 1 &&
          sizes.scene.width >= 0.98 * 431 * fits - 1, `the scene: ${where}`);
        // The panel's 8-pixel text at least 14 CSS px high (the whole picture gave it 4.9).
        const textHeight = (8 * sizes.panel.height) / 480;
        assert.ok(textHeight >= 14, `the panel's text ${textHeight} CSS px high: ${where}`);
        assert.ok(Math.abs(sizes.panel.top - sizes.scene.bottom) < 1, `one above the other: ${where}`);
        assert.ok(sizes.scene.bottom <= sizes.stage.bottom + 0.5, `all of the scene seen: ${where}`);
        // The touch bar stays below the stage, which scrolls down to the panel's last row.
        assert.ok(sizes.bar.top >= sizes.stage.bottom - 0.5 && sizes.bar.bottom <= height + 0.5,
          `the touch bar: ${where}`);
        assert.ok(sizes.scrolls > 0, `the stage scrolls: ${where}`);
        const bottom = await page.evaluate(() => {
          const stage = document.getElementById('stage');
          stage.scrollTop = stage.scrollHeight;
          return document.getElementById('panel-screen').getBoundingClientRect().bottom -
            stage.getBoundingClientRect().bottom;
        });
        assert.ok(Math.abs(bottom) < 1, `the panel's last row reached: ${bottom}`);
        await assertPartsShown(page, phone.name);
        console.log(`${phone.name}: scene ${sizes.scene.width.toFixed(1)} x ` +
          `${sizes.scene.height.toFixed(1)} CSS px, panel ${sizes.panel.width.toFixed(1)} x ` +
          `${sizes.panel.height.toFixed(1)}, its text ${textHeight.toFixed(1)} CSS px high`);
      });
    });
  }
});

describe('the pointer on the parts', () => {
  const phone = kPhones[0];

  test('a tap on the Erde, a drag in the scene, a tap on a legend row of the panel', async () => {
    await withProgram(phone, ['planet=9', 'speed=0'], async (page) => {
      const picture = await canvasPicture(page);
      const erde = centreOfColour(picture, kErdeColour);
      const on = await onPage(page, { x: erde.x + 4, y: erde.y });  // its disc, beside the Mond
      await page.touchscreen.tap(on.x, on.y);
      await pictureShowing(page, text, ['4. Objekt: Erde']);
      // 90 pixels to the left: four steps of the turn.
      await page.evaluate(() => { document.getElementById('stage').scrollTop = 0; });
      const at = async (x, y) => onPage(page, { x, y });
      await touches(page, 'touchStart', [await at(300, 100)]);
      for (const x of [280, 250, 220, 210]) await touches(page, 'touchMove', [await at(x, 100)]);
      await touches(page, 'touchEnd', []);
      await pictureShowing(page, text, ['+/- W3=-36°']);
      const legend = text.find(await canvasPicture(page), 'Lichthorizont');
      assert.ok(legend, 'the legend row');
      const row = await onPage(page, { x: legend.x + 3, y: legend.y + 3 });
      await page.touchscreen.tap(row.x, row.y);
      const shown = await pictureShowing(page, text, ['Lichthorizont=an', '4. Objekt: Erde']);
      assert.ok(text.shows(shown, '+/- W3=-36°'), 'the tap turned the view');
    });
  });

  test('with a mouse: the wheel zooms over the scene and scrolls the page over the panel',
    async () => {
      const window = { name: 'upright-window', options: { viewport: { width: 500, height: 900 } } };
      await withProgram(window, ['planet=9', 'speed=0'], async (page) => {
        assert.equal(await layoutOf(page), 'split');
        const scene = await onPage(page, { x: 200, y: 200 });
        await page.mouse.move(scene.x, scene.y);
        await page.mouse.wheel(0, -100);
        await pictureShowing(page, text, ['Zoom=50']);
        const box = await page.locator('#panel-screen').boundingBox();
        await page.mouse.move(box.x + 100, Math.min(box.y + 20, 850));
        await page.mouse.wheel(0, 300);
        await page.waitForFunction(() => document.getElementById('stage').scrollTop > 0, null,
          { timeout: kTimeout });
        // A click on a legend row scrolled into view is its key.
        const legend = text.find(await canvasPicture(page), 'Vektoranzeige');
        const row = await onPage(page, { x: legend.x + 3, y: legend.y + 3 });
        await page.mouse.click(row.x, row.y);
        const shown = await pictureShowing(page, text, ['Vektoranzeige=an']);
        assert.ok(text.shows(shown, 'Zoom=50'), 'the wheel over the panel zoomed');
      });
    });
});

describe('the phone turned', () => {
  test('upright to its side and back: no reload, the steps go on, the screenshot whole',
    async () => {
      const phone = kPhones[0];
      const { width, height } = phone.options.viewport;
      await withProgram(phone, ['planet=9'], async (page) => {
        await page.evaluate(() => { window.notReloaded = true; });
        // Paused, each turn must keep the date; one step (→) must add exactly one day.
        await page.locator('#key-pause').tap();
        await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
        let date = dateOf(await canvasPicture(page));
        for (const [viewport, layout] of [[{ width: height, height: width }, 'whole'],
          [{ width, height }, 'split']]) {
          await page.setViewportSize(viewport);
          await page.waitForFunction((l) => window.umlaufwerk.layout === l, layout,
            { timeout: kTimeout });
          const turned = await canvasPicture(page);
          assert.equal(dateOf(turned), date, `${layout}: the date kept`);
          await page.locator('#key-step').tap();
          const { picture, held } = await waitForPicture(page, (p) => dateOf(p) !== date);
          assert.ok(held, `${layout}: the single step`);
          assert.equal(dayNumber(dateOf(picture)) - dayNumber(date), 1, `${layout}: one day on`);
          date = dateOf(picture);
          if (layout === 'split') await assertPartsShown(page, 'turned back');
          assert.deepEqual(picture, await exportedFramebuffer(page), `${layout}: the picture`);
        }
        assert.ok(await page.evaluate(() => window.notReloaded), 'the page was loaded again');
        // Upright, the screenshot is still the program's whole 640 x 480 picture.
        const [download] = await Promise.all([page.waitForEvent('download', { timeout: kTimeout }),
          page.locator('#screenshot').tap()]);
        const png = decodePng(readFileSync(await download.path()));
        assert.equal(`${png.width}x${png.height}`, '640x480');
        assert.deepEqual(toPaletteIndices(png.rgba, kPalette), await exportedFramebuffer(page));
        await page.locator('#key-pause').tap();
        const { held } = await waitForPicture(page, (p) => dateOf(p) !== date);
        assert.ok(held, 'runs on');
      });
    });

  test('the picture\'s name says where the panel column stands, in both languages',
    async () => {
      const phone = kPhones[0];
      const { width, height } = phone.options.viewport;
      const upright = { width, height };
      const sideways = { width: height, height: width };
      const names = {
        de: { split: /: oben Sonne.*, darunter die Tafel/, whole: /: links Sonne.*, rechts die Tafel/ },
        en: { split: /: at the top the Sun.*, below them the panel/,
          whole: /: on the left the Sun.*, on the right the panel/ },
      };
      for (const [language, name] of Object.entries(names)) {
        const browser = await site.browser(phone.options);
        await withProgramPage(browser, site.base, ['planet=9', `lang=${language}`], async (page) => {
          await waitForState(page, 'running');
          for (const [viewport, layout] of [[upright, 'split'], [sideways, 'whole'],
            [upright, 'split']]) {
            await page.setViewportSize(viewport);
            await page.waitForFunction((l) => window.umlaufwerk.layout === l, layout,
              { timeout: kTimeout });
            assert.match(await pictureName(page), name[layout], `${language}, ${layout}`);
          }
        });
      }
    });

  test('demo mode upright: the scene is all of the picture, on one canvas', async () => {
    const browser = await site.browser(kPhones[0].options);
    await withProgramPage(browser, site.base, ['demo'], async (page) => {
      await page.waitForFunction(() => window.umlaufwerk.mode === 'demo', null,
        { timeout: kTimeout });
      assert.equal(await layoutOf(page), 'whole');
      assert.ok(!(await page.locator('#panel-screen').isVisible()));
      assert.match(await pictureName(page), /Vorführung/);
      await page.locator('#key-demo').tap();
      await pictureShowing(page, text, ['Zoom=100', 'Datum:']);
      await page.waitForFunction(() => window.umlaufwerk.layout === 'split', null,
        { timeout: kTimeout });
      assert.match(await pictureName(page), /darunter die Tafel/, 'the panel below the scene');
      await assertPartsShown(page, 'after the demo');
    });
  });
});
