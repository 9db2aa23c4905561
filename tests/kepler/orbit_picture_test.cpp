// The first law's ellipse in the scene: drawn where the true ellipse lies, taken away so
// that what it covered comes back, and at rest while the swept-area test draws its sector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "kepler/kepler_pages.h"
#include "kepler/kepler_state.h"
#include "kepler/orbit_picture.h"
#include "kepler/osculating_orbit.h"
#include "kepler/swept_area.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int kSceneWidth = kSceneRight + 1;
constexpr int kSceneHeight = kSceneBottom + 1;
constexpr uint8_t kGrey = 8;
constexpr uint8_t kWhite = 15;

using Scene = std::vector<uint8_t>;

Scene SceneNow() {
  Scene scene;
  for (int y = 0; y < kSceneHeight; ++y) {
    scene.insert(scene.end(), &framebuffer[y][0], &framebuffer[y][0] + kSceneWidth);
  }
  return scene;
}

int Differing(const Scene& a, const Scene& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

// A world point in screen pixels as the bodies are placed, before the rounding.
struct Point {
  double x, y;
};
Point OnScreen(Vec3 world) {
  Vec3 q{world.x / frame.viewScale, world.y / frame.viewScale, world.z / frame.viewScale};
  RotateToView(q);
  return {q.x + frame.centreX, q.y * view.aspectRatio + frame.centreY};
}

// The trails the bodies leave (the orbit lines) are the same after the page was shown
// for a while and taken away again (K K K) as in a run that never showed it: the page's
// picture lies over them and puts back what it covered.
TEST(OrbitPicture, TheOrbitLinesAfterThePageAreTheOnesWithoutIt) {
  for (const int16_t body : {4, 5}) {  // the Earth moves along its own line, Mars along its own
    const auto run = [body](bool page) {
      StartProgram({"planet=9", "fps=0"});
      EXPECT_TRUE(view.orbitLines);
      view.selectedBody = body;
      if (page) CarryOutCommand('K');
      for (int i = 0; i < 480; ++i) SimulationStep();
      if (page) {
        EXPECT_GT(orbitOverlay.count, 500);
        CarryOutCommand('K');
        CarryOutCommand('K');
      }
      SimulationStep();
      return SceneNow();
    };
    SCOPED_TRACE(body);
    const Scene withPage = run(true);
    const Scene without = run(false);
    EXPECT_EQ(Differing(withPage, without), 0);
  }
}

// The nearest distance, in pixels, from each pixel centre of the scene to a curve sampled
// finely (no sample farther than a twentieth of a pixel from the next), for the pixels
// within 2 of it; beyond that, "far".
class DistanceField {
 public:
  DistanceField() : near_(static_cast<std::size_t>(kSceneWidth) * kSceneHeight, kFar) {}

  void Take(Point p) {
    const int cx = static_cast<int>(std::lround(p.x)), cy = static_cast<int>(std::lround(p.y));
    for (int y = cy - 2; y <= cy + 2; ++y) {
      for (int x = cx - 2; x <= cx + 2; ++x) {
        if (x < 0 || x >= kSceneWidth || y < 0 || y >= kSceneHeight) continue;
        double& d = near_[static_cast<std::size_t>(y) * kSceneWidth + x];
        d = std::min(d, std::hypot(p.x - x, p.y - y));
      }
    }
  }

  double At(int x, int y) const { return near_[static_cast<std::size_t>(y) * kSceneWidth + x]; }

 private:
  static constexpr double kFar = 99;
  std::vector<double> near_;
};

// A Halley's comet of e = 0.97 at its perihelion, in the comet's own inclined plane: its
// ellipse, its empty focus and its axis alone on a black scene, at zooms 100 to 3200 and in
// two views. Every pixel it draws lies within one pixel of the true ellipse (or of its
// axis), and the true ellipse has a drawn pixel beside it wherever it crosses the scene.
TEST(OrbitPicture, EveryPixelWithinOnePixelOfTheTrueEllipse) {
  struct View {
    Real w1, w2, w3;
  };
  const Real nine = std::numbers::pi / 20;  // the angle keys' 9 degrees
  for (const View turn : {View{0, 0, 0}, View{3 * nine, 2 * nine, nine}}) {
    for (const int zoom : {100, 200, 400, 800, 1600, 3200}) {
      StartProgram({"planet=9", "comet", "fps=0"});
      const int16_t k = table.bodyCount;  // Halley
      const TwoBodyOrbit halley = OsculatingOrbit(OrbitingBodyOf(k), sim.timeStep);
      const Body& sun = table.bodies[1];
      const Real mu = sim.gravConst * (sun.mass + table.bodies[k].mass);
      const Real q = 0.586 * units.astroUnit, e = 0.97;
      const Real v = std::sqrt(mu * (1 + e) / q);
      const Vec3 p = halley.towardsPerihelion, w = halley.alongMotion;
      table.bodies[k].position = {sun.position.x + q * p.x, sun.position.y + q * p.y,
                                  sun.position.z + q * p.z};
      table.bodies[k].velocity = {sun.velocity.x + v * w.x, sun.velocity.y + v * w.y,
                                  sun.velocity.z + v * w.z};
      view.selectedBody = k;
      view.angleW1 = turn.w1;
      view.angleW2 = turn.w2;
      view.angleW3 = turn.w3;
      frame.viewScale = Real(zoom * 1.1e7);
      CarryOutCommand('K');
      ClearScreen();
      ForgetOrbitPicture();
      DrawOrbitPicture();

      SCOPED_TRACE(::testing::Message() << "zoom " << zoom << ", view " << turn.w1);
      const TwoBodyOrbit orbit = OsculatingOrbit(OrbitingBodyOf(k), sim.timeStep);
      ASSERT_NEAR(orbit.eccentricity, 0.97, 0.002);
      const Vec3 s = sun.position, m = orbit.ellipseCentre, pa = orbit.towardsPerihelion,
                 qa = orbit.alongMotion;
      const double a = orbit.semiMajorAxis, b = orbit.semiMinorAxis;
      const auto ellipse = [&](double E) {
        const double c = std::cos(E), sn = std::sin(E);
        return OnScreen({s.x + m.x + a * c * pa.x + b * sn * qa.x,
                         s.y + m.y + a * c * pa.y + b * sn * qa.y,
                         s.z + m.z + a * c * pa.z + b * sn * qa.z});
      };
      DistanceField toEither;
      const int samples =
          static_cast<int>(2 * std::numbers::pi * (a + b) / frame.viewScale * 20) + 1000;
      std::vector<Point> inside;
      for (int i = 0; i <= samples; ++i) {
        const Point pt = ellipse(2 * std::numbers::pi * i / samples);
        toEither.Take(pt);
        if (pt.x >= 2 && pt.x <= kSceneRight - 2 && pt.y >= 2 && pt.y <= kSceneBottom - 2) {
          inside.push_back(pt);
        }
      }
      const Point peri = ellipse(0), aph = ellipse(std::numbers::pi);
      const int axisSamples =
          static_cast<int>(std::hypot(aph.x - peri.x, aph.y - peri.y) * 20) + 10;
      for (int i = 0; i <= axisSamples; ++i) {
        const double t = static_cast<double>(i) / axisSamples;
        toEither.Take({peri.x + t * (aph.x - peri.x), peri.y + t * (aph.y - peri.y)});
      }

      int grey = 0, worst = 0;
      double farthest = 0;
      for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
          const uint8_t c = framebuffer[y][x];
          if (c == 0 || c == kWhite) continue;  // the crosses are white
          ASSERT_EQ(c, kGrey);
          ++grey;
          farthest = std::max(farthest, toEither.At(x, y));
          if (toEither.At(x, y) > 1) ++worst;
        }
      }
      EXPECT_GT(grey, 100);
      EXPECT_EQ(worst, 0) << "farthest " << farthest;
      ASSERT_FALSE(inside.empty());
      int missing = 0;
      for (const Point pt : inside) {
        const int cx = static_cast<int>(std::lround(pt.x)),
                  cy = static_cast<int>(std::lround(pt.y));
        bool drawn = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) drawn = drawn || framebuffer[cy + dy][cx + dx] != 0;
        }
        missing += drawn ? 0 : 1;
      }
      EXPECT_EQ(missing, 0);
    }
  }
}

// F on the first-law page: while the test draws its sector the picture rests, so the scene
// is the one of the same test over the legend but where the picture still shows its own
// colour. The body is hurried a little every step, which keeps changing its ellipse.
TEST(OrbitPicture, RestsWhileTheSweptAreaTestDrawsItsSector) {
  const auto picture = std::make_unique<Overlay>();
  const auto run = [&picture](bool page) {
    StartProgram({"planet=9", "fps=0"});
    view.selectedBody = 5;  // Mars
    if (page) CarryOutCommand('K');
    for (int i = 0; i < 10; ++i) SimulationStep();
    CarryOutCommand('F');
    for (int i = 0; i < 200; ++i) {
      Vec3& v = table.bodies[5].velocity;
      v = {v.x * 1.0002, v.y * 1.0002, v.z * 1.0002};
      SimulationStep();
    }
    EXPECT_EQ(mode.activity, Activity::kKeplerTest);
    if (page) *picture = orbitOverlay;
    return SceneNow();
  };
  const Scene withPage = run(true);
  const Scene overLegend = run(false);
  ASSERT_GT(picture->count, 500);
  Scene pictureColour(withPage.size(), 0);
  for (int32_t i = 0; i < picture->count; ++i) {
    const OverlayPixel& p = picture->pixels[i];
    pictureColour[static_cast<std::size_t>(p.y) * kSceneWidth + p.x] = p.colour;
  }
  const uint8_t mars = table.bodies[5].colour;
  EXPECT_GT(std::count(overLegend.begin(), overLegend.end(), mars), 1000) << "the radii";
  int otherwise = 0;
  for (std::size_t i = 0; i < withPage.size(); ++i) {
    const bool sameOrPicture =
        withPage[i] == overLegend[i] || (pictureColour[i] != 0 && withPage[i] == pictureColour[i]);
    otherwise += sameOrPicture ? 0 : 1;
  }
  EXPECT_EQ(otherwise, 0);
}

}  // namespace
