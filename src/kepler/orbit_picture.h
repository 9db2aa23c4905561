#pragma once
// The first law's ellipse as it lies in the scene: what the picture was made from, and its
// pixels with what each of them covered (an overlay), so that taking the picture away puts
// back what lay beneath it (the orbit lines, the other bodies' trails) instead of black.
#include <cstdint>

#include "base/vector.h"
#include "screen/framebuffer.h"
#include "screen/overlay.h"
#include "view/scene.h"

// What a picture was made from: while none of it moves by more than a tenth of a pixel,
// the picture on the screen still stands for the orbit and is not made again.
struct OrbitSource {
  int16_t body = 0;
  int16_t centre = 0;  // the body it goes round, at the ellipse's focus
  Vec3 focus;          // m, the centre's place
  Vec3 middle;         // m, from the focus to the ellipse's centre
  Vec3 major, minor;   // m, the semi-axes as vectors: a P and b Q
  Real viewScale = 0;  // and the view the picture was projected in
  Real angleW1 = 0, angleW2 = 0, angleW3 = 0;
  int16_t centreX = 0, centreY = 0;

  bool operator==(const OrbitSource&) const = default;
};

struct OrbitPicture {
  bool drawn = false;  // the picture of source is on the screen, its pixels in orbitOverlay
  OrbitSource source;  // what it was made from
  ScreenBox bounds;    // of its pixels
  // orbitOverlay's pixels row by row, so that those under a disc are found without going
  // through all of them: row y's are pixels[byRow[j]] for j from rowStart[y] to before
  // rowStart[y + 1], in the order laid.
  int16_t rowStart[kScreenHeight + 1]{};
  int16_t byRow[kMaxOverlayPixels]{};

  bool operator==(const OrbitPicture&) const = default;
};

extern OrbitPicture orbitPicture;
extern Overlay orbitOverlay;  // the picture's pixels, each with the colour it covered

// The scene area was wiped: the picture is no longer on the screen and is drawn in full at
// the next step, with nothing to put back.
void ForgetOrbitPicture();
