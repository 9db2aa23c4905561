// The touch bar: large buttons for the commands of the control panel's legend, shown on
// touch screens (a coarse pointer). A button posts exactly the key the keyboard posts, as
// a keydown on the window, so that it takes the keyboard's way into the program and
// everything follows as for the key. Only the buttons that act in the program's present
// mode are enabled; the end asks first.

// Each button: the key it posts (a KeyboardEvent key, with Shift where it says so), what
// it shows (the key, and a word of the page's texts below it), its accessible name, and
// the modes in which it acts besides the commands.
const kButtons = [
  { id: 'next', key: 'Tab', shows: 'Tab', word: 'keyNext', name: 'keyNextName' },
  { id: 'previous', key: 'Tab', shift: true, shows: '⇧Tab', word: 'keyPrevious',
    name: 'keyPreviousName' },
  { id: 'longer', key: '+', shows: '+', word: 'keyLonger', name: 'keyLongerName' },
  { id: 'shorter', key: '-', shows: '−', word: 'keyShorter', name: 'keyShorterName' },
  { id: 'zoom-in', key: '<', shows: '<', word: 'keyZoomIn', name: 'keyZoomInName' },
  { id: 'zoom-out', key: '>', shows: '>', word: 'keyZoomOut', name: 'keyZoomOutName' },
  { id: 'vectors', key: 'v', shows: 'V', word: 'keyVectors', name: 'keyVectorsName' },
  { id: 'light', key: 'l', shows: 'L', word: 'keyLight', name: 'keyLightName' },
  { id: 'orbits', key: 'b', shows: 'B', word: 'keyOrbits', name: 'keyOrbitsName' },
  { id: 'centre', key: 'z', shows: 'Z', word: 'keyCentre', name: 'keyCentreName' },
  { id: 'redraw', key: 'n', shows: 'N', word: 'keyRedraw', name: 'keyRedrawName' },
  { id: 'area', key: 'f', shows: 'F', word: 'keyArea', name: 'keyAreaName', kepler: true },
  { id: 'asteroid', key: 'a', shows: 'A', word: 'keyAsteroid', name: 'keyAsteroidName' },
  { id: 'delete', key: 'Delete', shows: 'Del', word: 'keyDelete', name: 'keyDeleteName' },
  { id: 'demo', key: 'd', shows: 'D', word: 'keyDemo', name: 'keyDemoName', demo: true },
  { id: 'kepler', key: 'k', shows: 'K', word: 'keyKepler', name: 'keyKeplerName' },
  { id: 'restart', key: 'r', shows: 'R', word: 'keyRestart', name: 'keyRestartName' },
  { id: 'pause', key: 'Pause', shows: '❚❚', word: 'keyPause', name: 'keyPauseName' },
  { id: 'step', key: 'ArrowRight', shows: '→', word: 'keyStep', name: 'keyStepName',
    paused: true },
  { id: 'end', key: 'Escape', shows: 'Esc', word: 'keyEnd', name: 'keyEndName', kepler: true,
    asks: true },
];

// Posts the key as the keyboard does: the program's handler listens on the window.
export function postKey(key, shift = false) {
  window.dispatchEvent(new KeyboardEvent('keydown', {
    key, shiftKey: shift, bubbles: true, cancelable: true,
  }));
  window.dispatchEvent(new KeyboardEvent('keyup', {
    key, shiftKey: shift, bubbles: true, cancelable: true,
  }));
}

export class TouchBar {
  constructor(texts) {
    this.texts = texts;
    this.bar = document.getElementById('touch-bar');
    this.question = document.getElementById('end-question');
    this.buttons = new Map();
    this.running = false;
    this.mode = 'commands';
    this.paused = false;
    for (const button of kButtons) this.buttons.set(button.id, this.make(button));
    document.getElementById('end-yes').addEventListener('click', () => {
      this.question.close();
      postKey('Escape');
    });
    document.getElementById('end-no').addEventListener('click', () => this.question.close());
    this.update();
  }

  make(button) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = 'key-' + button.id;
    element.dataset.key = button.key;
    const shows = document.createElement('span');
    shows.className = 'key';
    shows.textContent = button.shows;
    const word = document.createElement('span');
    word.className = 'word';
    word.textContent = this.texts[button.word];
    element.append(shows, word);
    element.setAttribute('aria-label', this.texts[button.name]);
    element.addEventListener('click', () => {
      element.blur();  // a keyboard's Space and Enter go to the program, not to the button
      if (button.asks) {
        this.question.showModal();
      } else {
        postKey(button.key, button.shift);
      }
    });
    this.bar.append(element);
    return { button, element, shows, word };
  }

  // running: whether the program runs (its canvas open); mode: "commands", "kepler" (the
  // Kepler test runs: F and Esc act) or "demo" (D goes back, any other key ends).
  show({ running = this.running, mode = this.mode, paused = this.paused }) {
    this.running = running;
    this.mode = mode;
    this.paused = paused;
    this.update();
  }

  update() {
    for (const { button, element } of this.buttons.values()) {
      // Paused, the program reads no key but the pause's own: the pause and the step act
      // in every mode, and any other key only goes on.
      let acts = this.running;
      if (button.paused) acts = acts && this.paused;
      else if (this.paused && button.id === 'pause') acts = this.running;
      else if (this.mode === 'demo') acts = acts && button.demo === true;
      else if (this.mode === 'kepler') acts = acts && button.kepler === true;
      element.disabled = !acts;
    }
    if (!this.running && this.question.open) this.question.close();
    const pause = this.buttons.get('pause');
    pause.shows.textContent = this.paused ? '▶' : '❚❚';
    pause.word.textContent = this.texts[this.paused ? 'keyResume' : 'keyPause'];
    pause.element.setAttribute('aria-label', this.texts[this.paused ? 'keyResumeName' : 'keyPauseName']);
    pause.element.setAttribute('aria-pressed', this.paused ? 'true' : 'false');
  }
}
