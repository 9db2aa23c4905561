// Text off a picture of palette indices (640 x 480, row-major), read by the native tests'
// own cell reader compiled to WebAssembly (cell_reader/).
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

export async function loadScreenText(modulePath) {
  const factory = require(modulePath);
  const m = await factory();
  const pictureAt = m._CellReaderPicture();
  const read = m.cwrap('CellReaderRead', 'string', ['number', 'number', 'number']);
  const find = m.cwrap('CellReaderFind', 'number', ['string']);

  function load(picture, colour) {
    if (picture.length !== 640 * 480) throw new Error(`a picture of ${picture.length} pixels`);
    m.HEAPU8.set(picture, pictureAt);
    m._CellReaderLitColour(colour ?? -1);
  }

  return {
    // The cells at (x + 8 i, y): ' ' blank, '?' no glyph. colour: only that colour is lit.
    read(picture, x, y, cells, colour) {
      load(picture, colour);
      return read(x, y, cells);
    },
    // The top-left corner of the first place the text is written, or null.
    find(picture, text, colour) {
      load(picture, colour);
      const at = find(text);
      return at < 0 ? null : { x: at % 640, y: Math.floor(at / 640) };
    },
    shows(picture, text, colour) {
      return this.find(picture, text, colour) !== null;
    },
    // From where the text starts: the rest of its row (cells long), trailing blanks dropped.
    rowFrom(picture, start, cells, colour) {
      const at = this.find(picture, start, colour);
      if (at === null) return `"${start}" not shown`;
      return this.read(picture, at.x, at.y, cells, colour).trimEnd();
    },
    // The panel column's rows of text as the reader sees them (for failure messages).
    panelRows(picture) {
      const rows = [];
      for (let y = 0; y + 8 <= 480; y += 1) {
        const row = this.read(picture, 435, y, 25).trimEnd();
        if (row && !row.includes('?')) rows.push(row);
      }
      return rows;
    },
  };
}
