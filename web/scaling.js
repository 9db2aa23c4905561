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
// browser enlarges pixel for pixel) and whether the picture is reduced smoothly. A whole
// scale is taken when it reaches wholeShare of the largest fit.
export function chooseScale(roomWidth, roomHeight, ratio, width, height, wholeShare = kWholeShare) {
  const largest = Math.max(0, Math.min((roomWidth * ratio) / width, (roomHeight * ratio) / height));
  const whole = Math.floor(largest);
  if (whole >= 1 && whole >= wholeShare * largest) {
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

// A canvas of the page that shows a rectangle of a ScaledCanvas's source, all of it or a
// part (region, in source pixels; null: all of it), at its own scale.
class ShownPart {
  constructor(view) {
    this.view = view;
    // desynchronized: the canvas goes to the screen without waiting for the page's own
    // frame, which spares chromium a copy of it and a compositing pass for every picture
    // the program presents (bench/web_cpu.mjs).
    this.context = view.getContext('2d', { alpha: false, desynchronized: true });
    this.region = null;
    this.scale = { scale: 1, enlargement: 1, smooth: false };
    this.reduced = null;  // at a fractional scale: the canvas's pixels, and how they are made
    view.dataset.enlargement = '1';
  }
}

const sameRegion = (a, b) => a === b || (a !== null && b !== null && a.left === b.left &&
  a.top === b.top && a.width === b.width && a.height === b.height);

const sameScale = (a, b) => a.scale === b.scale && a.smooth === b.smooth &&
  a.enlargement === b.enlargement;

// The program's pixels are drawn into `source` (width x height) and shown on one canvas of
// the page, or on several, each showing a part of them (on a screen taller than wide the
// scene above the panel column). At a whole scale a canvas holds its pixels as they are and
// the browser enlarges it (CSS, pixelated). At a fractional scale the canvas has exactly
// its picture's size in device pixels and holds the reduced picture, worked out here for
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
    this.pending = [];  // rectangles put since the canvases were last brought up to date
    this.image = null;
    this.parts = new Map();  // by canvas, each canvas this picture has been shown on
    this.shown = [this.partOn(view)];  // the canvases it is shown on now
    view.width = width;
    view.height = height;
  }

  get width() { return this.source.width; }
  get height() { return this.source.height; }
  // The first canvas's drawing context: null where the browser cannot draw on a canvas.
  get viewContext() { return this.parts.get(this.view).context; }

  partOn(view) {
    if (!this.parts.has(view)) {
      const part = new ShownPart(view);
      // Where the program's pixels can be read back exactly (the page's tests): the canvas
      // itself when it shows all of them at a whole scale, else the source.
      view.umlaufwerkSource = this.source;
      this.parts.set(view, part);
    }
    return this.parts.get(view);
  }

  // A new size empties the picture (as a canvas's new size does).
  setSize(width, height) {
    if (this.source.width === width && this.source.height === height) return;
    this.source.width = width;
    this.source.height = height;
    this.image = null;
    for (const part of this.shown) this.layOut(part);
  }

  // Shows the whole picture on the first canvas at the scale (from chooseScale), ratio
  // device pixels a CSS pixel.
  show(scale, ratio) {
    this.showParts([{ view: this.view, scale }], ratio);
  }

  // Shows parts of the picture, each { view, region, scale } (region null or left out: all
  // of it), one canvas each; other canvases this picture was shown on are left as they are.
  showParts(parts, ratio) {
    const shownBefore = new Set(this.shown);
    this.shown = parts.map(({ view, region = null, scale }) => {
      const part = this.partOn(view);
      const before = { region: part.region, scale: part.scale };
      part.region = region;
      part.scale = scale;
      // A canvas not shown meanwhile missed the picture's changes: it is drawn anew.
      if (!shownBefore.has(part) || !sameRegion(before.region, region) ||
        !sameScale(before.scale, scale)) this.layOut(part);
      view.style.width = view.width / (part.reduced ? ratio : ratio / scale.scale) + 'px';
      view.style.height = view.height / (part.reduced ? ratio : ratio / scale.scale) + 'px';
      view.classList.toggle('smooth', scale.smooth);
      return part;
    });
  }

  regionOf(part) {
    return part.region ?? { left: 0, top: 0, width: this.width, height: this.height };
  }

  // The canvas's size for its region and scale, and its picture drawn anew.
  layOut(part) {
    const { view, scale } = part;
    const region = this.regionOf(part);
    const width = scale.smooth ? Math.max(1, Math.round(region.width * scale.scale)) : region.width;
    const height = scale.smooth ? Math.max(1, Math.round(region.height * scale.scale)) :
      region.height;
    const reduced = part.reduced;
    if (!scale.smooth) {
      part.reduced = null;
    } else if (reduced?.image.width !== width || reduced?.image.height !== height ||
      reduced.enlargement !== scale.enlargement || !sameRegion(reduced.region, region)) {
      const image = new ImageData(width, height);
      part.reduced = {
        image,
        pixels: new Uint32Array(image.data.buffer),
        enlargement: scale.enlargement,
        region,
        columns: reductionTaps(region.width, width, scale.enlargement),
        rows: reductionTaps(region.height, height, scale.enlargement),
      };
    }
    if (view.width !== width || view.height !== height) {
      view.width = width;
      view.height = height;
    }
    view.dataset.enlargement = part.reduced ? 'reduced' : '1';
    if (part.region === null) delete view.dataset.region;
    else view.dataset.region = [region.left, region.top, region.width, region.height].join(' ');
    if (part.reduced && this.image) {
      this.reduce(part, region.left, region.top, region.width, region.height);
    } else if (!part.reduced) {
      part.context.drawImage(this.source, region.left, region.top, region.width, region.height,
        0, 0, region.width, region.height);
    }
  }

  // The source's rectangle, reduced, onto the part's canvas: every device pixel that mixes
  // one of its pixels.
  reduce(part, x, y, width, height) {
    const { columns, rows, pixels, image, region } = part.reduced;
    const scaleX = image.width / region.width;
    const scaleY = image.height / region.height;
    // A device pixel a side more than the rectangle's reach, for the mixed edges.
    const left = Math.max(0, Math.floor((x - region.left) * scaleX) - 1);
    const right = Math.min(image.width, Math.ceil((x + width - region.left) * scaleX) + 1);
    const top = Math.max(0, Math.floor((y - region.top) * scaleY) - 1);
    const bottom = Math.min(image.height, Math.ceil((y + height - region.top) * scaleY) + 1);
    if (left >= right || top >= bottom) return;
    const source = new Uint32Array(this.image.data.buffer, this.image.data.byteOffset,
      this.width * this.height);
    const sourceWidth = this.width;
    const { first: firstColumn, second: secondColumn, weight: columnWeight } = columns;
    for (let j = top; j < bottom; ++j) {
      const upper = (region.top + rows.first[j]) * sourceWidth + region.left;
      const lower = (region.top + rows.second[j]) * sourceWidth + region.left;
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
    part.context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
  }

  // Pixels of image (which covers the whole source) into the rectangle, then onto the
  // canvases once the page's script has finished (the program waits): the source is
  // written for a whole present (it is what screenshots are taken from), and each canvas
  // takes the pixels of its region itself, as they are or reduced.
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
    for (const part of this.shown) {
      const region = this.regionOf(part);
      for (const [x, y, width, height] of pending) {
        if (x >= region.left + region.width || x + width <= region.left ||
          y >= region.top + region.height || y + height <= region.top) continue;
        if (part.reduced) {
          this.reduce(part, x, y, width, height);
        } else {
          part.context.putImageData(this.image, -region.left, -region.top, x, y, width, height);
        }
      }
    }
  }
}
