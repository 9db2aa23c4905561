// Pictures of the panels to look at, not assertions: run with
//   umlaufwerk_tests --gtest_also_run_disabled_tests --gtest_filter='PanelPictures*'
// and open the PNGs in /tmp/panel-pictures/.
#include <filesystem>
#include <string>

#include "kepler/kepler_sector.h"
#include "kepler/kepler_state.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "panels/panel_fixture.h"
#include "platform/png_writer.h"
#include "sim/asteroids.h"
#include "sim/sim_settings.h"
#include "view/scene.h"
#include "view/view_settings.h"

namespace {

const std::filesystem::path kFolder = "/tmp/panel-pictures";

void Picture(const std::string& name) {
  std::filesystem::create_directories(kFolder);
  const std::filesystem::path path = kFolder / (name + ".png");
  std::filesystem::remove(path);
  ASSERT_TRUE(WriteFramebufferPng(path.string())) << path;
}

// The program as start-up leaves it, with the full table of bodies.
class PanelPictures : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    planetCount = 14;
    BuildSolarSystem();
    savedBodies = bodies;
    savedBodyCount = bodyCount;
    ControlPanel();
    SetDrawColour(7);
    DrawLine(431, 0, 431, 479);
  }

  // One pass of the main loop without keys.
  void Pass() {
    if (centring) CentreOnSelected();
    DrawDate();
    DrawScene();
    previousBody = selectedBody;
    clearPending = false;
    if (keplerActive) KeplerStep();
    SnapshotAndIntegrate();
  }
};

TEST_F(PanelPictures, DISABLED_Start) {
  Pass();
  Picture("start");
}

TEST_F(PanelPictures, DISABLED_MerkurSelected) {
  for (int i = 0; i < 50; ++i) Pass();
  previousBody = selectedBody;
  selectedBody = 2;
  for (int i = 0; i < 300; ++i) Pass();
  Picture("merkur");
}

TEST_F(PanelPictures, DISABLED_KeplerOnMars) {
  selectedBody = 5;
  for (int i = 0; i < 20; ++i) Pass();
  keplerActive = true;
  keplerArea = 0;
  keplerTime = 0;
  keplerPointCount = 0;
  for (int i = 0; i < 300; ++i) Pass();
  Picture("kepler-running");
  ShowKeplerSector();
  Picture("kepler-filled");
  PostKey(' ');
  KeplerFinish();
  Picture("kepler-finished");
  for (int i = 0; i < 20; ++i) Pass();
  Picture("kepler-after");
}

// Four asteroids numbered 9 to 12 in place of the last bodies: the longest names.
TEST_F(PanelPictures, DISABLED_Asteroids) {
  while (bodyCount > 11) RemoveBody(bodyCount);
  asteroidSerial = 8;
  for (int i = 0; i < 4; ++i) AddAsteroid();
  Pass();
  Picture("asteroids");
}

TEST_F(PanelPictures, DISABLED_CrossTurned) {
  const Real step = 0.15707963267948966;
  const struct {
    const char* name;
    int w1, w2, w3;
  } views[] = {{"cross-0-0-0", 0, 0, 0}, {"cross-0-10-0", 0, 10, 0}, {"cross-3-2-1", 3, 2, 1}};
  for (const auto& v : views) {
    angleW1 = Real(v.w1 * step);
    angleW2 = Real(v.w2 * step);
    angleW3 = Real(v.w3 * step);
    ControlPanel();
    Picture(v.name);
  }
}

}  // namespace
