// The text screen as a terminal keeps it: lines of characters and a cursor, moved by the
// few cursor sequences the program writes. Knows nothing of the page.
export class Terminal {
  constructor() {
    this.lines = [''];
    this.row = 0;
    this.column = 0;
  }

  write(text) {
    for (let i = 0; i < text.length;) {
      const character = text[i];
      if (character === '\x1b') {
        i += this.escapeSequence(text, i);
        continue;
      }
      if (character === '\n') {
        this.moveTo(this.row + 1, 0);  // a terminal's line end also returns the carriage
      } else if (character === '\r') {
        this.column = 0;
      } else {
        this.put(character);
      }
      i += 1;
    }
  }

  // The current line, padded with blanks up to the cursor.
  currentLine() {
    return this.lines[this.row].padEnd(this.column, ' ');
  }

  // The lines that are not blank, in order.
  writtenLines() {
    return this.lines.filter((line) => line.trim() !== '');
  }

  put(character) {
    const line = this.currentLine();
    this.lines[this.row] = line.slice(0, this.column) + character + line.slice(this.column + 1);
    this.column += 1;
  }

  moveTo(row, column) {
    this.row = row;
    this.column = column;
    while (this.lines.length <= row) this.lines.push('');
  }

  // ESC [ 2 J clears, ESC [ H and ESC [ row ; column H place the cursor, ESC [ K clears
  // to the end of the line; anything else is dropped. Returns the characters it took.
  escapeSequence(text, at) {
    const match = /^\x1b\[([0-9;]*)([A-Za-z])/.exec(text.slice(at));
    if (match === null) return 1;
    const numbers = match[1].split(';').map((n) => parseInt(n, 10) || 1);
    switch (match[2]) {
      case 'J':
        if (match[1] === '2') this.lines = this.lines.map(() => '');
        break;
      case 'H':
        this.moveTo(numbers[0] - 1, (numbers[1] || 1) - 1);
        break;
      case 'K':
        this.lines[this.row] = this.lines[this.row].slice(0, this.column);
        break;
    }
    return match[0].length;
  }
}
