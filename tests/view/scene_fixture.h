#pragma once
// Runs the scene as the main loop does: recycling and centring, the drawing, then the
// snapshot of what is on the screen, then the simulation step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/text.h"
#include "driver/driver_state.h"
#include "driver/main_loop.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/scene_frame.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/view_settings.h"

struct Framebuffer {
  uint8_t pixels[kScreenHeight][kScreenWidth];
};

inline Framebuffer CopyOfScreen() {
  Framebuffer copy;
  std::copy(&framebuffer[0][0], &framebuffer[0][0] + kScreenWidth * kScreenHeight,
            &copy.pixels[0][0]);
  return copy;
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFromDefaults();
    OpenGraphics(9, 2, "");
  }
  void TearDown() override { CloseGraphics(); }

  // Appends a body at a screen offset (pixels from the scene origin, at the current
  // scale) moving by pixelsPerStep screen pixels each step.
  static int16_t AddTestBody(const char* name, Real mass, Vec3 offset, Vec3 pixelsPerStep,
                             uint8_t colour, int16_t drawRadius) {
    ++table.bodyCount;
    Body& b = table.bodies[table.bodyCount];
    b = Body{};
    b.name = Cp437(name);
    b.mass = mass;
    VecMul(b.position, offset, frame.viewScale);
    VecMul(b.velocity, pixelsPerStep, Real(Ext(frame.viewScale) / sim.timeStep));
    b.colour = colour;
    b.drawRadius = drawRadius;
    return table.bodyCount;
  }

  // What the main loop does once set-up is done: the first copy, with nothing drawn yet.
  static void StartLoop() { table.savedBodies = table.bodies; }

  static void Snapshot() { TakeSnapshot(); }

  // The scene's part of a simulation step and the end of the step, without the panels
  // (so that the panel column shows what the scene put there); key is the key of the
  // pass. The screen point of every body as drawn in the pass is added to drawnAt.
  void Pass(uint8_t key = 0) {
    view.vectorKeyRead = key == 'V' || key == 'v';
    RecycleAsteroids();
    if (view.centring) CentreOnSelected();
    drawnAt.emplace_back();
    for (int16_t i = 1; i <= table.bodyCount; ++i) {
      ScreenPoint p{};
      PlaceOnScreen(table.bodies[i].position, p.x, p.y);
      drawnAt.back().push_back(p);
    }
    DrawScene();
    SnapshotAndIntegrate();
  }

  // The picture of the state last drawn, drawn afresh on a wiped scene area: nothing has
  // moved, so no body leaves a stub. The state is put back afterwards.
  static Framebuffer FreshPicture() {
    const BodyTable keptBodies = table.bodies;
    const int16_t keptCount = table.bodyCount;
    const bool keptKey = view.vectorKeyRead;
    table.bodies = table.savedBodies;
    table.bodyCount = table.savedBodyCount;
    view.vectorKeyRead = false;
    SetSolidFill(0);
    FillBar(0, 0, 430, 479);
    DrawScene();
    Framebuffer fresh = CopyOfScreen();
    table.bodies = keptBodies;
    table.bodyCount = keptCount;
    view.vectorKeyRead = keptKey;
    return fresh;
  }

  // Pixels of the incremental picture that differ from the fresh one and are not a trail
  // stub. A stub pixel is, in the incremental picture, in the colour of a body that moved
  // in some pass, on the rim of where it was drawn then or up to 3 pixels outside it; in
  // the fresh picture it is black, or white where the latest stub crosses the selected
  // body's ring. movesWithoutStub counts the moves after which no such pixel is found.
  struct Comparison {
    int unexplained = 0;
    int stubPixels = 0;
    int movesWithoutStub = 0;
  };

  Comparison CompareWithFresh(const Framebuffer& incremental, const Framebuffer& fresh) const {
    // Every move of every body: where it was drawn, its colour and radius.
    struct Move {
      ScreenPoint at;
      uint8_t colour;
      int r;
      bool stubFound = false;
    };
    std::vector<Move> moves;
    for (size_t pass = 1; pass < drawnAt.size(); ++pass) {
      for (size_t i = 0; i < drawnAt[pass].size() && i < drawnAt[pass - 1].size(); ++i) {
        const ScreenPoint now = drawnAt[pass][i], before = drawnAt[pass - 1][i];
        if (now.x == before.x && now.y == before.y) continue;
        const Body& b = table.bodies[static_cast<int>(i + 1)];
        moves.push_back({now, b.colour, b.drawRadius / std::max<int>(1, view.sizeDivisor)});
      }
    }
    Comparison result;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint8_t a = incremental.pixels[y][x], b = fresh.pixels[y][x];
        if (a == b) continue;
        bool stub = false;
        if (b == 0 || b == 15) {
          for (Move& m : moves) {
            const double d = std::hypot(x - m.at.x, y - m.at.y);
            if (m.colour == a && d > m.r - 1.5 && d <= m.r + 3) {
              stub = true;
              m.stubFound = true;
            }
          }
        }
        if (stub) {
          ++result.stubPixels;
        } else {
          ++result.unexplained;
        }
      }
    }
    for (const Move& m : moves) result.movesWithoutStub += m.stubFound ? 0 : 1;
    return result;
  }

  std::vector<std::vector<ScreenPoint>> drawnAt;  // per pass, per body
};
