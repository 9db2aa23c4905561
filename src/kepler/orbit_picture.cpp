#include "kepler/orbit_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kepler/kepler_pages.h"
#include "kepler/osculating_orbit.h"
#include "panels/control_page.h"
#include "screen/program_mode.h"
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
constexpr double kReach = 16000;

// A world position on the screen as the bodies get there; false when it lies beyond reach.
// The view only turns, so no rotated component exceeds the length of the point in pixels.
bool Place(const Vec3& world, ScreenPoint& point) {
  const double scale = frame.viewScale;
  const double stretch = view.aspectRatio > 1 ? view.aspectRatio : 1;
  const double x = world.x / scale, y = world.y / scale, z = world.z / scale;
  if (!(std::sqrt(x * x + y * y + z * z) * stretch < kReach)) return false;
  PlaceOnScreen(world, point.x, point.y);
  return true;
}

// The corners sit at equal steps of the direction of the ellipse's normal, so that the
// polygon turns by the same angle at each: dense at the sharp ends of an eccentric orbit,
// sparse along its flat sides. The normal at angle phi meets the ellipse x = a cos E,
// y = b sin E where (cos E, sin E) = (b cos phi, a sin phi) / D,
// D = sqrt(b^2 cos^2 phi + a^2 sin^2 phi). The unit circle of the phis is computed once.
struct UnitCircle {
  double cosine[kOrbitSegments];
  double sine[kOrbitSegments];
};

const UnitCircle& Corners() {
  static const UnitCircle circle = [] {
    UnitCircle c{};
    for (int k = 0; k < kOrbitSegments; ++k) {
      const double phi = 2 * static_cast<double>(kPi) * k / kOrbitSegments;
      c.cosine[k] = std::cos(phi);
      c.sine[k] = std::sin(phi);
    }
    return c;
  }();
  return circle;
}

// The point at (cos E, sin E) of the ellipse, in the world: Sun + centre + a cos E P +
// b sin E Q.
Vec3 OnEllipse(const TwoBodyOrbit& orbit, const Vec3& sun, double cosE, double sinE) {
  const double a = orbit.semiMajorAxis, b = orbit.semiMinorAxis;
  const Vec3& m = orbit.ellipseCentre;
  const Vec3& p = orbit.towardsPerihelion;
  const Vec3& q = orbit.alongMotion;
  return {sun.x + m.x + a * cosE * p.x + b * sinE * q.x,
          sun.y + m.y + a * cosE * p.y + b * sinE * q.y,
          sun.z + m.z + a * cosE * p.z + b * sinE * q.z};
}

OrbitSource SourceOf(int16_t body, const TwoBodyOrbit& orbit) {
  const Vec3& p = orbit.towardsPerihelion;
  const Vec3& q = orbit.alongMotion;
  const double a = orbit.semiMajorAxis, b = orbit.semiMinorAxis;
  OrbitSource source;
  source.body = body;
  source.sun = table.bodies[1].position;
  source.centre = orbit.ellipseCentre;
  source.major = {a * p.x, a * p.y, a * p.z};
  source.minor = {b * q.x, b * q.y, b * q.z};
  source.viewScale = frame.viewScale;
  source.angleW1 = view.angleW1;
  source.angleW2 = view.angleW2;
  source.angleW3 = view.angleW3;
  source.centreX = frame.centreX;
  source.centreY = frame.centreY;
  return source;
}

double Apart(const Vec3& u, const Vec3& v) {
  return std::fabs(u.x - v.x) + std::fabs(u.y - v.y) + std::fabs(u.z - v.z);
}

// The picture made from then still stands for now: the same body and view, and no point
// of the ellipse moved by more than a tenth of a pixel.
bool StillStands(const OrbitSource& then, const OrbitSource& now) {
  if (then.body != now.body || then.viewScale != now.viewScale || then.angleW1 != now.angleW1 ||
      then.angleW2 != now.angleW2 || then.angleW3 != now.angleW3 || then.centreX != now.centreX ||
      then.centreY != now.centreY) {
    return false;
  }
  const double moved = Apart(then.sun, now.sun) + Apart(then.centre, now.centre) +
                       Apart(then.major, now.major) + Apart(then.minor, now.minor);
  return moved < 0.1 * now.viewScale;
}

// The picture of the selected body's ellipse now.
void Compose(const TwoBodyOrbit& orbit, OrbitPicture& picture) {
  const Vec3 sun = table.bodies[1].position;
  const double a = orbit.semiMajorAxis, b = orbit.semiMinorAxis;
  const UnitCircle& corners = Corners();
  for (int16_t k = 0; k <= kOrbitSegments; ++k) {
    const int i = k % kOrbitSegments;
    const double bc = b * corners.cosine[i], as = a * corners.sine[i];
    const double d = std::sqrt(bc * bc + as * as);
    picture.onScreen[k] = d > 0 && Place(OnEllipse(orbit, sun, bc / d, as / d), picture.ellipse[k]);
  }
  const Vec3 emptyFocus = {sun.x + orbit.emptyFocus.x, sun.y + orbit.emptyFocus.y,
                           sun.z + orbit.emptyFocus.z};
  picture.axisOnScreen = Place(OnEllipse(orbit, sun, 1, 0), picture.perihelion) &&
                         Place(OnEllipse(orbit, sun, -1, 0), picture.aphelion) &&
                         Place(sun, picture.sunFocus) && Place(emptyFocus, picture.emptyFocus);
  picture.drawn = true;
  ScreenBox& box = picture.bounds;
  box = {INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
  const auto take = [&box](ScreenPoint p) {
    box = {std::min(box.x1, p.x), std::min(box.y1, p.y), std::max(box.x2, p.x),
           std::max(box.y2, p.y)};
  };
  for (int16_t k = 0; k <= kOrbitSegments; ++k) {
    if (picture.onScreen[k]) take(picture.ellipse[k]);
  }
  if (picture.axisOnScreen) {
    for (const ScreenPoint p :
         {picture.perihelion, picture.aphelion, picture.sunFocus, picture.emptyFocus}) {
      take({static_cast<int16_t>(p.x - kCrossArm), static_cast<int16_t>(p.y - kCrossArm)});
      take({static_cast<int16_t>(p.x + kCrossArm), static_cast<int16_t>(p.y + kCrossArm)});
    }
  }
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

ScreenBox BoxOf(ScreenPoint p, ScreenPoint q) {
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

void Cross(ScreenPoint at) {
  DrawLine(static_cast<int16_t>(at.x - kCrossArm), at.y, static_cast<int16_t>(at.x + kCrossArm),
           at.y);
  DrawLine(at.x, static_cast<int16_t>(at.y - kCrossArm), at.x,
           static_cast<int16_t>(at.y + kCrossArm));
}

bool SideShown(const OrbitPicture& picture, int16_t k) {
  return picture.drawn && picture.onScreen[k - 1] && picture.onScreen[k];
}

bool SameSide(const OrbitPicture& a, const OrbitPicture& b, int16_t k) {
  return SideShown(a, k) == SideShown(b, k) &&
         (!SideShown(a, k) ||
          (a.ellipse[k - 1] == b.ellipse[k - 1] && a.ellipse[k] == b.ellipse[k]));
}

ScreenBox SideBox(const OrbitPicture& picture, int16_t k) {
  return BoxOf(picture.ellipse[k - 1], picture.ellipse[k]);
}

void Side(const OrbitPicture& picture, int16_t k) {
  DrawLine(picture.ellipse[k - 1].x, picture.ellipse[k - 1].y, picture.ellipse[k].x,
           picture.ellipse[k].y);
}

bool Cut(const ScreenBox& side, const ScreenBox* cuts, int16_t count) {
  for (int16_t c = 0; c < count; ++c) {
    if (Overlap(side, cuts[c])) return true;
  }
  return false;
}

// Whether the line from p to q passes through the box: the box's corners lie on both sides
// of the line (or on it), and the line's own box meets the box.
bool Crosses(ScreenPoint p, ScreenPoint q, const ScreenBox& box) {
  if (!Overlap(BoxOf(p, q), box)) return false;
  const auto side = [&](int x, int y) {
    const long cross =
        static_cast<long>(q.x - p.x) * (y - p.y) - static_cast<long>(q.y - p.y) * (x - p.x);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
  };
  const int a = side(box.x1, box.y1), b = side(box.x2, box.y1), c = side(box.x1, box.y2),
            d = side(box.x2, box.y2);
  return !(a == b && b == c && c == d && a != 0);
}

bool AxisCut(const OrbitPicture& picture, const ScreenBox* cuts, int16_t count) {
  for (int16_t c = 0; c < count; ++c) {
    if (Crosses(picture.perihelion, picture.aphelion, cuts[c])) return true;
    for (const ScreenPoint focus : {picture.sunFocus, picture.emptyFocus}) {
      const ScreenBox arms{
          static_cast<int16_t>(focus.x - kCrossArm), static_cast<int16_t>(focus.y - kCrossArm),
          static_cast<int16_t>(focus.x + kCrossArm), static_cast<int16_t>(focus.y + kCrossArm)};
      if (Overlap(arms, cuts[c])) return true;
    }
  }
  return false;
}

// The axis and the two crosses; the foci are drawn last, over the axis.
void Axis(const OrbitPicture& picture, bool erase) {
  if (!picture.drawn || !picture.axisOnScreen) return;
  SetDrawColour(erase ? 0 : kEllipseColour);
  DrawLine(picture.perihelion.x, picture.perihelion.y, picture.aphelion.x, picture.aphelion.y);
  SetDrawColour(erase ? 0 : kFocusColour);
  Cross(picture.sunFocus);
  Cross(picture.emptyFocus);
}

// From the picture on the screen (before) to the new one (after): the sides that changed
// are painted over in colour 0 and drawn anew; a side that stayed is drawn again where an
// erasing may have cut it (a changed side beside it, a disc the scene erased after the
// picture was drawn), or everywhere when
// all is asked for. Either picture may be none (drawn false).
void Repaint(const OrbitPicture& before, const OrbitPicture& after, bool all) {
  if (!all && before.drawn && after.drawn && before.source == after.source) {
    // The same picture: only where the bodies' discs were erased, of those the discs
    // that reach it at all.
    ScreenBox cuts[kMaxBodies];
    int16_t cutCount = 0;
    for (int16_t c = 0; c < erasures.count; ++c) {
      if (Overlap(erasures.discs[c], after.bounds)) cuts[cutCount++] = erasures.discs[c];
    }
    if (cutCount == 0) return;
    SetDrawColour(kEllipseColour);
    for (int16_t k = 1; k <= kOrbitSegments; ++k) {
      if (SideShown(after, k) && Cut(SideBox(after, k), cuts, cutCount)) Side(after, k);
    }
    if (AxisCut(after, cuts, cutCount)) Axis(after, false);
    return;
  }
  ScreenBox erased[kOrbitSegments + 1];
  int16_t erasedCount = 0;
  SetDrawColour(0);
  for (int16_t k = 1; k <= kOrbitSegments; ++k) {
    if (!SideShown(before, k) || SameSide(before, after, k)) continue;
    Side(before, k);
    erased[erasedCount++] = SideBox(before, k);
  }
  const bool axisMoved =
      !(before.drawn == after.drawn && before.axisOnScreen == after.axisOnScreen &&
        before.perihelion == after.perihelion && before.aphelion == after.aphelion &&
        before.sunFocus == after.sunFocus && before.emptyFocus == after.emptyFocus);
  if (axisMoved) Axis(before, true);
  SetDrawColour(kEllipseColour);
  for (int16_t k = 1; k <= kOrbitSegments; ++k) {
    if (!SideShown(after, k)) continue;
    const ScreenBox box = SideBox(after, k);
    if (all || !SameSide(before, after, k) || Cut(box, erased, erasedCount) ||
        Cut(box, erasures.discs, erasures.count)) {
      Side(after, k);
    }
  }
  if (all || axisMoved || AxisCut(after, erased, erasedCount) ||
      AxisCut(after, erasures.discs, erasures.count)) {
    Axis(after, false);
  }
}

}  // namespace

void DrawOrbitPicture() {
  const int16_t s = view.selectedBody;
  const bool wanted = mode.activity != Activity::kDemo && mode.page == ControlPage::kFirstLaw &&
                      s > 1 && s <= table.bodyCount;
  TwoBodyOrbit orbit;
  if (wanted) orbit = OrbitAboutBodyOne(s, sim.timeStep);
  const bool shows = wanted && orbit.shape == OrbitShape::kEllipse;
  if (!orbitPicture.drawn && !shows) return;
  ClipToSceneArea();
  const OrbitSource source = shows ? SourceOf(s, orbit) : OrbitSource{};
  // Force vectors and light horizons are erased along lines beyond the discs, and a page
  // drawn anew follows something that cleared more (the swept sector's black fill): then
  // the whole picture is drawn again.
  const bool all = view.showVectors || view.vectorKeyRead || view.lightHorizon ||
                   view.previousLightHorizon || pages.stale;
  if (shows && orbitPicture.drawn && StillStands(orbitPicture.source, source)) {
    Repaint(orbitPicture, orbitPicture, all);
  } else {
    OrbitPicture now;
    if (shows) {
      Compose(orbit, now);
      now.source = source;
    }
    Repaint(orbitPicture, now, all);
    if (now.drawn) {
      orbitPicture = now;
    } else {
      orbitPicture.drawn = false;
    }
  }
  ClipToWholeScreen();
}

void ForgetOrbitPicture() { orbitPicture.drawn = false; }
