// The page in both languages, in Debian's chromium: the language from the address's word
// or the browser's languages (playwright's `locale`), <html lang>, every text of the page
// (buttons, hint, start page, touch bar, the end's link), and the DE | EN switch that
// starts the program again with the word.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  consoleText, kTimeout, pageAddress, pictureShowing, servedSite, text, waitForPicture,
  waitForState, withProgramPage,
} from './harness.mjs';
import '../../web/page_texts.js';

// What the program itself says in each language: its prompt on the text screen, the
// object panel's first row for the Sun.
const kProgram = {
  de: { prompt: 'Planetenanzahl (1-14) :', selected: '1. Objekt: Sonne' },
  en: { prompt: 'Planet count (1-14) :', selected: '1. Body: Sun' },
};

const kPageTexts = globalThis.umlaufwerkPageTexts;

const site = servedSite();

// A browser whose preferred languages are the locale's.
const browserFor = (locale, hasTouch = false) => site.browser({ locale, hasTouch });

const withProgram = (browser, words, run) =>
  withProgramPage(browser, site.base, words, run);

// Every text of the page that names one, against the language's: its words, accessible
// names and titles. Returns how many were compared.
async function pageTextsIn(page, language) {
  const shown = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    texts: Array.from(document.querySelectorAll('[data-text]'))
      .map((e) => [e.dataset.text, e.textContent]),
    labels: Array.from(document.querySelectorAll('[data-label]'))
      .map((e) => [e.dataset.label, e.getAttribute('aria-label')]),
    titles: Array.from(document.querySelectorAll('[data-title]'))
      .map((e) => [e.dataset.title, e.title]),
    current: document.querySelector('#languages [aria-current="true"]')?.id,
  }));
  assert.equal(shown.lang, language, '<html lang>');
  assert.equal(shown.current, `lang-${language}`, 'the switch marks the language');
  const texts = kPageTexts[language];
  for (const [name, value] of [...shown.texts, ...shown.labels, ...shown.titles]) {
    // The page's own texts come from the page's list; others (the screen reader's) are
    // another module's, and must at least not be the other language's.
    if (name in texts) assert.equal(value, texts[name], `"${name}" in ${language}`);
  }
  const other = language === 'de' ? 'en' : 'de';
  for (const [name, value] of shown.texts) {
    if (name in texts && kPageTexts[other][name] !== texts[name]) {
      assert.notEqual(value, kPageTexts[other][name], `"${name}" in ${other}`);
    }
  }
  return shown.texts.length;
}

describe('the page\'s language', () => {
  const cases = [
    { words: [], locale: 'de-DE', language: 'de' },
    { words: [], locale: 'en-US', language: 'en', note: 'the browser\'s language' },
    { words: [], locale: 'xx-XX', language: 'de', note: 'one the program does not speak' },
    { words: ['lang=en'], locale: 'de-DE', language: 'en', note: 'the word first' },
    { words: ['lang=de'], locale: 'en-GB', language: 'de', note: 'the word first' },
    { words: ['lang=en', 'lang=xx'], locale: 'de-DE', language: 'en', note: 'a bad value ignored' },
    { words: ['planet=3', 'lang=en'], locale: 'de-DE', language: 'en', note: 'running' },
  ];
  for (const { words, locale, language, note } of cases) {
    test(`?${words.join('&')} in a ${locale} browser: ${language}${note ? ` (${note})` : ''}`,
      async () => {
        await withProgram(await browserFor(locale), words, async (page) => {
          const planets = words.some((w) => w.startsWith('planet='));
          await waitForState(page, planets ? 'running' : 'prompt');
          assert.ok((await pageTextsIn(page, language)) >= 20, 'the page\'s texts');
          // The program speaks the page's language.
          if (planets) {
            await pictureShowing(page, text, [kProgram[language].selected]);
          } else {
            const { held, picture } = await waitForPicture(page,
              (p) => text.read(p, 0, 16, 40, 7).startsWith(kProgram[language].prompt),
              undefined, 'text-screen');
            assert.ok(held, `the prompt: ${text.read(picture, 0, 16, 40, 7)}`);
          }
          if (!planets) {
            // The start page, where no word but the language is given; its links keep a
            // language the address chose.
            assert.ok(await page.locator('#start').isVisible());
            const first = await page.locator('#start a').first().getAttribute('href');
            const chosen = words.filter((w) => /^lang=(de|en)$/.test(w)).pop();
            assert.equal(first, `?planet=9${chosen ? `&${chosen}` : ''}`);
          }
        });
      });
  }

  // Addresses that spell a word in odd ways: the page decodes the words once and hands the
  // program the same ones, so <html lang>, the page's texts and the program's own words
  // always say the same language.
  const crafted = [
    { query: 'lang=e%6E', language: 'en', note: 'an escaped letter' },
    { query: '%6Cang=en', language: 'en', note: 'an escaped letter in the name' },
    { query: 'lang%3Den', language: 'en', note: 'an escaped "="' },
    { query: 'lang=en%00', language: 'en', note: 'a NUL ends the word, as in the program' },
    { query: 'lang=de&lang=en%00x', language: 'en', note: 'what follows a NUL is dropped' },
    { query: 'lang=en%20', language: 'de', note: 'a blank after it' },
    { query: 'lang=en+', language: 'de', note: '"+", a blank' },
    { query: 'lang=en%E2%80%8B', language: 'de', note: 'an invisible space' },
    { query: 'lang=en&lang=d%65', language: 'de', note: 'the last one, escaped' },
    { query: 'lang=en%26x', language: 'de', note: 'an escaped "&" stays in the word' },
    { query: 'lang=%', language: 'en', locale: 'en-US', note: 'a broken escape: no word' },
  ];
  for (const { query, language, locale = 'de-DE', note } of crafted) {
    test(`?${query} in a ${locale} browser: page and program in ${language} (${note})`,
      async () => {
        await withProgram(await browserFor(locale), [query], async (page) => {
          await waitForState(page, 'prompt');
          await pageTextsIn(page, language);
          assert.equal(await page.evaluate(() => window.umlaufwerk.language), language);
          const screen = await consoleText(page);
          assert.ok(screen.includes(kProgram[language].prompt), `the program's prompt: ${screen}`);
        });
      });
  }

  // While the page loads, the switch offers no link that would drop the words: none before
  // the script that makes it has run, the right ones from then on, also before the page's
  // modules and the program's module have come.
  test('the switch keeps the words at every moment of the page\'s loading', async () => {
    const page = await (await browserFor('de-DE')).context.newPage();
    try {
      const held = {};
      for (const file of ['page_language.js', 'page.js', 'umlaufwerk.wasm']) {
        let release;
        const released = new Promise((resolve) => { release = resolve; });
        held[file] = release;
        await page.route(`**/${file}`, async (route) => {
          await released;
          // A page left meanwhile has dropped its request.
          await route.continue().catch(() => {});
        });
      }
      const switchLinks = () => page.evaluate(() => Array.from(
        document.querySelectorAll('#languages a'), (a) => a.getAttribute('href')));
      const words = ['planet=9', 'comet', 'speed=2'];
      await page.goto(pageAddress(site.base, words), { waitUntil: 'commit' });
      await page.waitForSelector('#languages', { state: 'attached', timeout: kTimeout });
      assert.deepEqual(await switchLinks(), [], 'a link before the script that makes it');
      held['page_language.js']();
      await page.waitForSelector('#lang-en', { state: 'attached', timeout: kTimeout });
      const spoken = await page.evaluate(() => window.umlaufwerkLanguage.spoken);
      assert.deepEqual(await switchLinks(),
        spoken.map((code) => `?planet=9&comet&speed=2&lang=${code}`));
      assert.equal(await page.evaluate(() => window.umlaufwerk), undefined, 'page.js has run');
      // Clicked now, while the rest still loads: the same words in English, and back.
      await page.locator('#lang-en').click();
      await page.waitForURL(/\?planet=9&comet&speed=2&lang=en$/, { waitUntil: 'commit' });
      await page.waitForSelector('#lang-de', { state: 'attached', timeout: kTimeout });
      await page.locator('#lang-de').click();
      await page.waitForURL(/\?planet=9&comet&speed=2&lang=de$/, { waitUntil: 'commit' });
      held['page.js']();
      held['umlaufwerk.wasm']();
      await waitForState(page, 'running');
      await pictureShowing(page, text, ['Zeit-Schritt=4 h']);
    } finally {
      await page.close();
    }
  });

  test('the switch starts the program again in the other language, with the same words',
    async () => {
      await withProgram(await browserFor('de-DE'), ['planet=3', 'speed=3'], async (page) => {
        await waitForState(page, 'running');
        await pictureShowing(page, text, ['Zeit-Schritt=6 h']);
        await pageTextsIn(page, 'de');
        await page.locator('#lang-en').click();
        await page.waitForURL(/\?planet=3&speed=3&lang=en$/);
        await waitForState(page, 'running');
        await pictureShowing(page, text, [kProgram.en.selected, '=6 h']);  // speed=3 still
        await pageTextsIn(page, 'en');
        await page.locator('#lang-de').click();
        await page.waitForURL(/\?planet=3&speed=3&lang=de$/);
        await waitForState(page, 'running');
        await pictureShowing(page, text, [kProgram.de.selected, 'Zeit-Schritt=6 h']);
        await pageTextsIn(page, 'de');
      });
    });

  test('a start link keeps the language the address chose', async () => {
    await withProgram(await browserFor('de-DE'), ['lang=en'], async (page) => {
      await waitForState(page, 'prompt');
      await page.locator('#start a').first().click();
      await page.waitForURL(/\?planet=9&lang=en$/);
      await waitForState(page, 'running');
      await pageTextsIn(page, 'en');
    });
  });

  // The buttons come from the program's table of commands, which names their page texts:
  // every language of the page has each of them, and no button text is left without one.
  test('the page has the texts of every button the program offers, in every language', async () => {
    await withProgram(await browserFor('de-DE', true), ['planet=2'], async (page) => {
      await waitForState(page, 'running');
      const words = await page.evaluate(() => Array.from(
        document.querySelectorAll('#touch-bar button')).map((b) => b.dataset.word));
      assert.ok(words.length >= 20, `the program's buttons: ${words}`);
      for (const [language, texts] of Object.entries(kPageTexts)) {
        for (const word of words) {
          assert.equal(typeof texts[word], 'string', `${language}: ${word}`);
          assert.equal(typeof texts[word + 'Name'], 'string', `${language}: ${word}Name`);
        }
        const pause = ['keyResume', 'keyResumeName'];  // the pause button's other state
        const unused = Object.keys(texts).filter((name) => /^key[A-Z]/.test(name) &&
          !pause.includes(name) && !words.some((w) => name === w || name === w + 'Name'));
        assert.deepEqual(unused, [], `${language}: texts of no button`);
      }
    });
  });

  test('the touch bar and the end in English', async () => {
    await withProgram(await browserFor('en-US', true), ['planet=2'], async (page) => {
      await waitForState(page, 'running');
      const bar = await page.evaluate(() => Array.from(document.querySelectorAll('#touch-bar button'))
        .map((b) => [b.id, b.querySelector('.word').textContent, b.title]));
      const find = (id) => bar.find(([i]) => i === id);
      assert.deepEqual(find('key-vectors').slice(1), ['vectors', 'Vectors on/off (V)']);
      assert.deepEqual(find('key-end').slice(1), ['end', 'End the program (Esc)']);
      assert.ok(bar.every(([, word, name]) => word && name), 'every button says what it does');
      await page.locator('#key-end').tap();
      assert.equal(await page.locator('#end-question p').textContent(), 'End the program?');
      await page.locator('#end-yes').tap();
      await waitForState(page, 'ended');
      assert.equal(await page.locator('#restart .label').textContent(), 'Start again');
      await pageTextsIn(page, 'en');
    });
  });
});
