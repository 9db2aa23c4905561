// What the page says while the program's module loads, in the program's language: a line
// that it loads, and one line that says what to do when it cannot. A classic script, not a
// module, with its own few texts (the page's others are in page_texts.js): it must also
// speak where modules cannot load (the page opened from disk).
//
// window.umlaufwerkStatus:
//   language        "de" or "en": the last word lang= of the address, else the first of
//                   the browser's languages the program speaks, else German (as
//                   pageLanguage in address.js chooses)
//   text(name)      one of these texts in that language
//   say(name)       shows the status line ("loading", "slow", "failed", "file")
//   done()          the program has taken over: the status line goes
'use strict';

(function() {
  var kTexts = {
    de: {
      loading: 'Umlaufwerk wird geladen \u2026',
      slow: 'Das Laden dauert ungew\u00f6hnlich lange. Bitte die Verbindung pr\u00fcfen und die ' +
          'Seite neu laden (F5).',
      failed: 'Umlaufwerk lie\u00df sich nicht laden. Bitte die Seite neu laden (F5); hilft ' +
          'das nicht, fehlen auf dem Server Dateien.',
      file: 'Von der Festplatte l\u00e4uft nur die einzelne Datei umlaufwerk.html; diese Seite ' +
          'braucht einen Webserver.',
    },
    en: {
      loading: 'Loading Umlaufwerk \u2026',
      slow: 'Loading is taking unusually long. Check the connection and reload the page (F5).',
      failed: 'Umlaufwerk could not be loaded. Reload the page (F5); if that does not help, ' +
          'files are missing on the server.',
      file: 'From disk only the single file umlaufwerk.html runs; this page needs a web server.',
    },
  };
  // Loading that has not finished after this long is said to be slow.
  var kSlowMs = 10000;

  function chooseLanguage() {
    var words = location.search.replace(/^\?/, '').split('&');
    for (var i = words.length - 1; i >= 0; --i) {
      var match = /^lang=(de|en)$/.exec(words[i]);
      if (match) return match[1];
    }
    var wanted = navigator.languages || [navigator.language || ''];
    for (var j = 0; j < wanted.length; ++j) {
      var language = String(wanted[j]).split(/[-_]/)[0].toLowerCase();
      if (kTexts[language]) return language;
    }
    return 'de';
  }

  var language = chooseLanguage();
  var line = null;
  var slowTimer = 0;
  var finished = false;

  function text(name) {
    return kTexts[language][name];
  }

  function say(name) {
    if (finished && name !== 'failed') return;
    line = line || document.getElementById('status');
    if (line === null) return;
    line.textContent = text(name);
    line.hidden = false;
    line.className = name;
  }

  function done() {
    finished = true;
    clearTimeout(slowTimer);
    line = line || document.getElementById('status');
    if (line !== null) line.hidden = true;
  }

  // A script of the page that does not load: the module refused from disk, or the
  // program's module missing on the server.
  window.addEventListener('error', function(event) {
    var target = event.target;
    if (!target || target.tagName !== 'SCRIPT') return;
    clearTimeout(slowTimer);
    say(location.protocol === 'file:' ? 'file' : 'failed');
    finished = true;
  }, true);

  window.umlaufwerkStatus = {language: language, text: text, say: say, done: done};

  document.addEventListener('DOMContentLoaded', function() {
    document.documentElement.lang = language;
    if (!finished) say('loading');
    slowTimer = setTimeout(function() {
      if (!finished) say('slow');
    }, kSlowMs);
  });
})();
