#include "view/body_picture.h"
#include "screen/program_mode.h"

#include <cmath>

#include "base/real.h"
#include "base/vector.h"
#include "screen/graphics.h"
#include "texts/catalogue.h"
#include "view/light_horizon.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/scene_line.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

// Newtons per pixel of a drawn force vector.
Real ForceScale() {
  static const Real scale = Power(10, 21);
  return scale;
}

// The screen offset of a body's force vector; false when the force is not a number, as
// after a collision, which leaves no direction to draw.
bool ForceOffset(const Vec3& force, bool previous, int16_t& dx, int16_t& dy) {
  Vec3 q;
  VecDiv(q, force, ForceScale());
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) return false;
  if (previous) {
    ProjectToScreenPrevious(q, dx, dy);
  } else {
    ProjectToScreen(q, dx, dy);
  }
  return true;
}

void DrawForceVector(const Vec3& force, bool previous, int16_t x, int16_t y) {
  int16_t dx = 0, dy = 0;
  if (ForceOffset(force, previous, dx, dy)) DrawSceneLine(x, y, x + dx, y + dy);
}

// Light horizons need the Sun in slot 1: they show where its light ends.
bool SunInFirstSlot(const BodyTable& slots) {
  return slots[1].name == Cp437(Say(TextName::kBodySun));
}

// The direction from the body to the Sun in view coordinates (turned by the current
// angles, for the erasing too: the angles only differ from the previous ones after a view
// change, and the scene has been wiped then).
Vec3 SunDirection(const BodyTable& slots, int16_t i) {
  Vec3 dir;
  VecSub(dir, slots[1].position, slots[i].position);
  RotateToView(dir);
  return dir;
}

// A light horizon stays within r of the body's centre on both axes. Far from the scene
// area (the outer planets when zoomed in) there is nothing of it to draw, and its
// samples need not be worked out.
bool HorizonMayShow(int16_t x, int16_t y, int16_t r) {
  const int right = mode.activity == Activity::kDemo ? ScreenMaxX() : kSceneRight;
  const int reach = r < 0 ? -r : r;
  return x + reach >= 0 && x - reach <= right && y + reach >= 0 && y - reach <= ScreenMaxY();
}

// Against the body's motion on the screen, from its centre to 2 pixels past the rim. The
// next pass erases the old disc, which takes the part inside it; the 2 pixels outside
// stay behind, and the stubs of all passes add up to the trail.
void DrawTrailStub(int16_t i, int16_t nx, int16_t ny, int16_t r) {
  const Body& body = table.bodies[i];
  Vec3 w = body.velocity;
  if (view.centring && view.selectedBody >= 1 && view.selectedBody <= table.bodyCount) {
    VecSub(w, w,
           table.bodies[view.selectedBody].velocity);  // the motion seen from the selected body
  }
  RotateToView(w);
  SetDrawColour(body.colour);
  const Real s = Real(std::sqrt(Ext(w.x) * w.x + Ext(w.y) * w.y));  // rotated z ignored
  // No stub without a motion across the screen, nor for a speed that is not a number.
  if (s == 0 || !std::isfinite(s)) return;
  Vec3 u;
  VecDiv(u, w, s);
  VecMul(u, u, Real(r + 2));
  DrawSceneLine(nx, ny, nx - RoundToInt16Wrapped(u.x), ny - RoundToInt16Wrapped(u.y));
}

}  // namespace

int16_t DrawnRadius(const Body& body) {
  const int16_t divisor = view.sizeDivisor >= 1 ? view.sizeDivisor : 1;
  return static_cast<int16_t>(body.drawRadius / divisor);
}

void EraseBodyPicture(int16_t i, int16_t ox, int16_t oy, bool withDisc) {
  if (i > table.savedBodyCount) return;
  const Body& old = table.savedBodies[i];
  const int16_t r = DrawnRadius(old);
  SetDrawColour(0);
  SetSolidFill(0);
  if (withDisc) {
    DrawFilledEllipse(ox, oy, r, r);
    if (erasures.count < kMaxBodies) {
      erasures.discs[erasures.count++] = {
          static_cast<int16_t>(ox - r - 1), static_cast<int16_t>(oy - r - 1),
          static_cast<int16_t>(ox + r + 1), static_cast<int16_t>(oy + r + 1)};
    }
  }
  if (view.showVectors || view.vectorKeyRead) DrawForceVector(old.force, true, ox, oy);
  if (view.previousLightHorizon && i > 1 && SunInFirstSlot(table.savedBodies) &&
      HorizonMayShow(ox, oy, r)) {
    DrawLightHorizon(ox, oy, r, SunDirection(table.savedBodies, i), 0);
  }
}

void DrawBodyPicture(int16_t i, int16_t nx, int16_t ny, bool moved) {
  const Body& body = table.bodies[i];
  const int16_t r = DrawnRadius(body);
  SetDrawColour(i == view.selectedBody ? 15 : body.colour);  // the selected body's white ring
  SetSolidFill(body.colour);
  DrawFilledEllipse(nx, ny, r, r);
  if (view.showVectors) DrawForceVector(body.force, false, nx, ny);  // white when selected
  if (view.orbitLines && moved) DrawTrailStub(i, nx, ny, r);
  if (view.lightHorizon && i > 1 && SunInFirstSlot(table.bodies) && HorizonMayShow(nx, ny, r)) {
    DrawLightHorizon(nx, ny, r, SunDirection(table.bodies, i), table.bodies[1].colour);
  }
}
