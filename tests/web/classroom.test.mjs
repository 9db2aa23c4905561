// The page on the devices a class has, in Debian's chromium: the picture's size on phones,
// a tablet, a laptop and a large screen, the header at every width, the touch bar (each
// button doing its key, read off the canvas; its states in demo mode and in the Kepler
// test) and the prompt answered by touch.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import {
  canvasPicture, kTimeout, pictureShowing, runningPicture, servedSite, text, waitForPicture,
  waitForState, withProgramPage,
} from './harness.mjs';
import { kViewports } from './viewports.mjs';

const kPhoneLandscape = kViewports.find((v) => v.name === 'phone-landscape').options;

const site = servedSite();

const withProgram = (browser, words, run) =>
  withProgramPage(browser, site.base, words, run);

const runningProgram = (page) => runningPicture(page, text);

// The page's boxes in CSS pixels, and what the stage would take at most.
function layout(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const element = document.getElementById(id);
      if (element === null || element.getClientRects().length === 0) return null;
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, right: r.right, bottom: r.bottom };
    };
    const stage = document.getElementById('stage');
    const ratio = window.devicePixelRatio;
    return {
      viewport: { width: innerWidth, height: innerHeight },
      ratio,
      scrollWidth: document.documentElement.scrollWidth,
      header: box('bar'),
      headerScrollWidth: document.getElementById('bar').scrollWidth,
      headerClientWidth: document.getElementById('bar').clientWidth,
      picture: box('screen'),
      panel: box('panel-screen'),
      stage: box('stage'),
      split: window.umlaufwerk.layout === 'split',
      bar: box('touch-bar'),
      largest: Math.min(stage.clientWidth * ratio / 640, stage.clientHeight * ratio / 480),
      // Everything one can tap or click that is shown, with its size.
      targets: Array.from(document.querySelectorAll('button, a, input'))
        .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
        .map((e) => {
          const r = e.getBoundingClientRect();
          return { id: e.id || e.textContent.trim(), width: r.width, height: r.height,
            right: r.right, bottom: r.bottom };
        }),
    };
  });
}

describe('the picture on every device', () => {
  for (const { name, options } of kViewports) {
    test(`${name} (${options.viewport.width} x ${options.viewport.height}, ` +
      `${options.deviceScaleFactor ?? 1} device pixels a CSS pixel` +
      `${options.hasTouch ? ', touch' : ''})`, async () => {
      const browser = await site.browser(options);
      await withProgram(browser, ['planet=9'], async (page) => {
        await runningProgram(page);
        const l = await layout(page);
        const { viewport, picture, header } = l;
        const where = JSON.stringify({ viewport, picture, header, largest: l.largest });
        const upright = viewport.height > viewport.width;
        // A phone upright: the scene above the panel column, which is as wide as the stage
        // (upright.test.mjs measures them); else the whole picture at the largest fit, or at
        // whole device pixels no smaller than 85 % of it.
        assert.equal(l.split, upright && viewport.width < 640, `the layout: ${where}`);
        const scale = (picture.width * l.ratio) / (l.split ? 431 : 640);
        if (!l.split) {
          assert.ok(scale <= l.largest + 0.01 && scale >= 0.85 * l.largest, `scale ${scale}: ${where}`);
          assert.ok(Number.isInteger(Number(scale.toFixed(3))) || Math.abs(scale - l.largest) < 0.01,
            `whole or the largest: ${scale}`);
        }
        if (l.split) {
          assert.ok(picture.width <= viewport.width + 0.5 && l.panel.width >= viewport.width - 1,
            `the panel as wide as the screen: ${JSON.stringify({ viewport, picture, panel: l.panel })}`);
          assert.ok(l.bar.y >= l.stage.bottom - 0.5,
            `the touch bar below the stage: ${JSON.stringify(l.bar)}`);
        } else if (upright) {
          assert.ok(picture.width >= viewport.width - 1, `the full width: ${where}`);
          assert.ok(options.hasTouch ? l.bar.y >= picture.bottom - 0.5 : l.bar === null,
            `the touch bar below the picture: ${JSON.stringify(l.bar)}`);
        } else {
          const room = viewport.height - header.height;
          assert.ok(picture.height >= 0.85 * room, `the full height below the header: ${where}`);
          assert.ok(options.hasTouch ? l.bar.x >= picture.right - 0.5 : l.bar === null,
            `the touch bar beside the picture: ${JSON.stringify(l.bar)}`);
        }
        assert.ok(header.height <= 60, `the header ${header.height} CSS px high`);
        assert.ok(l.scrollWidth <= viewport.width, `scrolls sideways: ${l.scrollWidth}`);
        assert.ok(l.headerScrollWidth <= l.headerClientWidth, 'the header\'s line cut off');
        for (const target of l.targets) {
          assert.ok(target.right <= viewport.width + 0.5 && target.bottom <= viewport.height + 0.5,
            `${target.id} off the screen: ${JSON.stringify(target)}`);
          if (options.hasTouch) {
            assert.ok(target.width >= 44 && target.height >= 44,
              `${target.id} too small to tap: ${JSON.stringify(target)}`);
          }
        }
        console.log(`${name}: picture ${picture.width.toFixed(1)} x ${picture.height.toFixed(1)} ` +
          `CSS px, ${(scale).toFixed(3)} device pixels a pixel, ` +
          `${((picture.width * picture.height * 100) / (viewport.width * viewport.height)).toFixed(0)} % ` +
          'of the viewport');
      });
    });
  }

  // The narrowest a header must fit, at the prompt (the start page too) and at the end.
  for (const hasTouch of [false, true]) {
    test(`320 CSS px wide${hasTouch ? ', touch' : ''}: the header on one line, nothing sideways`,
      async () => {
        const browser = await site.browser({
          viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, hasTouch });
        await withProgram(browser, [], async (page) => {
          for (const state of ['prompt', 'ended']) {
            if (state === 'ended') {
              await page.goto(`${site.base}index.html?planet=2`);
              await waitForState(page, 'running');
              await page.keyboard.press('Escape');
            }
            await waitForState(page, state);
            const l = await layout(page);
            assert.ok(l.header.height <= 60, `${state}: the header ${l.header.height} high`);
            assert.ok(l.scrollWidth <= 320, `${state}: scrolls sideways ${l.scrollWidth}`);
            assert.ok(l.headerScrollWidth <= l.headerClientWidth, `${state}: header cut off`);
            for (const target of l.targets.filter((t) => ['pause', 'fullscreen', 'screenshot',
              'restart', 'lang-de', 'lang-en'].includes(t.id))) {
              assert.ok(target.right <= 320, `${state}: ${target.id} cut off`);
              if (hasTouch) assert.ok(target.width >= 44 && target.height >= 44, target.id);
            }
          }
        });
      });
  }
});

// The touch bar's buttons, on a phone lying on its side.
function touchButton(page, id) {
  return page.locator(`#key-${id}`);
}

async function tap(page, ids) {
  for (const id of ids) await touchButton(page, id).tap();
}

// The buttons enabled, by their ids.
function enabledButtons(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('#touch-bar button'))
    .filter((b) => !b.disabled).map((b) => b.id.replace(/^key-/, '')));
}

// Lit pixels of the scene (left of the panel column).
function sceneLit(picture) {
  let count = 0;
  for (let y = 0; y < 480; y += 1) {
    for (let x = 0; x < 430; x += 1) if (picture[y * 640 + x] !== 0) count += 1;
  }
  return count;
}

describe('the touch bar: each button posts its key', () => {
  const cases = [
    { taps: ['next'], shown: ['2. Objekt: Merkur'] },
    { taps: ['previous'], shown: ['11. Objekt: Mond'] },
    { taps: ['longer'], shown: ['Zeit-Schritt=26 h'] },
    { taps: ['shorter'], shown: ['Zeit-Schritt=22 h'] },
    { taps: ['zoom-in'], shown: ['Zoom=50'], absent: ['Zoom=100'] },
    { taps: ['zoom-out'], shown: ['Zoom=200'] },
    { taps: ['vectors'], shown: ['Vektoranzeige=an'] },
    { taps: ['light'], shown: ['Lichthorizont=an'] },
    { taps: ['orbits'], shown: ['Bahnlinien=aus'] },
    { taps: ['centre'], shown: ['Zentrierung=an'] },
    { taps: ['asteroid'], shown: ['Asteroid 1'] },
    { taps: ['delete'], shown: ['1. Objekt: Merkur'], absent: ['Sonne'] },
    { taps: ['next', 'next', 'next', 'area'], shown: ['Test 2.Keplersche Gesetz'],
      enabled: ['area', 'graph', 'graph-file', 'table', 'record', 'animation', 'link', 'pause', 'end'],
      note: 'the Kepler test: F, the graphs, the tables, the link, the pause and the end act' },
    { taps: ['demo'], absent: ['Zoom=', 'Datum:'], enabled: ['demo', 'pause', 'end'],
      note: 'demo mode: D, the pause and the end act' },
    { taps: ['demo', 'demo'], shown: ['Zoom=100', 'Datum:'], note: 'and back' },
    { taps: ['kepler'], shown: ['1. Keplersches Gesetz'], absent: ['Zoom='],
      note: 'the Kepler pages' },
  ];
  for (const { taps, shown = [], absent = [], enabled, note } of cases) {
    test(`${taps.join(' ')}${note ? ` (${note})` : ''}`, async () => {
      const browser = await site.browser(kPhoneLandscape);
      await withProgram(browser, ['planet=9'], async (page) => {
        await runningProgram(page);
        await tap(page, taps);
        await pictureShowing(page, text, shown, absent);
        if (enabled) {
          const deadline = Date.now() + kTimeout;
          while (JSON.stringify(await enabledButtons(page)) !== JSON.stringify(enabled) &&
                 Date.now() < deadline) {
            await page.waitForTimeout(20);
          }
          assert.deepEqual(await enabledButtons(page), enabled);
        }
        assert.equal(await page.evaluate(() => window.umlaufwerk.state), 'running');
      });
    });
  }

  test('T and M: the table of the moment and the recording of a body as downloads', async () => {
    const browser = await site.browser(kPhoneLandscape);
    await withProgram(browser, ['planet=3'], async (page) => {
      await runningProgram(page);
      await tap(page, ['next', 'next', 'next']);
      await pictureShowing(page, text, ['4. Objekt: Erde']);
      const saved = async (ids) => {
        const [download] = await Promise.all([
          page.waitForEvent('download', { timeout: kTimeout }), tap(page, ids)]);
        return [download.suggestedFilename(), readFileSync(await download.path(), 'utf8')];
      };
      const [tableName, tableText] = await saved(['table']);
      assert.equal(tableName, 'umlaufwerk-0001.csv');
      assert.ok(tableText.startsWith('\uFEFFDatum;'), tableText.slice(0, 40));
      assert.match(tableText, /\r\nErde;5,975E\+24;/);
      // The line that says so stands on the page beside the program's own.
      await page.waitForFunction(() => [...document.querySelectorAll('#notices p')]
        .some((line) => line.textContent === 'Gespeichert: umlaufwerk-0001.csv' &&
          line.getBoundingClientRect().height > 0), null, { timeout: kTimeout });

      await tap(page, ['record']);
      await page.waitForTimeout(300);  // some steps at the default pace
      const [recordName, recordText] = await saved(['record']);
      assert.equal(recordName, 'umlaufwerk-0002.csv');
      const rows = recordText.split('\r\n').filter((row) => row !== '');
      assert.equal(rows[0], '\uFEFFAufzeichnung;Erde');
      assert.ok(rows.length >= 4, `${rows.length} rows`);
      assert.equal(rows[2].split(';').length, 7);
      assert.equal(await page.evaluate(() => window.umlaufwerk.files), 2);
    });
  });

  test('R: the program starts again with the same words', async () => {
    const browser = await site.browser(kPhoneLandscape);
    await withProgram(browser, ['planet=9', 'speed=3'], async (page) => {
      await waitForState(page, 'running');
      await pictureShowing(page, text, ['1. Objekt: Sonne', 'Zeit-Schritt=6 h']);
      await tap(page, ['next', 'longer']);
      await pictureShowing(page, text, ['2. Objekt: Merkur', 'Zeit-Schritt=8 h']);
      await tap(page, ['restart']);
      await pictureShowing(page, text, ['1. Objekt: Sonne', 'Zeit-Schritt=6 h', 'Pluto']);
      assert.equal(await page.evaluate(() => window.umlaufwerk.state), 'running');
    });
  });

  test('N: the picture is drawn anew, the orbits\' trails gone', async () => {
    const browser = await site.browser(kPhoneLandscape);
    await withProgram(browser, ['planet=9'], async (page) => {
      const start = sceneLit(await runningProgram(page));
      const { picture: trails, held } = await waitForPicture(page,
        (p) => sceneLit(p) > start + 1500);
      assert.ok(held, `no trails drawn: ${sceneLit(trails)} lit pixels, ${start} at the start`);
      await tap(page, ['redraw']);
      const half = start + (sceneLit(trails) - start) / 2;
      const { picture, held: redrawn } = await waitForPicture(page, (p) => sceneLit(p) < half);
      assert.ok(redrawn, `the trails stay: ${sceneLit(picture)} lit pixels, ` +
        `${sceneLit(trails)} before, ${start} at the start`);
    });
  });

  test('the pause, its single step and on again; the buttons say which', async () => {
    const browser = await site.browser(kPhoneLandscape);
    await withProgram(browser, ['planet=9'], async (page) => {
      await runningProgram(page);
      assert.ok(!(await enabledButtons(page)).includes('step'), 'no step while it runs');
      await tap(page, ['pause']);
      await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
      assert.equal(await touchButton(page, 'pause').getAttribute('aria-pressed'), 'true');
      assert.deepEqual(await enabledButtons(page), ['next', 'previous', 'table', 'link', 'pause',
        'step'], 'paused: the selection, the table and the link act on the moment shown');
      const frozen = await canvasPicture(page);
      const date = text.rowFrom(frozen, 'Datum:', 17);
      await page.waitForTimeout(300);  // at the default pace several days would pass
      assert.equal(text.rowFrom(await canvasPicture(page), 'Datum:', 17), date, 'frozen');
      await tap(page, ['step']);
      const { picture: stepped } = await waitForPicture(page,
        (p) => text.rowFrom(p, 'Datum:', 17) !== date);
      const next = text.rowFrom(stepped, 'Datum:', 17);
      assert.notEqual(next, date, 'one step');
      await page.waitForTimeout(300);
      assert.equal(text.rowFrom(await canvasPicture(page), 'Datum:', 17), next, 'only one');
      assert.ok(await page.evaluate(() => window.umlaufwerk.paused), 'still paused');
      await tap(page, ['pause']);
      await page.waitForFunction(() => !window.umlaufwerk.paused, null, { timeout: kTimeout });
      const { held } = await waitForPicture(page, (p) => text.rowFrom(p, 'Datum:', 17) !== next);
      assert.ok(held, 'runs on');
    });
  });

  test('the end asks first: "Abbrechen" keeps it running, "Beenden" ends it', async () => {
    const browser = await site.browser(kPhoneLandscape);
    await withProgram(browser, ['planet=3'], async (page) => {
      await runningProgram(page);
      await tap(page, ['end']);
      const question = page.locator('#end-question');
      assert.ok(await question.isVisible(), 'the question');
      await page.locator('#end-no').tap();
      assert.ok(!(await question.isVisible()));
      await page.waitForTimeout(200);
      assert.equal(await page.evaluate(() => window.umlaufwerk.state), 'running');
      await tap(page, ['end']);
      await page.locator('#end-yes').tap();
      await waitForState(page, 'ended');
      const number = await page.evaluate(() => window.umlaufwerk.closingNumber);
      assert.match(number, /^[0-9]+$/);
      assert.deepEqual(await enabledButtons(page), [], 'nothing acts after the end');
    });
  });

  test('?demo: D, the pause and the end act; D brings the commands back', async () => {
    const browser = await site.browser(kPhoneLandscape);
    await withProgram(browser, ['demo'], async (page) => {
      await waitForState(page, 'running');
      await page.waitForFunction(() => window.umlaufwerk.mode === 'demo', null,
        { timeout: kTimeout });
      assert.deepEqual(await enabledButtons(page), ['demo', 'pause', 'end']);
      await tap(page, ['demo']);
      await pictureShowing(page, text, ['Zoom=100', 'Datum:']);
      await page.waitForFunction(() => window.umlaufwerk.mode === 'commands', null,
        { timeout: kTimeout });
      const enabled = await enabledButtons(page);
      assert.ok(enabled.length >= 18 && !enabled.includes('step'), JSON.stringify(enabled));
    });
  });
});

describe('the start page on a phone', () => {
  test('the comet\'s link starts nine planets and Halley\'s comet', async () => {
    const phone = kViewports.find((v) => v.name === 'phone-portrait');
    const browser = await site.browser(phone.options);
    await withProgram(browser, [], async (page) => {
      await waitForState(page, 'prompt');
      await page.locator('#start a[href="?planet=9&comet"]').tap();
      await page.waitForURL(/\?planet=9&comet$/);
      await waitForState(page, 'running');
      await pictureShowing(page, text, ['Halley', 'Pluto']);
    });
  });
});

describe('the prompt by touch', () => {
  // However a finger reaches the prompt, the number field gets the focus, with its number
  // keyboard: a tap on the text screen, on the line input where it stands (transparent, over
  // the text screen), on the field's label or on the black around; on a screen whose main
  // pointer is a mouse too (a laptop with a touch screen).
  const devices = [...kViewports.filter((v) => ['phone-portrait', 'phone-landscape', 'tablet']
    .includes(v.name)), { name: 'touch-laptop', options: { viewport: { width: 1366, height: 768 },
    hasTouch: true } }];
  for (const { name, options } of devices) {
    test(`${name}: every tap opens the number field`, async () => {
      const browser = await site.browser(options);
      await withProgram(browser, [], async (page) => {
        await waitForState(page, 'prompt');
        const paths = [['the text screen', '#text', undefined], ['the line input', '#line', undefined],
          ['the label', '#answer label', undefined], ['the black', '#stage', { x: 3, y: 3 }]];
        for (const [path, selector, position] of paths) {
          await page.evaluate(() => document.activeElement?.blur());
          if (!(await page.locator(selector).isVisible())) {
            assert.equal(path, 'the label', `${path} not shown`);  // hidden until a tap
            await page.locator('#text').tap();
            await page.evaluate(() => document.activeElement?.blur());
          }
          await page.locator(selector).tap({ position });
          const focused = await page.evaluate(() => ({
            id: document.activeElement?.id, mode: document.activeElement?.inputMode }));
          assert.deepEqual(focused, { id: 'answer-number', mode: 'numeric' }, `a tap on ${path}`);
          assert.ok(await page.locator('#answer').isVisible(), `${path}: the field shown`);
        }
        assert.equal(await page.locator('#line').getAttribute('inputmode'), 'numeric');
      });
    });
  }

  test('a tap on the text screen opens the number field; its answer starts the program',
    async () => {
      const phone = kViewports.find((v) => v.name === 'phone-portrait');
      const browser = await site.browser(phone.options);
      await withProgram(browser, [], async (page) => {
        await waitForState(page, 'prompt');
        await page.locator('#text').tap();  // the text screen, its text over its picture
        const focused = await page.evaluate(() => ({
          id: document.activeElement?.id, mode: document.activeElement?.inputMode }));
        assert.deepEqual(focused, { id: 'answer-number', mode: 'numeric' });
        await page.keyboard.type('3');
        // What is typed shows on the text screen at the prompt.
        const { held, picture } = await waitForPicture(page,
          (p) => text.read(p, 0, 16, 40, 7).startsWith('Planetenanzahl (1-14) : 3'),
          kTimeout, 'text-screen');
        assert.ok(held, `not on the text screen: ${text.read(picture, 0, 16, 40, 7)}`);
        await page.locator('#answer button').tap();
        const shown = await runningProgram(page);
        assert.ok(text.shows(shown, 'Mond') && !text.shows(shown, 'Mars'), 'three planets');
        assert.ok(!(await page.locator('#answer').isVisible()), 'the field goes with the prompt');
      });
    });
});
