// The prompt's line input: it stands at the text screen's cursor, what is typed shows on
// the text screen with a blinking underline for the cursor, and Enter hands the line to
// the program, echoed as a terminal does.
const kBlinkMs = 266;

export class Prompt {
  // onAsk: called as the input opens; onAnswer: as it closes, before the program gets it.
  constructor(terminal, screen, { onAsk, onAnswer }) {
    this.terminal = terminal;
    this.screen = screen;
    this.onAsk = onAsk;
    this.onAnswer = onAnswer;
    this.input = document.getElementById('line');
    this.blinking = 0;
    // While the prompt asks, a click anywhere gives the line input the keyboard again.
    document.addEventListener('mousedown', (event) => {
      if (this.asking() && event.target !== this.input) {
        event.preventDefault();
        this.input.focus();
      }
    });
  }

  asking() {
    return !this.input.hidden;
  }

  // Shows the line input and calls done(line) once Enter is pressed.
  readLine(done) {
    const input = this.input;
    const screen = this.screen;
    input.value = '';
    input.hidden = false;
    screen.typed = '';
    this.onAsk();
    input.focus();
    input.oninput = () => {
      screen.typed = input.value;
      screen.draw();
    };
    screen.cursorShown = true;
    this.blinking = setInterval(() => {
      screen.cursorShown = !screen.cursorShown;
      screen.draw();
    }, kBlinkMs);
    input.onkeydown = (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      const line = input.value;
      input.hidden = true;
      input.onkeydown = null;
      input.oninput = null;
      clearInterval(this.blinking);
      screen.typed = null;
      this.terminal.write(line + '\n');
      screen.show();
      this.onAnswer();
      done(line);
    };
  }
}
