// Loads the program's module (umlaufwerk.js, which fetches umlaufwerk.wasm) once
// window.Module is set up: a classic script, since the tool chain's loader is one.
export function loadProgram() {
  const script = document.createElement('script');
  script.src = 'umlaufwerk.js';
  document.body.appendChild(script);
}
