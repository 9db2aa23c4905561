// One scene drawing of sixteen bodies with trails, vectors and light horizons against a
// plain loop that makes the same primitive calls at the same places: what the scene adds
// to the drawing itself (depth sort, projections, the horizons' samples). Each pass is
// followed, untimed, by the snapshot and a step, as in the main loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/vector.h"
#include "driver/main_loop.h"
#include "driver/program_state.h"
#include "platform/headless/headless.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/input.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/gravity.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "view/body_at.h"
#include "view/scene.h"
#include "view/view_settings.h"

namespace {

// The state of the first pass, to go back to: a year of passes is run over and over,
// so that the figures do not drift as the system evolves in a long run.
BodyTable startBodies, startSavedBodies;
int passesSinceStart = 0;

// What the main loop does between two drawings: the snapshot and a day's step. Every
// pass thus draws new positions and erases the last ones, as in the program.
void NextPass() {
  SnapshotAndIntegrate();
  if (++passesSinceStart == 365) {
    table.bodies = startBodies;
    table.savedBodies = startSavedBodies;
    passesSinceStart = 0;
  }
}

// Fourteen planets, the Sun and the Moon, in a turned view, one step after a drawing:
// every body has a force and most have moved, so each pass erases and draws everything.
void StartSixteenBodies() {
  HeadlessReset();
  ResetInput();
  SetStartValues();
  OpenGraphics(9, 2, "");
  view.selectedBody = 4;
  view.showVectors = true;
  view.lightHorizon = true;
  view.angleW1 = 0.15707963267948966;
  view.angleW2 = -2 * 0.15707963267948966;
  sim.planetCount = 14;
  BuildSolarSystem();
  table.savedBodies = table.bodies;
  for (int pass = 0; pass < 3; ++pass) {
    DrawScene();
    SnapshotAndIntegrate();
  }
  startBodies = table.bodies;
  startSavedBodies = table.savedBodies;
  passesSinceStart = 0;
}

// The primitive calls of one scene drawing, worked out beforehand in plain doubles.
struct Call {
  enum Kind : uint8_t { Viewport, Colour, Fill, Ellipse, Line, Pixel } kind;
  int16_t a, b, c, d;
};
Call calls[2048];
int callCount = 0;

void Add(Call::Kind kind, int a, int b = 0, int c = 0, int d = 0) {
  calls[callCount++] = {kind, int16_t(a), int16_t(b), int16_t(c), int16_t(d)};
}

struct Turned {
  double x, y, z;
};

Turned Turn(const Vec3& v, double a, double b, double c) {
  const double x1 = v.x * std::cos(a) + v.y * std::sin(a);
  const double y1 = -v.x * std::sin(a) + v.y * std::cos(a);
  const double y2 = y1 * std::cos(b) + v.z * std::sin(b);
  const double z2 = -y1 * std::sin(b) + v.z * std::cos(b);
  return {x1 * std::cos(c) + z2 * std::sin(c), y2, -x1 * std::sin(c) + z2 * std::cos(c)};
}

void Place(const Vec3& p, double a, double b, double c, int& x, int& y) {
  const Turned t =
      Turn({p.x / frame.viewScale, p.y / frame.viewScale, p.z / frame.viewScale}, a, b, c);
  x = int(std::lround(t.x)) + frame.centreX;
  y = int(std::lround(t.y)) + frame.centreY;
}

void AddVector(const Vec3& force, double a, double b, double c, int x, int y) {
  const Turned t = Turn({force.x / 1e21, force.y / 1e21, force.z / 1e21}, a, b, c);
  Add(Call::Line, x, y, x + int(std::lround(t.x)), y + int(std::lround(t.y)));
}

void AddHorizon(int x, int y, int r, const Turned& dir) {
  if (x + r < 0 || x - r > 430 || y + r < 0 || y - r > 479) return;  // as the scene skips them
  double alpha = 0, beta = 0, gamma = 0;
  if (dir.z != 0) {
    if (std::fabs(dir.y) < std::fabs(dir.x)) {
      alpha = std::atan(-dir.x / dir.z);
      gamma = std::atan(-dir.y / dir.x);
    } else if (dir.y != 0) {
      beta = std::atan(-dir.y / dir.z);
      gamma = std::atan(dir.x / dir.y);
    }
  } else {
    alpha = std::numbers::pi / 2;
    gamma = dir.x != 0 ? std::atan(-dir.y / dir.x) : std::numbers::pi / 2;
  }
  double z = 1;
  bool drawn = false;
  int sx = 0, sy = 0, fx = 0, fy = 0;
  for (int k = 1; k <= 13; ++k) {
    const double t = k * std::numbers::pi / 6, px = r * std::cos(t), py = r * std::sin(t);
    const double q1 = px * std::cos(alpha), q2 = py * std::cos(beta);
    const double zPrev = z;
    z = -py * std::sin(beta) - px * std::sin(alpha) * std::cos(beta);
    const int psx = sx, psy = sy;
    sx = int(std::lround(q1 * std::cos(gamma) + q2 * std::sin(gamma)));
    sy = int(std::lround(-q1 * std::sin(gamma) + q2 * std::cos(gamma)));
    if (z > 0 && zPrev > 0) continue;
    if (!drawn) {
      Add(Call::Pixel, x + sx, y + sy);
      fx = sx;
      fy = sy;
      drawn = true;
    } else {
      Add(Call::Line, x + psx, y + psy, x + sx, y + sy);
    }
  }
  if (z <= 0) Add(Call::Line, x + sx, y + sy, x + fx, y + fy);
}

void RecordCalls() {
  callCount = 0;
  const double a = view.angleW1, b = view.angleW2, c = view.angleW3;
  int order[kMaxBodies];
  for (int k = 0; k < table.bodyCount; ++k) order[k] = table.bodyCount - k;
  std::stable_sort(order, order + table.bodyCount, [&](int i, int j) {
    return Turn(table.bodies[i].position, a, b, c).z < Turn(table.bodies[j].position, a, b, c).z;
  });
  Add(Call::Viewport, 0, 0, 430, 479);
  for (int k = 0; k < table.bodyCount; ++k) {
    const int i = order[k];
    const Body& now = table.bodies[i];
    const Body& old = table.savedBodies[i];
    int nx, ny, ox, oy;
    Place(now.position, a, b, c, nx, ny);
    Place(old.position, a, b, c, ox, oy);
    const bool moved = nx != ox || ny != oy;
    Add(Call::Colour, 0);
    Add(Call::Fill, 0);
    if (moved) Add(Call::Ellipse, ox, oy, old.drawRadius, old.drawRadius);
    AddVector(old.force, a, b, c, ox, oy);
    if (i > 1) {
      const Vec3 d{table.savedBodies[1].position.x - old.position.x,
                   table.savedBodies[1].position.y - old.position.y,
                   table.savedBodies[1].position.z - old.position.z};
      AddHorizon(ox, oy, old.drawRadius, Turn(d, a, b, c));
    }
    Add(Call::Colour, i == view.selectedBody ? 15 : now.colour);
    Add(Call::Fill, now.colour);
    Add(Call::Ellipse, nx, ny, now.drawRadius, now.drawRadius);
    AddVector(now.force, a, b, c, nx, ny);
    if (moved) {
      const Turned w = Turn(now.velocity, a, b, c);
      const double s = std::hypot(w.x, w.y), len = now.drawRadius + 2;
      Add(Call::Colour, now.colour);
      if (s != 0) {
        Add(Call::Line, nx, ny, nx - int(std::lround(w.x / s * len)),
            ny - int(std::lround(w.y / s * len)));
      }
    }
    if (i > 1) {
      const Vec3 d{table.bodies[1].position.x - now.position.x,
                   table.bodies[1].position.y - now.position.y,
                   table.bodies[1].position.z - now.position.z};
      Add(Call::Colour, table.bodies[1].colour);
      AddHorizon(nx, ny, now.drawRadius, Turn(d, a, b, c));
    }
  }
  Add(Call::Viewport, 0, 0, 639, 479);
}

[[gnu::noinline]] void PlainDrawing() {
  uint8_t colour = 15;
  for (int k = 0; k < callCount; ++k) {
    const Call& call = calls[k];
    switch (call.kind) {
      case Call::Viewport: SetClipViewport(call.a, call.b, call.c, call.d, true); break;
      case Call::Colour:
        colour = uint8_t(call.a);
        SetDrawColour(colour);
        break;
      case Call::Fill: SetSolidFill(uint8_t(call.a)); break;
      case Call::Ellipse: DrawFilledEllipse(call.a, call.b, call.c, call.d); break;
      case Call::Line: DrawLine(call.a, call.b, call.c, call.d); break;
      case Call::Pixel: SetPixel(call.a, call.b, colour); break;
    }
  }
}

// Pixels in which one pass of each, drawn on a black screen, differ: a check that the
// plain loop draws the same picture.
int DifferingPixels() {
  static uint8_t scene[kScreenHeight][kScreenWidth];
  ClearScreen();
  DrawScene();
  std::copy(&framebuffer[0][0], &framebuffer[0][0] + kScreenWidth * kScreenHeight, &scene[0][0]);
  ClearScreen();
  PlainDrawing();
  int differing = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) differing += framebuffer[y][x] != scene[y][x] ? 1 : 0;
  }
  return differing;
}

void BM_DrawScene(benchmark::State& state) {
  StartSixteenBodies();
  for (auto _ : state) {
    DrawScene();
    state.PauseTiming();
    NextPass();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMicrosecond);

void BM_PlainDrawing(benchmark::State& state) {
  StartSixteenBodies();
  RecordCalls();
  state.counters["calls"] = callCount;
  state.counters["differing_pixels"] = DifferingPixels();
  for (auto _ : state) {
    PlainDrawing();
    state.PauseTiming();
    NextPass();
    RecordCalls();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlainDrawing)->Unit(benchmark::kMicrosecond);

// Both on the same passes, interleaved in one run so that they see the same machine; the
// counter "ratio" is the scene's time over the plain loop's.
void BM_SceneRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  StartSixteenBodies();
  Clock::duration scene{}, plain{};
  for (auto _ : state) {
    RecordCalls();
    const auto t0 = Clock::now();
    DrawScene();
    const auto t1 = Clock::now();
    PlainDrawing();
    const auto t2 = Clock::now();
    scene += t1 - t0;
    plain += t2 - t1;
    NextPass();
  }
  state.counters["ratio"] = double(scene.count()) / double(plain.count());
  state.counters["scene_us"] = benchmark::Counter(
      double(std::chrono::nanoseconds(scene).count()) / 1000, benchmark::Counter::kAvgIterations);
  state.counters["plain_us"] = benchmark::Counter(
      double(std::chrono::nanoseconds(plain).count()) / 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneRatio)->Unit(benchmark::kMicrosecond);

// What a click on the scene costs: the picture's depth order and every disc tested, for a
// point on no body (the longest search).
void BM_BodyAtAClick(benchmark::State& state) {
  StartSixteenBodies();
  DrawScene();
  NextPass();
  int16_t found = 0;
  for (auto _ : state) {
    found = BodyAt(2, 470);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_BodyAtAClick)->Unit(benchmark::kMicrosecond);

}  // namespace
