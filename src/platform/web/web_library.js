// The page's side of the browser backend (see web_page.h), linked into the module with
// --js-library. The page itself (web/page.js) draws the text screen, scales the canvas and
// offers the buttons; it hands this side its helpers as Module.page, each member declared
// in web/page_contract.js.
mergeInto(LibraryManager.library, {
  $UmlaufwerkWeb: {
    keyName: 0,
    keyNameCapacity: 0,
    rgba: 0,
    onCanvas: 0,
    image: null,
    wakeUp: null,   // the running wait's way back into the program
    timer: 0,
    channel: null,  // a zero-delay task: setTimeout(0) is held back to 4 ms when nested
    pictureTimer: 0,  // the showing of a picture held back (web_window.cpp)
    panelTimer: 0,  // the next hand-over of the panel texts, once the canvas has changed
    panelTextAt: 0,

    // The panel column's texts go to the page a few times a second at most, after the
    // canvas has changed: the page's copy for screen readers.
    schedulePanelText: function() {
      if (UmlaufwerkWeb.panelTimer !== 0) return;
      var wait = Math.max(0, UmlaufwerkWeb.panelTextAt + 250 - performance.now());
      UmlaufwerkWeb.panelTimer = setTimeout(UmlaufwerkWeb.showPanelText, wait);
    },

    showPanelText: function() {
      UmlaufwerkWeb.panelTimer = 0;
      UmlaufwerkWeb.panelTextAt = performance.now();
      var page = Module['page'];
      if (page.showPanelText) page.showPanelText(UTF8ToString(Module['_UmlaufwerkWebPanelText']()));
    },

    // A hidden page rests: its waits last until it is shown again (or a key or the pointer
    // comes, which a hidden page does not get), and the pace starts afresh from there.
    resting: false,
    onVisibilityChange: function() {
      if (document.hidden || !UmlaufwerkWeb.resting) return;
      UmlaufwerkWeb.resting = false;
      UmlaufwerkWeb.wake();
    },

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
      return HEAPU8.slice(UmlaufwerkWeb.onCanvas, UmlaufwerkWeb.onCanvas + 640 * 480);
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
      UmlaufwerkWeb.resting = false;
      clearTimeout(UmlaufwerkWeb.timer);
      UmlaufwerkWeb.resume(wakeUp, 0);
    },

    onKeyDown: function(event) {
      if (event.isComposing) return;
      stringToUTF8(event.key, UmlaufwerkWeb.keyName, UmlaufwerkWeb.keyNameCapacity);
      var action = Module['_UmlaufwerkWebKeyDown'](event.shiftKey, event.ctrlKey, event.altKey,
                                                   event.metaKey, event.repeat);
      if (action === 0) return;
      event.preventDefault();
      event.stopPropagation();
      if (action === 2 && !event.repeat) Module['page'].requestScreenshot();
      if (action === 3 && !event.repeat) Module['page'].toggleFullScreen();
      // The program runs from here until it waits again: no compiled code is on the
      // stack now, which waking needs.
      if (action === 1) UmlaufwerkWeb.wake();
    },

    // The pointers down on the stage (the canvas and the black around it), by pointerId:
    // one mouse, pen or finger is the program's pointer; a second finger makes a pinch.
    pointers: null,  // a Map, made when the canvas opens
    pointerType: '',
    pinching: false,
    pressedPart: null,  // the part of the picture the gesture began on: its places count from it

    // The place (x, y) of the page on a part of the picture ({canvas, region}, the page's):
    // CSS pixels from its canvas's corner, the canvas's size, the framebuffer's region it shows.
    placeOn: function(part, x, y) {
      var box = part.canvas.getBoundingClientRect();
      var region = part.region;
      return [x - box.left, y - box.top, box.width, box.height, region.left, region.top,
              region.width, region.height];
    },

    pinch: function(kind) {
      var points = Array.from(UmlaufwerkWeb.pointers.values());
      var a = points[0], b = points[1];
      var distance = Math.hypot(a.x - b.x, a.y - b.y);
      var place = UmlaufwerkWeb.placeOn(UmlaufwerkWeb.pressedPart, (a.x + b.x) / 2, (a.y + b.y) / 2);
      Module['_UmlaufwerkWebPinch'].apply(null, [kind].concat(place, [distance]));
    },

    onPointerDown: function(event) {
      var pointers = UmlaufwerkWeb.pointers;
      if (pointers.size > 0 && event.pointerType !== UmlaufwerkWeb.pointerType) return;
      if (pointers.size >= (event.pointerType === 'touch' ? 2 : 1)) return;
      event.preventDefault();  // no selection, no focus moved, no emulated mouse events
      event.currentTarget.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, {x: event.clientX, y: event.clientY});
      UmlaufwerkWeb.pointerType = event.pointerType;
      if (pointers.size === 1) {
        UmlaufwerkWeb.pressedPart = Module['page'].partAt(event.clientX, event.clientY);
        UmlaufwerkWeb.pinching = false;
        UmlaufwerkWeb.send(0, event);
      } else {
        UmlaufwerkWeb.pinching = true;
        UmlaufwerkWeb.pinch(0);
      }
      UmlaufwerkWeb.wake();
    },

    onPointerMove: function(event) {
      var place = UmlaufwerkWeb.pointers.get(event.pointerId);
      if (place === undefined) return;
      place.x = event.clientX;
      place.y = event.clientY;
      if (UmlaufwerkWeb.pinching) {
        if (UmlaufwerkWeb.pointers.size === 2) UmlaufwerkWeb.pinch(1);
      } else {
        UmlaufwerkWeb.send(1, event);
      }
      UmlaufwerkWeb.wake();
    },

    // kind 2 the release, 3 the system took the pointer.
    onPointerEnd: function(event, kind) {
      if (!UmlaufwerkWeb.pointers.delete(event.pointerId)) return;
      // After a pinch the finger left on the glass does nothing until it is lifted too.
      if (!UmlaufwerkWeb.pinching) UmlaufwerkWeb.send(kind, event);
      if (UmlaufwerkWeb.pointers.size === 0) UmlaufwerkWeb.pinching = false;
      UmlaufwerkWeb.wake();
    },
    onPointerUp: function(event) { UmlaufwerkWeb.onPointerEnd(event, 2); },
    onPointerCancel: function(event) { UmlaufwerkWeb.onPointerEnd(event, 3); },

    send: function(kind, event) {
      var place = UmlaufwerkWeb.placeOn(UmlaufwerkWeb.pressedPart, event.clientX, event.clientY);
      Module['_UmlaufwerkWebPointer'].apply(null,
                                            [kind].concat(place, [event.button, event.shiftKey]));
    },

    onWheel: function(event) {
      var part = Module['page'].partAt(event.clientX, event.clientY);
      // Over the panel column shown below the scene the wheel scrolls the page down to its
      // rows (the program's wheel acts in the scene only).
      if (part.scrolls) return;
      event.preventDefault();  // neither the page scrolls nor the browser zooms
      var place = UmlaufwerkWeb.placeOn(part, event.clientX, event.clientY);
      Module['_UmlaufwerkWebWheel'].apply(null,
          place.concat([event.deltaY, event.deltaMode, event.timeStamp]));
      UmlaufwerkWeb.wake();
    },

    onContextMenu: function(event) { event.preventDefault(); },

    onPauseButton: function(event) {
      event.currentTarget.blur();  // Space and Enter go to the program, not to the button
      Module['_UmlaufwerkWebPauseButton']();
      UmlaufwerkWeb.wake();
    },

    listen: function(on) {
      var page = Module['page'];
      var method = on ? 'addEventListener' : 'removeEventListener';
      window[method]('keydown', UmlaufwerkWeb.onKeyDown, true);
      page.stage[method]('pointerdown', UmlaufwerkWeb.onPointerDown);
      page.stage[method]('pointermove', UmlaufwerkWeb.onPointerMove);
      page.stage[method]('pointerup', UmlaufwerkWeb.onPointerUp);
      page.stage[method]('pointercancel', UmlaufwerkWeb.onPointerCancel);
      page.stage[method]('wheel', UmlaufwerkWeb.onWheel, {passive: false});
      page.stage[method]('contextmenu', UmlaufwerkWeb.onContextMenu);
      page.pauseButton[method]('click', UmlaufwerkWeb.onPauseButton);
      document[method]('visibilitychange', UmlaufwerkWeb.onVisibilityChange);
    },
  },

  UmlaufwerkWebOpenCanvas__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebOpenCanvas: function(keyName, keyNameCapacity, rgba, onCanvas) {
    UmlaufwerkWeb.keyName = keyName;
    UmlaufwerkWeb.keyNameCapacity = keyNameCapacity;
    UmlaufwerkWeb.rgba = rgba;
    UmlaufwerkWeb.onCanvas = onCanvas;
    if (!Module['page'].openCanvas(UmlaufwerkWeb.framebuffer)) return 0;
    UmlaufwerkWeb.pointers = new Map();
    UmlaufwerkWeb.listen(true);
    Module['wakeProgram'] = UmlaufwerkWeb.wake;
    return 1;
  },

  UmlaufwerkWebCloseCanvas__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebCloseCanvas: function() {
    clearTimeout(UmlaufwerkWeb.panelTimer);
    UmlaufwerkWeb.showPanelText();
    UmlaufwerkWeb.listen(false);
    UmlaufwerkWeb.pointers.clear();
    Module['page'].closeCanvas();
  },

  // The tab's title and the pause button say whether the program is paused.
  UmlaufwerkWebShowPaused: function(paused, title, titleLength) {
    document.title = UTF8ToString(title, titleLength);
    Module['page'].showPaused(paused);
  },

  UmlaufwerkWebLocalOffsetMinutes: function(unixSeconds) {
    return -new Date(unixSeconds * 1000).getTimezoneOffset();
  },

  // The page marks a recording beside the picture: the class "recording" of its body, and
  // its animation button pressed.
  UmlaufwerkWebShowRecording: function(recording) {
    document.body.classList.toggle('recording', !!recording);
    var button = document.getElementById('animation');
    if (button) button.setAttribute('aria-pressed', recording ? 'true' : 'false');
  },

  UmlaufwerkWebPageLanguage: function(out, capacity) {
    var bytes = new TextEncoder().encode(Module['page'].language).subarray(0, capacity);
    HEAPU8.set(bytes, out);
    return bytes.length;
  },

  UmlaufwerkWebOfferTouchButton: function(id, idLength, key, keyLength, shift, shows,
                                          showsLength, word, wordLength, asks, modes) {
    Module['page'].offerButton({
      id: UTF8ToString(id, idLength),
      key: UTF8ToString(key, keyLength),
      shift: !!shift,
      shows: UTF8ToString(shows, showsLength),
      word: UTF8ToString(word, wordLength),
      asks: !!asks,
      modes: modes,
    });
  },

  UmlaufwerkWebShowTouchSwitch: function(id, idLength, on) {
    Module['page'].showSwitch(UTF8ToString(id, idLength), !!on);
  },

  UmlaufwerkWebShowBodyRecording: function(on) {
    Module['page'].showBodyRecording(!!on);
  },

  UmlaufwerkWebShowInputMode: function(mode) {
    Module['page'].showMode(['commands', 'kepler', 'demo'][mode]);
  },

  UmlaufwerkWebShowRects__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebShowRects: function(rects, count) {
    if (UmlaufwerkWeb.pictureTimer !== 0) {
      clearTimeout(UmlaufwerkWeb.pictureTimer);
      UmlaufwerkWeb.pictureTimer = 0;
    }
    var image = UmlaufwerkWeb.imageData();
    var words = rects >> 1;
    for (var i = 0; i < count; ++i, words += 4) {
      Module['page'].putImage(image, HEAP16[words], HEAP16[words + 1], HEAP16[words + 2],
                              HEAP16[words + 3]);
    }
    UmlaufwerkWeb.schedulePanelText();
  },

  UmlaufwerkWebShowPictureLater__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebShowPictureLater: function(delayMs) {
    UmlaufwerkWeb.pictureTimer = setTimeout(function() {
      UmlaufwerkWeb.pictureTimer = 0;
      Module['_UmlaufwerkWebShowHeldPicture']();
    }, delayMs);
  },

  UmlaufwerkWebWait__deps: ['$UmlaufwerkWeb'],
  UmlaufwerkWebWait: function(timeoutMs) {
    // Not while the wait is rewound on waking: the screenshot asks the module for the
    // moment's words, and the module takes no call then. The next wait takes it.
    if (Asyncify.state === Asyncify.State.Normal) {
      if (timeoutMs < 0 || document.hidden) Module['_UmlaufwerkWebShowHeldPicture']();
      Module['page'].takeWantedScreenshot();
    }
    return Asyncify.handleSleep(function(wakeUp) {
      if (document.hidden && timeoutMs >= 0) {
        UmlaufwerkWeb.wakeUp = wakeUp;
        UmlaufwerkWeb.resting = true;
        return;
      }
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
    var text = UTF8ToString(utf8, length);
    Module['page'].write(text);
    Module['page'].showError(text.replace(/\n+$/, ''));
  },

  UmlaufwerkWebShareMoment: function(words, length) {
    Module['page'].shareMoment(UTF8ToString(words, length).split(' '));
  },

  UmlaufwerkWebSaveFile: function(name, bytes, length) {
    Module['page'].saveFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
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
