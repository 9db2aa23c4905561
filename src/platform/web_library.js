// The page's side of the browser backend (see web_page.h), linked into the module with
// --js-library. The page itself (web/page.js) draws the text screen, scales the canvas and
// offers the buttons; it hands this side its helpers as Module.page.
mergeInto(LibraryManager.library, {
  $UmlaufwerkWeb: {
    keyName: 0,
    keyNameCapacity: 0,
    rgba: 0,
    shown: 0,
    image: null,
    wakeUp: null,   // the running wait's way back into the program
    timer: 0,
    channel: null,  // a zero-delay task: setTimeout(0) is held back to 4 ms when nested

    // The program's picture over the module's memory; made again when the memory grew.
    imageData: function() {
      var image = UmlaufwerkWeb.image;
      if (image === null || image.data.buffer !== HEAPU8.buffer) {
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, UmlaufwerkWeb.rgba, 640 * 480 * 4);
        image = UmlaufwerkWeb.image = new ImageData(pixels, 640, 480);
      }
      return image;
    },

    framebuffer: function() {
      return HEAPU8.slice(UmlaufwerkWeb.shown, UmlaufwerkWeb.shown + 640 * 480);
    },

    // Runs the program on from its wait until it waits again or ends. Its end (exit)
    // unwinds by an ExitStatus exception, which only says that it has ended.
    resume: function(wakeUp, value) {
      try {
        wakeUp(value);
      } catch (error) {
        if (!(error instanceof ExitStatus)) throw error;
      }
    },

    wake: function() {
      var wakeUp = UmlaufwerkWeb.wakeUp;
      if (wakeUp === null) return;
      UmlaufwerkWeb.wakeUp = null;
      clearTimeout(UmlaufwerkWeb.timer);
      UmlaufwerkWeb.resume(wakeUp, 0);
    },

    onKeyDown: function(event) {
      if (event.isComposing) return;
      stringToUTF8(event.key, UmlaufwerkWeb.keyName, UmlaufwerkWeb.keyNameCapacity);
      var action = Module['_UmlaufwerkWebKeyDown'](event.shiftKey, event.ctrlKey, event.altKey,
                                                   event.metaKey);
      if (action === 0) return;
      event.preventDefault();
      event.stopPropagation();
      if (action === 2 && !event.repeat) Module['page'].requestScreenshot();
      if (action === 3 && !event.repeat) Module['page'].toggleFullScreen();
      // The program runs from here until it waits again: no compiled code is on the
      // stack now, which waking needs.
      if (action === 1) UmlaufwerkWeb.wake();
    },
  },

  UmlaufwerkWebOpenCanvas__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebOpenCanvas: function(keyName, keyNameCapacity, rgba, shown) {
    UmlaufwerkWeb.keyName = keyName;
    UmlaufwerkWeb.keyNameCapacity = keyNameCapacity;
    UmlaufwerkWeb.rgba = rgba;
    UmlaufwerkWeb.shown = shown;
    if (!Module['page'].openCanvas(UmlaufwerkWeb.framebuffer)) return 0;
    window.addEventListener('keydown', UmlaufwerkWeb.onKeyDown, true);
    Module['wakeProgram'] = UmlaufwerkWeb.wake;
    return 1;
  },

  UmlaufwerkWebCloseCanvas__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebCloseCanvas: function() {
    window.removeEventListener('keydown', UmlaufwerkWeb.onKeyDown, true);
    Module['page'].closeCanvas();
  },

  UmlaufwerkWebShowRects__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebShowRects: function(rects, count) {
    var image = UmlaufwerkWeb.imageData();
    var words = rects >> 1;
    for (var i = 0; i < count; ++i, words += 4) {
      Module['page'].putImage(image, HEAP16[words], HEAP16[words + 1], HEAP16[words + 2],
                              HEAP16[words + 3]);
    }
  },

  UmlaufwerkWebWait__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebWait: function(timeoutMs) {
    Module['page'].takeWantedScreenshot();
    return Asyncify.handleSleep(function(wakeUp) {
      if (timeoutMs === 0) {
        if (UmlaufwerkWeb.channel === null) {
          UmlaufwerkWeb.channel = new MessageChannel();
          UmlaufwerkWeb.channel.port1.onmessage = function() { UmlaufwerkWeb.wake(); };
        }
        UmlaufwerkWeb.wakeUp = wakeUp;
        UmlaufwerkWeb.channel.port2.postMessage(0);
        return;
      }
      UmlaufwerkWeb.wakeUp = wakeUp;
      if (timeoutMs > 0) UmlaufwerkWeb.timer = setTimeout(UmlaufwerkWeb.wake, timeoutMs);
    });
  },

  UmlaufwerkWebSetFont: function(glyphRows, codePoints) {
    Module['page'].setFont(HEAPU8.slice(glyphRows, glyphRows + 256 * 8),
                           HEAPU32.slice(codePoints >> 2, (codePoints >> 2) + 256));
  },

  UmlaufwerkWebWrite: function(utf8, length) {
    Module['page'].write(UTF8ToString(utf8, length));
  },

  UmlaufwerkWebWriteError: function(utf8, length) {
    Module['page'].write(UTF8ToString(utf8, length));
  },

  UmlaufwerkWebReadLine__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebReadLine: function(out, capacity) {
    return Asyncify.handleSleep(function(wakeUp) {
      Module['page'].readLine(function(line) {
        var bytes = new TextEncoder().encode(line).subarray(0, capacity);
        HEAPU8.set(bytes, out);
        UmlaufwerkWeb.resume(wakeUp, bytes.length);
      });
    });
  },
});
