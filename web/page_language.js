// The program's words from the page's address and the language of the page, worked out
// once for every file of the page, by the rule the program follows (texts/language_choice.h):
// the last word "lang=" and a code the page speaks, exactly; else the first of the
// browser's languages it speaks; else German. The page hands the program these same words
// and its language as the one it prefers, so the two cannot disagree.
//
// A classic script at the end of the page's body, after page_texts.js: it runs before
// anything else of the page, also where modules cannot load, and finds the page's elements
// parsed. At once it sets <html lang>, puts the language's texts into the page, builds the
// language switch (each link starts the program again with the same words) and lets the
// start links keep a language the address chose. Until then the switch has no link at all.
//
// window.umlaufwerkLanguage:
//   words         the program's words, in the order written
//   language      the page's language, a code of `spoken`
//   texts         the page's texts in it (page_texts.js)
//   spoken        the codes of the languages the page speaks, German first
//   wordsOfAddress(search), chooseLanguage(words, preferred), addressWithLanguage(words,
//   language)     the rule itself, for the page and its tests
'use strict';

(function(scope) {
  var kLanguageWord = 'lang=';
  var allTexts = scope.umlaufwerkPageTexts;
  var spoken = Object.keys(allTexts);

  // Each "name=value" or bare "name" of the query is one word, "+" a blank, escapes
  // decoded. A word ends at a NUL, as the program's words do (they are C strings): a word
  // "lang=en%00" is "lang=en" for the page as for the program.
  function wordsOfAddress(search) {
    var query = search.replace(/^\?/, '');
    if (query === '') return [];
    return query.split('&').filter(function(part) { return part !== ''; }).map(function(part) {
      var word;
      try {
        word = decodeURIComponent(part.replace(/\+/g, ' '));
      } catch (error) {
        word = part;  // a broken escape is a word like any other bad one
      }
      var end = word.indexOf('\0');
      return end < 0 ? word : word.slice(0, end);
    });
  }

  // The language a word names, or null: "lang=" and a code, exactly ("lang=EN" is none).
  function languageOfWord(word) {
    if (word.slice(0, kLanguageWord.length) !== kLanguageWord) return null;
    var code = word.slice(kLanguageWord.length);
    return spoken.indexOf(code) >= 0 ? code : null;
  }

  function lastLanguageWord(words) {
    var chosen = null;
    words.forEach(function(word) { if (languageOfWord(word) !== null) chosen = word; });
    return chosen;
  }

  // The words decide; without a language among them, the first of the preferred languages
  // (browser tags such as "en-US" or "de_AT", any case) the page speaks; else German.
  function chooseLanguage(words, preferred) {
    var word = lastLanguageWord(words);
    if (word !== null) return languageOfWord(word);
    var tags = preferred || [];
    for (var i = 0; i < tags.length; ++i) {
      var primary = String(tags[i]).split(/[-_]/)[0].toLowerCase();
      if (spoken.indexOf(primary) >= 0) return primary;
    }
    return spoken[0];
  }

  // A word as the address carries it: escaped where needed, the "=" of "name=value" kept.
  function encodeWord(word) {
    return word.split('=').map(encodeURIComponent).join('=');
  }

  // The address (relative to the page's own) that starts the program again with the same
  // words and "lang=language" last.
  function addressWithLanguage(words, language) {
    var kept = words.filter(function(word) {
      return word.slice(0, kLanguageWord.length) !== kLanguageWord;
    });
    return '?' + kept.map(encodeWord).concat([kLanguageWord + language]).join('&');
  }

  var rule = {
    spoken: spoken,
    wordsOfAddress: wordsOfAddress,
    chooseLanguage: chooseLanguage,
    addressWithLanguage: addressWithLanguage,
  };
  if (typeof document === 'undefined') {  // the rule alone, for the tests in node
    scope.umlaufwerkLanguageRule = rule;
    return;
  }

  var words = wordsOfAddress(location.search);
  var language = chooseLanguage(words, navigator.languages || [navigator.language || '']);
  var texts = allTexts[language];

  function applyTexts() {
    document.documentElement.lang = language;
    document.querySelectorAll('[data-text]').forEach(function(element) {
      element.textContent = texts[element.dataset.text];
    });
    document.querySelectorAll('[data-label]').forEach(function(element) {
      element.setAttribute('aria-label', texts[element.dataset.label]);
    });
    document.querySelectorAll('[data-title]').forEach(function(element) {
      element.title = texts[element.dataset.title];
    });
  }

  // DE | EN, a link for each language, the page's own marked.
  function buildSwitch() {
    var nav = document.getElementById('languages');
    spoken.forEach(function(code, i) {
      if (i > 0) {
        var bar = document.createElement('span');
        bar.setAttribute('aria-hidden', 'true');
        bar.textContent = '|';
        nav.appendChild(bar);
      }
      var link = document.createElement('a');
      link.id = 'lang-' + code;
      link.lang = code;
      link.hreflang = code;
      link.href = addressWithLanguage(words, code);
      link.textContent = code.toUpperCase();
      if (code === language) link.setAttribute('aria-current', 'true');
      nav.appendChild(link);
    });
  }

  function keepLanguageInStartLinks() {
    var word = lastLanguageWord(words);
    if (word === null) return;
    document.querySelectorAll('#start a').forEach(function(link) {
      link.setAttribute('href', link.getAttribute('href') + '&' + word);
    });
  }

  applyTexts();
  buildSwitch();
  keepLanguageInStartLinks();
  scope.umlaufwerkLanguage = Object.assign({words: words, language: language, texts: texts}, rule);
})(globalThis);
