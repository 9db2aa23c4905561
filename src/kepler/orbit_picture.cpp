#include "kepler/orbit_picture.h"

#include <cmath>

#include "kepler/kepler_pages.h"
#include "kepler/osculating_orbit.h"
#include "panels/control_page.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kEllipseColour = 8;  // dark grey: no body has it
constexpr uint8_t kFocusColour = 15;
constexpr int16_t kCrossArm = 2;  // pixels either side of a focus
// Points farther off than this are left out rather than wrapped by the 16-bit screen
// arithmetic, which would throw a line right across the scene.
constexpr Ext kReach = 16000;

// A world position on the screen as the bodies get there; false when it lies beyond reach.
bool Place(const Vec3& world, ScreenPoint& point) {
  Vec3 q;
  VecDiv(q, world, frame.viewScale);
  Vec3 turned = q;
  RotateToView(turned);
  if (!(std::fabs(Ext(turned.x)) < kReach) ||
      !(std::fabs(Ext(turned.y) * view.aspectRatio) < kReach))
    return false;
  PlaceOnScreen(world, point.x, point.y);
  return true;
}

Vec3 Plus(const Vec3& a, const Vec3& b) {
  return {Real(Ext(a.x) + b.x), Real(Ext(a.y) + b.y), Real(Ext(a.z) + b.z)};
}

// The picture of the selected body's ellipse now; false when there is none to draw.
bool Compose(OrbitPicture& picture) {
  const int16_t s = view.selectedBody;
  if (view.demoMode || pages.shown != ControlPage::kFirstLaw || s <= 1 || s > table.bodyCount)
    return false;
  const Body& sun = table.bodies[1];
  const TwoBodyOrbit orbit = OrbitAboutBodyOne(s, sim.timeStep);
  if (orbit.shape != OrbitShape::kEllipse) return false;
  // The corners sit at equal steps of the direction of the ellipse's normal, so that the
  // polygon turns by the same angle at each: dense at the sharp ends of an eccentric orbit,
  // sparse along its flat sides. The normal at angle phi meets the ellipse at the
  // eccentric anomaly E with tan E = (a / b) tan phi.
  const Ext a = orbit.semiMajorAxis;
  const Ext b = orbit.semiMinorAxis;
  for (int16_t k = 0; k <= kOrbitSegments; ++k) {
    const Ext phi = 2 * kPi * (k % kOrbitSegments) / kOrbitSegments;
    const Real anomaly = Real(std::atan2(a * std::sin(phi), b * std::cos(phi)));
    picture.onScreen[k] =
        Place(Plus(sun.position, EllipsePoint(orbit, anomaly)), picture.ellipse[k]);
  }
  picture.axisOnScreen =
      Place(Plus(sun.position, EllipsePoint(orbit, 0)), picture.perihelion) &&
      Place(Plus(sun.position, EllipsePoint(orbit, Real(kPi))), picture.aphelion) &&
      Place(sun.position, picture.sunFocus) &&
      Place(Plus(sun.position, orbit.emptyFocus), picture.emptyFocus);
  picture.drawn = true;
  return true;
}

void Cross(ScreenPoint at) {
  DrawLine(static_cast<int16_t>(at.x - kCrossArm), at.y, static_cast<int16_t>(at.x + kCrossArm),
           at.y);
  DrawLine(at.x, static_cast<int16_t>(at.y - kCrossArm), at.x,
           static_cast<int16_t>(at.y + kCrossArm));
}

// Every line of the picture, in colour (0 erases it); the empty focus is drawn last, over
// the axis.
void Paint(const OrbitPicture& picture, bool erase) {
  SetDrawColour(erase ? 0 : kEllipseColour);
  for (int16_t k = 1; k <= kOrbitSegments; ++k) {
    if (!picture.onScreen[k - 1] || !picture.onScreen[k]) continue;
    DrawLine(picture.ellipse[k - 1].x, picture.ellipse[k - 1].y, picture.ellipse[k].x,
             picture.ellipse[k].y);
  }
  if (!picture.axisOnScreen) return;
  DrawLine(picture.perihelion.x, picture.perihelion.y, picture.aphelion.x, picture.aphelion.y);
  SetDrawColour(erase ? 0 : kFocusColour);
  Cross(picture.sunFocus);
  Cross(picture.emptyFocus);
}

}  // namespace

void DrawOrbitPicture() {
  OrbitPicture now;
  const bool shows = Compose(now);
  if (!orbitPicture.drawn && !shows) return;
  ClipToSceneArea();
  if (orbitPicture.drawn && !(shows && now == orbitPicture)) Paint(orbitPicture, true);
  // Drawn again even when unchanged: the bodies' erasing in the last step may have cut it.
  if (shows) Paint(now, false);
  if (shows) {
    orbitPicture = now;
  } else {
    orbitPicture.drawn = false;
  }
  ClipToWholeScreen();
}
