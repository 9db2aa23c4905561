// What the page hands the browser backend as Module.page (page.js builds it), member by
// member: the backend's JavaScript side (src/platform/web/web_library.js) calls these and
// nothing else of the page. The tests check both sides against this list (it is not part
// of the site): the page gives each member, of its kind, and the backend uses no other.
// In return the backend sets Module.wakeProgram, which runs the program on from its wait.
export const kPageContract = {
  // The program speaks it (a code of page_texts.js) unless its words name another.
  language: 'string',
  // write(text): the program's standard output and error, UTF-8 decoded, with the cursor
  // sequences of a terminal.
  write: 'function',
  // readLine(done): shows the line input and calls done(line) once Enter is pressed.
  readLine: 'function',
  // setFont(glyphRows, codePoints): the program's 8 x 8 font for the text screen.
  setFont: 'function',
  // openCanvas(framebuffer): the picture begins; framebuffer() gives the palette indices
  // shown. False when there is no canvas to draw on.
  openCanvas: 'function',
  // closeCanvas(): the picture ends; the canvas keeps it.
  closeCanvas: 'function',
  // putImage(image, x, y, width, height): a changed rectangle of the picture.
  putImage: 'function',
  // partAt(x, y): the part of the picture a pointer at (x, y) of the page is on, as
  // { canvas, region, scrolls }: the canvas, the framebuffer's rectangle it shows
  // ({ left, top, width, height }) and whether the wheel over it scrolls the page.
  partAt: 'function',
  // Where the pointer acts: the stage, the canvases and the black around them.
  stage: 'element',
  // The header's pause button, whose clicks the backend takes.
  pauseButton: 'element',
  // showPaused(paused): the pause button and the touch bar say it.
  showPaused: 'function',
  // offerButton(button): a button of the touch bar from the program's table of commands,
  // { id, key, shift, shows, word, asks, modes }, in the bar's order, as the program starts.
  offerButton: 'function',
  // showMode(mode): which keys act ("commands", "kepler", "demo").
  showMode: 'function',
  // requestScreenshot(): the screenshot key; takeWantedScreenshot(): before a wait, the
  // screenshots asked for meanwhile, of the picture as presented.
  requestScreenshot: 'function',
  takeWantedScreenshot: 'function',
  // saveFile(name, bytes): a table the program wrote, as a download of that name, and a
  // line that says so.
  saveFile: 'function',
  // toggleFullScreen(): Alt+Enter.
  toggleFullScreen: 'function',
  // showPanelText(text): the panel column's texts for screen readers.
  showPanelText: 'function',
  // shareMoment(words): the words of the moment on the screen (the program's U): the page's
  // address with them replaces the present one, goes on the clipboard, and a line says so.
  shareMoment: 'function',
  // showSwitch(id, on): a switch's button of the touch bar (V, L, B, Z) says it is on or off.
  showSwitch: 'function',
  // showBodyRecording(on): a recording of a body (M) begins or ends; while one runs, or an
  // animation is recorded, leaving the page (a reload, the language switch) asks first.
  showBodyRecording: 'function',
  // showError(line): a line the program wrote on standard error (the words it did not
  // understand, a table written), shown as a notice that passes.
  showError: 'function',
};

