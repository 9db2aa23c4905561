// The browser edition in Debian's chromium, read as the native tests read the program: the
// canvas's pixels through the same 8 x 8 cell reader, the text screen, and the page's hooks.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import {
  canvasPicture, consoleText, exportedFramebuffer, kPalette, kTimeout, nextFrame, openProgram,
  pictureShowing, programState, reducedPictureDifference, runningPicture, servedSite, text,
  waitForPicture, waitForState, withProgramPage,
} from './harness.mjs';
import { decodePng, toPaletteIndices } from './png.mjs';
import { kViewports } from './viewports.mjs';
import { kPageContract } from '../../web/page_contract.js';

const kPrompt = 'Planetenanzahl (1-14) : ';
const kWaitLine = 'Ein Moment bitte die Planeten werden definiert ...';
// The page's screenshot key (F12 belongs to the browser's tools).
const kScreenshotKey = process.env.UMLAUFWERK_SCREENSHOT_KEY ?? 'F9';

const site = servedSite();

// Opens the program with the words, runs the case, and at the end requires that nothing
// went wrong in the page: no page error, no console error, no failed request.
const withProgram = async (words, run) =>
  withProgramPage(await site.browser(), site.base, words, run);

const runningProgram = (page, ready) => runningPicture(page, text, ready);

// Presses the keys one after the other; each is a key name for the browser's keyboard, or
// "Keypad0" .. "Keypad9" for a digit of the numeric keypad with Num Lock on (the browser's
// own keyboard knows the keypad only with Num Lock off).
async function press(page, keys) {
  for (const key of keys) {
    const keypad = /^Keypad([0-9])$/.exec(key);
    if (keypad) await pressKeypadDigit(page, keypad[1]);
    else await page.keyboard.press(key);
  }
}

async function pressKeypadDigit(page, digit) {
  const session = await page.context().newCDPSession(page);
  const event = { key: digit, code: `Numpad${digit}`, windowsVirtualKeyCode: 96 + Number(digit),
    location: 3 };
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', text: digit, ...event });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
  await session.detach();
}

// The picture once every key has been carried out and a step has been drawn after them:
// a last key whose effect the control panel shows at once, then a new date (the object
// panel is drawn with the date, in the step).
async function pictureAfterKeys(page, keys) {
  const [marker, markerShows] = keys.some((k) => /^[vV]$/.test(k))
    ? ['+', 'Zeit-Schritt=26 h'] : ['v', 'Vektoranzeige=an'];
  await press(page, [...keys, marker]);
  const seen = await pictureShowing(page, text, [markerShows]);
  const date = text.rowFrom(seen, 'Datum:', 17);
  const { picture, held } = await waitForPicture(page,
    (p) => text.rowFrom(p, 'Datum:', 17) !== date);
  assert.ok(held, `no step after the keys: the date stays ${date}`);
  return picture;
}

function closingNumberValid(number) {
  return typeof number === 'string' && /^(0|[1-9][0-9]{0,9})$/.test(number) &&
    Number(number) <= 2147483647;
}

// The text screen's rows as its canvas shows them (80 cells of 8 x 8 in grey), read by the
// cell reader; the blinking cursor, an underline, reads as "_" where it is shown.
async function textScreenRows(page, rows = 6) {
  const picture = await canvasPicture(page, 'text-screen');
  const lines = [];
  for (let row = 0; row < rows; row += 1) {
    lines.push(text.read(picture, 0, 8 * row, 80, 7).trimEnd());
  }
  return lines;
}

// The row without the cursor's cell at its end.
function withoutCursor(row) {
  return row.replace(/_$/, '').trimEnd();
}

describe('the page and the backend', () => {
  test('the page gives the backend every member of Module.page, each of its kind', async () => {
    await withProgram([], async (page) => {
      await waitForState(page, 'prompt');
      const kinds = await page.evaluate((names) => Object.fromEntries(names.map((name) => {
        const value = window.Module.page?.[name];
        return [name, value instanceof Element ? 'element' : typeof value];
      })), Object.keys(kPageContract));
      assert.deepEqual(kinds, kPageContract);
    });
  });
});

describe('the prompt on the text screen', () => {
  test('"abc" and "15" are erased and asked again, "3" is taken', async () => {
    await withProgram([], async (page) => {
      await waitForState(page, 'prompt');
      const line = page.locator('#line');
      const start = await consoleText(page);
      assert.ok(start.includes(`Umlaufwerk\n${'~'.repeat(48)}\n${kPrompt}`), start);
      const [title, rule, prompt] = await textScreenRows(page);
      assert.deepEqual([title, rule, withoutCursor(prompt)],
        ['Umlaufwerk', '~'.repeat(48), kPrompt.trimEnd()], 'the text screen in the font');
      for (const wrong of ['abc', '15']) {
        await line.fill(wrong);
        const typed = await textScreenRows(page);
        assert.equal(withoutCursor(typed[2]), `${kPrompt}${wrong}`,
          'typing shows on the text screen');
        await line.press('Enter');
        await page.waitForFunction(() => document.getElementById('line').value === '',
          null, { timeout: kTimeout });
        assert.equal(await programState(page), 'prompt', `after "${wrong}"`);
        const asked = await consoleText(page);
        assert.ok(!asked.includes(wrong), `"${wrong}" still on the text screen: ${asked}`);
        assert.equal(asked.split(kPrompt).length - 1, 1, `asked again in the same place: ${asked}`);
        const rows = await textScreenRows(page);
        assert.deepEqual(rows.slice(2).map(withoutCursor), [kPrompt.trimEnd(), '', '', ''],
          `"${wrong}" erased from the text screen`);
      }
      await line.fill('3');
      await line.press('Enter');
      const picture = await runningProgram(page);
      assert.ok(text.shows(picture, 'Mond'), 'three planets and the Moon');
      assert.ok(!text.shows(picture, 'Mars'));
      const console = await consoleText(page);
      assert.ok(console.includes(`${kPrompt}3\n${kWaitLine}`), console);
      assert.deepEqual((await textScreenRows(page)).slice(2, 4), [`${kPrompt}3`, kWaitLine]);
      assert.ok(!(await line.isVisible()), 'the line input hides once answered');
    });
  });
});

describe('the page', () => {
  test('without words: the start page, whose links start the program', async () => {
    await withProgram([], async (page) => {
      await waitForState(page, 'prompt');
      const start = page.locator('#start');
      assert.ok(await start.isVisible(), 'the start page');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
      assert.match(await start.locator('p').first().textContent(), /^Umlaufwerk ist eine /,
        'the description in the page\'s language');
      const link = start.locator('a[href="?planet=9"]');
      await link.click();
      await page.waitForURL(/index\.html\?planet=9$/);
      const picture = await runningProgram(page);
      assert.ok(text.shows(picture, 'Pluto') && text.shows(picture, 'Mond'));
      // With a page to go back to, Backspace still goes to the program: the Sun is deleted.
      await press(page, ['Backspace']);
      await pictureShowing(page, text, ['1. Objekt: Merkur'], ['Sonne']);
      assert.match(page.url(), /index\.html\?planet=9$/, 'Backspace did not go back');
    });
  });

  test('the start page\'s date field starts the real sky of its day; Heute and the link ' +
    'take the browser\'s date', async () => {
    await withProgram(['lang=de'], async (page) => {
      await waitForState(page, 'prompt');
      const now = new Date();
      const pad = (n) => String(n).padStart(2, '0');
      const today = `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
      const field = page.locator('#sky-date-day');
      assert.equal(await field.inputValue(), today, 'today at first');
      assert.equal(await page.locator('#start-today').getAttribute('href'),
        `?planet=9&date=${today}&lang=de`, 'the address\'s language kept');
      await field.fill('1999-08-11');
      await page.locator('#sky-date-today').click();
      assert.equal(await field.inputValue(), today, 'Heute');
      await field.fill('2031-07-14');
      await page.locator('#sky-date-start').click();
      await page.waitForURL(/index\.html\?planet=9&date=2031-07-14&lang=de$/);
      const picture = await runningProgram(page, ['1. Objekt: Sonne', 'Pluto']);
      // The run has begun: the day shown is the start's or a few weeks after it.
      const shown = /^Datum: +(\d+)\. *(\d+)\.(\d+)$/.exec(text.rowFrom(picture, 'Datum:', 17));
      assert.ok(shown, text.rowFrom(picture, 'Datum:', 17));
      const days = (Date.UTC(Number(shown[3]), Number(shown[2]) - 1, Number(shown[1])) -
        Date.UTC(2031, 6, 14)) / 86400000;
      assert.ok(days >= 0 && days < 120, `${days} days after the start`);
    });
  });

  // The browser's location, counted: a page that asks before the tap is caught. kind
  // 'timeout' answers every question with a timeout, 'missing' takes the API away.
  const locationWatch = (kind) => {
    window.locationAsked = 0;
    if (kind === 'missing') {
      Object.defineProperty(Navigator.prototype, 'geolocation', { get: () => undefined });
      return;
    }
    for (const name of ['getCurrentPosition', 'watchPosition']) {
      const asked = Geolocation.prototype[name];
      Geolocation.prototype[name] = function(found, failed, options) {
        window.locationAsked += 1;
        if (kind === 'timeout') {
          setTimeout(() => failed({ code: 3, message: 'Timeout expired' }), 10);
          return 0;
        }
        return asked.call(this, found, failed, options);
      };
    }
  };

  test('"mein Ort" on a phone: the location asked only on the tap, rounded into the field; ' +
    'the start shows the place\'s page and its link keeps the place; nothing leaves', async () => {
    const phone = kViewports.find((v) => v.name === 'phone-portrait');
    const browser = await site.browser({ ...phone.options, permissions: ['geolocation'],
      geolocation: { latitude: 52.520_08, longitude: 13.404_95 } });
    await browser.context.addInitScript(locationWatch, 'real');
    const { page, problems, requests } = await openProgram(browser, site.base, ['lang=de']);
    try {
      await waitForState(page, 'prompt');
      const place = page.locator('#sky-place');
      assert.equal(await place.inputValue(), '', 'no place at first');
      assert.equal(await page.evaluate(() => window.locationAsked), 0, 'not asked before the tap');
      await page.locator('#sky-place-mine').tap();
      await page.waitForFunction(() => document.getElementById('sky-place').value !== '', null,
        { timeout: kTimeout });
      assert.equal(await place.inputValue(), '52.52,13.40');
      assert.equal(await page.evaluate(() => window.locationAsked), 1);
      await page.locator('#sky-date-start').tap();
      await page.waitForURL(/\?planet=9&date=\d{4}-\d\d-\d\d&lang=de&place=52\.52,13\.40&sky=2$/);
      const picture = await runningProgram(page, ['Vom Ort: Sonne']);
      assert.ok(text.shows(picture, '52.52° N 13.40° O'), 'the place on the page');
      await page.keyboard.press('u');
      await page.waitForFunction(() => window.umlaufwerk.link !== undefined, null,
        { timeout: kTimeout });
      const link = new URL(await page.evaluate(() => window.umlaufwerk.link));
      assert.equal(link.searchParams.get('place'), '52.52,13.4', 'the link keeps the place');
      assert.equal(await page.evaluate(() => window.locationAsked), 0, 'the run asks no more');
      const elsewhere = requests.filter((address) => !address.startsWith(site.base));
      assert.deepEqual(elsewhere, [], 'nothing asked of another machine');
      assert.deepEqual(problems, [], 'the page reported problems');
    } finally {
      await page.close();
    }
  });

  test('a location refused, timed out or missing is said, the field left empty; a place ' +
    'the program would not understand is said and not started', async () => {
    const cases = [
      ['refused', 'real', 'Der Browser gibt den Ort nicht frei.'],
      ['timed out', 'timeout', 'Der Ort kam nicht rechtzeitig.'],
      ['missing', 'missing', 'Dieser Browser gibt hier keinen Ort'],
    ];
    for (const [name, kind, said] of cases) {
      // A context of its own, which grants no location.
      const browser = await site.browser({ permissions: [] });
      const page = await browser.context.newPage();
      try {
        await page.addInitScript(locationWatch, kind);
        await page.goto(`${site.base}index.html?lang=de`);
        await waitForState(page, 'prompt');
        await page.locator('#sky-place-mine').click();
        await page.waitForFunction((text) => [...document.querySelectorAll('#notices p')]
          .some((p) => p.textContent.startsWith(text)), said, { timeout: kTimeout });
        assert.equal(await page.locator('#sky-place').inputValue(), '', name);
      } finally {
        await page.close();
      }
    }
    await withProgram(['lang=en'], async (page) => {
      await waitForState(page, 'prompt');
      for (const wrong of ['52,52,13,40', '91,0', '52.5', 'Berlin']) {
        await page.locator('#sky-place').fill(wrong);
        await page.locator('#sky-date-start').click();
        assert.match(await page.locator('#sky-place:invalid:focus').evaluate((field) =>
          field.validationMessage), /^Place not understood: latitude,longitude/, wrong);
        assert.equal(await programState(page), 'prompt', `${wrong}: not started`);
      }
      assert.deepEqual(await page.locator('#notices p').allTextContents(), [], 'said once');
      await page.locator('#sky-place').fill(' -33.87, 151.21 ');
      await page.locator('#sky-date-now').click();
      await page.waitForURL(/\?planet=9&date=now&lang=en&place=-33\.87,151\.21&sky=2$/);
      await runningProgram(page, ['From place: Sun', '33.87° S 151.21° E']);
    });
  });

  test('?date=27-1-3: the program\'s line, and the start page to choose again', async () => {
    await withProgram(['date=27-1-3', 'lang=en'], async (page) => {
      await waitForState(page, 'ended');
      assert.match(await consoleText(page),
        /umlaufwerk: date=27-1-3: no day from 1900-01-01 to 2099-12-31/);
      assert.ok(await page.locator('#start').isVisible(), 'the start page');
      assert.ok(await page.locator('#sky-date-day').isVisible(), 'with its date field');
    });
  });

  test('?date=2027-02-30: the whole line, wrapped, on every screen', async () => {
    const line = 'umlaufwerk: date=2027-02-30: no day from 1900-01-01 to 2099-12-31 ' +
      '(YYYY-MM-DD[Thh:mm], today or now)';
    for (const { name, options } of kViewports.filter((v) =>
      ['laptop', 'phone-portrait', 'large'].includes(v.name))) {
      const browser = await site.browser(options);
      await withProgramPage(browser, site.base, ['date=2027-02-30', 'lang=en'], async (page) => {
        await waitForState(page, 'ended');
        const rows = await textScreenRows(page, 8);
        const shown = rows.join('').replace(/\s/g, '');
        assert.ok(shown.includes(line.replace(/\s/g, '')), `${name}: ${rows.join('|')}`);
      });
    }
  });

  test('Jetzt starts the real sky of this moment', async () => {
    await withProgram(['lang=de'], async (page) => {
      await waitForState(page, 'prompt');
      await page.locator('#sky-date-now').click();
      await page.waitForURL(/index\.html\?planet=9&date=now&lang=de$/);
      const picture = await runningProgram(page, ['1. Objekt: Sonne', 'Pluto']);
      const shown = /^Datum: +(\d+)\. *(\d+)\.(\d+)$/.exec(text.rowFrom(picture, 'Datum:', 17));
      assert.ok(shown, text.rowFrom(picture, 'Datum:', 17));
      assert.ok(Number(shown[3]) >= new Date().getUTCFullYear(), 'this year or a later one');
    });
  });

  test('the picture fills the stage: whole device pixels near the largest fit, else ' +
    'a whole enlargement reduced smoothly; the canvas still reads exactly', async () => {
    await withProgram(['planet=2'], async (page) => {
      await runningProgram(page);
      // Paused, the canvas holds still to be compared with the picture presented.
      await press(page, ['Pause']);
      await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
      // The scale the picture has (device pixels a program pixel), and the largest one
      // the stage below the header would take.
      const scales = () => page.evaluate(() => {
        const ratio = window.devicePixelRatio || 1;
        const canvas = document.getElementById('screen');
        const box = canvas.getBoundingClientRect();
        const stage = document.getElementById('stage');
        return {
          x: (box.width * ratio) / 640, y: (box.height * ratio) / 480,
          largest: Math.min((stage.clientWidth * ratio) / 640, (stage.clientHeight * ratio) / 480),
          enlargement: canvas.dataset.enlargement === 'reduced' ? 'reduced' :
            Number(canvas.dataset.enlargement),
          canvasWidth: canvas.width, canvasHeight: canvas.height,
          rendering: getComputedStyle(canvas).imageRendering,
        };
      });
      const seen = [];
      for (const [width, height] of [[1400, 1100], [900, 700], [2000, 1600], [1800, 1300]]) {
        await page.setViewportSize({ width, height });
        const deadline = Date.now() + kTimeout;
        let s = await scales();
        const settled = (t) => Math.abs(t.x - t.largest) < 0.01 || Math.abs(t.x - Math.floor(t.largest)) < 0.01;
        while (!settled(s) && Date.now() < deadline) {
          await nextFrame(page);
          s = await scales();
        }
        const whole = Math.floor(s.largest);
        const where = `in ${width} x ${height}: ${JSON.stringify(s)}`;
        if (whole >= 0.85 * s.largest) {
          assert.deepEqual([s.x, s.y], [whole, whole], where);
          assert.equal(s.rendering, 'pixelated', where);
          assert.equal(s.enlargement, 1, where);
        } else {
          assert.ok(Math.abs(s.x - s.largest) < 0.01 && Math.abs(s.y - s.largest) < 0.01, where);
          // The canvas has the picture's own size in device pixels and holds it reduced.
          assert.equal(s.enlargement, 'reduced', where);
          assert.equal(s.canvasWidth, Math.round(640 * s.largest), where);
          assert.equal(s.canvasHeight, Math.round(480 * s.largest), where);
          const difference = await reducedPictureDifference(page);
          assert.ok(difference.largest <= 2, `reduced as the browser reduces ${where}: ` +
            JSON.stringify(difference));
        }
        // Enlarged or not, the canvas gives the program's picture back pixel for pixel.
        const shown = await pictureShowing(page, text, ['Zoom=100']);
        assert.deepEqual(shown, await exportedFramebuffer(page), where);
        seen.push(Number(s.x.toFixed(2)));
      }
      assert.deepEqual(seen.map((x) => Number.isInteger(x)), [true, false, true, false],
        `the scales of the four windows: ${seen}`);
    });
  });
});

describe('a picture reduced to a fractional scale', () => {
  // Only what changes is reduced again: after many presents of moving planets, dates and
  // distances, and at the window's edges, the canvas is still the whole picture reduced.
  for (const [width, height] of [[1366, 768], [2560, 1440], [1100, 640]]) {
    test(`running in ${width} x ${height}, the changed rectangles keep the canvas whole`,
      async () => {
        await withProgram(['planet=9'], async (page) => {
          await page.setViewportSize({ width, height });
          await runningProgram(page);
          const first = await reducedPictureDifference(page);
          assert.ok(first !== null, 'the picture is reduced');
          // The Mond's and Merkur's paths, the date and the distances change every step.
          const dateOf = (picture) => text.rowFrom(picture, 'Datum:', 17);
          let date = dateOf(await canvasPicture(page));
          for (let i = 0; i < 4; i += 1) {
            const { held } = await waitForPicture(page, (picture) => dateOf(picture) !== date);
            assert.ok(held, 'the program steps');
            date = dateOf(await canvasPicture(page));
            const difference = await reducedPictureDifference(page);
            assert.ok(difference.largest <= 2, `at ${date}: ${JSON.stringify(difference)}`);
          }
        });
      });
  }

  test('the text screen at the prompt, reduced, follows what is typed', async () => {
    await withProgram([], async (page) => {
      // 1100 CSS px for the 640 pixels of a row: 1.7, a fractional scale.
      await page.setViewportSize({ width: 1100, height: 768 });
      await waitForState(page, 'prompt');
      await page.waitForFunction(() =>
        document.getElementById('text-screen').dataset.enlargement === 'reduced', null,
      { timeout: kTimeout });
      for (const key of ['1', '2', 'Backspace']) {
        const before = await canvasPicture(page, 'text-screen');
        await page.keyboard.press(key);
        const { held } = await waitForPicture(page, (picture) =>
          picture.some((value, i) => value !== before[i]), kTimeout, 'text-screen');
        assert.ok(held, `the line shows ${key}`);
        const difference = await reducedPictureDifference(page, 'text-screen');
        assert.ok(difference.largest <= 2, `after ${key}: ${JSON.stringify(difference)}`);
      }
    });
  });
});

describe('words from the address', () => {
  const cases = [
    { words: ['planet=2'], shown: ['Merkur', 'Venus', 'Zeit-Schritt=24 h'], absent: ['Erde'] },
    { words: ['planet=2', 'speed=3'], shown: ['Zeit-Schritt=6 h'] },
    { words: ['planet=2', 'speed=3', 'speed=5'], shown: ['Zeit-Schritt=10 h'],
      note: 'the later wins' },
    { words: ['planet=2', 'speed=abc'], shown: ['Zeit-Schritt=20 h'],
      note: 'a bad value falls back' },
    { words: ['planet=3', 'Speed=3'], shown: ['Zeit-Schritt=24 h', 'Mond'], absent: ['Mars'],
      note: 'case-sensitive: ignored' },
  ];
  for (const { words, shown, absent = [], note } of cases) {
    test(`?${words.join('&')}${note ? ` (${note})` : ''}`, async () => {
      await withProgram(words, async (page) => {
        await waitForState(page, 'running');
        const picture = await pictureShowing(page, text, ['1. Objekt: Sonne', ...shown], absent);
        const speed = shown.find((t) => t.startsWith('Zeit-Schritt='));
        if (speed) {
          // The control panel's first row: "+/- Zeit-Schritt=... h" right under the distances.
          const at = text.find(picture, 'Zeit-Schritt=');
          assert.equal(text.read(picture, at.x - 32, at.y, 4).trimEnd(), '+/-');
          assert.equal(text.find(picture, '+/-').y, at.y, 'the first row of the legend');
        }
      });
    });
  }
  test('?demo&asteroid=5: the scene alone with the date', async () => {
    await withProgram(['demo', 'asteroid=5'], async (page) => {
      await waitForState(page, 'running');
      const { picture, held } = await waitForPicture(page, (p) =>
        /^\d\d\.\d\d\.\d{4}$/.test(text.read(p, 0, 0, 10, 7).replace(/ /g, '0')));
      assert.ok(held, `no bare date at the top left: ${text.read(picture, 0, 0, 10, 7)}`);
      assert.ok(!text.shows(picture, 'Datum:') && !text.shows(picture, 'Zoom='));
    });
  });
});

describe('keys change what the panels show, as in the native program', () => {
  // Started with planet=9: the Sun, nine planets and the Moon; the Sun selected.
  const cases = [
    { keys: ['v'], shown: ['Vektoranzeige=an'] },
    { keys: ['l'], shown: ['Lichthorizont=an'] },
    { keys: ['b'], shown: ['Bahnlinien=aus'] },
    { keys: ['V', 'L', 'B'], shown: ['Vektoranzeige=an', 'Lichthorizont=an', 'Bahnlinien=aus'] },
    { keys: ['z'], shown: ['Zentrierung=an'] },
    { keys: ['Tab'], shown: ['2. Objekt: Merkur', 'Entfernung Merkur zu :'] },
    { keys: ['Tab', 'Tab', 'Tab'], shown: ['4. Objekt: Erde'] },
    { keys: ['Shift+Tab'], shown: ['11. Objekt: Mond'] },
    { keys: ['Tab', 'Tab', 'Shift+Tab'], shown: ['2. Objekt: Merkur'] },
    { keys: ['+'], shown: ['Zeit-Schritt=26 h'] },
    { keys: ['-', '-'], shown: ['Zeit-Schritt=20 h'] },
    { keys: ['<'], shown: ['Zoom=50'], absent: ['Zoom=100'] },
    { keys: ['>'], shown: ['Zoom=200'] },
    { keys: ['7'], shown: ['W1=9°'] },
    { keys: ['9', '9'], shown: ['W1=-18°'] },
    { keys: ['4'], shown: ['W2=9°'] },
    { keys: ['6'], shown: ['W2=-9°'] },
    { keys: ['1'], shown: ['W3=9°'] },
    { keys: ['3'], shown: ['W3=-9°'] },
    { keys: ['Keypad7', 'Keypad4', 'Keypad1'], shown: ['W1=9°', 'W2=9°', 'W3=9°'],
      note: 'keypad' },
    { keys: ['Keypad9', 'Keypad6', 'Keypad3'], shown: ['W1=-9°', 'W2=-9°', 'W3=-9°'],
      note: 'keypad' },
    { keys: ['Tab', 'Delete'], shown: ['2. Objekt: Venus'], absent: ['Merkur'] },
    { keys: ['Shift+Tab', 'Backspace'], shown: ['1. Objekt: Sonne', 'Pluto'], absent: ['Mond'] },
    { keys: ['a'], shown: ['Asteroid 1'] },
    { keys: ['x', 'ArrowUp', 'Space'], shown: ['Zoom=100', '1. Objekt: Sonne', 'Zeit-Schritt=24 h'],
      note: 'keys without a command change nothing' },
  ];
  for (const { keys, shown, absent = [], note } of cases) {
    test(`${keys.join(' ')}${note ? ` (${note})` : ''}`, async () => {
      await withProgram(['planet=9'], async (page) => {
        await runningProgram(page);
        const address = page.url();
        const picture = await pictureAfterKeys(page, keys);
        const rows = JSON.stringify(text.panelRows(picture));
        for (const t of shown) assert.ok(text.shows(picture, t), `"${t}" not shown: ${rows}`);
        for (const t of absent) assert.ok(!text.shows(picture, t), `"${t}" still shown: ${rows}`);
        assert.equal(await programState(page), 'running');
        assert.equal(page.url(), address, 'the page stayed where it was');
      });
    });
  }

  test('Tab keeps the focus in the page', async () => {
    await withProgram(['planet=9'], async (page) => {
      await runningProgram(page);
      const focused = () => page.evaluate(() => {
        const e = document.activeElement;
        return e ? `${e.tagName}#${e.id}` : null;
      });
      const before = await focused();
      for (let i = 1; i <= 4; i += 1) {
        await page.keyboard.press('Tab');
        await pictureShowing(page, text, [`${i + 1}. Objekt:`]);
        assert.equal(await focused(), before, `focus moved after Tab ${i}`);
      }
      await page.keyboard.press('Shift+Tab');
      await pictureShowing(page, text, ['4. Objekt: Erde']);
      assert.equal(await focused(), before, 'focus moved after Shift+Tab');
      assert.ok(await page.evaluate(() => document.hasFocus()));
    });
  });
});

describe('the Kepler test and demo mode', () => {
  test('F on the Earth: the test, its pause, and back to the control panel', async () => {
    await withProgram(['planet=9'], async (page) => {
      await runningProgram(page);
      await press(page, ['Tab', 'Tab', 'Tab']);
      await pictureShowing(page, text, ['4. Objekt: Erde']);
      await press(page, ['f']);
      const running = await pictureShowing(page, text,
        ['Test 2.Keplersche Gesetz', 'Stop Kreisausschnitt'], ['Zoom=']);
      assert.match(text.rowFrom(running, 'Fläche A :', 25), /^Fläche A : [0-9]/);
      await press(page, ['f']);
      await pictureShowing(page, text, ['Drücken Sie eine Taste um', 'fortzufahren.']);
      assert.equal(await programState(page), 'running', 'waiting for a key, not ended');
      await press(page, ['Space']);
      await pictureShowing(page, text, ['Zoom=100', '4. Objekt: Erde'], ['Keplersche', 'Drücken Sie']);
      assert.equal(await programState(page), 'running');
    });
  });

  test('D into demo mode and D back', async () => {
    await withProgram(['planet=9'], async (page) => {
      await runningProgram(page);
      await press(page, ['d']);
      await pictureShowing(page, text, [], ['Zoom=', 'Datum:', 'Objekt']);
      await press(page, ['d']);
      await pictureShowing(page, text, ['Zoom=100', 'Datum:']);
      assert.equal(await programState(page), 'running');
    });
  });

  for (const key of ['x', 'Escape', 'Tab', '5']) {
    test(`in demo mode "${key}" ends the program`, async () => {
      await withProgram(['demo'], async (page) => {
        await waitForState(page, 'running');
        await waitForPicture(page, (p) => /\d{4}$/.test(text.read(p, 0, 0, 10, 7)));
        await press(page, [key]);
        await waitForState(page, 'ended');
        assert.ok(closingNumberValid(await page.evaluate(() => window.umlaufwerk.closingNumber)));
      });
    });
  }
});

describe('the end', () => {
  test('Esc: the closing number on the page, the last picture kept, a link to restart', async () => {
    await withProgram(['planet=3'], async (page) => {
      await runningProgram(page);
      await press(page, ['Escape']);
      await waitForState(page, 'ended');
      const number = await page.evaluate(() => window.umlaufwerk.closingNumber);
      assert.ok(closingNumberValid(number), `closing number ${number}`);
      const console = (await consoleText(page)).trimEnd();
      assert.ok(console.endsWith(number), `the text screen ends with it: ${console}`);
      const rows = (await textScreenRows(page, 60)).filter((row) => row !== '');
      assert.equal(rows.at(-1), number, `the text screen's last row: ${JSON.stringify(rows)}`);
      const last = await canvasPicture(page);
      assert.ok(text.shows(last, 'Zoom=100') && text.shows(last, 'Mond'), 'the last picture stays');
      const restart = page.locator('#restart');
      assert.ok(await restart.isVisible(), 'the link that starts again');
      // Keys after the end change nothing and raise nothing.
      await press(page, ['v', 'Tab']);
      assert.deepEqual(await canvasPicture(page), last);
      await restart.click();
      await page.waitForFunction(() => window.umlaufwerk?.state !== 'ended', null,
        { timeout: kTimeout });
      await runningProgram(page);
    });
  });
});

describe('the screenshot', () => {
  test('the button and the key give 640 x 480 PNGs equal to the canvas', async () => {
    await withProgram(['planet=9'], async (page) => {
      await runningProgram(page);
      // The Kepler test's pause holds the picture still while it is compared.
      await press(page, ['Tab', 'Tab', 'Tab', 'v', 'f']);
      await pictureShowing(page, text, ['Stop Kreisausschnitt']);
      await press(page, ['f']);
      const still = await pictureShowing(page, text, ['Drücken Sie eine Taste um']);
      const takes = [
        ['umlaufwerk-0001.png', () => page.locator('#screenshot').click()],
        ['umlaufwerk-0002.png', () => page.keyboard.press(kScreenshotKey)],
      ];
      for (const [name, take] of takes) {
        const [download] = await Promise.all([page.waitForEvent('download', { timeout: kTimeout }),
          take()]);
        assert.equal(download.suggestedFilename(), name);
        const png = decodePng(readFileSync(await download.path()));
        assert.equal(`${png.width}x${png.height}`, '640x480');
        const indices = toPaletteIndices(png.rgba, kPalette);
        assert.ok(!indices.includes(255), 'only the sixteen colours');
        assert.deepEqual(indices, still, `${name} equals the canvas`);
      }
      assert.equal(await page.evaluate(() => window.umlaufwerk.screenshots), 2);
      assert.deepEqual(await canvasPicture(page), still,
        'the screenshot key did not reach the program');
      assert.deepEqual(await exportedFramebuffer(page), still, 'the hook shows the canvas');
    });
  });
});

describe('the animation', () => {
  test('G gives a GIF read back by the browser: its last frame is the screenshot taken then',
    async () => {
      // A step a second: G's pass and the wait where the screenshot is taken come well
      // before the next step.
      await withProgram(['planet=9', 'seed=4', 'fps=1'], async (page) => {
        await runningProgram(page);
        await press(page, ['g']);
        await page.waitForFunction(() => document.body.classList.contains('recording'));
        await page.waitForTimeout(3500);  // some steps
        // G ends it, and the screenshot key comes in the same moment.
        const downloads = [];
        page.on('download', (download) => downloads.push(download));
        await page.evaluate((screenshotKey) => {
          for (const key of ['g', screenshotKey]) {
            window.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
          }
        }, kScreenshotKey);
        await page.waitForFunction(() => window.umlaufwerk.screenshots === 1);
        const deadline = Date.now() + kTimeout;
        while (downloads.length < 2 && Date.now() < deadline) await page.waitForTimeout(20);
        const byName = Object.fromEntries(await Promise.all(downloads.map(async (download) =>
          [download.suggestedFilename(), readFileSync(await download.path())])));
        const gif = byName['umlaufwerk-0001.gif'];
        const png = byName['umlaufwerk-0001.png'];
        assert.ok(gif && png, Object.keys(byName).join(' '));
        assert.equal(await page.evaluate(() => document.body.classList.contains('recording')),
          false);
        // The words of the first frame in its comment, and those of the screenshot's moment.
        assert.match(gif.toString('latin1'), /Umlaufwerk lang=de planet=9 seed=4 body=1 /);
        assert.match(png.toString('latin1'), /tEXtUmlaufwerk\0lang=de planet=9 seed=4 body=1 /);
        const read = await page.evaluate(async ([gifBytes, pngBytes]) => {
          const decoder = new ImageDecoder({ data: new Uint8Array(gifBytes), type: 'image/gif' });
          await decoder.tracks.ready;
          const count = decoder.tracks.selectedTrack.frameCount;
          const durations = [];
          let last = null;
          for (let i = 0; i < count; i += 1) {
            const { image } = await decoder.decode({ frameIndex: i });
            durations.push(image.duration);
            if (i === count - 1) last = image;
            else image.close();
          }
          const pixels = (source) => {
            const canvas = new OffscreenCanvas(640, 480);
            const context = canvas.getContext('2d');
            context.drawImage(source, 0, 0);
            return context.getImageData(0, 0, 640, 480).data;
          };
          const frame = pixels(last);
          const shot = pixels(await createImageBitmap(new Blob([new Uint8Array(pngBytes)])));
          let differ = 0;
          const box = [640, 480, -1, -1];
          for (let i = 0; i < frame.length; i += 1) {
            if (frame[i] === shot[i]) continue;
            differ += 1;
            const x = (i >> 2) % 640, y = Math.floor((i >> 2) / 640);
            box[0] = Math.min(box[0], x); box[1] = Math.min(box[1], y);
            box[2] = Math.max(box[2], x); box[3] = Math.max(box[3], y);
          }
          return { count, durations, width: last.displayWidth, differ, box };
        }, [[...gif], [...png]]);
        assert.equal(read.width, 640);
        assert.ok(read.count >= 3, `${read.count} frames`);
        // At a step a second a frame lasts a second, the last one (the picture at the end)
        // 2/100 s.
        assert.deepEqual(read.durations.slice(0, 3), [1e6, 1e6, 1e6]);
        for (const duration of read.durations.slice(3)) assert.ok([1e6, 2e4].includes(duration));
        assert.equal(read.differ, 0, `the last frame is the screenshot: ${read.box}`);

        // Chosen with the button, a picture without words is named in a line; the screenshot
        // starts the page at its moment, as its words would.
        await page.setInputFiles('#picture-file',
          { name: 'plain.png', mimeType: 'image/png', buffer: Buffer.from('not a picture') });
        await page.waitForFunction(() => [...document.querySelectorAll('#notices p')]
          .some((line) => line.textContent === 'Kein lesbarer Moment in: plain.png'));
        await Promise.all([page.waitForURL(/at=/, { timeout: kTimeout, waitUntil: 'commit' }),
          page.setInputFiles('#picture-file',
            { name: 'umlaufwerk-0001.png', mimeType: 'image/png', buffer: png })]);
        const words = new URL(page.url()).search;
        assert.match(words, /^\?planet=9&seed=4&body=1&on=B&at=1974-12-\d\d&lang=de$/);
        await runningProgram(page);
      });
    });
});

describe('memory', () => {
  test('the heap stays as it is while planet=14 runs fast, vectors and horizons on', async () => {
    await withProgram(['planet=14', 'fps=0'], async (page) => {
      await runningProgram(page);
      await press(page, ['v', 'l']);
      await pictureShowing(page, text, ['Vektoranzeige=an', 'Lichthorizont=an']);
      const before = await page.evaluate(() => window.umlaufwerk.heapBytes());
      // Ten simulated years at a day a step: about 3700 passes, at any pace.
      const { picture, held } = await waitForPicture(page, (p) => {
        const at = text.find(p, 'Datum:');
        const year = at ? Number(text.read(p, at.x, at.y, 17).slice(-4)) : 0;
        return year >= 1985;
      }, 4 * kTimeout);
      assert.ok(held, `the date did not reach 1985: ${text.rowFrom(picture, 'Datum:', 17)}`);
      const afterwards = await page.evaluate(() => window.umlaufwerk.heapBytes());
      assert.equal(afterwards, before, 'the module\'s memory grew');
    });
  });
});
