// The swept-area test at a whole turn, which ends it, and its sector in slices of equal
// time, on the fixture's circle.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>

#include "base/format_real.h"
#include "kepler/kepler_state.h"
#include "kepler/periods.h"
#include "kepler/sector_slices.h"
#include "kepler/swept_area_fixture.h"
#include "panels/control_panel.h"
#include "platform/headless/headless.h"
#include "screen/program_mode.h"
#include "sim/sim_settings.h"

namespace {

constexpr uint8_t kSliceColour = 3;

class KeplerTurnTest : public SweptAreaTest {
 protected:
  // Steps until the test ends itself; what the panel and the scene show while it waits
  // for its key is kept, and it gets a space and a q, of which it takes one.
  int RunToTheTurn(int limit) {
    HeadlessWhenWaiting([this] {
      for (int row = 0; row <= 16; ++row) pausedRows[row] = PanelRow(row, 0, 25);
      std::memcpy(pausedScene, framebuffer, sizeof pausedScene);
      PostKey(' ');
      PostKey('q');
    });
    int steps = 0;
    while (mode.activity == Activity::kKeplerTest && steps < limit) {
      Pass();
      ++steps;
    }
    return steps;
  }

  // The colour the paused picture had half way out from the Sun to point i.
  uint8_t PausedColourTowards(int i) const {
    const ScreenPoint sun = kepler.keplerPoints[1];
    const ScreenPoint p = kepler.keplerPoints[i];
    return pausedScene[(sun.y + p.y) / 2][(sun.x + p.x) / 2];
  }

  std::string pausedRows[17];
  uint8_t pausedScene[kScreenHeight][kScreenWidth]{};
};

// One turn is the whole circle once: the last step counts only up to the first radius,
// so the area is the polygon's and the time its period; the panel says why it stopped.
TEST_F(KeplerTurnTest, AWholeTurnEndsTheTestAndNothingCountsTwice) {
  CircularOrbit(1);
  ControlPanel();
  StartKeplerTest();
  const long double turn = 2 * std::numbers::pi_v<long double> / theta;
  const int steps = RunToTheTurn(1000);
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(steps, static_cast<int>(std::ceil(turn)));
  EXPECT_NEAR(kepler.keplerArea / (turn * 0.5L * radius * radius * std::sin(theta)), 1, 1e-6);
  EXPECT_NEAR(kepler.keplerTime / (turn * sim.timeStep), 1, 1e-6);
  // The sector closes on its first radius: the last point is the first one's.
  const ScreenPoint first = kepler.keplerPoints[2];
  const ScreenPoint last = kepler.keplerPoints[kepler.keplerPointCount];
  EXPECT_LE(std::abs(last.x - first.x) + std::abs(last.y - first.y), 1);

  EXPECT_EQ(pausedRows[0], "Test 2.Keplersche Gesetz ");
  EXPECT_EQ(pausedRows[5], "Ende nach einem Umlauf.  ");
  EXPECT_EQ(pausedRows[6], "Drücken Sie eine Taste um");
  EXPECT_EQ(pausedRows[7], "      fortzufahren.      ");
  EXPECT_EQ(PanelRow(0, 0, 21), "+/- Zeit-Schritt=24 h");
  EXPECT_EQ(NextKey(), 'q');
}

// F before the turn: no line about a turn.
TEST_F(KeplerTurnTest, StoppedByFTheTestSaysNothingOfATurn) {
  CircularOrbit(1);
  StartKeplerTest();
  for (int i = 0; i < 100; ++i) Pass();
  HeadlessWhenWaiting([this] {
    pausedRows[5] = PanelRow(5, 0, 25);
    PostKey(' ');
  });
  KeplerFinish();
  EXPECT_EQ(pausedRows[5], std::string(25, ' '));
}

// With the period measured, twelve slices of equal steps fit in the turn, and a few steps
// are left over for a thirteenth. On the circle the twelve sweep the same area, which the
// panel lists; they are filled in turn in the body's colour and the other one, and the
// erase leaves only the body's path.
TEST_F(KeplerTurnTest, TwelveEqualSlicesOfAMeasuredPeriod) {
  CircularOrbit(1.5);
  periods = PeriodTable{};  // counted from here, as the program counts from its start
  MatchPeriodEntries();
  while (periods.entries[2].count.period == 0) SnapshotAndIntegrate();
  const Real period = periods.entries[2].count.period;
  StartKeplerTest();
  const int steps = RunToTheTurn(2000);
  ASSERT_NE(mode.activity, Activity::kKeplerTest);
  const int32_t sliceSteps = static_cast<int32_t>(period / 12 / sim.timeStep);
  ASSERT_EQ(kepler.keplerSliceSteps, sliceSteps);
  ASSERT_GT(steps, 12 * sliceSteps);
  ASSERT_EQ(kepler.keplerSliceCount, 13);
  EXPECT_FALSE(SliceComplete(13));
  const long double sliceArea = sliceSteps * 0.5L * radius * radius * std::sin(theta);
  for (int16_t k = 1; k <= 12; ++k) {
    EXPECT_TRUE(SliceComplete(k));
    EXPECT_NEAR(kepler.keplerSlices[k].area / sliceArea, 1, 1e-9) << k;
  }

  const std::string area = Utf8(FormatReal(kepler.keplerSlices[1].area, 99, 3));
  ASSERT_EQ(area.size(), 13u);  // 11 cells, the ∙ three bytes
  EXPECT_EQ(pausedRows[8], std::string(25, ' '));
  EXPECT_EQ(pausedRows[9],
            "Flächen je " + Utf8(FormatReal(sliceSteps * sim.timeStep, 99, 3)) + "  s ");
  for (int row = 10; row <= 15; ++row) {
    EXPECT_EQ(pausedRows[row], area + "  " + area + " ") << row;
  }
  EXPECT_EQ(pausedRows[16], std::string(25, ' '));

  for (int16_t k = 1; k <= 12; ++k) {
    const int middle = (SliceFirstPoint(k) + SliceLastPoint(k)) / 2;
    EXPECT_EQ(PausedColourTowards(middle), k % 2 == 1 ? kColour : kSliceColour) << k;
  }
  EXPECT_EQ(ColoursIn(0, 0, 430, 479), (std::set<int>{0, kColour}));
}

// Without a measured period a slice is 30 days' worth of whole steps; at least one step,
// and with a time step of 0 none ever completes.
TEST_F(KeplerTurnTest, SliceLengthWithoutAPeriod) {
  const struct {
    Real step;
    int32_t steps;
  } cases[] = {{86400, 30}, {3600, 720}, {-86400, 30}, {7e6, 1}, {0, INT32_MAX}};
  for (const auto& c : cases) {
    StartPanels();
    CircularOrbit(1);
    sim.timeStep = c.step;
    StartKeplerTest();
    Pass();
    EXPECT_EQ(kepler.keplerSliceSteps, c.steps) << c.step;
  }
}

// Every step's area is in one slice: the slices add up to A, also once every slot is
// taken and the last one runs on.
TEST_F(KeplerTurnTest, SlicesAddUpToTheAreaPastTheLastSlot) {
  CircularOrbit(40);
  StartKeplerTest();
  Pass();
  kepler.keplerSliceSteps = 1;
  for (int i = 0; i < kMaxKeplerSlices + 100; ++i) Pass();
  ASSERT_EQ(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(kepler.keplerSliceCount, kMaxKeplerSlices);
  EXPECT_TRUE(SliceComplete(kMaxKeplerSlices - 1));
  EXPECT_FALSE(SliceComplete(kMaxKeplerSlices));
  long double sum = 0;
  for (int16_t k = 1; k <= kepler.keplerSliceCount; ++k) sum += kepler.keplerSlices[k].area;
  EXPECT_NEAR(sum / kepler.keplerArea, 1, 1e-12);
}

}  // namespace
