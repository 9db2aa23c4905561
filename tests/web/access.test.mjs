// The page for every user in Debian's chromium: the keys it leaves to the browser, a hidden
// page at rest, keys typed while the module loads, what the page says while it loads or
// when it cannot, the help, and the panel texts for screen readers (their copy against the
// canvas read by the cell reader, and axe-core).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchPipeBrowser } from './cdp_pipe.mjs';
import {
  canvasPicture, kSite, kTimeout, nextFrame, pageAddress, pictureShowing, runningPicture,
  servedSite, text, waitForState, withProgramPage,
} from './harness.mjs';

const site = servedSite();

const withProgram = async (words, run) =>
  withProgramPage(await site.browser(), site.base, words, run);

const runningProgram = (page, ready) => runningPicture(page, text, ready);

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

// The day of a date line "Datum: dd.mm.yyyy" (blanks before one-digit parts), as a number.
function dayOf(row) {
  const match = /(\d+)\.\s*(\d+)\.(\d+)$/.exec(row);
  return match ? Date.UTC(Number(match[3]), Number(match[2]) - 1, Number(match[1])) / 86400000
    : null;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

describe('a hidden page', () => {
  // Through the browser's own visibility: a second tab brought to the front hides the first.
  test('rests while another tab is in front, and goes on where it was when shown again', async () => {
    const pipe = await launchPipeBrowser();
    try {
      // In German, whose date line it reads: this browser's languages are its own.
      const program = await pipe.openTab(pageAddress(site.base, ['planet=9', 'fps=0', 'lang=de']));
      const shownDay = async () => {
        const base64 = await program.evaluate(`(() => {
          const pixels = window.umlaufwerk?.framebuffer?.();
          if (!pixels) return '';
          let t = '';
          for (let i = 0; i < pixels.length; i += 1) t += String.fromCharCode(pixels[i]);
          return btoa(t);
        })()`);
        if (!base64) return null;
        return dayOf(text.rowFrom(new Uint8Array(Buffer.from(base64, 'base64')), 'Datum:', 17));
      };
      const dayAfter = async (day) => {
        const deadline = Date.now() + kTimeout;
        for (let now = await shownDay(); Date.now() < deadline; now = await shownDay()) {
          if (now !== null && (day === null || now > day)) return now;
          await sleep(50);
        }
        throw new Error(`the date stayed ${day}`);
      };
      const running = await dayAfter(await dayAfter(null));
      const other = await pipe.openTab('about:blank');
      assert.equal(await program.evaluate('document.hidden'), true, 'the first tab is hidden');
      await sleep(300);  // what was under way when it was hidden
      const hidden = await shownDay();
      assert.ok(hidden >= running);
      await sleep(1500);  // a stretch hidden: at fps=0 a running page goes on by years
      assert.equal(await shownDay(), hidden, 'the program stepped while hidden');
      assert.equal(await program.evaluate('window.umlaufwerk.state'), 'running');
      await program.bringToFront();
      assert.equal(await program.evaluate('document.hidden'), false);
      const shown = await dayAfter(hidden);
      assert.ok(shown > hidden, 'it goes on');
      await other.bringToFront();  // hidden again, it rests again
      await sleep(300);
      const again = await shownDay();
      await sleep(1000);
      assert.equal(await shownDay(), again);
    } finally {
      await pipe.close();
    }
  });
});

// A page of the program whose module (umlaufwerk.js or umlaufwerk.wasm) is answered as
// `answer` says: 'held' until release() is called, 'missing' (404), 'stalled' (never).
async function openWithModule(words, file, answer) {
  const page = await (await site.browser()).context.newPage();
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route(`**/${file}`, async (route) => {
    if (answer === 'missing') return route.fulfill({ status: 404, body: 'not found' });
    if (answer === 'stalled') return;  // never answered
    await released;
    return route.continue();
  });
  // A held module holds the page's load event back: its modules have run by now.
  await page.goto(pageAddress(site.base, words), { waitUntil: 'domcontentloaded' });
  return { page, release };
}

async function statusLine(page) {
  return page.evaluate(() => {
    const line = document.getElementById('status');
    return line.hidden ? null : line.textContent;
  });
}

async function waitForStatus(page, wanted, timeout = kTimeout) {
  await page.waitForFunction((w) => {
    const line = document.getElementById('status');
    return !line.hidden && line.textContent === w;
  }, wanted, { timeout });
}

describe('while the module loads, and when it cannot', () => {
  const kLines = {
    de: {
      loading: 'Umlaufwerk wird geladen …',
      failed: 'Umlaufwerk ließ sich nicht laden. Bitte die Seite neu laden (F5); hilft das nicht, ' +
        'fehlen auf dem Server Dateien.',
      file: 'Von der Festplatte läuft nur die einzelne Datei umlaufwerk.html; diese Seite ' +
        'braucht einen Webserver.',
    },
    en: {
      loading: 'Loading Umlaufwerk …',
      failed: 'Umlaufwerk could not be loaded. Reload the page (F5); if that does not help, ' +
        'files are missing on the server.',
    },
  };

  test('a loading line until the program runs', async () => {
    const { page, release } = await openWithModule(['planet=3', 'lang=de'], 'umlaufwerk.wasm', 'held');
    try {
      await waitForStatus(page, kLines.de.loading);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
      release();
      await runningProgram(page);
      assert.equal(await statusLine(page), null, 'the line goes');
    } finally {
      await page.close();
    }
  });

  const failures = [
    { what: 'umlaufwerk.js missing', file: 'umlaufwerk.js', answer: 'missing', lang: 'de' },
    { what: 'umlaufwerk.wasm missing', file: 'umlaufwerk.wasm', answer: 'missing', lang: 'de' },
    { what: 'umlaufwerk.wasm missing, in English', file: 'umlaufwerk.wasm', answer: 'missing',
      lang: 'en' },
  ];
  for (const { what, file, answer, lang } of failures) {
    test(`${what}: one plain line that says what to do`, async () => {
      const { page } = await openWithModule(['planet=3', `lang=${lang}`], file, answer);
      try {
        await waitForStatus(page, kLines[lang].failed);
        assert.equal(await page.evaluate(() => window.umlaufwerk.state), 'loading');
        const shown = await page.evaluate(() => document.body.innerText);
        assert.ok(!/abort|wasm|fetch/i.test(shown), `the tool chain's words on the page: ${shown}`);
      } finally {
        await page.close();
      }
    });
  }

  test('a stalled download is said to be slow', async () => {
    const { page } = await openWithModule(['planet=3', 'lang=de'], 'umlaufwerk.wasm', 'stalled');
    try {
      await waitForStatus(page, kLines.de.loading);
      await page.waitForFunction(() => document.getElementById('status').className === 'slow',
        null, { timeout: kTimeout });
      assert.match(await statusLine(page), /^Das Laden dauert ungewöhnlich lange\. .*neu laden/);
    } finally {
      await page.close();
    }
  });

  test('opened from disk: the single file is named', async () => {
    const page = await (await site.browser()).context.newPage();
    try {
      await page.goto(`${pathToFileURL(path.join(kSite, 'index.html')).href}?lang=de`);
      await waitForStatus(page, kLines.de.file);
    } finally {
      await page.close();
    }
  });
});

describe('keys typed while the module loads', () => {
  const cases = [
    { what: 'the prompt answered: "9" and Enter', words: [], keys: ['9', 'Enter'],
      shown: ['Pluto', 'Mond', '1. Objekt: Sonne'] },
    { what: 'V and L for a ?planet= start', words: ['planet=9'], keys: ['v', 'l'],
      shown: ['Vektoranzeige=an', 'Lichthorizont=an'] },
  ];
  for (const { what, words, keys, shown } of cases) {
    test(what, async () => {
      const { page, release } = await openWithModule(words, 'umlaufwerk.js', 'held');
      try {
        await page.waitForFunction(() => window.umlaufwerk?.state === 'loading', null,
          { timeout: kTimeout });
        for (const key of keys) await page.keyboard.press(key);
        release();
        await runningProgram(page, shown);
      } finally {
        await page.close();
      }
    });
  }
});

describe('the prompt and the keyboard', () => {
  test('Tab and Shift+Tab move the focus from the line to the start page and back', async () => {
    await withProgram([], async (page) => {
      await waitForState(page, 'prompt');
      const focused = () => page.evaluate(() => {
        const e = document.activeElement;
        return e ? `${e.tagName}${e.id ? '#' + e.id : ''}${e.getAttribute('href') ?? ''}` : null;
      });
      assert.equal(await focused(), 'INPUT#line');
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(), 'BUTTON#sky-date-start', 'the start page\'s last control');
      await page.keyboard.press('Tab');
      assert.equal(await focused(), 'INPUT#line');
      await page.keyboard.press('Tab');
      assert.notEqual(await focused(), 'INPUT#line', 'Tab leaves the line');
    });
  });
});

describe('--help and --version', () => {
  const cases = [
    { word: '--help', rows: [/^Umlaufwerk: /, /^  Esc +Ende$/, /^  F9 +speichert ein Bild$/], absent: /F12/ },
    { word: '--version', rows: [/^Umlaufwerk \d+\.\d+\.\d+$/] },
  ];
  for (const { word, rows, absent } of cases) {
    test(`?${word}: the text alone on the page, large and in view`, async () => {
      await withProgram(['lang=de', word], async (page) => {
        await waitForState(page, 'ended');
        assert.equal(await page.locator('#screen').isVisible(), false, 'no empty picture');
        const box = await page.locator('#text-screen').boundingBox();
        const viewport = page.viewportSize();
        assert.ok(box.y >= 0 && box.y + box.height <= viewport.height,
          `the text within the window: ${JSON.stringify(box)}`);
        // Twice its size at least, or, for a text too long for that, the window's height.
        const below = (await page.locator('#bar').boundingBox()).height;
        assert.ok(box.width >= 1280 || box.height >= 0.97 * (viewport.height - below),
          `at twice its size at least, or the window's height: ${JSON.stringify(box)}`);
        const picture = await canvasPicture(page, 'text-screen');
        const lines = [];
        for (let row = 0; row < 60; row += 1) lines.push(text.read(picture, 0, 8 * row, 80, 7).trimEnd());
        for (const pattern of rows) {
          assert.ok(lines.some((l) => pattern.test(l)), `${pattern} in ${JSON.stringify(lines)}`);
        }
        if (absent) assert.ok(!lines.some((l) => absent.test(l)), JSON.stringify(lines));
      });
    });
  }
});

// The copy's rows as the page holds them, with their places on the canvas.
async function copyRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#panel-copy li')].map((item) => ({
    x: Number(item.dataset.x), y: Number(item.dataset.y), text: item.textContent,
  })));
}

async function news(page) {
  return page.evaluate(() => [...document.querySelectorAll('#panel-news p')]
    .map((p) => p.textContent));
}

// Waits until the copy is the panel as the canvas shows it: each row reads the same at its
// place, and every row of the panel column the cell reader finds is in the copy.
async function copyMatchesCanvas(page) {
  const deadline = Date.now() + kTimeout;
  let problem;
  do {
    const picture = await canvasPicture(page);
    const rows = await copyRows(page);
    const texts = new Set(rows.map((r) => r.text));
    const wrong = rows.filter((r) => text.read(picture, r.x, r.y, [...r.text].length) !== r.text);
    const missing = text.panelRows(picture).map((r) => r.trimStart()).filter((r) => !texts.has(r));
    if (rows.length > 0 && wrong.length === 0 && missing.length === 0) return rows;
    problem = { wrong, missing, rows: rows.map((r) => r.text) };
    await nextFrame(page);
  } while (Date.now() < deadline);
  throw new Error(`the copy is not the canvas: ${JSON.stringify(problem)}`);
}

// The rows the case needs, in each language the program speaks.
const kPanelLanguages = [
  { lang: 'de', ready: ['1. Objekt: Sonne', 'Zoom=100'], vectorsOff: 'V Vektoranzeige=aus',
    vectorsOn: 'V Vektoranzeige=an', rows: ['+/- Zeit-Schritt=24 h', 'Esc Ende'], date: /^Datum: /,
    stop: 'Stop Kreisausschnitt', pressKey: 'Drücken Sie eine Taste um', area: /^Fläche A : \d/,
    earth: '4. Objekt: Erde', pictureName: /^Umlaufwerk: .*Tafel/, demoName: /Vorführung/ },
  { lang: 'en', ready: ['1. Body: Sun', 'Zoom=100'], vectorsOff: 'V Vectors=off',
    vectorsOn: 'V Vectors=on', rows: ['+/- Time step=24 h', 'Esc Quit'], date: /^Date: /,
    stop: 'Stop, show sector', pressKey: 'Press any key to go on.', area: /^Area {3}A : \d/,
    earth: '4. Body: Earth', pictureName: /^Umlaufwerk: .*panel/, demoName: /demo/ },
];

describe('the panel for screen readers', () => {
  for (const l of kPanelLanguages) {
    test(`the copy is the panel as the canvas shows it, and changes are said (${l.lang})`, async () => {
      await withProgram(['planet=9', `lang=${l.lang}`], async (page) => {
        await runningProgram(page, l.ready);
        assert.equal(await page.locator('#screen').getAttribute('role'), 'img');
        assert.match(await page.locator('#screen').getAttribute('aria-label'), l.pictureName);
        // A setting that has stood for a second: its change is news.
        await page.waitForFunction((t) => [...document.querySelectorAll('#panel-copy li')]
          .some((li) => li.textContent === t), l.vectorsOff, { timeout: kTimeout });
        await page.waitForTimeout(1100);
        await page.keyboard.press('v');
        await page.waitForFunction((t) => [...document.querySelectorAll('#panel-news p')]
          .some((p) => p.textContent === t), l.vectorsOn, { timeout: kTimeout });
        await page.keyboard.press('Pause');  // holds the picture still
        await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
        const rows = await copyMatchesCanvas(page);
        const texts = rows.map((r) => r.text);
        for (const t of [l.ready[0], l.vectorsOn, ...l.rows]) {
          assert.ok(texts.includes(t), `${t} in ${JSON.stringify(texts)}`);
        }
        assert.match(texts[0], l.date);
        await page.keyboard.press('Pause');

        // The Kepler test's result, said at once with its figures.
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('f');
        await pictureShowing(page, text, [l.stop]);
        await page.keyboard.press('f');
        await pictureShowing(page, text, [l.pressKey]);
        await page.waitForFunction((t) => [...document.querySelectorAll('#panel-news p')]
          .some((p) => p.textContent === t), l.pressKey, { timeout: kTimeout });
        const said = await news(page);
        assert.ok(said.some((line) => l.area.test(line)), JSON.stringify(said));
        const waiting = await copyMatchesCanvas(page);
        assert.ok(waiting.some((r) => r.text === l.earth));

        // Demo mode: the panel column is empty, and the picture's name says what it shows.
        await page.keyboard.press('Space');
        await pictureShowing(page, text, ['Zoom=100'], [l.pressKey]);
        await page.keyboard.press('d');
        await page.waitForFunction(() => document.querySelectorAll('#panel-copy li').length === 0,
          null, { timeout: kTimeout });
        assert.match(await page.locator('#screen').getAttribute('aria-label'), l.demoName);
      });
    });
  }
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');

// axe-core's findings of serious or critical impact on the page as it is now.
async function seriousFindings(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

describe('axe-core', () => {
  test('finds nothing serious at the prompt, while running, paused and at the end', async () => {
    await withProgram([], async (page) => {
      await waitForState(page, 'prompt');
      assert.deepEqual(await seriousFindings(page), [], 'the start page and the prompt');
      await page.locator('#line').fill('3');
      await page.locator('#line').press('Enter');
      await runningProgram(page);
      assert.deepEqual(await seriousFindings(page), [], 'running');
      await page.keyboard.press('Pause');
      assert.deepEqual(await seriousFindings(page), [], 'paused');
      await page.keyboard.press('Escape');  // a key: on again
      await page.keyboard.press('Escape');
      await waitForState(page, 'ended');
      assert.deepEqual(await seriousFindings(page), [], 'ended');
    });
  });
});
