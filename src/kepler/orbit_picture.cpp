#include "kepler/orbit_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/real.h"
#include "kepler/ellipse_samples.h"
#include "kepler/first_law_orbit.h"
#include "kepler/kepler_pages.h"
#include "kepler/osculating_orbit.h"
#include "panels/control_page.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

// The picture's pixels, and why kMaxOverlayPixels holds them. The projected ellipse is
// convex: cut at its leftmost, rightmost, top and bottom points it falls into four arcs,
// along each of which x and y only grow or only fall, and rounding to the pixel keeps that
// order. Traced one pixel at a time, each new pixel of such an arc moves x or y on by one,
// and the arc meets the scene (431 x 480 pixels) in one piece, so it has at most
// 1 + 430 + 479 = 910 pixels there: 3640 for the outline. The major axis is one such arc
// (910 more, fewer where it runs over the outline), the two focus crosses 9 pixels each:
// 4568 in all.
static_assert(4 * 910 + 910 + 2 * 9 <= kMaxOverlayPixels);

namespace {

constexpr uint8_t kEllipseColour = 8;  // dark grey: no body has it
constexpr uint8_t kFocusColour = 15;
constexpr int32_t kCrossArm = 2;  // pixels either side of a focus
// A guard on the samples of one curve: steps of at most a pixel are taken only near the
// scene, so even a whole ellipse in view takes 2 pi times the sum of its semi-axes in
// pixels, far below the cap.
constexpr int32_t kMostSamples = 1 << 20;

struct Pixel {
  int32_t x = 0, y = 0;

  bool operator==(const Pixel&) const = default;
};

// A world vector (metres) in screen pixels, turned and scaled as the bodies' places are,
// before their rounding.
ScreenVector Turned(const Vec3& v) {
  Vec3 q;
  VecDiv(q, v, frame.viewScale);
  RotateToView(q);
  return {q.x, static_cast<double>(Ext(q.y) * view.aspectRatio)};
}

ScreenVector Plus(ScreenVector u, ScreenVector v) { return {u.x + v.x, u.y + v.y}; }
ScreenVector Times(ScreenVector u, double s) { return {u.x * s, u.y * s}; }
double Length(ScreenVector u) { return std::hypot(u.x, u.y); }

// The pixel of an offset from the scene origin: rounded, then the origin added, as
// PlaceOnScreen does (without its 16-bit wrap: the picture is clipped instead).
Pixel PixelOf(ScreenVector offset) {
  const auto round = [](double v) { return RoundRealToInt32Saturated(std::clamp(v, -1e6, 1e6)); };
  return {round(offset.x) + frame.centreX, round(offset.y) + frame.centreY};
}

bool InScene(Pixel p) { return p.x >= 0 && p.x <= kSceneRight && p.y >= 0 && p.y <= kSceneBottom; }

// How far an offset lies outside the scene, in pixels along x or y, whichever is more.
double Outside(ScreenVector offset) {
  const double x = offset.x + frame.centreX, y = offset.y + frame.centreY;
  const double dx = std::max({0.0, -0.5 - x, x - (kSceneRight + 0.5)});
  const double dy = std::max({0.0, -0.5 - y, y - (kSceneBottom + 0.5)});
  return std::max(dx, dy);
}

// The pixels of a traced curve, one pixel thin: a pixel that only turns the corner
// between two pixels that touch diagonally is left out.
template <typename Plot>
struct ThinTrail {
  explicit ThinTrail(Plot p) : plot(p) {}

  Plot plot;
  bool hasLast = false, hasPending = false;
  Pixel last, pending;

  static bool Touch(Pixel p, Pixel q) {
    return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
  }

  void Take(Pixel p) {
    if (hasPending && p == pending) return;
    if (hasPending && !(hasLast && Touch(last, p))) {
      plot(pending);
      last = pending;
      hasLast = true;
    }
    pending = p;
    hasPending = true;
  }

  void Break() {
    if (hasPending) plot(pending);
    hasPending = hasLast = false;
  }
};

// The step of t that moves a curve of the speed (pixels per unit of t) by at most a pixel.
double PixelStep(double speed) { return 1.0 / (speed > 1e-9 ? speed : 1e-9); }

// The curve at(t), t from 0 to end, a point offset from the scene origin that moves by at most
// speed pixels per unit of t. Near the scene each step moves it by at most a pixel, so
// every pixel it gets is the rounding of a point of the curve and the trail has no gaps;
// farther out the steps grow with the distance, which the curve cannot cover in one.
template <typename At, typename Plot>
void Trace(At at, double end, double speed, Plot plot) {
  ThinTrail<Plot> trail(plot);
  if (!(speed > 1e-9)) speed = 1e-9;
  // The step of a pixel, divided once: the next t does not wait for this one's point
  // while the curve stays within a pixel of the scene.
  const double pixelStep = PixelStep(speed);
  double t = 0;
  for (int32_t n = 0; n < kMostSamples; ++n) {
    const CurvePoint point = at(t);
    const Pixel p = point.placed ? Pixel{point.wholeX + frame.centreX, point.wholeY + frame.centreY}
                                 : PixelOf(point.offset);
    if (InScene(p)) {
      trail.Take(p);
    } else {
      trail.Break();
    }
    if (!(t < end)) break;
    // A placed point lies within a pixel of the scene.
    const double outside = point.placed ? 0.0 : Outside(point.offset);
    t = std::min(end, t + (outside > 1.0 ? outside / speed : pixelStep));
  }
  trail.Break();
}

OrbitSource SourceOf(const OrbitingBody& orbiting, const TwoBodyOrbit& orbit) {
  const Vec3& p = orbit.towardsPerihelion;
  const Vec3& q = orbit.alongMotion;
  const double a = orbit.semiMajorAxis, b = orbit.semiMinorAxis;
  OrbitSource source;
  source.body = orbiting.body;
  source.centre = orbiting.centre;
  source.focus = table.bodies[orbiting.centre].position;
  source.middle = orbit.ellipseCentre;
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

// The picture made from then still stands for now: the same bodies and view, and no
// point of the ellipse moved by more than a tenth of a pixel.
bool StillStands(const OrbitSource& then, const OrbitSource& now) {
  if (then.body != now.body || then.centre != now.centre || then.viewScale != now.viewScale ||
      then.angleW1 != now.angleW1 || then.angleW2 != now.angleW2 || then.angleW3 != now.angleW3 ||
      then.centreX != now.centreX || then.centreY != now.centreY) {
    return false;
  }
  const double moved = Apart(then.focus, now.focus) + Apart(then.middle, now.middle) +
                       Apart(then.major, now.major) + Apart(then.minor, now.minor);
  return moved < 0.1 * now.viewScale;
}

bool OnCross(Pixel p, Pixel focus) {
  return (p.y == focus.y && std::abs(p.x - focus.x) <= kCrossArm) ||
         (p.x == focus.x && std::abs(p.y - focus.y) <= kCrossArm);
}

// orbitPicture's rows of orbitOverlay's pixels, counted and then placed.
void IndexRows() {
  int16_t* start = orbitPicture.rowStart;
  std::fill(start, start + kScreenHeight + 1, int16_t{0});
  for (int32_t i = 0; i < orbitOverlay.count; ++i) ++start[orbitOverlay.pixels[i].y + 1];
  for (int y = 0; y < kScreenHeight; ++y)
    start[y + 1] = static_cast<int16_t>(start[y + 1] + start[y]);
  int16_t next[kScreenHeight];
  std::copy(start, start + kScreenHeight, next);
  for (int32_t i = 0; i < orbitOverlay.count; ++i) {
    orbitPicture.byRow[next[orbitOverlay.pixels[i].y]++] = static_cast<int16_t>(i);
  }
}

// The picture of the source, laid into orbitOverlay: the two foci's white crosses first,
// then the ellipse and its major axis in grey around them, so that each pixel is laid once.
void Lay(const OrbitSource& source) {
  const ScreenVector focus = Turned(source.focus);
  const ScreenVector middle = Plus(focus, Turned(source.middle));
  const ScreenVector major = Turned(source.major);
  const ScreenVector minor = Turned(source.minor);
  // The empty focus lies twice as far from the centre's focus as the ellipse's middle.
  const Pixel foci[2] = {PixelOf(focus), PixelOf(Plus(focus, Times(Turned(source.middle), 2)))};

  for (const Pixel f : foci) {
    for (int32_t d = -kCrossArm; d <= kCrossArm; ++d) {
      LayOverlayPixel(orbitOverlay, f.x + d, f.y, kFocusColour);
      LayOverlayPixel(orbitOverlay, f.x, f.y + d, kFocusColour);
    }
  }
  const auto grey = [&foci](Pixel p) {
    if (!OnCross(p, foci[0]) && !OnCross(p, foci[1])) {
      LayOverlayPixel(orbitOverlay, p.x, p.y, kEllipseColour);
    }
  };
  // The ellipse by its eccentric anomaly E: middle + a cos E P + b sin E Q. Its speed,
  // |-a sin E P + b cos E Q| on the screen, is never more than the two axes' lengths.
  const double speed = Length(major) + Length(minor);
  EllipseSamples ellipse(middle, major, minor, PixelStep(speed),
                         {frame.centreX, frame.centreY, kSceneRight, kSceneBottom});
  Trace([&ellipse](double e) { return ellipse.At(e); }, 2 * static_cast<double>(kPi), speed, grey);
  // The major axis from the perihelion to the aphelion.
  const ScreenVector perihelion = Plus(middle, major);
  const ScreenVector axis = Times(major, -2);
  Trace([&](double t) { return CurvePoint{Plus(perihelion, Times(axis, t))}; }, 1, Length(axis),
        grey);

  ScreenBox box = {INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
  for (int32_t i = 0; i < orbitOverlay.count; ++i) {
    const OverlayPixel& p = orbitOverlay.pixels[i];
    box = {std::min(box.x1, p.x), std::min(box.y1, p.y), std::max(box.x2, p.x),
           std::max(box.y2, p.y)};
  }
  orbitPicture.bounds = box;
  IndexRows();
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool Holds(const ScreenBox& box, const OverlayPixel& p) {
  return p.x >= box.x1 && p.x <= box.x2 && p.y >= box.y1 && p.y <= box.y2;
}

// The picture stays: its pixels are laid again where something drew over them since,
// within the discs the scene erased in the last pass (all of them when all is asked for,
// after erasing along lines beyond the discs or a page drawn anew). What the scene left
// there is then what they cover. A pixel under two discs is renewed twice, the second
// time finding its own colour.
void Renew(bool all) {
  if (all) {
    for (int32_t i = 0; i < orbitOverlay.count; ++i) RenewOverlayPixel(orbitOverlay, i);
    return;
  }
  const ScreenBox& bounds = orbitPicture.bounds;
  for (int16_t c = 0; c < erasures.count; ++c) {
    const ScreenBox& cut = erasures.discs[c];
    if (!Overlap(cut, bounds)) continue;
    const int16_t top = std::max(cut.y1, bounds.y1), bottom = std::min(cut.y2, bounds.y2);
    for (int16_t y = top; y <= bottom; ++y) {
      for (int16_t j = orbitPicture.rowStart[y]; j < orbitPicture.rowStart[y + 1]; ++j) {
        const int16_t i = orbitPicture.byRow[j];
        if (Holds(cut, orbitOverlay.pixels[i])) RenewOverlayPixel(orbitOverlay, i);
      }
    }
  }
}

}  // namespace

void DrawOrbitPicture() {
  // While the swept-area test runs, the picture rests: the test draws its radii over it,
  // and at its end erases the sector and asks for the page anew, which lays the picture
  // again where the sector took it.
  if (mode.activity == Activity::kKeplerTest) return;
  const bool wanted = mode.activity != Activity::kDemo && mode.page == ControlPage::kFirstLaw;
  OrbitingBody orbiting;
  TwoBodyOrbit orbit;
  if (wanted) {
    const FirstLawOrbit& described = FirstLawOrbitOf(view.selectedBody);
    orbiting = described.orbiting;
    if (orbiting.centre != 0 && described.computable) orbit = described.orbit;
  }
  const bool shows = orbit.shape == OrbitShape::kEllipse && std::isfinite(orbit.semiMajorAxis) &&
                     std::isfinite(orbit.semiMinorAxis);
  if (!orbitPicture.drawn && !shows) return;
  ClipToSceneArea();
  const OrbitSource source = shows ? SourceOf(orbiting, orbit) : OrbitSource{};
  // Force vectors and light horizons are erased along lines beyond the discs, and a page
  // drawn anew follows something that cleared more (the swept sector's black fill).
  const bool all = view.showVectors || view.vectorKeyRead || view.lightHorizon ||
                   view.previousLightHorizon || pages.stale;
  if (shows && orbitPicture.drawn && StillStands(orbitPicture.source, source)) {
    Renew(all);
  } else {
    LiftOverlay(orbitOverlay);
    orbitPicture.drawn = false;
    if (shows) {
      orbitPicture.source = source;
      Lay(source);
      orbitPicture.drawn = true;
    }
  }
  ClipToWholeScreen();
}

void ForgetOrbitPicture() {
  orbitPicture.drawn = false;
  orbitOverlay.count = 0;
}
