// What the page says while the program's module loads, in the page's language: a line
// that it loads, and one line that says what to do when it cannot. A classic script, not a
// module, after page_language.js, whose texts it says: it must also speak where modules
// cannot load (the page opened from disk).
//
// window.umlaufwerkStatus:
//   say(name)       shows the status line ("loading", "slow", "failed", "file")
//   done()          the program has taken over: the status line goes
//   notice(text, ms)  a short line below the header for a few seconds (a file saved), or ms
'use strict';

(function() {
  var texts = window.umlaufwerkLanguage.texts;
  // Loading that has not finished after this long is said to be slow.
  var kSlowMs = 10000;

  var line = null;
  var slowTimer = 0;
  var finished = false;

  // "loading" is the text statusLoading.
  function text(name) {
    return texts['status' + name.charAt(0).toUpperCase() + name.slice(1)];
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

  // Notices stand in their own line below the header, in the page's flow: they cover no
  // control and none of the picture, take no tap and pass after a few seconds. The two
  // latest are kept, each for its time.
  var kNoticeMs = 5000;
  var kKeptNotices = 2;

  function notice(text, ms) {
    var strip = document.getElementById('notices');
    if (strip === null) return;
    var line = document.createElement('p');
    line.textContent = text;
    strip.appendChild(line);
    while (strip.children.length > kKeptNotices) strip.firstElementChild.remove();
    setTimeout(function() {
      line.remove();
    }, ms || kNoticeMs);
  }

  window.umlaufwerkStatus = {say: say, done: done, notice: notice};

  document.addEventListener('DOMContentLoaded', function() {
    if (!finished) say('loading');
    slowTimer = setTimeout(function() {
      if (!finished) say('slow');
    }, kSlowMs);
  });
})();
