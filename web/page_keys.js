// The keyboard between the running program and the page's own controls (the header's
// buttons, the language switch, the touch bar). The program has every key while it runs
// (Tab selects the next body), so one key, Ctrl+M, gives the focus to the page's first
// control: there Tab moves among the controls and Enter or Space presses them, as on any
// page, and Ctrl+M again, or a click on the picture, gives the keys back to the program.
// Listens on the window before the program's own handler does, in the capture phase.
export const kToggleKey = 'm';

export class PageKeys {
  // controls: the element whose focusable descendants are the page's controls; say(name):
  // tells the user who has the keys now (a notice).
  constructor({ controls, running, say }) {
    this.controls = controls;
    this.running = running;
    this.say = say;
    this.pageHasKeys = false;
    window.addEventListener('keydown', (event) => this.onKey(event), true);
    window.addEventListener('keyup', (event) => this.onKey(event), true);
  }

  isToggle(event) {
    return event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey &&
      event.key.toLowerCase() === kToggleKey;
  }

  onKey(event) {
    if (!this.running()) return;
    if (this.isToggle(event)) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (event.type === 'keydown' && !event.repeat) this.toggle();
      return;
    }
    // A key the user typed while a control has the focus is the page's: the browser's
    // default acts, the program does not hear it. The touch bar's keys (posted by the
    // page, not typed) go to the program as ever.
    if (this.pageHasKeys && event.isTrusted) event.stopImmediatePropagation();
  }

  focusable() {
    return [...this.controls.querySelectorAll('button, a[href], input, [tabindex="0"]')]
      .filter((element) => !element.disabled && element.getClientRects().length > 0);
  }

  toggle() {
    if (this.pageHasKeys) {
      this.toProgram();
      return;
    }
    const first = this.focusable()[0];
    if (first === undefined) return;
    this.pageHasKeys = true;
    first.focus();
    this.say('keysToPage');
  }

  // The program has the keys again (Ctrl+M, a click on the picture).
  toProgram() {
    if (!this.pageHasKeys) return;
    this.pageHasKeys = false;
    if (this.controls.contains(document.activeElement)) document.activeElement.blur();
    this.say('keysToProgram');
  }
}
