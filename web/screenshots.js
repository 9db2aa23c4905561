// Screenshots: the canvas as a PNG download, numbered on while the page is open. While
// the program runs its picture may be ahead of the canvas, so the screenshot waits until
// the program has shown what it drew, at its next wait.
export class Screenshots {
  // running(): whether the program runs; wake(): brings the program to its next wait.
  constructor(canvas, { running, wake }) {
    this.canvas = canvas;
    this.running = running;
    this.wake = wake;
    this.count = 0;
    this.wanted = false;
    this.picture = false;  // whether the canvas has shown a picture of the program
  }

  save() {
    const number = this.count + 1;
    this.canvas.toBlob((blob) => {
      const link = document.createElement('a');
      link.download = 'umlaufwerk-' + String(number).padStart(4, '0') + '.png';
      link.href = URL.createObjectURL(blob);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
    this.count = number;
  }

  request() {
    if (!this.running()) {
      if (this.picture) this.save();
      return;
    }
    this.wanted = true;
    this.wake();
  }

  // At the program's wait: the screenshot asked for meanwhile.
  takeWanted() {
    if (!this.wanted) return;
    this.wanted = false;
    this.save();
  }
}
