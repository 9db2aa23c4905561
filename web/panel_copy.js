// The panel column for screen readers: a visually hidden copy of the rows of text the
// program draws there (the browser backend hands them over as lines "y x text"), and a
// polite live region that says what has changed. A row that had stood still for a while
// and changes, or a row that comes, is news (a setting, a new selection, the Kepler test's
// result) and is said at once, with the running values of its group of rows. The running
// values alone (the date, the distances) are not said: speech could not follow them, and
// the copy holds them, to be read whenever the user asks.
const kSettledMs = 1000;  // a row unchanged this long: its change is news
const kGroupGap = 33;     // rows further apart than this (three text rows) are another group

const kPageClock = {
  now: () => performance.now(),
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (id) => clearTimeout(id),
};

function parseRows(text) {
  const rows = new Map();
  for (const line of text.split('\n')) {
    const match = /^(\d+) (\d+) (.*)$/.exec(line);
    if (match) rows.set(Number(match[1]), { x: Number(match[2]), text: match[3] });
  }
  return rows;
}

// The rows' y, top to bottom, in groups that are separated by empty room.
function groupsOf(ys) {
  const groups = [];
  let last = -Infinity;
  for (const y of ys) {
    if (y - last > kGroupGap) groups.push([]);
    groups[groups.length - 1].push(y);
    last = y;
  }
  return groups;
}

export class PanelCopy {
  // copy: the element that holds the rows; news: the live region. clock: the time (the
  // page's own; a test's).
  constructor(copy, news, clock = kPageClock) {
    this.copy = copy;
    this.news = news;
    this.clock = clock;
    this.rows = null;         // y -> {x, text}, as last handed over; null before the first
    this.changedAt = new Map();  // y -> when its text last changed
  }

  // The rows as the canvas shows them now.
  show(text) {
    const now = this.clock.now();
    const rows = parseRows(text);
    const first = this.rows === null;
    const old = this.rows ?? new Map();
    const news = new Set();
    for (const [y, row] of rows) {
      const before = old.get(y);
      if (before !== undefined && before.text === row.text) continue;
      const settled = before === undefined || now - (this.changedAt.get(y) ?? -Infinity) >= kSettledMs;
      this.changedAt.set(y, now);
      if (!first && settled) news.add(y);
    }
    for (const y of old.keys()) {
      if (!rows.has(y)) this.changedAt.set(y, now);
    }
    this.rows = rows;
    this.showCopy();
    if (news.size > 0) this.sayNews(news, now);
  }

  // The news, with the running values of the groups it stands in (a Kepler result comes
  // with its figures, a new selection with its values).
  sayNews(news, now) {
    const said = [];
    for (const group of groupsOf([...this.rows.keys()].sort((a, b) => a - b))) {
      if (!group.some((y) => news.has(y))) continue;
      for (const y of group) {
        const running = now - this.changedAt.get(y) < kSettledMs;
        if (news.has(y) || running) said.push(y);
      }
    }
    this.say(said);
  }

  say(ys) {
    if (ys.length === 0) return;
    const lines = ys.map((y) => this.rows.get(y)?.text).filter((line) => line !== undefined);
    this.news.replaceChildren(...lines.map((line) => {
      const p = this.news.ownerDocument.createElement('p');
      p.textContent = line;
      return p;
    }));
  }

  // One list for each group of rows; the elements are kept where the rows are, so that a
  // screen reader reading the copy keeps its place.
  showCopy() {
    const groups = groupsOf([...this.rows.keys()].sort((a, b) => a - b));
    while (this.copy.children.length > groups.length) this.copy.lastElementChild.remove();
    groups.forEach((group, g) => {
      let list = this.copy.children[g];
      if (list === undefined) {
        list = this.copy.ownerDocument.createElement('ul');
        this.copy.append(list);
      }
      while (list.children.length > group.length) list.lastElementChild.remove();
      group.forEach((y, i) => {
        let item = list.children[i];
        if (item === undefined) {
          item = this.copy.ownerDocument.createElement('li');
          list.append(item);
        }
        const row = this.rows.get(y);
        if (item.textContent !== row.text) item.textContent = row.text;
        item.dataset.y = String(y);
        item.dataset.x = String(row.x);
      });
    });
  }
}
