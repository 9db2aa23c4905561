// A picture of the program's pixels scaled to the room it has, kept sharp and even.
// Whole device pixels per program pixel where that is close enough to the largest size
// that fits; else the largest size, reached as emulators reach fractional sizes of pixel
// art: a whole-number enlargement (each pixel a square of k x k, nothing blurred), then a
// smooth (bilinear) reduction to the size wanted (less than one device pixel of blending
// at each pixel's edge, so that no row is doubled and none smeared).

// A whole scale is taken when it reaches this share of the largest fit.
export const kWholeShare = 0.85;

// The scale for a picture of width x height program pixels in a room of roomWidth x
// roomHeight CSS pixels, ratio device pixels each: device pixels per program pixel, the
// whole-number enlargement the reduction starts from (1 for a whole scale, which the
// browser enlarges pixel for pixel) and whether the picture is reduced smoothly.
export function chooseScale(roomWidth, roomHeight, ratio, width, height) {
  const largest = Math.max(0, Math.min((roomWidth * ratio) / width, (roomHeight * ratio) / height));
  const whole = Math.floor(largest);
  if (whole >= 1 && whole >= kWholeShare * largest) {
    return { scale: whole, enlargement: 1, smooth: false };
  }
  if (largest <= 0) return { scale: 1, enlargement: 1, smooth: false };
  return { scale: largest, enlargement: Math.max(1, Math.ceil(largest)), smooth: true };
}

// For each of the `size` device pixels along one axis of a picture `length` program pixels
// long, enlarged by k and reduced bilinearly: the two program pixels the device pixel
// mixes and the second one's weight in 256ths (0 where the device pixel lies within one).
export function reductionTaps(length, size, k) {
  const first = new Int32Array(size);
  const second = new Int32Array(size);
  const weight = new Int32Array(size);
  const last = length * k - 1;  // the enlarged picture's last pixel
  for (let i = 0; i < size; ++i) {
    // The device pixel's middle in the enlarged picture, in its pixels' centres.
    const at = ((i + 0.5) * length * k) / size - 0.5;
    let low = Math.floor(at);
    let share = at - low;
    if (low < 0) { low = 0; share = 0; }
    if (low >= last) { low = last; share = 0; }
    const a = Math.floor(low / k);
    const b = Math.floor((low + 1) / k);
    first[i] = a;
    second[i] = a === b ? a : b;
    weight[i] = a === b ? 0 : Math.round(share * 256);
  }
  return { first, second, weight };
}

// Two pixels (RGBA in one 32-bit word, any byte order) mixed, the second at w/256.
function mix(p, q, w) {
  if (w === 0 || p === q) return p;
  const v = 256 - w;
  const evenBytes = (((p & 0x00FF00FF) * v + (q & 0x00FF00FF) * w + 0x00800080) >>> 8) & 0x00FF00FF;
  const oddBytes = ((((p >>> 8) & 0x00FF00FF) * v + ((q >>> 8) & 0x00FF00FF) * w + 0x00800080) >>> 8) &
    0x00FF00FF;
  return (evenBytes | (oddBytes << 8)) >>> 0;
}

// The canvas on the page and the picture it shows: the program's pixels are drawn into
// `source` (width x height). At a whole scale the canvas holds them pixel for pixel and
// the browser enlarges it (CSS, pixelated). At a fractional scale the canvas has exactly
// the picture's size in device pixels and holds the reduced picture, worked out here for
// the rectangles that change: the browser then only copies the canvas to the screen
// (reducing a canvas by CSS, the browser's compositor filtered the whole of it for every
// picture presented, bench/web_cpu.mjs).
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
    this.reduced = null;  // at a fractional scale: the canvas's pixels, and how they are made
    this.scale = { scale: 1, enlargement: 1, smooth: false };
    view.width = width;
    view.height = height;
    // Where the program's pixels can be read back exactly (the page's tests): the canvas
    // itself at a whole scale, else the source.
    view.umlaufwerkSource = this.source;
    view.dataset.enlargement = '1';
  }

  get width() { return this.source.width; }
  get height() { return this.source.height; }

  // A new size empties the picture (as a canvas's new size does).
  setSize(width, height) {
    if (this.source.width === width && this.source.height === height) return;
    this.source.width = width;
    this.source.height = height;
    this.image = null;
    this.layOut();
  }

  // Shows the picture at the scale (from chooseScale), ratio device pixels a CSS pixel.
  show(scale, ratio) {
    const before = this.scale;
    this.scale = scale;
    if (before.scale !== scale.scale || before.smooth !== scale.smooth ||
      before.enlargement !== scale.enlargement) {
      this.layOut();
    }
    const view = this.view;
    view.style.width = view.width / (this.reduced ? ratio : ratio / scale.scale) + 'px';
    view.style.height = view.height / (this.reduced ? ratio : ratio / scale.scale) + 'px';
    view.classList.toggle('smooth', scale.smooth);
  }

  // The canvas's size for the picture's size and scale, and the picture drawn anew.
  layOut() {
    const view = this.view;
    const scale = this.scale;
    const width = scale.smooth ? Math.max(1, Math.round(this.width * scale.scale)) : this.width;
    const height = scale.smooth ? Math.max(1, Math.round(this.height * scale.scale)) : this.height;
    if (!scale.smooth) {
      this.reduced = null;
    } else if (this.reduced?.image.width !== width || this.reduced?.image.height !== height ||
      this.reduced.enlargement !== scale.enlargement || this.reduced.sourceWidth !== this.width ||
      this.reduced.sourceHeight !== this.height) {
      const image = new ImageData(width, height);
      this.reduced = {
        image,
        pixels: new Uint32Array(image.data.buffer),
        enlargement: scale.enlargement,
        sourceWidth: this.width,
        sourceHeight: this.height,
        columns: reductionTaps(this.width, width, scale.enlargement),
        rows: reductionTaps(this.height, height, scale.enlargement),
      };
    }
    if (view.width !== width || view.height !== height) {
      view.width = width;
      view.height = height;
    }
    view.dataset.enlargement = this.reduced ? 'reduced' : '1';
    if (this.reduced && this.image) {
      this.reduce(0, 0, this.width, this.height);
    } else if (!this.reduced) {
      this.viewContext.drawImage(this.source, 0, 0);
    }
  }

  // The source's rectangle, reduced, onto the canvas: every device pixel that mixes one
  // of its pixels.
  reduce(x, y, width, height) {
    const reduced = this.reduced;
    const { columns, rows, pixels, image } = reduced;
    const scaleX = image.width / this.width;
    const scaleY = image.height / this.height;
    // A device pixel a side more than the rectangle's reach, for the mixed edges.
    const left = Math.max(0, Math.floor(x * scaleX) - 1);
    const right = Math.min(image.width, Math.ceil((x + width) * scaleX) + 1);
    const top = Math.max(0, Math.floor(y * scaleY) - 1);
    const bottom = Math.min(image.height, Math.ceil((y + height) * scaleY) + 1);
    const source = new Uint32Array(this.image.data.buffer, this.image.data.byteOffset,
      this.width * this.height);
    const sourceWidth = this.width;
    const { first: firstColumn, second: secondColumn, weight: columnWeight } = columns;
    for (let j = top; j < bottom; ++j) {
      const upper = rows.first[j] * sourceWidth;
      const lower = rows.second[j] * sourceWidth;
      const w = rows.weight[j];
      let at = j * image.width + left;
      if (w === 0) {
        for (let i = left; i < right; ++i, ++at) {
          pixels[at] = mix(source[upper + firstColumn[i]], source[upper + secondColumn[i]],
            columnWeight[i]);
        }
      } else {
        for (let i = left; i < right; ++i, ++at) {
          const a = firstColumn[i];
          const b = secondColumn[i];
          const v = columnWeight[i];
          pixels[at] = mix(mix(source[upper + a], source[upper + b], v),
            mix(source[lower + a], source[lower + b], v), w);
        }
      }
    }
    this.viewContext.putImageData(image, 0, 0, left, top, right - left, bottom - top);
  }

  // Pixels of image (which covers the whole source) into the rectangle, then onto the
  // canvas once the page's script has finished (the program waits): the source is
  // written for a whole present (it is what screenshots are taken from), and the canvas
  // takes the pixels itself, as they are or reduced.
  put(image, x, y, width, height) {
    this.sourceContext.putImageData(image, 0, 0, x, y, width, height);
    this.image = image;
    this.pending.push([x, y, width, height]);
    if (this.pending.length === 1) queueMicrotask(() => this.flush());
  }

  flush() {
    const pending = this.pending;
    this.pending = [];
    if (this.image === null) return;
    for (const [x, y, width, height] of pending) {
      if (this.reduced) this.reduce(x, y, width, height);
      else this.viewContext.putImageData(this.image, 0, 0, x, y, width, height);
    }
  }
}
