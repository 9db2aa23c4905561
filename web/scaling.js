// A picture of the program's pixels scaled to the room it has, kept sharp and even.
// Whole device pixels per program pixel where that is close enough to the largest size
// that fits; else the largest size, reached as emulators reach fractional sizes of pixel
// art: a whole-number enlargement (each pixel a square of k x k, nothing blurred), then a
// smooth reduction by the browser to the size wanted (less than one device pixel of
// blending at each pixel's edge, so that no row is doubled and none smeared).

// A whole scale is taken when it reaches this share of the largest fit.
export const kWholeShare = 0.85;

// The scale for a picture of width x height program pixels in a room of roomWidth x
// roomHeight CSS pixels, ratio device pixels each: device pixels per program pixel, the
// whole-number enlargement drawn on the canvas (1 for a whole scale, which the browser
// enlarges pixel for pixel) and whether the browser reduces it smoothly.
export function chooseScale(roomWidth, roomHeight, ratio, width, height) {
  const largest = Math.max(0, Math.min((roomWidth * ratio) / width, (roomHeight * ratio) / height));
  const whole = Math.floor(largest);
  if (whole >= 1 && whole >= kWholeShare * largest) {
    return { scale: whole, enlargement: 1, smooth: false };
  }
  if (largest <= 0) return { scale: 1, enlargement: 1, smooth: false };
  return { scale: largest, enlargement: Math.max(1, Math.ceil(largest)), smooth: true };
}

// The canvas on the page and the picture it shows: the program's pixels are drawn into
// `source` (width x height), and the canvas holds them enlarged by the whole number the
// scale asks for.
export class ScaledCanvas {
  constructor(view, width, height) {
    this.view = view;
    this.source = document.createElement('canvas');
    this.source.width = width;
    this.source.height = height;
    this.sourceContext = this.source.getContext('2d', { alpha: false });
    // desynchronized: the canvas goes to the screen without waiting for the page's own
    // frame, which spares chromium a copy of it and a compositing pass for every picture
    // the program presents (bench/web_cpu.mjs).
    this.viewContext = view.getContext('2d', { alpha: false, desynchronized: true });
    this.pending = [];  // rectangles put since the canvas was last brought up to date
    this.image = null;
    this.enlargement = 1;
    this.scale = { scale: 1, enlargement: 1, smooth: false };
    view.width = width;
    view.height = height;
    view.dataset.enlargement = '1';
  }

  get width() { return this.source.width; }
  get height() { return this.source.height; }

  // A new size empties the picture (as a canvas's new size does).
  setSize(width, height) {
    if (this.source.width === width && this.source.height === height) return;
    this.source.width = width;
    this.source.height = height;
    this.view.width = width * this.enlargement;
    this.view.height = height * this.enlargement;
  }

  // Shows the picture at the scale (from chooseScale), ratio device pixels a CSS pixel.
  show(scale, ratio) {
    this.scale = scale;
    const view = this.view;
    if (this.enlargement !== scale.enlargement) {
      this.enlargement = scale.enlargement;
      view.width = this.width * scale.enlargement;
      view.height = this.height * scale.enlargement;
      view.dataset.enlargement = String(scale.enlargement);
      this.copy(0, 0, this.width, this.height);
    }
    view.style.width = (this.width * scale.scale) / ratio + 'px';
    view.style.height = (this.height * scale.scale) / ratio + 'px';
    view.classList.toggle('smooth', scale.smooth);
  }

  // The source's rectangle onto the canvas, each pixel a square of the enlargement.
  copy(x, y, width, height) {
    const k = this.enlargement;
    this.viewContext.imageSmoothingEnabled = false;
    this.viewContext.drawImage(this.source, x, y, width, height, x * k, y * k, width * k,
      height * k);
  }

  // Pixels of image (which covers the whole source) into the rectangle, then onto the
  // canvas once the page's script has finished (the program waits): a canvas that is
  // drawn from is copied whole when it is written again, so the source is written for a
  // whole present first and then drawn from. At one canvas pixel a pixel the canvas takes
  // the pixels itself, and the source is not read at all.
  put(image, x, y, width, height) {
    this.sourceContext.putImageData(image, 0, 0, x, y, width, height);
    this.image = image;
    this.pending.push([x, y, width, height]);
    if (this.pending.length === 1) queueMicrotask(() => this.flush());
  }

  flush() {
    const pending = this.pending;
    this.pending = [];
    for (const [x, y, width, height] of pending) {
      if (this.enlargement === 1) this.viewContext.putImageData(this.image, 0, 0, x, y, width, height);
      else this.copy(x, y, width, height);
    }
  }
}
