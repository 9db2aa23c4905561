// The text screen as the program's text looks: 80 columns of 8 x 8 cells in the program's
// own font, light grey on black, on a canvas; the same text stays in the page beneath it,
// transparent, to be selected and read. The line being typed stands at the cursor.
import { ScaledCanvas } from './scaling.js';

const kColumns = 80;
const kGrey = [0xAA, 0xAA, 0xAA];
const kRows = 25;  // the screen's height while the program may still write to it
// On a narrow screen: at least the prompt's width and a few rows.
const kCompactColumns = 40;
const kCompactRows = 4;
const kNarrow = 640;  // CSS pixels: narrower stages are narrow screens

export class TextScreen {
  // onResize: called when the canvas has changed its size; stage: the room it is shown in.
  constructor(terminal, stage, onResize) {
    this.terminal = terminal;
    this.stage = stage;
    this.touch = window.matchMedia('(pointer: coarse)');
    this.onResize = onResize;
    this.picture = new ScaledCanvas(document.getElementById('text-screen'), 640, kRows * 8);
    this.box = document.getElementById('text');
    this.before = document.getElementById('console-before');
    this.after = document.getElementById('console-after');
    this.font = null;  // the program's glyphs, once it has handed them over
    this.typed = null;  // the line being typed, or null when none is asked for
    this.cursorShown = true;
    this.ended = false;
  }

  compact() {
    return this.stage.clientWidth < kNarrow || this.touch.matches;
  }

  setFont(glyphRows, codePoints) {
    const codes = new Map();
    for (let code = 255; code >= 0; --code) codes.set(codePoints[code], code);
    this.font = { rows: glyphRows, codes };
    this.box.classList.add('drawn');
    this.show();
  }

  // The page's text: the text before the cursor and the text after it, the line input
  // standing between them.
  show() {
    const terminal = this.terminal;
    const lines = terminal.lines;
    const current = terminal.currentLine();
    const before = lines.slice(0, terminal.row).concat([current.slice(0, terminal.column)]);
    const after = [current.slice(terminal.column)].concat(lines.slice(terminal.row + 1));
    while (after.length > 1 && after[after.length - 1] === '') after.pop();
    this.before.textContent = before.join('\n');
    this.after.textContent = after.join('\n');
    this.draw();
  }

  draw() {
    if (this.font === null) return;
    const terminal = this.terminal;
    const lines = terminal.lines.slice();
    let cursorColumn = terminal.column;
    if (this.typed !== null) {
      const current = terminal.currentLine();
      lines[terminal.row] = current.slice(0, terminal.column) + this.typed +
                            current.slice(terminal.column + this.typed.length);
      cursorColumn += Array.from(this.typed).length;
    }
    while (lines.length > 1 && lines[lines.length - 1] === '' && lines.length - 1 > terminal.row) {
      lines.pop();
    }
    // On a narrow screen or a touch screen the text screen is only as large as its text,
    // so that its cells are as large as the room allows and the number field stands right
    // below it; elsewhere it keeps the terminal's 80 x 25.
    let columns = kColumns;
    if (this.compact()) {
      const used = lines.map((line) => Array.from(line).length);
      columns = Math.min(kColumns, Math.max(kCompactColumns, cursorColumn + 1, ...used));
    }
    // A line longer than the screen goes on in the next rows, whole.
    const shown = [];
    let cursorRow = terminal.row;
    lines.forEach((line, index) => {
      if (index === terminal.row) cursorRow = shown.length;
      const characters = Array.from(line);
      do shown.push(characters.splice(0, columns)); while (characters.length > 0);
    });
    let rows = Math.max(shown.length, this.ended ? 0 : kRows);
    if (this.compact()) rows = Math.max(shown.length, kCompactRows);
    const picture = this.picture;
    if (picture.height !== rows * 8 || picture.width !== columns * 8) {
      picture.setSize(columns * 8, rows * 8);
      this.onResize();
    }
    const width = columns * 8;
    const image = picture.sourceContext.createImageData(width, rows * 8);
    const pixels = image.data;
    for (let i = 3; i < pixels.length; i += 4) pixels[i] = 0xFF;
    const cellRow = (row, column, bits, y) => {
      for (let x = 0; x < 8; ++x) {
        if ((bits & (0x80 >> x)) === 0) continue;
        const at = ((row * 8 + y) * width + column * 8 + x) * 4;
        pixels[at] = kGrey[0];
        pixels[at + 1] = kGrey[1];
        pixels[at + 2] = kGrey[2];
      }
    };
    const font = this.font;
    shown.forEach((line, row) => {
      line.forEach((character, column) => {
        let code = font.codes.get(character.codePointAt(0));
        if (code === undefined) code = 0x3F;  // "?", as the program writes what it lacks
        for (let y = 0; y < 8; ++y) cellRow(row, column, font.rows[code * 8 + y], y);
      });
    });
    if (this.typed !== null && this.cursorShown && cursorColumn < columns) {
      cellRow(cursorRow, cursorColumn, 0xFF, 7);
    }
    picture.put(image, 0, 0, width, rows * 8);
  }
}
