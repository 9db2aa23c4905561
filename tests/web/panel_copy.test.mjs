// The page's copy of the panel texts (web/panel_copy.js) in node, on a small stand-in for
// the page's elements and a clock of the test's own: what is said when, and what the copy
// holds.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PanelCopy } from '../../web/panel_copy.js';

// Just the element methods the copy uses.
class Element {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.tagName = tag;
    this.children = [];
    this.dataset = {};
    this.ownText = '';
    this.parent = null;
  }
  get textContent() {
    return this.children.length ? this.children.map((c) => c.textContent).join('\n') : this.ownText;
  }
  set textContent(text) {
    this.children = [];
    this.ownText = text;
  }
  get lastElementChild() { return this.children.at(-1); }
  append(child) {
    child.parent = this;
    this.children.push(child);
  }
  remove() { this.parent.children.splice(this.parent.children.indexOf(this), 1); }
  replaceChildren(...children) {
    this.children = [];
    for (const child of children) this.append(child);
  }
}

const document = { createElement: (tag) => new Element(document, tag) };

// Time stands still until the test moves it; timers run as it passes them.
class Clock {
  constructor() {
    this.time = 0;
    this.timers = new Map();
    this.next = 1;
  }
  now() { return this.time; }
  setTimeout(run, ms) {
    this.timers.set(this.next, { at: this.time + ms, run });
    return this.next++;
  }
  clearTimeout(id) { this.timers.delete(id); }
  advance(ms) {
    const end = this.time + ms;
    for (;;) {
      const due = [...this.timers].filter(([, t]) => t.at <= end).sort((a, b) => a[1].at - b[1].at);
      if (due.length === 0) break;
      const [id, timer] = due[0];
      this.timers.delete(id);
      this.time = timer.at;
      timer.run();
    }
    this.time = end;
  }
}

// The backend's lines for rows given as [y, text] (all at x 435).
function lines(rows) {
  return rows.map(([y, text]) => `${y} 435 ${text}\n`).join('');
}

function fixture() {
  const clock = new Clock();
  const copy = new Element(document, 'section');
  const news = new Element(document, 'div');
  const panel = new PanelCopy(copy, news, clock);
  const said = [];
  // Each change of the live region is one announcement.
  const replace = news.replaceChildren.bind(news);
  news.replaceChildren = (...children) => {
    replace(...children);
    said.push({ at: clock.now(), lines: children.map((c) => c.textContent) });
  };
  return { clock, copy, panel, said };
}

// A panel of three groups: the date and the object's figures; the legend (settings);
// the Kepler panel's place.
function panelRows({ day, speed, vectors = 'aus', kepler = null }) {
  const rows = [[0, `Datum: ${day}.12.1974`], [20, '1. Objekt: Sonne'], [53, `v= ${speed} m/s`],
    [290, '+/- Zeit-Schritt=24 h'], [312, `V Vektoranzeige=${vectors}`], [323, 'Esc Ende']];
  if (kepler) rows.push(...kepler.map((text, i) => [400 + 11 * i, text]));
  return rows;
}

test('the first rows are only copied; running values alone are never said', () => {
  const { clock, copy, panel, said } = fixture();
  panel.show(lines(panelRows({ day: 1, speed: 1 })));
  assert.deepEqual(said, [], 'nothing said at the start');
  assert.deepEqual(copy.children.map((list) => list.children.map((item) => item.textContent)), [
    ['Datum: 1.12.1974', '1. Objekt: Sonne', 'v= 1 m/s'],
    ['+/- Zeit-Schritt=24 h', 'V Vektoranzeige=aus', 'Esc Ende'],
  ], 'one list for each group of rows');
  // A step every 250 ms for three seconds: the date and the speed change each time.
  for (let step = 2; step <= 13; step += 1) {
    clock.advance(250);
    panel.show(lines(panelRows({ day: step, speed: step })));
  }
  clock.advance(1000);
  assert.deepEqual(said, [], 'the date and the speed, said every step, drown everything');
  assert.equal(copy.children[0].children[0].textContent, 'Datum: 13.12.1974');
});

test('a changed setting is said at once, alone, and the running values do not follow it', () => {
  const { clock, panel, said } = fixture();
  panel.show(lines(panelRows({ day: 1, speed: 1 })));
  for (let step = 2; step <= 8; step += 1) {
    clock.advance(250);
    panel.show(lines(panelRows({ day: step, speed: step, vectors: step >= 8 ? 'an' : 'aus' })));
  }
  const news = said.at(-1);
  assert.equal(news.at, clock.now(), 'at once');
  assert.deepEqual(news.lines, ['V Vektoranzeige=an'], 'the setting without the running values');
  for (let step = 9; step <= 20; step += 1) {
    clock.advance(250);
    panel.show(lines(panelRows({ day: step, speed: step, vectors: 'an' })));
  }
  assert.equal(said.at(-1), news, 'nothing cuts the news off');
  assert.equal(said.length, 1);
});

test('a Kepler result is said at once with its figures', () => {
  const { clock, panel, said } = fixture();
  const running = (area) => ['Test 2.Keplersche Gesetz', `Fläche A : ${area}`, `Zeit t : ${area}`];
  panel.show(lines(panelRows({ day: 1, speed: 1 })));
  clock.advance(2000);
  panel.show(lines(panelRows({ day: 1, speed: 1, kepler: running(1) })));
  assert.deepEqual(said.at(-1).lines.slice(0, 3), running(1), 'the test starts: news');
  for (let step = 2; step <= 9; step += 1) {
    clock.advance(200);
    panel.show(lines(panelRows({ day: 1, speed: 1, kepler: running(step) })));
  }
  clock.advance(100);
  // The figures were said by now (or are about to be); the result comes with them anyway.
  panel.show(lines(panelRows({ day: 1, speed: 1,
    kepler: [...running(9), 'Drücken Sie eine Taste um', 'fortzufahren.'] })));
  assert.equal(said.at(-1).at, clock.now());
  assert.deepEqual(said.at(-1).lines,
    ['Fläche A : 9', 'Zeit t : 9', 'Drücken Sie eine Taste um', 'fortzufahren.']);
});

test('rows that go leave the copy and are not said', () => {
  const { clock, copy, panel, said } = fixture();
  panel.show(lines(panelRows({ day: 1, speed: 1 })));
  clock.advance(2000);
  panel.show('');  // demo mode: the panel column is empty
  clock.advance(2000);
  assert.deepEqual(said, []);
  assert.equal(copy.children.length, 0);
});
