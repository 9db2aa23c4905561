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
  var textBox = document.getElementById('text');
  var textCanvas = document.getElementById('text-screen');
  var textContext = textCanvas.getContext('2d', {alpha: false});
  var font = null;  // the program's glyphs, once it has handed them over
  var cursorShown = true;
  var blinking = 0;
  var stage = document.getElementById('stage');
  var pauseButton = document.getElementById('pause');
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
    pauseButton.disabled = state !== 'running';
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
    drawTextScreen();
  }

  function setFont(glyphRows, codePoints) {
    var codes = new Map();
    for (var code = 255; code >= 0; --code) codes.set(codePoints[code], code);
    font = {rows: glyphRows, codes: codes};
    textBox.classList.add('drawn');
    showTerminal();
  }

  // The text screen as the program's text looks: 80 columns of 8 x 8 cells, light grey on
  // black, the line being typed at the cursor and the cursor a blinking underline.
  var kColumns = 80;
  var kGrey = [0xAA, 0xAA, 0xAA];

  function drawTextScreen() {
    if (font === null) return;
    var lines = terminal.lines.slice();
    var asking = !lineInput.hidden;
    var cursorColumn = terminal.column;
    if (asking) {
      var current = lines[terminal.row];
      while (current.length < terminal.column) current += ' ';
      lines[terminal.row] = current.slice(0, terminal.column) + lineInput.value +
                            current.slice(terminal.column + lineInput.value.length);
      cursorColumn += Array.from(lineInput.value).length;
    }
    while (lines.length > 1 && lines[lines.length - 1] === '' && lines.length - 1 > terminal.row) {
      lines.pop();
    }
    var rows = Math.max(lines.length, hooks.state === 'ended' ? 0 : 25);
    if (textCanvas.height !== rows * 8) {
      textCanvas.height = rows * 8;
      fitCanvas();
    }
    var image = textContext.createImageData(640, rows * 8);
    var pixels = image.data;
    for (var i = 3; i < pixels.length; i += 4) pixels[i] = 0xFF;
    function cellRow(row, column, bits, y) {
      for (var x = 0; x < 8; ++x) {
        if ((bits & (0x80 >> x)) === 0) continue;
        var at = ((row * 8 + y) * 640 + column * 8 + x) * 4;
        pixels[at] = kGrey[0];
        pixels[at + 1] = kGrey[1];
        pixels[at + 2] = kGrey[2];
      }
    }
    lines.forEach(function(line, row) {
      Array.from(line).slice(0, kColumns).forEach(function(character, column) {
        var code = font.codes.get(character.codePointAt(0));
        if (code === undefined) code = 0x3F;  // "?", as the program writes what it lacks
        for (var y = 0; y < 8; ++y) cellRow(row, column, font.rows[code * 8 + y], y);
      });
    });
    if (asking && cursorShown && cursorColumn < kColumns) cellRow(terminal.row, cursorColumn, 0xFF, 7);
    textContext.putImageData(image, 0, 0);
  }

  function readLine(done) {
    lineInput.value = '';
    lineInput.hidden = false;
    setState('prompt');
    lineInput.focus();
    lineInput.oninput = drawTextScreen;
    cursorShown = true;
    blinking = setInterval(function() {
      cursorShown = !cursorShown;
      drawTextScreen();
    }, 266);
    lineInput.onkeydown = function(event) {
      if (event.key === 'Tab') event.preventDefault();  // the keyboard stays on the line
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      var line = lineInput.value;
      lineInput.hidden = true;
      lineInput.onkeydown = null;
      lineInput.oninput = null;
      clearInterval(blinking);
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
  // covers the same number of screen pixels. The text screen, 640 pixels wide too, fills
  // the room the same way; at the end, below the picture, it takes what room is left (the
  // picture keeps its size).
  function fitCanvas() {
    var ratio = window.devicePixelRatio || 1;
    var width = stage.clientWidth * ratio;
    var height = stage.clientHeight * ratio;
    var scale = Math.max(1, Math.floor(Math.min(width / 640, height / 480)));
    var textScale = Math.max(1, Math.floor(Math.min(width / 640, height / textCanvas.height)));
    if (document.body.className === 'ended') {
      var room = height - 480 * scale;
      textScale = Math.max(1, Math.min(scale, Math.floor(room / Math.max(1, textCanvas.height))));
    }
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
    textCanvas.style.width = (640 * textScale / ratio) + 'px';
    textCanvas.style.height = (textCanvas.height * textScale / ratio) + 'px';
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
    // As the window closes natively: the page comes back, with its restart link.
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
    setState('ended');
    drawTextScreen();
  }

  var words = wordsOfAddress();
  document.getElementById('start').hidden = words.length > 0;

  window.Module = {
    arguments: words,
    page: {
      write: write,
      readLine: readLine,
      setFont: setFont,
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
      // Where the pointer acts (the canvas and the black around it), and the pause.
      canvas: canvas,
      stage: stage,
      pauseButton: pauseButton,
      showPaused: function(paused) {
        pauseButton.textContent = paused ? 'Weiter' : 'Anhalten';
        pauseButton.setAttribute('aria-pressed', paused ? 'true' : 'false');
      },
      requestScreenshot: requestScreenshot,
      takeWantedScreenshot: takeWantedScreenshot,
      toggleFullScreen: toggleFullScreen,
    },
    onExit: end,
    // Only a fault of the page or the browser gets here (a module that does not load).
    onAbort: function(what) { write('\numlaufwerk: ' + what + '\n'); },
    print: function(text) { write(text + '\n'); },
    printErr: function(text) { console.warn(text); },
  };
})();
