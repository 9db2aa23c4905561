// The text screen as the program's text looks: 80 columns of 8 x 8 cells in the program's
// own font, light grey on black, on a canvas; the same text stays in the page beneath it,
// transparent, to be selected and read. The line being typed stands at the cursor.
const kColumns = 80;
const kGrey = [0xAA, 0xAA, 0xAA];
const kRows = 25;  // the screen's height while the program may still write to it

export class TextScreen {
  // onResize: called when the canvas has changed its height.
  constructor(terminal, onResize) {
    this.terminal = terminal;
    this.onResize = onResize;
    this.canvas = document.getElementById('text-screen');
    this.context = this.canvas.getContext('2d', { alpha: false });
    this.box = document.getElementById('text');
    this.before = document.getElementById('console-before');
    this.after = document.getElementById('console-after');
    this.font = null;  // the program's glyphs, once it has handed them over
    this.typed = null;  // the line being typed, or null when none is asked for
    this.cursorShown = true;
    this.ended = false;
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
    const rows = Math.max(lines.length, this.ended ? 0 : kRows);
    const canvas = this.canvas;
    if (canvas.height !== rows * 8) {
      canvas.height = rows * 8;
      this.onResize();
    }
    const image = this.context.createImageData(640, rows * 8);
    const pixels = image.data;
    for (let i = 3; i < pixels.length; i += 4) pixels[i] = 0xFF;
    const cellRow = (row, column, bits, y) => {
      for (let x = 0; x < 8; ++x) {
        if ((bits & (0x80 >> x)) === 0) continue;
        const at = ((row * 8 + y) * 640 + column * 8 + x) * 4;
        pixels[at] = kGrey[0];
        pixels[at + 1] = kGrey[1];
        pixels[at + 2] = kGrey[2];
      }
    };
    const font = this.font;
    lines.forEach((line, row) => {
      Array.from(line).slice(0, kColumns).forEach((character, column) => {
        let code = font.codes.get(character.codePointAt(0));
        if (code === undefined) code = 0x3F;  // "?", as the program writes what it lacks
        for (let y = 0; y < 8; ++y) cellRow(row, column, font.rows[code * 8 + y], y);
      });
    });
    if (this.typed !== null && this.cursorShown && cursorColumn < kColumns) {
      cellRow(terminal.row, cursorColumn, 0xFF, 7);
    }
    this.context.putImageData(image, 0, 0);
  }
}
