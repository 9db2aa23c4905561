// The program's words from the page's address: each "name=value" or bare "name" of the
// query is one word, in the order written.
export function wordsOfAddress(search = location.search) {
  const query = search.replace(/^\?/, '');
  if (query === '') return [];
  return query.split('&').filter((part) => part !== '').map((part) => {
    try {
      return decodeURIComponent(part.replace(/\+/g, ' '));
    } catch (error) {
      return part;  // a broken escape is a word like any other bad one
    }
  });
}

// The language of the page, as the program chooses its own: the last valid "lang=" word,
// else the first of the browser's preferred languages that the program speaks, else German.
export function pageLanguage(words, preferred, spoken) {
  let chosen = null;
  for (const word of words) {
    const match = /^lang=(.*)$/.exec(word);
    if (match && spoken.includes(match[1])) chosen = match[1];
  }
  if (chosen !== null) return chosen;
  for (const tag of preferred ?? []) {
    const primary = String(tag).split(/[-_]/)[0].toLowerCase();
    if (spoken.includes(primary)) return primary;
  }
  return spoken[0];
}

// The address (relative to the page's own) that starts the program again with the same
// words and "lang=language" last.
export function addressWithLanguage(words, language) {
  const kept = words.filter((word) => !/^lang=/.test(word));
  return '?' + [...kept.map(encodeWord), 'lang=' + language].join('&');
}

// A word as the address carries it: escaped where needed, the "=" of "name=value" kept.
function encodeWord(word) {
  return word.split('=').map(encodeURIComponent).join('=');
}
