// Loads the program's module once window.Module is set up: a classic script, since the
// tool chain's loader is one. On the site it is umlaufwerk.js, which fetches
// umlaufwerk.wasm; in the single file (umlaufwerk.html) both stand in the page itself, the
// script as text and the WebAssembly in base64, since a page opened from disk may fetch
// nothing.
export function loadProgram() {
  const script = document.createElement('script');
  const inline = document.getElementById('umlaufwerk-program');
  if (inline === null) {
    script.src = 'umlaufwerk.js';
  } else {
    window.Module.wasmBinary = fromBase64(document.getElementById('umlaufwerk-wasm').textContent);
    script.textContent = inline.textContent;
  }
  document.body.appendChild(script);
}

// Whether the page is the single file.
export function singleFile() {
  return document.getElementById('umlaufwerk-program') !== null;
}

function fromBase64(text) {
  const characters = atob(text.trim());
  const bytes = new Uint8Array(characters.length);
  for (let i = 0; i < characters.length; ++i) bytes[i] = characters.charCodeAt(i);
  return bytes;
}
