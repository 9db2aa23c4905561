// The canvas's size on the page: the largest whole scale in device pixels that fits, so
// that every program pixel covers the same number of screen pixels. The text screen, 640
// pixels wide too, fills the room the same way; at the end, below the picture, it takes
// what room is left (the picture keeps its size).
export function fitCanvas(stage, canvas, textCanvas, ended) {
  const ratio = window.devicePixelRatio || 1;
  const width = stage.clientWidth * ratio;
  const height = stage.clientHeight * ratio;
  const scale = Math.max(1, Math.floor(Math.min(width / 640, height / 480)));
  let textScale = Math.max(1, Math.floor(Math.min(width / 640, height / textCanvas.height)));
  if (ended) {
    const room = height - 480 * scale;
    textScale = Math.max(1, Math.min(scale, Math.floor(room / Math.max(1, textCanvas.height))));
  }
  canvas.style.width = (640 * scale / ratio) + 'px';
  canvas.style.height = (480 * scale / ratio) + 'px';
  textCanvas.style.width = (640 * textScale / ratio) + 'px';
  textCanvas.style.height = (textCanvas.height * textScale / ratio) + 'px';
}
