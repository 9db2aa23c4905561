// The touch bar: large buttons for the program's commands, shown on touch screens (a
// coarse pointer). The program offers them from its table of commands, in their order, as
// it starts. A button posts exactly the key the keyboard posts, as a keydown on the window,
// so that it takes the keyboard's way into the program and everything follows as for the
// key. Only the buttons that act in the program's present mode are enabled; the end asks
// first.

// The bits of a button's modes: those of the program's activities, and the pause.
const kModeBits = { commands: 1, kepler: 2, demo: 4 };
const kWhilePaused = 8;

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
    this.asking = null;  // the button whose question is open
    document.getElementById('end-yes').addEventListener('click', () => {
      this.question.close();
      if (this.asking) postKey(this.asking.key, this.asking.shift);
    });
    document.getElementById('end-no').addEventListener('click', () => this.question.close());
    this.update();
  }

  // A button the program offers: { id, key, shift, shows, word, asks, modes }; word and
  // word + "Name" are page texts.
  offer(button) {
    if (this.buttons.has(button.id)) return;
    this.buttons.set(button.id, this.make(button));
    this.update();
  }

  make(button) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = 'key-' + button.id;
    element.dataset.key = button.key;
    element.dataset.word = button.word;
    const shows = document.createElement('span');
    shows.className = 'key';
    shows.textContent = button.shows;
    const word = document.createElement('span');
    word.className = 'word';
    word.textContent = this.texts[button.word];
    // The name is what the button shows (the key, a blank, the word), so that it is what a
    // user reads off it and says to voice control; the longer name is its title.
    element.append(shows, ' ', word);
    element.title = this.texts[button.word + 'Name'];
    element.addEventListener('click', () => {
      element.blur();  // a keyboard's Space and Enter go to the program, not to the button
      if (button.asks) {
        this.asking = button;
        this.question.showModal();
      } else {
        postKey(button.key, button.shift);
      }
    });
    this.bar.append(element);
    return { button, element, shows, word };
  }

  // A switch's button says whether the switch is on (V, L, B, Z: ids of the touch bar).
  showSwitch(id, on) {
    this.buttons.get(id)?.element.setAttribute('aria-pressed', on ? 'true' : 'false');
  }

  // running: whether the program runs (its canvas open); mode: "commands", "kepler" (the
  // Kepler test runs: F, the end and the pause act) or "demo" (D goes back, any other key
  // ends); paused: only what acts while paused (the pause and its step, and the commands of
  // the mode that act on the moment shown: the link, the table, the selection).
  show({ running = this.running, mode = this.mode, paused = this.paused }) {
    this.running = running;
    this.mode = mode;
    this.paused = paused;
    this.update();
  }

  update() {
    const modeBit = kModeBits[this.mode];
    const acts = (modes) => (this.paused
      ? (modes & kWhilePaused) !== 0 && ((modes & modeBit) !== 0 || (modes & 7) === 0)
      : (modes & modeBit) !== 0);
    for (const { button, element } of this.buttons.values()) {
      element.disabled = !(this.running && acts(button.modes));
    }
    if (!this.running && this.question.open) this.question.close();
    const pause = this.buttons.get('pause');
    if (pause === undefined) return;
    pause.shows.textContent = this.paused ? '▶' : '❚❚';
    pause.word.textContent = this.texts[this.paused ? 'keyResume' : 'keyPause'];
    pause.element.title = this.texts[this.paused ? 'keyResumeName' : 'keyPauseName'];
    pause.element.setAttribute('aria-pressed', this.paused ? 'true' : 'false');
  }
}
