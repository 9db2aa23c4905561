// The page's choice of its language (web/address.js) in node, by the rule the program
// follows: the last valid "lang=" word, else the first of the browser's languages that the
// program speaks, else German; and the switch's address.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { addressWithLanguage, pageLanguage } from '../../web/address.js';

const kSpoken = ['de', 'en'];
const cases = [
  { words: [], preferred: [], language: 'de', note: 'nothing said: German' },
  { words: [], preferred: undefined, language: 'de', note: 'no list at all' },
  { words: ['lang=en'], preferred: ['de-DE'], language: 'en', note: 'the word before the browser' },
  { words: ['lang=en', 'lang=de'], preferred: [], language: 'de', note: 'the later word wins' },
  { words: ['lang=en', 'lang=fr'], preferred: [], language: 'en', note: 'a bad value is ignored' },
  { words: ['lang=EN'], preferred: [], language: 'de', note: 'exact, like the other words' },
  { words: ['lang='], preferred: ['en'], language: 'en', note: 'empty: the browser\'s' },
  { words: ['planet=9'], preferred: ['en-US'], language: 'en' },
  { words: [], preferred: ['fr-FR', 'en-GB', 'de'], language: 'en', note: 'the first spoken' },
  { words: [], preferred: ['fr-CH', 'it'], language: 'de', note: 'none spoken' },
  { words: [], preferred: ['DE-at'], language: 'de', note: 'case-blind tags' },
  { words: [], preferred: ['en_GB'], language: 'en' },
];
for (const { words, preferred, language, note } of cases) {
  test(`${JSON.stringify(words)} ${JSON.stringify(preferred)}${note ? ` (${note})` : ''}`, () => {
    assert.equal(pageLanguage(words, preferred, kSpoken), language);
  });
}

test('the switch keeps the words and puts one lang= word last', () => {
  assert.equal(addressWithLanguage(['planet=9', 'lang=de', 'speed=2'], 'en'),
    '?planet=9&speed=2&lang=en');
  assert.equal(addressWithLanguage([], 'de'), '?lang=de');
  assert.equal(addressWithLanguage(['a b', 'x=1&2'], 'en'), '?a%20b&x=1%262&lang=en');
});
