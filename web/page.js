// The page around the program: its words from the address, the text screen and its
// prompt, the canvas fitted to the room, full screen and screenshots, and the end. This
// module wires the others to the module's side of the browser backend (Module.page).
//
// Hooks for automation, on window.umlaufwerk:
//   state          "loading", "prompt", "running" or "ended"
//   framebuffer()  a new Uint8Array of 640 * 480 palette indices, as the canvas shows them
//   closingNumber  the number the program wrote at its end, as text; null before
//   heapBytes()    the size of the module's memory in bytes
//   screenshots    how many screenshots were saved
import { wordsOfAddress } from './address.js';
import { EarlyKeys } from './early_keys.js';
import { fitCanvas } from './fitting.js';
import { loadProgram } from './loader.js';
import { PanelCopy } from './panel_copy.js';
import { Prompt } from './prompt.js';
import { Screenshots } from './screenshots.js';
import { Terminal } from './terminal.js';
import { TextScreen } from './text_screen.js';

const canvas = document.getElementById('screen');
// desynchronized: the canvas goes to the screen without waiting for the page's own frame,
// which spares chromium a copy of it and a compositing pass for every picture the program
// presents (a fifth of the page's processor time at the default pace, see bench/web_cpu.mjs).
const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
const stage = document.getElementById('stage');
const pauseButton = document.getElementById('pause');
let presentedFramebuffer = null;
// What the page says about itself, in the program's language (page_status.js).
const status = window.umlaufwerkStatus;
canvas.setAttribute('aria-label', status.text('picture'));
const panelCopy = new PanelCopy(document.getElementById('panel-copy'),
  document.getElementById('panel-news'));
panelCopy.copy.setAttribute('aria-label', status.text('copy'));
panelCopy.news.setAttribute('aria-label', status.text('news'));
const earlyKeys = new EarlyKeys();

const terminal = new Terminal();
const screen = new TextScreen(terminal, fit);
const prompt = new Prompt(terminal, screen, {
  onAsk: () => setState('prompt'),
  onAnswer: () => {
    setState('loading');
    earlyKeys.keepAgain();
  },
});
const screenshots = new Screenshots(canvas, {
  running: () => hooks.state === 'running',
  wake: () => window.Module.wakeProgram?.(),
});

const hooks = {
  state: 'loading',
  closingNumber: null,
  get screenshots() { return screenshots.count; },
  framebuffer() {
    return presentedFramebuffer ? presentedFramebuffer() : new Uint8Array(640 * 480);
  },
  heapBytes() { return typeof HEAPU8 === 'undefined' ? 0 : HEAPU8.buffer.byteLength; },
};
window.umlaufwerk = hooks;

function fit() {
  fitCanvas(stage, canvas, screen.canvas, document.body.className === 'ended');
}
window.addEventListener('resize', fit);

function setState(state) {
  hooks.state = state;
  document.body.className = state;
  pauseButton.disabled = state !== 'running';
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
  } else if (stage.requestFullscreen) {
    stage.requestFullscreen().catch(() => {});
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

function end() {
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
  fit();
  screen.draw();
}

const words = wordsOfAddress();
document.getElementById('start').hidden = words.length > 0;

window.Module = {
  arguments: words,
  page: {
    write,
    readLine(done) {
      status.done();
      prompt.readLine(done);
      // Keys typed while the module loaded answer it, once this wait has begun.
      setTimeout(() => earlyKeys.toPrompt(prompt.input), 0);
    },
    setFont: (glyphRows, codePoints) => screen.setFont(glyphRows, codePoints),
    openCanvas(framebuffer) {
      if (context === null) return false;
      presentedFramebuffer = framebuffer;
      screenshots.picture = true;
      prompt.input.blur();
      status.done();
      setState('running');
      earlyKeys.toProgram();
      return true;
    },
    closeCanvas() {},
    putImage(image, x, y, width, height) {
      context.putImageData(image, 0, 0, x, y, width, height);
    },
    // Where the pointer acts (the canvas and the black around it), and the pause.
    canvas,
    stage,
    pauseButton,
    showPaused(paused) {
      pauseButton.textContent = paused ? 'Weiter' : 'Anhalten';
      pauseButton.setAttribute('aria-pressed', paused ? 'true' : 'false');
    },
    requestScreenshot: () => screenshots.request(),
    takeWantedScreenshot: () => screenshots.takeWanted(),
    toggleFullScreen,
    showPanelText: (text) => panelCopy.show(text),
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
