// The pointer and the pause in Debian's chromium: the mouse (click, right button, Shift,
// wheel), a touch screen (tap, drag, pinch) and the pause button, keys and title, read off
// the canvas through the native tests' cell reader as browser.test.mjs reads it.
import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import {
  canvasPicture, centreOfColour, nextFrame, pictureShowing, runningPicture, servedSite, text,
  touches, waitForPicture, withProgramPage,
} from './harness.mjs';

const kErdeColour = 9;  // light blue: the only body of that colour with planet=9
const kPausedTitle = 'Umlaufwerk \u2013 angehalten';
// Frames a frozen program is watched for, to see that nothing moves (at the default pace
// the date would change every frame).
const kFramesWatched = 20;

const site = servedSite();
const mouse = {};  // a desktop browser's options
const touch = { hasTouch: true };  // the same with a touch screen

// The program with the words in the browser of those options, running; at the end nothing
// went wrong in the page.
const withProgram = async (browser, words, run) =>
  withProgramPage(await site.browser(browser), site.base, words, async (page) => {
    await runningPicture(page, text);
    await run(page);
  });

// The page's place (CSS pixels of the viewport) of the middle of framebuffer pixel (x, y);
// outside 0..639 x 0..479 it is on the black around the canvas.
async function onPage(page, { x, y }) {
  const box = await page.locator('#screen').boundingBox();
  return { x: box.x + ((x + 0.5) * box.width) / 640, y: box.y + ((y + 0.5) * box.height) / 480 };
}

// A point inside the text where the canvas shows it, dx pixels into it.
function textAt(picture, words, dx = 3) {
  const at = text.find(picture, words);
  assert.ok(at, `"${words}" not on the canvas: ${JSON.stringify(text.panelRows(picture))}`);
  return { x: at.x + dx, y: at.y + 3 };
}

// The centre of a body of that colour once the canvas shows it (after a turn the scene is
// wiped and drawn again in the next step).
async function bodyOnCanvas(page, colour) {
  const { picture, held } = await waitForPicture(page, (p) => p.slice(0, 480 * 640).some(
    (c, i) => c === colour && i % 640 <= 430));
  assert.ok(held, `no body of colour ${colour} in the scene`);
  return centreOfColour(picture, colour);
}

async function click(page, at, options = {}) {
  const p = await onPage(page, at);
  await page.mouse.click(p.x, p.y, options);
}

function dateOf(picture) {
  return text.rowFrom(picture, 'Datum:', 17);
}

// "Datum: 19.12.1980" and a day later.
function dayAfter(date) {
  const [, day, month, year] = /([ \d]\d)\.([ \d]\d)\.(\d+)$/.exec(date);
  const next = new Date(Date.UTC(Number(year), Number(month) - 1, Number(day) + 1));
  const two = (n) => String(n).padStart(2, ' ');  // as the program writes it
  return `${two(next.getUTCDate())}.${two(next.getUTCMonth() + 1)}.${next.getUTCFullYear()}`;
}

// Watches the canvas for kFramesWatched frames: the picture must not change.
async function staysStill(page, picture, what) {
  for (let i = 0; i < kFramesWatched; i += 1) {
    await nextFrame(page);
    const now = await canvasPicture(page);
    assert.equal(dateOf(now), dateOf(picture), `${what}: the date moved`);
  }
}

describe('the mouse', () => {
  test('a click on the Erde selects it; on the selected body or empty space nothing', async () => {
    await withProgram(mouse, ['planet=9', 'speed=0'], async (page) => {
      const picture = await canvasPicture(page);
      const erde = centreOfColour(picture, kErdeColour);
      await click(page, { x: 10, y: 10 });  // empty space
      await click(page, { x: erde.x + 4, y: erde.y });  // on its disc, beside the Mond
      const selected = await pictureShowing(page, text, ['4. Objekt: Erde', 'Entfernung Erde zu :']);
      await click(page, { x: erde.x + 4, y: erde.y });
      await click(page, textAt(selected, 'Mars'));  // a row of the distance list
      await pictureShowing(page, text, ['5. Objekt: Mars']);
    });
  });

  test('a legend click is its key, with either button; the right button and Shift are the ' +
       'second key of a two-key row', async () => {
    await withProgram(mouse, ['planet=9', 'speed=0'], async (page) => {
      const picture = await canvasPicture(page);
      await click(page, textAt(picture, 'Vektoranzeige'));
      await pictureShowing(page, text, ['Vektoranzeige=an']);
      await click(page, textAt(picture, 'Bahnlinien', 40), { button: 'right' });
      await pictureShowing(page, text, ['Bahnlinien=aus']);
      await click(page, textAt(picture, 'Zoom='), { button: 'right' });  // >
      await pictureShowing(page, text, ['Zoom=200']);
      await page.keyboard.down('Shift');
      await click(page, textAt(picture, 'Zoom='));  // Shift + left: the right button
      await page.keyboard.up('Shift');
      await pictureShowing(page, text, ['Zoom=400']);
      await click(page, textAt(picture, 'Zoom='));  // <
      await pictureShowing(page, text, ['Zoom=200']);
      // The browser's own menu stays away from the picture.
      const shown = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        return canvas.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true,
          cancelable: true, button: 2 }));
      });
      assert.equal(shown, false, 'the context menu was not suppressed');
    });
  });

  test('a click on the black beside the picture is on nothing', async () => {
    await withProgram(mouse, ['planet=9', 'speed=0'], async (page) => {
      // Wider than the picture at scale 2: black left and right of it.
      await page.setViewportSize({ width: 1600, height: 1000 });
      await page.waitForFunction(() =>
        document.getElementById('screen').getBoundingClientRect().left >= 100);
      const picture = await canvasPicture(page);
      const row = textAt(picture, 'Vektoranzeige');
      await click(page, { x: 645, y: row.y });  // right of the legend row's end
      await click(page, { x: -3, y: 240 });
      const border = await onPage(page, { x: 660, y: 240 });
      await page.mouse.move(border.x, border.y);
      await page.mouse.wheel(0, -100);
      await click(page, row);  // the last one: V
      const after = await pictureShowing(page, text, ['Vektoranzeige=an']);
      assert.ok(text.shows(after, 'Zoom=100'), 'the wheel on the black zoomed');
      assert.ok(text.shows(after, '1. Objekt: Sonne'));
    });
  });

  test('the wheel over the scene zooms a notch a click, over the panels not at all', async () => {
    await withProgram(mouse, ['planet=9', 'speed=0'], async (page) => {
      const picture = await canvasPicture(page);
      const panel = await onPage(page, textAt(picture, 'Zoom='));
      await page.mouse.move(panel.x, panel.y);
      await page.mouse.wheel(0, 100);  // would be Zoom=200
      const scene = await onPage(page, { x: 200, y: 200 });
      await page.mouse.move(scene.x, scene.y);
      await page.mouse.wheel(0, -100);  // away from the user: in
      await pictureShowing(page, text, ['Zoom=50']);
      await page.mouse.wheel(0, 100);
      await page.mouse.wheel(0, 100);
      await pictureShowing(page, text, ['Zoom=200']);
      // A touchpad's small strokes add up: four of 25 pixels are one notch.
      for (let i = 0; i < 4; i += 1) await page.mouse.wheel(0, -25);
      await pictureShowing(page, text, ['Zoom=100']);
    });
  });

  test('a drag in the scene turns the view', async () => {
    await withProgram(mouse, ['planet=9', 'speed=0'], async (page) => {
      const from = await onPage(page, { x: 100, y: 300 });
      const to = await onPage(page, { x: 170, y: 300 });
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 5 });
      await page.mouse.up();
      await pictureShowing(page, text, ['+/- W3=27°', '+/- W2=0°']);
    });
  });
});

describe('a touch screen', () => {
  test('a tap on the Erde selects it, a tap on a legend row is its key', async () => {
    await withProgram(touch, ['planet=9', 'speed=0'], async (page) => {
      const picture = await canvasPicture(page);
      const erde = centreOfColour(picture, kErdeColour);
      const on = await onPage(page, { x: erde.x + 4, y: erde.y });
      await page.touchscreen.tap(on.x, on.y);
      await pictureShowing(page, text, ['4. Objekt: Erde']);
      const legend = await onPage(page, textAt(picture, 'Lichthorizont'));
      await page.touchscreen.tap(legend.x, legend.y);
      await pictureShowing(page, text, ['Lichthorizont=an']);
    });
  });

  test('one finger dragged turns the view, two fingers spread zoom in', async () => {
    await withProgram(touch, ['planet=9', 'speed=0'], async (page) => {
      const at = async (x, y) => onPage(page, { x, y });
      await touches(page, 'touchStart', [await at(300, 100)]);
      for (const x of [280, 250, 220, 210]) await touches(page, 'touchMove', [await at(x, 100)]);
      await touches(page, 'touchEnd', []);
      await pictureShowing(page, text, ['+/- W3=-36°']);
      // From 50 to 120 framebuffer pixels apart: 2.4 times, two notches of 1.5 times. The
      // first finger, on the Erde, neither selects it nor turns the view.
      const erde = await bodyOnCanvas(page, kErdeColour);
      const first = await at(erde.x + 4, erde.y);
      const towardsMiddle = erde.x > 215 ? -1 : 1;
      const second = async (d) => at(erde.x + 4 + towardsMiddle * d, erde.y);
      await touches(page, 'touchStart', [first]);
      await touches(page, 'touchStart', [first, await second(50)]);
      for (const d of [70, 90, 120]) await touches(page, 'touchMove', [first, await second(d)]);
      await touches(page, 'touchEnd', []);
      const zoomed = await pictureShowing(page, text, ['Zoom=25']);
      assert.ok(text.shows(zoomed, '1. Objekt: Sonne') && text.shows(zoomed, '+/- W3=-36°'));
    });
  });
});

describe('the pause', () => {
  test('the button freezes the date, → steps exactly one, any other key resumes unread',
    async () => {
      await withProgram(mouse, ['planet=3'], async (page) => {
        const button = page.locator('#pause');
        assert.equal(await button.textContent(), 'Anhalten');
        await button.click();
        await page.waitForFunction((t) => document.title === t, kPausedTitle);
        assert.equal(await button.textContent(), 'Weiter');
        const frozen = await canvasPicture(page);
        await staysStill(page, frozen, 'paused');
        // While frozen the pointer is ignored too.
        const scene = await onPage(page, { x: 200, y: 200 });
        await page.mouse.move(scene.x, scene.y);
        await page.mouse.wheel(0, -100);
        await page.keyboard.press('ArrowRight');
        const stepped = await waitForPicture(page, (p) => dateOf(p) !== dateOf(frozen));
        assert.ok(stepped.held, '→ gave no step');
        assert.equal(dateOf(stepped.picture), `Datum: ${dayAfter(dateOf(frozen))}`);
        await staysStill(page, stepped.picture, 'after →');
        assert.equal(await page.title(), kPausedTitle, 'still paused after →');
        await page.keyboard.press('v');  // resumes, and is swallowed
        await page.waitForFunction(() => document.title === 'Umlaufwerk');
        assert.equal(await button.textContent(), 'Anhalten');
        const running = await waitForPicture(page,
          (p) => dateOf(p) !== dateOf(stepped.picture) && dateOf(p) !== dayAfter(dateOf(frozen)));
        assert.ok(running.held, 'the date does not run on');
        assert.ok(text.shows(running.picture, 'Vektoranzeige=aus'), 'the V reached the program');
        assert.ok(text.shows(running.picture, 'Zoom=100'), 'the wheel reached the program');
      });
    });

  for (const key of ['Pause', 'Control+s']) {
    test(`${key} freezes and thaws; the browser keeps no action of its own`, async () => {
      await withProgram(mouse, ['planet=3'], async (page) => {
        await page.keyboard.press(key);
        await page.waitForFunction((t) => document.title === t, kPausedTitle);
        assert.equal(await page.locator('#pause').textContent(), 'Weiter');
        await staysStill(page, await canvasPicture(page), 'paused');
        await page.keyboard.press(key);
        await page.waitForFunction(() => document.title === 'Umlaufwerk');
        const date = dateOf(await canvasPicture(page));
        assert.ok((await waitForPicture(page, (p) => dateOf(p) !== date)).held, 'not running');
        // The page takes the key from the browser: a synthetic one is cancelled too.
        const [name, ctrlKey] = key === 'Pause' ? ['Pause', false] : ['s', true];
        const notCancelled = await page.evaluate(([k, ctrl]) => window.dispatchEvent(
          new KeyboardEvent('keydown', { key: k, ctrlKey: ctrl, cancelable: true })),
        [name, ctrlKey]);
        assert.equal(notCancelled, false, 'the browser would act on it');
        await page.waitForFunction((t) => document.title === t, kPausedTitle);
      });
    });
  }
});
