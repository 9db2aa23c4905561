#include "driver/program_state.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "screen/program_mode.h"
#include "support/scripted_input.h"

#include "driver/driver_state.h"
#include "kepler/kepler_state.h"
#include "panels/panel_metrics.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/ecliptic_frame.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "view/view_settings.h"

namespace {

// The test binary started again with this variable set writes the state of its fresh
// process to the file it names and ends, before main and any test have run. The records
// are constant-initialised, so they hold their first values already.
constexpr const char* kFreshStateFile = "UMLAUFWERK_FRESH_STATE_FILE";

const bool freshStateWritten = [] {
  const char* path = std::getenv(kFreshStateFile);
  if (path == nullptr) return false;
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) std::_Exit(2);
  bool written = true;
  ForEachStateRecord([&](const auto& record) {
    written = written && std::fwrite(&record, sizeof record, 1, out) == 1;
  });
  std::_Exit(std::fclose(out) == 0 && written ? 0 : 3);
}();

// The bytes of every record of a fresh process of this binary.
std::vector<char> FreshProcessState() {
  char path[] = "/tmp/umlaufwerk-fresh-state-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  const pid_t child = fork();
  if (child == 0) {
    setenv(kFreshStateFile, path, 1);
    execl("/proc/self/exe", "umlaufwerk_tests", static_cast<char*>(nullptr));
    std::_Exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::remove(path);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return bytes;
}

// A run of the program, in English, in the real sky at a place, touches every record: the keys of
// the table (light horizons and vectors, the sky's pictures and pages, turns, zoom, centring, a
// deletion, asteroids), a Kepler test that ends, a recording of a body and one of the picture,
// and demo mode with its recycling, then the end. A reset then gives, field by field, the state
// of a fresh process.
TEST(ResetProgramState, GivesTheStateOfAFreshProcessAfterARun) {
  const std::vector<char> fresh = FreshProcessState();
  ASSERT_FALSE(fresh.empty()) << "the fresh process wrote no state";

  StartProgram({"planet=14", "fps=0", "speed=30", "lang=en", "date=2027-01-05", "place=52.5,13.4",
                "projector"});
  HeadlessSetFileCapacity(size_t{64} << 20);  // the recordings go on to the end
  for (uint8_t key :
       {'L', 'V', 'H', '7', '4', '<', '>', 'H', 'H', 'A', '\t', 'E', 'E', '\t', 'K', 'F'}) {
    PostKey(key);
    for (int pass = 0; pass < 20; ++pass) MainLoopPass();
  }
  PostKey('F');
  PostKey(' ');
  for (uint8_t key : {'Z', '\b', 'M', 'G', 'A', 'A', 'D'}) {
    PostKey(key);
    for (int pass = 0; pass < 200; ++pass) MainLoopPass();
  }
  PostKey(27);
  MainLoopPass();
  ASSERT_GT(kepler.keplerArea, 0) << "the run measured an area";
  ASSERT_EQ(mode.activity, Activity::kDemo);
  ForEachStateRecord([](const auto& record) {
    using Record = std::remove_cvref_t<decltype(record)>;
    EXPECT_FALSE(record == Record{}) << typeid(Record).name() << " untouched by the run";
  });

  ResetProgramState();

  size_t offset = 0;
  ForEachStateRecord([&](const auto& record) {
    using Record = std::remove_cvref_t<decltype(record)>;
    static_assert(std::is_trivially_copyable_v<Record>);
    ASSERT_LE(offset + sizeof(Record), fresh.size());
    const auto copy = std::make_unique<Record>();
    std::memcpy(static_cast<void*>(copy.get()), fresh.data() + offset, sizeof(Record));
    offset += sizeof(Record);
    EXPECT_TRUE(record == *copy) << typeid(Record).name();
    EXPECT_TRUE(record == Record{}) << typeid(Record).name() << " is not all zero";
  });
  EXPECT_EQ(offset, fresh.size());
}

// StartUp begins with the start values and changes only what the words, the set-up and
// the screen decide: here the planet count, the bodies, the units and the first snapshot.
TEST(SetStartValues, AreTheValuesStartUpLeavesButWhatTheWordsDecide) {
  StartProgram({"planet=3", "fps=0"});
  const SimSettings simAfter = sim;
  const SceneFrame frameAfter = frame;
  const ViewSettings viewAfter = view;
  const PanelMetrics metricsAfter = metrics;
  const ObjectPanelState panelAfter = objectPanel;
  const SimDate dateAfter = date;
  const KeplerState keplerAfter = kepler;

  SetStartValues();
  EXPECT_EQ(simAfter.planetCount, 3);
  EXPECT_TRUE(
      (SimSettings{
          sim.timeStep, sim.gravConst, 3, false, {}, 0, sim.stepRoutine, 0.5, SceneFrameItself}) ==
      simAfter);
  EXPECT_TRUE(frame == frameAfter);
  EXPECT_TRUE(view == viewAfter);
  EXPECT_TRUE(metrics == metricsAfter);
  EXPECT_TRUE(objectPanel == panelAfter);
  EXPECT_TRUE(date == dateAfter);
  EXPECT_TRUE(kepler == keplerAfter);
  EXPECT_EQ(driver.framesPerSecond, 60) << "the words set 0";
}

TEST(ResetProgramState, EveryGlobalGoesBackToZero) {
  sim.timeStep = 86400;
  mode.activity = Activity::kDemo;
  frame.centreX = 215;
  metrics.fillPattern[7] = 0xAA;
  view.angleW3 = 1;
  view.previousLightHorizon = true;
  driver.largestFreeBlock = 5;
  table.bodies[16].name = Cp437("Mond");
  table.bodies[16].velocity.z = 3;
  table.bodyCount = 16;
  table.savedBodies[1].mass = 1;
  table.savedBodyCount = 16;
  units.astroUnit = 1;
  date = {1974, 12, 19, 1, 2, 3};
  table.asteroidSerial = 9;
  mode.activity = Activity::kKeplerTest;
  kepler.keplerPoints[10000] = {4, 5};
  kepler.keplerPointCount = 10000;

  ResetProgramState();

  EXPECT_EQ(sim.timeStep, 0);
  EXPECT_NE(mode.activity, Activity::kDemo);
  EXPECT_EQ(frame.centreX, 0);
  EXPECT_EQ(metrics.fillPattern[7], 0);
  EXPECT_EQ(view.angleW3, 0);
  EXPECT_FALSE(view.previousLightHorizon);
  EXPECT_EQ(driver.largestFreeBlock, 0);
  EXPECT_EQ(table.bodies[16].name.length, 0);
  EXPECT_EQ(table.bodies[16].velocity.z, 0);
  EXPECT_EQ(table.bodyCount, 0);
  EXPECT_EQ(table.savedBodies[1].mass, 0);
  EXPECT_EQ(table.savedBodyCount, 0);
  EXPECT_EQ(units.astroUnit, 0);
  EXPECT_EQ(date.year, 0);
  EXPECT_EQ(date.second, 0);
  EXPECT_EQ(table.asteroidSerial, 0);
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(kepler.keplerPoints[10000].x, 0);
  EXPECT_EQ(kepler.keplerPointCount, 0);
}

}  // namespace
