// The pictures' sizes on the page: the program's picture takes the stage (the room below
// the header, beside or above the touch bar) at the scale chooseScale gives; the text
// screen, 640 pixels wide too, fills the stage the same way, and at the end, below the
// picture, takes what room is left, no larger than the picture.
//
// On a phone held upright the whole picture would leave the panel column's text a few CSS
// pixels high: there the scene stands at the top of the stage, in at most kSceneShare of its
// height, and the panel column, as wide as the stage, below it; the stage scrolls the panel
// under the scene, which stays, so that the scene and any of the panel's rows are seen
// together, and the part of the stage the panel shows is always there to swipe.
import { chooseScale } from './scaling.js';

// The framebuffer's two parts (the line between them, x 431, is left out), and the whole.
export const kScenePart = { left: 0, top: 0, width: 431, height: 480 };
export const kPanelPart = { left: 432, top: 0, width: 208, height: 480 };
export const kWholePicture = { left: 0, top: 0, width: 640, height: 480 };

// The parts are as wide as the stage: a whole scale only where it is that wide within 2 %
// (the whole picture's rule, within 15 %, would leave the phone's panel text under 14 CSS
// pixels at 390 CSS pixels of 3 device pixels: 13.3 at scale 5 of the largest 5.6).
const kPartWholeShare = 0.98;
// The share of the stage's height the scene takes at most, upright.
export const kSceneShare = 0.6;

// A canvas moved onto whole device pixels: the layout may put it at a fraction of one (a
// picture a little wider than the screen, centred; a centred picture of odd width), and
// the screen would then resample all of it. Its size is whole device pixels already.
function snapToDevicePixels(view, ratio) {
  view.style.translate = '';
  if (view.getClientRects().length === 0) return;
  const box = view.getBoundingClientRect();
  const offset = (at) => Math.round(at * ratio) / ratio - at;
  const x = offset(box.left);
  const y = offset(box.top);
  if (Math.abs(x) > 1e-6 || Math.abs(y) > 1e-6) view.style.translate = `${x}px ${y}px`;
}

// The canvases the picture is shown on and the regions they show: [{ view, region }].
//   below: CSS pixels the stage keeps below the text screen (the prompt's number field);
//   panelView: the canvas of the panel column when the parts are shown one above the other
//   (split), else not used.
export function fitPictures(stage, picture, textScreen, { ended, below = 0, split, panelView }) {
  const ratio = window.devicePixelRatio || 1;
  const width = stage.clientWidth;
  const height = stage.clientHeight;
  let parts;
  let pictureHeight;
  let pictureScale;
  if (split) {
    const scene = chooseScale(width, height * kSceneShare, ratio, kScenePart.width,
      kScenePart.height, kPartWholeShare);
    stage.style.setProperty('--scene-height', `${(kScenePart.height * scene.scale) / ratio}px`);
    const panel = chooseScale(width, Infinity, ratio, kPanelPart.width, kPanelPart.height,
      kPartWholeShare);
    parts = [{ view: picture.view, region: kScenePart, scale: scene },
      { view: panelView, region: kPanelPart, scale: panel }];
    pictureHeight = (kScenePart.height * (scene.scale + panel.scale)) / ratio;
    pictureScale = scene;
  } else {
    const scale = chooseScale(width, height, ratio, picture.width, picture.height);
    parts = [{ view: picture.view, region: null, scale }];
    pictureHeight = (picture.height * scale.scale) / ratio;
    pictureScale = scale;
  }
  picture.showParts(parts, ratio);
  let textScale = chooseScale(width, height - below, ratio, textScreen.width, textScreen.height);
  if (ended) {
    const room = height - pictureHeight;
    textScale = chooseScale(width, room, ratio, textScreen.width, textScreen.height);
    if (textScale.scale > pictureScale.scale) textScale = pictureScale;
    // Too little room left: the text at one device pixel a pixel, and the stage scrolls.
    if (textScale.scale < 1) textScale = { scale: 1, enlargement: 1, smooth: false };
  }
  textScreen.show(textScale, ratio);
  for (const { view } of parts) snapToDevicePixels(view, ratio);
  snapToDevicePixels(textScreen.view, ratio);
  return parts.map(({ view, region }) => ({ view, region: region ?? kWholePicture }));
}
