// The page around the program: its words from the address, the text screen (a small
// terminal that follows the cursor sequences the program writes), the canvas scaled by
// whole numbers, full screen and screenshots, and the end.
//
// Hooks for automation, on window.umlaufwerk:
//   state          "loading", "prompt", "running" or "ended"
//   framebuffer()  a new Uint8Array of 640 * 480 palette indices, as the canvas shows them
//   closingNumber  the number the program wrote at its end, as text; null before
//   heapBytes()    the size of the module's memory in bytes
//   screenshots    how many screenshots were saved
'use strict';

(function() {
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', {alpha: false});
  var consoleBefore = document.getElementById('console-before');
  var consoleAfter = document.getElementById('console-after');
  var lineInput = document.getElementById('line');
  var stage = document.getElementById('stage');
  var presentedFramebuffer = null;
  var screenshotWanted = false;
  var hooks = {
    state: 'loading',
    closingNumber: null,
    screenshots: 0,
    framebuffer: function() {
      return presentedFramebuffer ? presentedFramebuffer() : new Uint8Array(640 * 480);
    },
    heapBytes: function() { return typeof HEAPU8 === 'undefined' ? 0 : HEAPU8.buffer.byteLength; },
  };
  window.umlaufwerk = hooks;

  function setState(state) {
    hooks.state = state;
    document.body.className = state;
    fitCanvas();
  }

  // Each "name=value" or bare "name" of the query is one word, in the order written.
  function wordsOfAddress() {
    var query = location.search.replace(/^\?/, '');
    if (query === '') return [];
    return query.split('&').filter(function(part) { return part !== ''; }).map(function(part) {
      try {
        return decodeURIComponent(part.replace(/\+/g, ' '));
      } catch (error) {
        return part;  // a broken escape is a word like any other bad one
      }
    });
  }

  // The text screen: lines of characters and a cursor, as a terminal keeps them.
  var terminal = {lines: [''], row: 0, column: 0};

  function put(character) {
    var line = terminal.lines[terminal.row];
    while (line.length < terminal.column) line += ' ';
    terminal.lines[terminal.row] =
        line.slice(0, terminal.column) + character + line.slice(terminal.column + 1);
    terminal.column += 1;
  }

  function moveTo(row, column) {
    terminal.row = row;
    terminal.column = column;
    while (terminal.lines.length <= row) terminal.lines.push('');
  }

  // ESC [ 2 J clears, ESC [ H and ESC [ row ; column H place the cursor, ESC [ K clears
  // to the end of the line; anything else is dropped.
  function escapeSequence(text, at) {
    var match = /^\x1b\[([0-9;]*)([A-Za-z])/.exec(text.slice(at));
    if (match === null) return 1;
    var numbers = match[1].split(';').map(function(n) { return parseInt(n, 10) || 1; });
    switch (match[2]) {
      case 'J':
        if (match[1] === '2') terminal.lines = terminal.lines.map(function() { return ''; });
        break;
      case 'H': moveTo(numbers[0] - 1, (numbers[1] || 1) - 1); break;
      case 'K':
        terminal.lines[terminal.row] = terminal.lines[terminal.row].slice(0, terminal.column);
        break;
    }
    return match[0].length;
  }

  function write(text) {
    for (var i = 0; i < text.length;) {
      var character = text[i];
      if (character === '\x1b') {
        i += escapeSequence(text, i);
        continue;
      }
      if (character === '\n') {
        moveTo(terminal.row + 1, 0);  // a terminal's line end also returns the carriage
      } else if (character === '\r') {
        terminal.column = 0;
      } else {
        put(character);
      }
      i += 1;
    }
    showTerminal();
  }

  // The line input stands at the cursor: the text before it and the text after it.
  function showTerminal() {
    var lines = terminal.lines;
    var current = lines[terminal.row];
    while (current.length < terminal.column) current += ' ';
    var before = lines.slice(0, terminal.row).concat([current.slice(0, terminal.column)]);
    var after = [current.slice(terminal.column)].concat(lines.slice(terminal.row + 1));
    while (after.length > 1 && after[after.length - 1] === '') after.pop();
    consoleBefore.textContent = before.join('\n');
    consoleAfter.textContent = after.join('\n');
  }

  function readLine(done) {
    lineInput.value = '';
    lineInput.hidden = false;
    setState('prompt');
    lineInput.focus();
    lineInput.onkeydown = function(event) {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      var line = lineInput.value;
      lineInput.hidden = true;
      lineInput.onkeydown = null;
      write(line + '\n');  // echoed, as a terminal does
      setState('loading');
      done(line);
    };
  }

  // While the prompt asks, a click anywhere gives the line input the keyboard again.
  document.addEventListener('mousedown', function(event) {
    if (!lineInput.hidden && event.target !== lineInput) {
      event.preventDefault();
      lineInput.focus();
    }
  });

  // The largest whole scale in device pixels that fits, so that every program pixel
  // covers the same number of screen pixels.
  function fitCanvas() {
    var ratio = window.devicePixelRatio || 1;
    var width = stage.clientWidth;
    var height = stage.clientHeight;
    if (document.body.className === 'ended') height -= document.getElementById('console').offsetHeight;
    var scale = Math.max(1, Math.floor(Math.min(width * ratio / 640, height * ratio / 480)));
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fitCanvas);

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function() {});
    }
  }

  function saveScreenshot() {
    var number = hooks.screenshots + 1;
    canvas.toBlob(function(blob) {
      var link = document.createElement('a');
      link.download = 'umlaufwerk-' + String(number).padStart(4, '0') + '.png';
      link.href = URL.createObjectURL(blob);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    }, 'image/png');
    hooks.screenshots = number;
  }

  // While the program runs, its picture may be ahead of the canvas: the screenshot waits
  // until the program has shown what it drew, at its next wait.
  function requestScreenshot() {
    if (hooks.state !== 'running') {
      if (presentedFramebuffer) saveScreenshot();
      return;
    }
    screenshotWanted = true;
    if (Module.wakeProgram) Module.wakeProgram();
  }

  function takeWantedScreenshot() {
    if (!screenshotWanted) return;
    screenshotWanted = false;
    saveScreenshot();
  }

  document.getElementById('fullscreen').addEventListener('click', function(event) {
    event.currentTarget.blur();  // Space and Enter go to the program, not to the button
    toggleFullScreen();
  });
  document.getElementById('screenshot').addEventListener('click', function(event) {
    event.currentTarget.blur();
    requestScreenshot();
  });

  function end() {
    var lines = terminal.lines.filter(function(line) { return line.trim() !== ''; });
    hooks.closingNumber = lines.length > 0 ? lines[lines.length - 1].trim() : '';
    var restart = document.getElementById('restart');
    restart.href = location.href;
    restart.hidden = false;
    setState('ended');
  }

  var words = wordsOfAddress();
  document.getElementById('start').hidden = words.length > 0;

  window.Module = {
    arguments: words,
    page: {
      write: write,
      readLine: readLine,
      openCanvas: function(framebuffer) {
        if (context === null) return false;
        presentedFramebuffer = framebuffer;
        lineInput.blur();
        setState('running');
        return true;
      },
      closeCanvas: function() {},
      putImage: function(image, x, y, width, height) {
        context.putImageData(image, 0, 0, x, y, width, height);
      },
      requestScreenshot: requestScreenshot,
      takeWantedScreenshot: takeWantedScreenshot,
      toggleFullScreen: toggleFullScreen,
    },
    onExit: end,
    print: function(text) { write(text + '\n'); },
    printErr: function(text) { console.warn(text); },
  };
})();
