// The page's words and language (web/page_language.js) in node, by the rule the program
// follows: the words of the address decoded once, the last valid "lang=" word, else the
// first of the browser's languages that the page speaks, else German; the switch's
// address; and the page's languages against the program's.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import '../../web/page_texts.js';
import '../../web/page_language.js';

const { addressWithLanguage, chooseLanguage, spoken, wordsOfAddress } =
  globalThis.umlaufwerkLanguageRule;
const kPageTexts = globalThis.umlaufwerkPageTexts;

const cases = [
  { words: [], preferred: [], language: 'de', note: 'nothing said: German' },
  { words: [], preferred: undefined, language: 'de', note: 'no list at all' },
  { words: ['lang=en'], preferred: ['de-DE'], language: 'en', note: 'the word before the browser' },
  { words: ['lang=en', 'lang=de'], preferred: [], language: 'de', note: 'the later word wins' },
  { words: ['lang=en', 'lang=xx'], preferred: [], language: 'en', note: 'a bad value is ignored' },
  { words: ['lang=EN'], preferred: [], language: 'de', note: 'exact, like the other words' },
  { words: ['lang='], preferred: ['en'], language: 'en', note: 'empty: the browser\'s' },
  { words: ['planet=9'], preferred: ['en-US'], language: 'en' },
  { words: [], preferred: ['xx-XX', 'en-GB', 'de'], language: 'en', note: 'the first spoken' },
  { words: [], preferred: ['xx-CH', 'yy'], language: 'de', note: 'none spoken' },
  { words: [], preferred: ['DE-at'], language: 'de', note: 'case-blind tags' },
  { words: [], preferred: ['en_GB'], language: 'en' },
];
for (const { words, preferred, language, note } of cases) {
  test(`${JSON.stringify(words)} ${JSON.stringify(preferred)}${note ? ` (${note})` : ''}`, () => {
    assert.equal(chooseLanguage(words, preferred), language);
  });
}

test('the words of an address, decoded once, each ending where the program\'s would', () => {
  const addresses = [
    ['', []],
    ['?', []],
    ['?planet=9&&comet', ['planet=9', 'comet']],
    ['?lang=e%6E', ['lang=en']],
    ['?lang=en%00', ['lang=en'], 'a word ends at a NUL, as a C string does'],
    ['?lang=en%00x&planet=3', ['lang=en', 'planet=3']],
    ['?lang%3Den', ['lang=en']],
    ['?a+b=c%2Bd', ['a b=c+d']],
    ['?lang=en%26planet=3', ['lang=en&planet=3'], 'an escaped "&" stays in its word'],
    ['?lang=%E0', ['lang=%E0'], 'a broken escape is kept as written'],
  ];
  for (const [search, words, note] of addresses) {
    assert.deepEqual(wordsOfAddress(search), words, `${search}${note ? ` (${note})` : ''}`);
  }
});

test('the switch keeps the words and puts one lang= word last', () => {
  assert.equal(addressWithLanguage(['planet=9', 'lang=de', 'speed=2'], 'en'),
    '?planet=9&speed=2&lang=en');
  assert.equal(addressWithLanguage([], 'de'), '?lang=de');
  assert.equal(addressWithLanguage(['a b', 'x=1&2'], 'en'), '?a%20b&x=1%262&lang=en');
  // Its address gives the same words back.
  const words = ['planet=9', 'comet', 'speed=2', 'a=b=c', 'ü&%'];
  assert.deepEqual(wordsOfAddress(addressWithLanguage(words, 'en')), [...words, 'lang=en']);
});

test('the page speaks the program\'s languages, in its order, each with every text', () => {
  const catalogue = readFileSync(new URL('../../src/texts/catalogue.h', import.meta.url), 'utf8');
  const list = /#define UMLAUFWERK_LANGUAGES\(X\)((?:.*\\\n)*.*)/.exec(catalogue)[1];
  const programs = [...list.matchAll(/X\(\w+, "(\w+)"/g)].map((m) => m[1]);
  assert.ok(programs.length >= 2, `the program's list: ${list}`);
  assert.deepEqual(spoken, programs);
  const names = Object.keys(kPageTexts[spoken[0]]).sort();
  for (const language of spoken) {
    assert.deepEqual(Object.keys(kPageTexts[language]).sort(), names, `${language}'s texts`);
    for (const name of names) assert.ok(kPageTexts[language][name], `${language}: ${name}`);
  }
});
