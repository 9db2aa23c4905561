// Keys typed before the program can take them (while its module loads) are kept and handed
// over once it asks: to the prompt's line (characters, Backspace, and Enter, which answers),
// and what is left to the running program, as the keyboard would have sent it.
const kKeptNames = new Set(['Enter', 'Backspace', 'Delete', 'Escape']);

function typesText(key) {
  return [...key].length === 1;
}

export class EarlyKeys {
  constructor() {
    this.keys = [];
    this.keeping = true;
    window.addEventListener('keydown', (event) => this.keep(event), true);
  }

  keep(event) {
    if (!this.keeping || event.isComposing) return;
    // Shortcuts stay the browser's, now as later.
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (!typesText(event.key) && !kKeptNames.has(event.key)) return;
    this.keys.push({ key: event.key, shiftKey: event.shiftKey });
  }

  // The prompt's line input asks: the kept keys are typed into it up to an Enter, which
  // answers it. Called once the page's part of the wait has returned.
  toPrompt(input) {
    this.keeping = false;
    let changed = false;
    while (this.keys.length > 0) {
      const { key } = this.keys.shift();
      if (key === 'Enter') {
        if (changed) input.dispatchEvent(new Event('input'));
        input.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        return;
      }
      if (key === 'Backspace') input.value = input.value.slice(0, -1);
      else if (typesText(key)) input.value += key;
      changed = true;
    }
    if (changed) input.dispatchEvent(new Event('input'));
  }

  // The program opens its picture: the rest go to it, in order, once it listens and has
  // gone to its first wait.
  toProgram() {
    this.keeping = false;
    const keys = this.keys;
    this.keys = [];
    if (keys.length === 0) return;
    setTimeout(() => {
      for (const { key, shiftKey } of keys) {
        window.dispatchEvent(new KeyboardEvent('keydown', { key, shiftKey, bubbles: true,
          cancelable: true }));
      }
    }, 0);
  }

  // Between the prompt's answer and the picture the program sets up the planets: keys
  // typed meanwhile are kept again.
  keepAgain() {
    this.keeping = true;
  }
}
