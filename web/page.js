// The page around the program: the text screen and its prompt, the pictures fitted to the
// room, the touch bar, full screen and screenshots, and the end. This module wires the
// others to the module's side of the browser backend (Module.page, whose members
// page_contract.js declares). The words and the page's language come from
// page_language.js.
//
// Hooks for automation, on window.umlaufwerk:
//   state          "loading", "prompt", "running" or "ended"
//   mode           while running: "commands", "kepler" (the Kepler test runs) or "demo"
//   paused         whether the program is paused
//   language       the page's language, a code of page_texts.js
//   layout         "whole" (the picture on one canvas) or "split" (the scene above the
//                  panel column, on a phone held upright)
//   framebuffer()  a new Uint8Array of 640 * 480 palette indices, as the canvas shows them
//   closingNumber  the number the program wrote at its end, as text; null before
//   heapBytes()    the size of the module's memory in bytes
//   screenshots    how many screenshots were saved
//   link           the address the last link (U) made; undefined before
//   files          how many tables were saved (T, M)
//   recording      whether a recording (M) runs
//   copied         what the last link put on the clipboard (the address; from disk, its words)
import { EarlyKeys } from './early_keys.js';
import { fitPictures, kWholePicture } from './fitting.js';
import { loadProgram } from './loader.js';
import { keepSiteOffline } from './offline.js';
import { PanelCopy } from './panel_copy.js';
import { PageKeys } from './page_keys.js';
import { Prompt } from './prompt.js';
import { ScaledCanvas } from './scaling.js';
import { Screenshots } from './screenshots.js';
import { wireSkyDate } from './sky_date.js';
import { Terminal } from './terminal.js';
import { TextScreen } from './text_screen.js';
import { postKey, TouchBar } from './touch_bar.js';

const { words, language, texts } = window.umlaufwerkLanguage;

const canvas = document.getElementById('screen');
const panelCanvas = document.getElementById('panel-screen');
const picture = new ScaledCanvas(canvas, 640, 480);
// The canvases the picture is shown on now, each with the framebuffer's region it shows.
let shownParts = [{ view: canvas, region: kWholePicture }];
// A screen taller than wide and too narrow for the whole picture at a CSS pixel a pixel
// (a phone held upright, not a tablet): the scene above the panel column.
const upright = window.matchMedia('(orientation: portrait) and (max-width: 639.98px)');
const room = document.getElementById('room');
const stage = document.getElementById('stage');
const pauseButton = document.getElementById('pause');
const pauseLabel = pauseButton.querySelector('.label');
let presentedFramebuffer = null;
// What the page says while the module loads, or when it cannot (page_status.js).
const status = window.umlaufwerkStatus;
// The panel column's texts for screen readers.
const panelCopy = new PanelCopy(document.getElementById('panel-copy'),
  document.getElementById('panel-news'));
// Ctrl+M moves the keys between the program and the page's controls; registered before
// every other key handler of the page and the program's.
const pageKeys = new PageKeys({
  controls: document.body,
  running: () => hooks.state === 'running',
  say: (name) => status.notice(texts[name]),
});
const earlyKeys = new EarlyKeys();

const terminal = new Terminal();
const screen = new TextScreen(terminal, stage, fit);
const prompt = new Prompt(terminal, screen, {
  onAsk: () => setState('prompt'),
  onAnswer: () => {
    setState('loading');
    earlyKeys.keepAgain();
  },
});
const screenshots = new Screenshots(picture.source, {
  running: () => hooks.state === 'running',
  wake: () => window.Module.wakeProgram?.(),
  words: () => momentWords(),
});
const touchBar = new TouchBar(texts);

const hooks = {
  state: 'loading',
  mode: 'commands',
  paused: false,
  language,
  layout: 'whole',
  closingNumber: null,
  get screenshots() { return screenshots.count; },
  files: 0,
  framebuffer() {
    return presentedFramebuffer ? presentedFramebuffer() : new Uint8Array(640 * 480);
  },
  heapBytes() { return typeof HEAPU8 === 'undefined' ? 0 : HEAPU8.buffer.byteLength; },
};
window.umlaufwerk = hooks;

const answer = document.getElementById('answer');

function fit() {
  const classes = document.body.classList;
  // Ended without a picture, the text screen has the stage as at the prompt.
  const ended = classes.contains('ended') && !classes.contains('no-picture');
  // Upright, the scene above the panel column; in demo mode the scene is all of the picture.
  const split = upright.matches && hooks.mode !== 'demo' &&
    (classes.contains('running') || ended);
  hooks.layout = split ? 'split' : 'whole';
  stage.classList.toggle('split', split);
  nameThePicture();
  // A stage that scrolls can be scrolled by the keyboard too.
  if (split) stage.tabIndex = 0;
  else if (!classes.contains('ended')) stage.removeAttribute('tabindex');
  shownParts = fitPictures(stage, picture, screen.picture, {
    ended, below: answer.hidden ? 0 : answer.offsetHeight, split, panelView: panelCanvas });
}
// The picture's name says where its parts stand (the panel column beside the scene or below
// it; in demo mode the scene is all of it) and what the scene shows now: the selected body,
// and the Kepler page or the test the panel's lower part shows (its first row, where the
// legend's is not: the legend's begins with its keys "+/-").
function nameThePicture() {
  const where = texts[hooks.mode === 'demo' ? 'pictureDemo' :
    hooks.layout === 'split' ? 'pictureUpright' : 'picture'];
  const rows = panelCopy.rows ?? new Map();
  const shown = [];
  const selected = rows.get(kSelectedRow);
  if (selected !== undefined) shown.push(selected.text.trim());
  const lower = [...rows.keys()].filter((y) => y >= kLowerPanelTop).sort((a, b) => a - b)[0];
  const title = lower !== undefined && !rows.get(lower).text.startsWith('+/-') ?
    rows.get(lower).text.trim() : null;
  if (title !== null) shown.push(title);
  if (title !== lowerTitle) {
    lowerTitle = title;
    if (title !== null && hooks.layout === 'split') showLowerPanel();
  }
  const name = shown.length > 0 ? `${where} ${texts.pictureNow} ${shown.join('; ')}.` : where;
  if (canvas.getAttribute('aria-label') !== name) canvas.setAttribute('aria-label', name);
}
// The panel's rows (their y in the framebuffer): the selected body's, and the top of its
// lower part (the legend, a Kepler page, the test).
const kSelectedRow = 20;
const kLowerPanelTop = 280;
let lowerTitle = null;  // the first row of a Kepler page or the test the panel shows

// Upright, a Kepler page or the test that comes is scrolled up to the scene's foot, so
// that its rows and the scene are seen together.
function showLowerPanel() {
  const panel = panelCanvas.getBoundingClientRect();
  const scene = canvas.getBoundingClientRect();
  const top = panel.top + (kLowerPanelTop * panel.height) / kWholePicture.height;
  stage.scrollTop += top - scene.bottom;
}

nameThePicture();
window.addEventListener('resize', fit);
// The stage's room changes also without the window's: a notice comes or goes, the touch bar
// is shown on request.
new ResizeObserver(() => fit()).observe(stage);
// A phone turned: the layout follows at once (its resize may come later).
upright.addEventListener('change', fit);

// The part of the picture a pointer at (x, y) of the page is on: the first shown canvas
// whose rows reach it (upright, the scene stays over the panel scrolled under it), else the
// lowest one whose top is above it (the first one above them all), with the region it shows.
function partAt(x, y) {
  let found = shownParts.find((part) => {
    const box = part.view.getBoundingClientRect();
    return y >= box.top && y < box.bottom;
  });
  if (found === undefined) {
    found = shownParts[0];
    for (const part of shownParts) {
      if (part.view.getBoundingClientRect().top <= y) found = part;
    }
  }
  return { canvas: found.view, region: found.region, scrolls: found.view === panelCanvas };
}

function setState(state) {
  hooks.state = state;
  document.body.className = state;
  pauseButton.disabled = state !== 'running';
  touchBar.show({ running: state === 'running' });
  fit();
}

function write(text) {
  status.done();
  terminal.write(text);
  screen.show();
}

function toggleFullScreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (room.requestFullscreen) {
    room.requestFullscreen().catch(() => {});
  }
}

document.getElementById('fullscreen').addEventListener('click', (event) => {
  event.currentTarget.blur();  // Space and Enter go to the program, not to the button
  toggleFullScreen();
});
document.getElementById('screenshot').addEventListener('click', (event) => {
  event.currentTarget.blur();
  screenshots.request();
});

// The link: U acts while the program runs, during the area test and while paused too; in
// demo mode it would end the program.
const linkButton = document.getElementById('link');
const linkState = { running: false, mode: 'commands', paused: false };
function showLinkState(change) {
  Object.assign(linkState, change);
  linkButton.disabled = !linkState.running || linkState.mode === 'demo';
  showAnimationState();
}
linkButton.addEventListener('click', (event) => {
  event.currentTarget.blur();
  postKey('u');
});

// G: the recording of the running picture, on and off; it acts while the program runs,
// during the Kepler test too, but not while paused.
const animationButton = document.getElementById('animation');
function showAnimationState() {
  animationButton.disabled = !linkState.running || linkState.mode === 'demo' || linkState.paused;
}
animationButton.addEventListener('click', (event) => {
  event.currentTarget.blur();
  postKey('g');
});

// The words of the moment on the screen, for a screenshot; empty before the program runs.
function momentWords() {
  const module = window.Module;
  if (hooks.state !== 'running' || typeof module?._UmlaufwerkMomentWords !== 'function') return '';
  const capacity = 1024;
  const out = module._malloc(capacity);
  const length = module._UmlaufwerkMomentWords(out, capacity);
  const words = new TextDecoder().decode(module.HEAPU8.slice(out, out + length));
  module._free(out);
  return words;
}

// The moment a picture of the program names (its first 64 KiB hold the words), as the
// program reads it; null when it names none the program can open.
function momentOfPicture(bytes) {
  const module = window.Module;
  if (typeof module?._UmlaufwerkPictureMoment !== 'function') return null;
  const capacity = 1024;
  const input = module._malloc(bytes.length);
  const out = module._malloc(capacity);
  module.HEAPU8.set(bytes, input);
  const length = module._UmlaufwerkPictureMoment(input, bytes.length, out, capacity);
  const words = new TextDecoder().decode(module.HEAPU8.slice(out, out + length));
  module._free(input);
  module._free(out);
  return length > 0 ? words : null;
}

// Whether the program understands a word of the page's own fields alone, as its start
// reads it; null when it cannot be asked (not loaded yet, or ended).
function understoodWord(word) {
  const module = window.Module;
  if (typeof module?._UmlaufwerkStartWordUnderstood !== 'function') return null;
  const bytes = new TextEncoder().encode(word);
  let input = 0;
  try {
    input = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, input);
    const answer = module._UmlaufwerkStartWordUnderstood(input, bytes.length);
    return answer < 0 ? null : answer === 1;
  } catch {
    return null;  // the program has ended: its module reads no more
  } finally {
    if (input !== 0) module._free(input);
  }
}

// A screenshot or a recording dropped on the page or chosen: the page starts at the moment
// it names, as its words would; one without such words is named in a line.
async function openPicture(file) {
  const bytes = new Uint8Array(await file.slice(0, 64 * 1024).arrayBuffer());
  let words = null;
  try {
    words = momentOfPicture(bytes);
  } catch {
    words = null;  // the program has ended: its module reads no more
  }
  if (words === null) {
    showError(texts.pictureWithoutMoment + file.name);
    return;
  }
  location.assign(new URL(window.umlaufwerkLanguage.addressWithLanguage(words.split(' '),
                                                                        language),
                          location.href).href);
}
const pictureFile = document.getElementById('picture-file');
document.getElementById('open-picture').addEventListener('click', (event) => {
  event.currentTarget.blur();
  pictureFile.click();
});
pictureFile.addEventListener('change', () => {
  if (pictureFile.files.length > 0) openPicture(pictureFile.files[0]);
  pictureFile.value = '';
});
document.addEventListener('dragover', (event) => {
  if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
});
document.addEventListener('drop', (event) => {
  if (!event.dataTransfer || event.dataTransfer.files.length === 0) return;
  event.preventDefault();
  openPicture(event.dataTransfer.files[0]);
});

// A line on standard error (words not understood, a table written): a notice that
// passes, a little longer than the page's own.
const kErrorNoticeMs = 8000;
function showError(line) {
  status.notice(line, kErrorNoticeMs);
}

// The words of the moment: the page's address with them (and the page's language) in
// place of the present one, not a new step of the history; the language switch keeps them.
function shareMoment(momentWords) {
  const address = new URL(window.umlaufwerkLanguage.addressWithLanguage(momentWords, language),
                          location.href).href;
  history.replaceState(history.state, '', address);
  document.querySelectorAll('#languages a').forEach((link) => {
    link.href = window.umlaufwerkLanguage.addressWithLanguage(momentWords, link.hreflang);
  });
  hooks.link = address;
  // Opened from disk, the address names the user's own file: what is handed out are the
  // words, in the form an address takes them, to be put after this file's or the site's.
  const fromFile = location.protocol === 'file:';
  const copied = fromFile ? new URL(address).search : address;
  hooks.copied = copied;
  const say = (name) => status.notice(fromFile ? texts[name] + ' ' + copied : texts[name]);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(copied).then(
      () => say(fromFile ? 'wordsCopied' : 'linkCopied'),
      () => say(fromFile ? 'wordsInAddressBar' : 'linkInAddressBar'));
  } else {
    say(fromFile ? 'wordsInAddressBar' : 'linkInAddressBar');
  }
}

// The projector's look: the program's word projector, kept in the link. The switch starts
// the moment shown again (its words, as a link names it) with the word, or without it;
// before the program runs, the address's words.
const projectorButton = document.getElementById('projector');
const projectorOn = words.includes('projector');
projectorButton.setAttribute('aria-pressed', projectorOn ? 'true' : 'false');
function withLookSwitched(givenWords) {
  const kept = givenWords.filter((word) => word !== 'projector');
  if (!projectorOn) kept.push('projector');
  return window.umlaufwerkLanguage.addressWithLanguage(kept, language);
}
projectorButton.addEventListener('click', (event) => {
  event.currentTarget.blur();
  const now = momentWords();
  location.assign(withLookSwitched(now === '' ? words : now.split(' ')));
});

// A recording runs (M, or G's animation): leaving the page (a reload, the language switch,
// closing the tab) would lose it, so the browser asks first.
let recording = false;
window.addEventListener('beforeunload', (event) => {
  if (!recording && animationButton.getAttribute('aria-pressed') !== 'true') return;
  event.preventDefault();
  event.returnValue = '';
});

// The touch bar on request, on screens without a coarse pointer (where it is always
// shown): every command of the program's table within reach of the mouse.
const keysButton = document.getElementById('keys');
keysButton.addEventListener('click', (event) => {
  event.currentTarget.blur();
  const shown = document.getElementById('touch-bar').classList.toggle('requested');
  keysButton.setAttribute('aria-expanded', shown ? 'true' : 'false');
});

// A press on the picture gives the page the keyboard: in a frame of another page (a
// learning platform) the press would leave it with the host page, as the program's
// pointer handler keeps the focus where it is; and the keys are the program's again.
stage.addEventListener('pointerdown', () => {
  pageKeys.toProgram();
  if (!document.hasFocus()) canvas.focus({ preventScroll: true });
}, true);

// The kinds of file the program writes, by their names' endings.
const fileTypes = { csv: 'text/csv', svg: 'image/svg+xml', gif: 'image/gif' };

// A file the program wrote (T, M, X): a download, and a short line under the header.
function saveFile(name, bytes) {
  const link = document.createElement('a');
  link.download = name;
  const type = fileTypes[name.split('.').pop()] || 'application/octet-stream';
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  status.notice(texts.fileSaved + name);
  hooks.files += 1;
}

// The program's exit code for a word it refuses (a bad date=): the page shows the
// program's line and, below it, the start page to choose again.
const kRefusedWord = 2;

function end(code) {
  showLinkState({ running: false });
  const lines = terminal.writtenLines();
  hooks.closingNumber = lines.length > 0 ? lines[lines.length - 1].trim() : '';
  const restart = document.getElementById('restart');
  restart.href = location.href;
  restart.hidden = false;
  // As the window closes natively: the page comes back, with its restart link.
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  screen.ended = true;
  status.done();
  setState('ended');
  // Without a picture (--help, --version) the text stands alone, as large as it fits.
  document.body.classList.toggle('no-picture', !screenshots.picture);
  const refused = code === kRefusedWord;
  document.body.classList.toggle('refused', refused);
  if (refused) document.getElementById('start').hidden = false;
  fit();
  // The stage scrolls now, when the text is longer than its room: the keyboard can too.
  stage.tabIndex = 0;
  screen.draw();
}

wireSkyDate({ words, texts, say: (name) => status.notice(texts[name]), understood: understoodWord });

// The start page for an address without words but the language.
document.getElementById('start').hidden = words.some((word) => !/^lang=/.test(word));

window.Module = {
  arguments: words,
  page: {
    // The language the program prefers: the page's. The program's words are the page's
    // too, and both choose by the same rule, so it speaks the page's language.
    language,
    write,
    readLine(done) {
      status.done();
      prompt.readLine(done);
      // Keys typed while the module loaded answer it, once this wait has begun.
      setTimeout(() => earlyKeys.toPrompt(prompt.input), 0);
    },
    setFont: (glyphRows, codePoints) => screen.setFont(glyphRows, codePoints),
    openCanvas(framebuffer) {
      if (picture.viewContext === null) return false;
      presentedFramebuffer = framebuffer;
      screenshots.picture = true;
      prompt.input.blur();
      status.done();
      setState('running');
      earlyKeys.toProgram();
      showLinkState({ running: true });
      return true;
    },
    closeCanvas() {},
    putImage(image, x, y, width, height) {
      picture.put(image, x, y, width, height);
    },
    // Where the pointer acts (the canvases and the black around them), the part of the
    // picture under it, and the pause.
    partAt,
    stage,
    pauseButton,
    showPaused(paused) {
      hooks.paused = paused;
      pauseLabel.textContent = texts[paused ? 'resume' : 'pause'];
      pauseButton.setAttribute('aria-pressed', paused ? 'true' : 'false');
      touchBar.show({ paused });
      showLinkState({ paused });
    },
    // A button of the touch bar, from the program's table of commands.
    offerButton: (button) => touchBar.offer(button),
    // Which keys act: "commands", "kepler" or "demo".
    showMode(mode) {
      hooks.mode = mode;
      touchBar.show({ mode });
      showLinkState({ mode });
      fit();
    },
    requestScreenshot: () => screenshots.request(),
    saveFile: (name, bytes) => saveFile(name, bytes),
    takeWantedScreenshot: () => screenshots.takeWanted(),
    toggleFullScreen,
    showPanelText(text) {
      panelCopy.show(text);
      nameThePicture();
    },
    shareMoment,
    showError,
    showSwitch: (id, on) => touchBar.showSwitch(id, on),
    showBodyRecording(on) {
      recording = on;
      hooks.recording = on;
    },
  },
  onExit: end,
  // Only a fault of the page or the browser gets here (a module that does not load): one
  // plain line that says what to do; the tool chain's words go to the console.
  onAbort: (what) => {
    console.info('umlaufwerk: ' + what);
    status.say('failed');
  },
  print: (text) => write(text + '\n'),
  printErr: (text) => console.warn(text),
};
loadProgram();
keepSiteOffline();
