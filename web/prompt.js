// The prompt's line input: it stands at the text screen's cursor, what is typed shows on
// the text screen with a blinking underline for the cursor, and Enter hands the line to
// the program, echoed as a terminal does. On a touch screen a number field with an OK
// button feeds the same line: a tap anywhere, on the line input too, gives it the device's
// number keyboard (the line input asks for one as well, should it get the focus by touch).
const kBlinkMs = 266;

export class Prompt {
  // onAsk: called as the input opens; onAnswer: as it closes, before the program gets it.
  constructor(terminal, screen, { onAsk, onAnswer }) {
    this.terminal = terminal;
    this.screen = screen;
    this.onAsk = onAsk;
    this.onAnswer = onAnswer;
    this.input = document.getElementById('line');
    this.form = document.getElementById('answer');
    this.number = document.getElementById('answer-number');
    this.touch = window.matchMedia('(pointer: coarse)');
    this.blinking = 0;
    this.done = null;
    this.touched = false;  // whether the last press was a finger's or a pen's
    document.addEventListener('pointerdown', (event) => {
      this.touched = event.pointerType === 'touch' || event.pointerType === 'pen';
    }, true);
    // While the prompt asks, a click or tap anywhere gives the line its keyboard again: a
    // tap the number field's, a click on the line input the line input's own.
    // A press on a control of the page (the start page's links, its date, the header)
    // stays that control's: the first tap on a small phone chooses what it hits.
    document.addEventListener('mousedown', (event) => {
      if (!this.asking() || this.form.contains(event.target)) return;
      if (event.target.closest?.('a, button, label, select, input:not(#line), #bar, form')) return;
      const byTouch = this.touched || this.touch.matches;
      if (event.target === this.input && !byTouch) return;
      event.preventDefault();
      this.focus(byTouch);
    });
    // The line input focused on a touch screen some other way (a screen reader's tap): the
    // number field, whose OK a number keyboard without Enter needs.
    this.input.addEventListener('focus', () => {
      if (this.asking() && this.touch.matches) this.focus(true);
    });
    this.input.addEventListener('keydown', (event) => {
      if (!this.asking()) return;
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      this.answer(this.input.value);
    });
    this.input.addEventListener('input', () => this.typed(this.input.value));
    this.number.addEventListener('input', () => {
      this.input.value = this.number.value;
      this.typed(this.number.value);
    });
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      if (this.asking()) this.answer(this.number.value);
    });
  }

  asking() {
    return this.done !== null;
  }

  // The number field for a touch (shown, should a screen with a fine pointer have hidden
  // it), the line input otherwise.
  focus(byTouch) {
    if (!byTouch) {
      this.input.focus();
      return;
    }
    if (this.form.hidden) {
      this.form.hidden = false;
      this.screen.onResize();
    }
    // The field stands below the text: the page is not scrolled to it (that moved the
    // start page under the finger).
    this.number.focus({ preventScroll: true });
  }

  typed(line) {
    this.screen.typed = line;
    this.screen.draw();
  }

  // Shows the line input and calls done(line) once the line is entered.
  readLine(done) {
    const screen = this.screen;
    this.done = done;
    this.input.value = '';
    this.number.value = '';
    this.input.hidden = false;
    this.form.hidden = !this.touch.matches;
    screen.typed = '';
    this.onAsk();
    if (!this.touch.matches) this.input.focus();
    screen.cursorShown = true;
    this.blinking = setInterval(() => {
      screen.cursorShown = !screen.cursorShown;
      screen.draw();
    }, kBlinkMs);
  }

  answer(line) {
    const done = this.done;
    this.done = null;
    this.input.hidden = true;
    this.form.hidden = true;
    this.number.blur();
    clearInterval(this.blinking);
    this.screen.typed = null;
    this.terminal.write(line + '\n');
    this.screen.show();
    this.onAnswer();
    done(line);
  }
}
