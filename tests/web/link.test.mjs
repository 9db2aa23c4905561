// The link of a moment in Debian's chromium: U (or the header's Link button) puts the page's
// address with the moment's words into the address bar and on the clipboard; the address,
// opened, shows the picture it was taken from, pixel for pixel; words the program does not
// understand are named above the picture, and the program runs all the same.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  exportedFramebuffer, kTimeout, pageAddress, pictureShowing, runningPicture, servedSite, text,
  waitForState, withProgramPage,
} from './harness.mjs';

const site = servedSite();
const clipboardBrowser = () => site.browser({ permissions: ['clipboard-read', 'clipboard-write'] });

// Presses U and gives the address it made with the picture presented at that moment, which
// the page's shareMoment is handed first.
async function takeLink(page) {
  await page.evaluate(() => {
    const share = window.Module.page.shareMoment;
    window.Module.page.shareMoment = (words) => {
      window.linkTaken = window.umlaufwerk.framebuffer();
      share(words);
    };
  });
  await page.keyboard.press('u');
  await page.waitForFunction(() => window.umlaufwerk.link !== undefined, null,
    { timeout: kTimeout });
  const taken = await page.evaluate(() => {
    let bytes = '';
    for (const index of window.linkTaken) bytes += String.fromCharCode(index);
    return btoa(bytes);
  });
  const link = await page.evaluate(() => window.umlaufwerk.link);
  return { link, taken: new Uint8Array(Buffer.from(taken, 'base64')) };
}

// The address opened with "pause": the picture of the link's start, before any step more.
async function pictureOfLink(browser, link) {
  let picture = null;
  const words = new URL(link).search.slice(1).split('&');
  await withProgramPage(browser, site.base, [...words, 'pause'], async (page) => {
    await waitForState(page, 'running');
    await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
    picture = await exportedFramebuffer(page);
  });
  return picture;
}

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 1) if (a[i] !== b[i]) count += 1;
  return count;
}

describe('the link of a moment', () => {
  const moments = [
    { what: 'the start', words: ['planet=9'], ready: ['1. Objekt: Sonne'] },
    { what: 'asteroids, the first law, zoomed, vectors',
      words: ['planet=4', 'asteroid=3', 'body=4', 'kepler=1', 'zoom=1', 'on=VB'],
      ready: ['1. Keplersches Gesetz'] },
    { what: 'the comet, the third law, turned, in English',
      words: ['planet=14', 'comet', 'speed=4', 'kepler=3', 'turn1=0.3', 'on=LB', 'lang=en'],
      ready: ['(AU, years)'] },
    { what: 'the real sky, the first law',
      words: ['date=2027-01-03', 'planet=9', 'body=4', 'kepler=1'],
      ready: ['1. Keplersches Gesetz'] },
    { what: 'the real sky with asteroids, the third law',
      words: ['date=1999-08-11', 'planet=5', 'asteroid=4', 'speed=6', 'kepler=3', 'on=VB'],
      ready: ['3. Gesetz'] },
  ];
  for (const moment of moments) {
    test(`${moment.what}: the link shows the picture it was taken from`, async () => {
      const browser = await clipboardBrowser();
      let taken = null;
      let link = null;
      await withProgramPage(browser, site.base, moment.words, async (page) => {
        await runningPicture(page, text, moment.ready);
        const steps = await page.evaluate(() => history.length);
        ({ link, taken } = await takeLink(page));
        // In the address bar, in place of the address the page was opened with.
        assert.equal(await page.evaluate(() => location.href), link);
        assert.equal(await page.evaluate(() => history.length), steps);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
        const language = moment.words.includes('lang=en') ? 'en' : 'de';
        assert.match(link, new RegExp(`[?&]lang=${language}(&|$)`));
        const notice = await page.waitForFunction(
          () => document.querySelector('#notices p')?.textContent, null, { timeout: kTimeout });
        assert.equal(await notice.jsonValue(), language === 'de'
          ? 'Link kopiert: die Adresse zeigt dieses Bild wieder.'
          : 'Link copied: the address shows this picture again.');
      });
      assert.match(link, /[?&]at=\d{4}-\d\d-\d\d/, link);
      const restored = await pictureOfLink(browser, link);
      assert.equal(differingPixels(restored, taken), 0, link);
    });
  }

  test('a moment at step 0 and paused: the link opens it, frozen', async () => {
    const browser = await clipboardBrowser();
    let taken = null;
    let link = null;
    await withProgramPage(browser, site.base, ['planet=4', 'seed=3', 'speed=1', 'on='], async (page) => {
      await runningPicture(page, text, ['1. Objekt: Sonne']);
      await page.keyboard.press('-');
      // The moment at step 0 is one the program has drawn at step 0: the step changed, and
      // a few frames later (a step each at the pace) the steps of 0 have run.
      await pictureShowing(page, text, ['Zeit-Schritt=0 h']);
      for (let frame = 0; frame < 4; frame += 1) {
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
      }
      await page.keyboard.press('Pause');
      await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.getElementById('link').disabled), false);
      ({ link, taken } = await takeLink(page));
      assert.ok(await page.evaluate(() => window.umlaufwerk.paused), 'U leaves it paused');
    });
    assert.match(link, /[?&]body=2&/, link);
    assert.match(link, /[?&]then=0&/, link);
    assert.match(link, /[?&]pause(&|$)/, link);
    const restored = await pictureOfLink(browser, link);
    assert.equal(differingPixels(restored, taken), 0, link);
  });

  // Random moments: random words, keys while it runs (the selection), a random time,
  // sometimes the pause; each link gives its picture.
  test('random moments: each link shows the picture it was taken from', async () => {
    let state = 20270105;
    const next = (below) => {
      state = (state * 1103515245 + 12345) % 2147483648;
      return state % below;
    };
    const starts = ['planet=3', 'planet=5', 'planet=9', 'planet=14'];
    const extras = ['asteroid=3', 'comet', 'speed=0.5', 'speed=-3', 'date=2027-01-05',
      'date=1999-08-11T06:30', 'zoom=1', 'turn2=0.4', 'kepler=3', 'on=', 'on=ZL', 'on=VB'];
    const browser = await clipboardBrowser();
    for (let round = 0; round < 4; round += 1) {
      const words = [starts[next(4)], `seed=${next(100000)}`];
      for (let i = next(3); i > 0; i -= 1) words.push(extras[next(extras.length)]);
      let taken = null;
      let link = null;
      await withProgramPage(browser, site.base, words, async (page) => {
        await runningPicture(page, text, ['1. Objekt:']);
        for (let i = next(3); i > 0; i -= 1) {
          await page.waitForTimeout(next(400));
          if (!words.includes('on=ZL')) await page.keyboard.press('Tab');
        }
        await page.waitForTimeout(next(600));
        if (next(2) === 0) {
          await page.keyboard.press('Pause');
          await page.waitForFunction(() => window.umlaufwerk.paused, null, { timeout: kTimeout });
        }
        ({ link, taken } = await takeLink(page));
      });
      const restored = await pictureOfLink(browser, link);
      assert.equal(differingPixels(restored, taken), 0, `${words.join(' ')}: ${link}`);
    }
  });

  test('the header\'s Link button makes the same link as U, and only where U acts', async () => {
    const browser = await clipboardBrowser();
    await withProgramPage(browser, site.base, ['planet=3', 'seed=5'], async (page) => {
      await runningPicture(page, text, ['1. Objekt: Sonne']);
      await page.click('#link');
      await page.waitForFunction(() => window.umlaufwerk.link !== undefined, null,
        { timeout: kTimeout });
      const link = await page.evaluate(() => window.umlaufwerk.link);
      assert.match(link, /\?planet=3&seed=5&body=1&on=B&at=[0-9-]+&lang=de$/);
      // The language switch keeps the link's words.
      const english = await page.getAttribute('#lang-en', 'href');
      assert.equal(english, new URL(link).search.replace('lang=de', 'lang=en'));
      await page.keyboard.press('d');
      await page.waitForFunction(() => document.getElementById('link').disabled, null,
        { timeout: kTimeout });
    });
  });
});

describe('words the program does not understand', () => {
  test('are named below the header, and the program runs with the others', async () => {
    const browser = await site.browser();
    const address = pageAddress(site.base, ['planet=3', 'foo', 'body=x', 'at=gestern']);
    await withProgramPage(browser, site.base, ['planet=3', 'foo', 'body=x', 'at=gestern'],
      async (page) => {
        await runningPicture(page, text, ['1. Objekt: Sonne']);
        const line = await page.evaluate(() =>
          document.querySelector('#notices p')?.textContent ?? null);
        assert.equal(line, 'Nicht verstanden: foo body=x at=gestern', address);
      });
  });

  test('beside a refused date, stand on the text screen with it once the program ends',
    async () => {
      const browser = await site.browser();
      await withProgramPage(browser, site.base, ['date=1800-01-01', 'foo'], async (page) => {
        await waitForState(page, 'ended');
        assert.match(await page.locator('#console').textContent(), /Nicht verstanden: foo/);
        assert.ok(await page.isVisible('#start'), 'the start page to choose again');
      });
    });
});
