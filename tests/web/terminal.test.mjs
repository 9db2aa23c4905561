// The page's terminal (web/terminal.js) in node: what the program's writes leave on the
// text screen, the cursor sequences it uses included.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Terminal } from '../../web/terminal.js';

const cases = [
  { writes: ['Umlaufwerk\n~~~\nPlanetenanzahl (1-14) : '],
    lines: ['Umlaufwerk', '~~~', 'Planetenanzahl (1-14) : '], at: [2, 24] },
  // The prompt asked again in the same place: up one line, column 1, the rest erased.
  { writes: ['P : abc\n', '\x1b[3;1H\x1b[K', 'P : '], lines: ['P : abc', '', 'P : '], at: [2, 4],
    note: 'a row set, the line cleared to its end' },
  { writes: ['one\ntwo', '\x1b[2J\x1b[H', 'x'], lines: ['x', ''], at: [0, 1],
    note: 'cleared, cursor home' },
  { writes: ['abcdef', '\r', 'XY'], lines: ['XYcdef'], at: [0, 2], note: 'carriage return' },
  { writes: ['ab', '\x1b[1;6H', 'z'], lines: ['ab   z'], at: [0, 6],
    note: 'written past the line end: blanks before' },
  { writes: ['\x1b[4;3H', 'q'], lines: ['', '', '', '  q'], at: [3, 3],
    note: 'placed below the last line' },
  { writes: ['ab\x1b[5mc', '\x1bd'], lines: ['abcd'], at: [0, 4],
    note: 'a sequence it does not know and a lone escape dropped' },
  { writes: ['abcdef\x1b[1;3H\x1b[K'], lines: ['ab'], at: [0, 2], note: 'K cuts at the cursor' },
];

for (const { writes, lines, at, note } of cases) {
  test(`${JSON.stringify(writes.join(''))}${note ? ` (${note})` : ''}`, () => {
    const terminal = new Terminal();
    for (const text of writes) terminal.write(text);
    assert.deepEqual(terminal.lines, lines);
    assert.deepEqual([terminal.row, terminal.column], at);
  });
}

test('the written lines are the lines that are not blank', () => {
  const terminal = new Terminal();
  terminal.write('a\n   \n\n123456\n');
  assert.deepEqual(terminal.writtenLines(), ['a', '123456']);
});
