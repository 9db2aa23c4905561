// Build step of the browser edition, run by node after the module is linked (not served):
// what lets the site work offline and be installed, and the single file.
//   node offline_build.mjs SITE WEB FILE...
// SITE is the built site, WEB the page's sources (web/), the FILEs the site's files (page,
// modules, style, icon, umlaufwerk.js, umlaufwerk.wasm). Writes into SITE:
//   icon-192.png, icon-512.png   the program's icon (icon.png) enlarged pixel for pixel
//   manifest.webmanifest         the web app's name, icons and standalone display
//   service_worker.js            the worker that caches the FILEs, the icons and the
//                                manifest, versioned by their contents
//   umlaufwerk.html              the whole program in one file that runs from disk
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { crc32, deflateSync, inflateSync } from 'node:zlib';

const [site, web, ...files] = process.argv.slice(2);
if (!site || !web || files.length === 0) {
  console.error('usage: node offline_build.mjs SITE WEB FILE...');
  process.exit(2);
}
const read = (name) => readFileSync(path.join(site, name));
const write = (name, body) => writeFileSync(path.join(site, name), body);

function fail(message) {
  console.error(`offline_build: ${message}`);
  process.exit(1);
}

// PNG: the program's icon is 8-bit, with a palette or in truecolour; written as RGBA.
const kSignature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function chunks(file) {
  const found = [];
  for (let at = 8; at < file.length;) {
    const length = file.readUInt32BE(at);
    found.push({ type: file.toString('latin1', at + 4, at + 8),
      body: file.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return found;
}

function decodePng(file) {
  if (!file.subarray(0, 8).equals(kSignature)) fail('the icon is no PNG file');
  const parts = chunks(file);
  const header = parts.find((c) => c.type === 'IHDR').body;
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  const [depth, colourType, , , interlace] = header.subarray(8, 13);
  const channels = { 2: 3, 3: 1, 6: 4 }[colourType];
  if (depth !== 8 || channels === undefined || interlace !== 0) {
    fail(`the icon's PNG format (depth ${depth}, colour type ${colourType}) is not read here`);
  }
  const palette = parts.find((c) => c.type === 'PLTE')?.body;
  const alpha = parts.find((c) => c.type === 'tRNS')?.body;
  const data = inflateSync(Buffer.concat(parts.filter((c) => c.type === 'IDAT').map((c) => c.body)));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const raw = data[y * (stride + 1) + 1 + x];
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, paeth][filter];
      rows[y * stride + x] = (raw + predicted) & 0xFF;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    if (colourType === 3) {
      const index = rows[i];
      palette.copy(rgba, i * 4, index * 3, index * 3 + 3);
      rgba[i * 4 + 3] = alpha && index < alpha.length ? alpha[index] : 0xFF;
    } else {
      rows.copy(rgba, i * 4, i * channels, i * channels + 3);
      rgba[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 0xFF;
    }
  }
  return { width, height, rgba };
}

function encodePng({ width, height, rgba }) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])) >>> 0, 0);
    return Buffer.concat([head, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 6;
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y) rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([kSignature, chunk('IHDR', header),
    chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// Each pixel of the icon a square of pixels, as the program's pixels are enlarged.
function enlarged(picture, size) {
  if (size % picture.width !== 0 || picture.width !== picture.height) {
    fail(`the icon's ${picture.width} x ${picture.height} does not enlarge to ${size} evenly`);
  }
  const k = size / picture.width;
  const rgba = Buffer.alloc(size * size * 4);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      picture.rgba.copy(rgba, (y * size + x) * 4, (Math.floor(y / k) * picture.width +
        Math.floor(x / k)) * 4, (Math.floor(y / k) * picture.width + Math.floor(x / k)) * 4 + 4);
    }
  }
  return { width: size, height: size, rgba };
}

const icon = decodePng(read('icon.png'));
const kIconSizes = [192, 512];
for (const size of kIconSizes) write(`icon-${size}.png`, encodePng(enlarged(icon, size)));

write('manifest.webmanifest', JSON.stringify({
  name: 'Umlaufwerk',
  short_name: 'Umlaufwerk',
  description: 'Die Sonne, ihre Planeten und der Mond unter ihrer gegenseitigen Schwerkraft',
  start_url: './index.html',
  scope: './',
  display: 'standalone',
  background_color: '#000000',
  theme_color: '#0000AA',
  icons: kIconSizes.map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`,
    type: 'image/png' })),
}, null, 2) + '\n');

// The worker caches every file of the site; its version changes with any of them.
const cached = [...files, ...kIconSizes.map((size) => `icon-${size}.png`), 'manifest.webmanifest'];
const hash = createHash('sha256');
for (const name of cached) hash.update(name).update('\0').update(read(name)).update('\0');
const worker = readFileSync(path.join(web, 'service_worker.js'), 'utf8');
if (!worker.includes("'@VERSION@'") || !worker.includes("['@FILES@']")) {
  fail('service_worker.js lacks its places for the version and the files');
}
write('service_worker.js', worker.replace("'@VERSION@'", `'${hash.digest('hex').slice(0, 16)}'`)
  .replace("['@FILES@']", JSON.stringify(cached)));

// The single file. The page's modules become one module: each in a function of its own,
// in the order of their imports, handing on what it exports (functions, classes and
// constants, whose bindings never change).
function bundle(entry) {
  const order = [];
  const seen = new Set();
  const variable = (name) => '$module_' + name.replace(/\W/g, '_');
  function visit(name, from) {
    if (seen.has(name)) return;
    seen.add(name);
    let source;
    try {
      source = read(name).toString('utf8');
    } catch {
      fail(`${from} imports ${name}, which the site lacks`);
    }
    const imports = [];
    source = source.replace(/^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w.-]+\.js)';[ \t]*$/gm,
      (line, names, file) => {
        imports.push({ names, file });
        return '';
      });
    if (/^\s*import\b/m.test(source)) fail(`${name}: an import other than "import { ... } from './x.js';"`);
    const exported = [];
    source = source.replace(/^export\s+((?:async\s+)?function\*?|class|const)\s+([\w$]+)/gm,
      (line, kind, exportedName) => {
        exported.push(exportedName);
        return `${kind} ${exportedName}`;
      });
    if (/^\s*export\b/m.test(source)) fail(`${name}: an export other than a function, class or const`);
    for (const { file } of imports) visit(file, name);
    const bindings = imports.map(({ names, file }) => {
      const list = names.split(',').map((n) => n.trim()).filter((n) => n !== '')
        .map((n) => n.replace(/^([\w$]+)\s+as\s+([\w$]+)$/, '$1: $2'));
      return `const { ${list.join(', ')} } = ${variable(file)};\n`;
    }).join('');
    order.push(`// ${name}\nconst ${variable(name)} = (() => {\n${bindings}${source}\n` +
      `return { ${exported.join(', ')} };\n})();\n`);
  }
  visit(entry, 'the page');
  return order.join('\n');
}

// Text inside a <script> or <style> element must not end it early.
function inert(text, what) {
  if (/<\/(script|style)/i.test(text) || text.includes('<!--')) {
    fail(`${what} holds "</script", "</style" or "<!--"`);
  }
  return text;
}

function replaceOnce(html, pattern, replacement, what) {
  if (!pattern.test(html)) fail(`index.html has no ${what}`);
  return html.replace(pattern, () => replacement);
}

let page = read('index.html').toString('utf8');
const dataUrl = (name, type) => `data:${type};base64,${read(name).toString('base64')}`;
page = replaceOnce(page, /<link rel="stylesheet" href="page\.css">/,
  `<style>\n${inert(read('page.css').toString('utf8'), 'page.css')}</style>`, 'style sheet');
page = replaceOnce(page, /<link rel="icon" href="icon\.png">/,
  `<link rel="icon" href="${dataUrl('icon.png', 'image/png')}">`, 'icon');
page = replaceOnce(page, /<link rel="apple-touch-icon" href="icon-192\.png">\n?/, '',
  'touch icon');
page = replaceOnce(page, /<link rel="manifest" href="manifest\.webmanifest">\n?/, '', 'manifest');
page = replaceOnce(page, /<script type="module" src="page\.js"><\/script>/,
  `<script type="text/plain" id="umlaufwerk-program">\n` +
  `${inert(read('umlaufwerk.js').toString('utf8'), 'umlaufwerk.js')}\n</script>\n` +
  `<script type="text/plain" id="umlaufwerk-wasm">\n${read('umlaufwerk.wasm').toString('base64')}\n` +
  `</script>\n<script type="module">\n${inert(bundle('page.js'), 'the page\'s modules')}</script>`,
  'page script');
// The page's classic scripts, which run before its modules, inline where they stand.
page = page.replace(/<script src="([\w.-]+\.js)"><\/script>/g, (tag, name) =>
  `<script>\n${inert(read(name).toString('utf8'), name)}</script>`);
if (/<script[^>]* src=/.test(page)) fail('a script of the page is left to load');
write('umlaufwerk.html', page);
