// The pictures' sizes on the page: the program's picture takes the stage (the room below
// the header, beside or above the touch bar) at the scale chooseScale gives; the text
// screen, 640 pixels wide too, fills the stage the same way, and at the end, below the
// picture, takes what room is left, no larger than the picture.
import { chooseScale } from './scaling.js';

//   below: CSS pixels the stage keeps below the text screen (the prompt's number field).
export function fitPictures(stage, picture, textScreen, ended, below = 0) {
  const ratio = window.devicePixelRatio || 1;
  const width = stage.clientWidth;
  const height = stage.clientHeight;
  const scale = chooseScale(width, height, ratio, picture.width, picture.height);
  picture.show(scale, ratio);
  let textScale = chooseScale(width, height - below, ratio, textScreen.width, textScreen.height);
  if (ended) {
    const room = height - (picture.height * scale.scale) / ratio;
    textScale = chooseScale(width, room, ratio, textScreen.width, textScreen.height);
    if (textScale.scale > scale.scale) textScale = scale;
    // Too little room left: the text at one device pixel a pixel, and the stage scrolls.
    if (textScale.scale < 1) textScale = { scale: 1, enlargement: 1, smooth: false };
  }
  textScreen.show(textScale, ratio);
}
