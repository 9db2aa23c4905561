// Screenshots: the canvas as a PNG download, numbered on while the page is open, with the
// words of the moment it shows in a text chunk (keyword "Umlaufwerk"), as the program's
// own screenshots carry them. While the program runs its picture may be ahead of the
// canvas, so the screenshot waits until the program has shown what it drew, at its next
// wait.

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const byte of bytes) c = kCrcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

// The PNG with a text chunk of the words right after its header chunk.
export function withMomentWords(png, words) {
  if (words === '') return png;
  const text = new TextEncoder().encode('Umlaufwerk\0' + words);
  const chunk = new Uint8Array(12 + text.length);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, text.length);
  chunk.set(new TextEncoder().encode('tEXt'), 4);
  chunk.set(text, 8);
  view.setUint32(8 + text.length, crc32(chunk.subarray(4, 8 + text.length)));
  const headerEnd = 8 + 12 + 13;  // the signature, then IHDR with its 13 bytes
  const out = new Uint8Array(png.length + chunk.length);
  out.set(png.subarray(0, headerEnd), 0);
  out.set(chunk, headerEnd);
  out.set(png.subarray(headerEnd), headerEnd + chunk.length);
  return out;
}

export class Screenshots {
  // running(): whether the program runs; wake(): brings the program to its next wait;
  // words(): the words of the moment the canvas shows.
  constructor(canvas, { running, wake, words = () => '' }) {
    this.canvas = canvas;
    this.running = running;
    this.wake = wake;
    this.words = words;
    this.count = 0;
    this.wanted = false;
    this.picture = false;  // whether the canvas has shown a picture of the program
  }

  save() {
    const number = this.count + 1;
    const words = this.words();
    this.canvas.toBlob(async (blob) => {
      const png = withMomentWords(new Uint8Array(await blob.arrayBuffer()), words);
      const link = document.createElement('a');
      link.download = 'umlaufwerk-' + String(number).padStart(4, '0') + '.png';
      link.href = URL.createObjectURL(new Blob([png], { type: 'image/png' }));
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
