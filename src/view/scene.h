#pragma once
// The scene: the bodies drawn incrementally in depth order, each pass painting the last
// picture over in colour 0 (from savedBodies and the previous angles) before drawing the
// new one, with force vectors, orbit-trail stubs and light horizons; and the two steps the
// main loop runs before it: centring on the selected body and, in demo mode, replacing
// the asteroids that left the view.

#include <cstdint>

#include "sim/body_table.h"

struct ScreenBox {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  bool operator==(const ScreenBox&) const = default;
};

// The discs the last drawing of the scene painted over in colour 0, each box a pixel
// wider than its disc: what else lay there (the first law's ellipse) needs drawing again.
struct SceneErasures {
  ScreenBox discs[kMaxBodies]{};
  int16_t count = 0;

  bool operator==(const SceneErasures&) const = default;
};

extern SceneErasures erasures;

// Erases and redraws every live body. Leaves the viewport the whole screen.
void DrawScene();

// Moves every body so that the selected one sits at the world origin.
void CentreOnSelected();

// In demo mode: every asteroid farther than 500 pixels (at the current scale) from body 1
// is erased, removed from both tables and replaced by a new one.
void RecycleAsteroids();
