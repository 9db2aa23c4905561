#include "sim/real_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/sky_table.h"
#include "sim/solar_system.h"
#include "sim/symplectic_step.h"
#include "texts/catalogue.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The civil date of the table's epoch e (its states are for 0h of that day).
CivilDate EpochDate(int e) { return GregorianDateOf(int32_t(std::lround(kSkyEpochs[e] + 0.5))); }

// The program's frame is the ecliptic's (Y, X, Z).
Vec3 TableVector(const double (&v)[3]) { return {v[1], v[0], v[2]}; }

Vec3 Minus(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The angle between two directions, in degrees.
double AngleBetween(Vec3 a, Vec3 b) {
  const Vec3 cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
  return std::atan2(std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z), dot) /
         kDegree;
}

// The table's row of each body the program holds, found by name.
int SkyRowOfBody(const Body& body) {
  for (int row = 0; row < kSkyBodyCount; ++row) {
    if (body.name == Cp437(Say(kSkyRowName[row]))) return row;
  }
  return -1;
}

int ProgramIndexOf(TextName name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == Cp437(Say(name))) return k;
  }
  return 0;
}

void StartSky(CivilDate day, int16_t planets, bool comet) {
  StartFromDefaults();
  sim.planetCount = planets;
  sim.comet = comet;
  BuildRealSky(day);
}

std::string Named(const Body& body) { return std::string(body.name.View()); }

TEST(RealSky, StartsWithTheBuiltInBodiesInTheirOrderAndTheStartsOwnConstants) {
  const struct {
    int16_t planets;
    bool comet;
    std::vector<TextName> bodies;
  } cases[] = {
      {2, false, {TextName::kBodySun, TextName::kBodyMercury, TextName::kBodyVenus}},
      {4,
       false,
       {TextName::kBodySun, TextName::kBodyMercury, TextName::kBodyVenus, TextName::kBodyEarth,
        TextName::kBodyMars, TextName::kBodyMoon}},
      {3,
       true,
       {TextName::kBodySun, TextName::kBodyMercury, TextName::kBodyVenus, TextName::kBodyEarth,
        TextName::kBodyMoon, TextName::kBodyHalley}},
      {14,
       true,
       {TextName::kBodySun, TextName::kBodyMercury, TextName::kBodyVenus, TextName::kBodyEarth,
        TextName::kBodyMars, TextName::kBodyJupiter, TextName::kBodySaturn, TextName::kBodyUranus,
        TextName::kBodyNeptune, TextName::kBodyPluto, TextName::kBodyCeres, TextName::kBodyPallas,
        TextName::kBodyJuno, TextName::kBodyVesta, TextName::kBodyMoon, TextName::kBodyHalley}},
  };
  for (const auto& c : cases) {
    StartSky({2031, 7, 14}, c.planets, c.comet);
    ASSERT_EQ(table.bodyCount, int16_t(c.bodies.size())) << c.planets;
    for (int16_t k = 1; k <= table.bodyCount; ++k) {
      const Body& body = table.bodies[k];
      EXPECT_EQ(body.name, Cp437(Say(c.bodies[k - 1]))) << k;
      // The panel's mass is GM / G, so that gravity forms the table's GM again.
      EXPECT_NEAR(body.mass * sim.gravConst / kSkyGM[SkyRowOfBody(body)], 1, 1e-14) << Named(body);
    }
    if (table.bodyCount < kMaxBodies) {
      EXPECT_TRUE(table.bodies[table.bodyCount + 1] == Body{}) << "the slots behind stay empty";
    }
    EXPECT_EQ(sim.stepRoutine, SymplecticStep);
    EXPECT_EQ(units.astroUnit, 149597870700.0);
    EXPECT_TRUE((date == SimDate{2031, 7, 14, 0, 0, 0, true}));
  }
}

// The real sky shows the built-in system's bodies with their looks, each from the table's
// row of its name: every body of the built-in system has its row, and every row is one
// body of it, so that a body added to one table and not to the other fails here.
TEST(RealSky, EveryBodyOfTheBuiltInSystemHasItsRowAndEveryRowItsBody) {
  std::vector<BodyLook> looks = {kSunLook, kMoonLook, kHalleyLook};
  for (int16_t k = 1; k <= kPlanetTableRows; ++k) looks.push_back(PlanetLook(k));
  int bodiesOfRow[kSkyBodyCount] = {};
  for (const BodyLook& look : looks) {
    const int row = SkyRowOf(look.name);
    ASSERT_GE(row, 0) << Say(look.name) << " has no row in sim/sky_table.h";
    ++bodiesOfRow[row];
  }
  for (int row = 0; row < kSkyBodyCount; ++row) {
    EXPECT_EQ(bodiesOfRow[row], 1) << Say(kSkyRowName[row])
                                   << ": a row of the table is one body of the planet table "
                                      "(sim/solar_system.cpp), the Sun, the Moon or the comet";
  }
}

TEST(RealSky, AtAnEpochTheBodiesStandAtTheTablesStatesAndThePanelReadsTheirLongitude) {
  const int e = kSkyEpochCount / 2;
  StartSky(EpochDate(e), 14, false);
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const Body& body = table.bodies[k];
    const SkyState& state = kSkyStates[e][SkyRowOfBody(body)];
    EXPECT_TRUE(body.position == TableVector(state.position)) << Named(body);
    EXPECT_TRUE(body.velocity == TableVector(state.velocity)) << Named(body);
  }
  // The object panel's bearing is the heliocentric ecliptic longitude.
  const int earth = ProgramIndexOf(TextName::kBodyEarth);
  const double* p = kSkyStates[e][kSkyRowEarth].position;
  const double* s = kSkyStates[e][kSkyRowSun].position;
  const double longitude = std::atan2(p[1] - s[1], p[0] - s[0]) / kDegree;
  EXPECT_NEAR(Bearing(int16_t(earth)), longitude < 0 ? longitude + 360 : longitude, 1e-9);
}

// From one epoch ten years on at the default step of a day, against the table there, both
// ends the ephemeris's own: the planets, minor planets and the comet as seen from the Sun,
// the Moon from the Earth.
TEST(RealSky, TenYearsAtTheDefaultStepLandOnTheTablesLaterState) {
  int from = -1, to = -1;
  for (int e = 0; e < kSkyEpochCount && from < 0; ++e) {
    for (int f = e + 1; f < kSkyEpochCount && kSkyEpochs[e] >= kSkyEphemerisFirstDay; ++f) {
      if (std::fabs(kSkyEpochs[f] - kSkyEpochs[e] - 3652.5) <= 1) from = e, to = f;
    }
  }
  ASSERT_GE(from, 0) << "two epochs ten years apart";
  ASSERT_LE(kSkyEpochs[to], kSkyEphemerisLastDay);
  const int days = int(std::lround(kSkyEpochs[to] - kSkyEpochs[from]));
  for (const bool comet : {false, true}) {
    StartSky(EpochDate(from), 14, comet);
    sim.timeStep = 86400;
    for (int d = 0; d < days; ++d) sim.stepRoutine();
    const CivilDate end = EpochDate(to);
    EXPECT_TRUE((date == SimDate{end.year, end.month, end.day, 0, 0, 0, true}));
    const int earth = ProgramIndexOf(TextName::kBodyEarth);
    for (int16_t k = 2; k <= table.bodyCount; ++k) {
      const Body& body = table.bodies[k];
      const int row = SkyRowOfBody(body);
      const bool moon = row == kSkyRowMoon;
      const int centreRow = moon ? kSkyRowEarth : kSkyRowSun;
      const Vec3 shown = Minus(body.position, table.bodies[moon ? earth : 1].position);
      const Vec3 truth = Minus(TableVector(kSkyStates[to][row].position),
                               TableVector(kSkyStates[to][centreRow].position));
      const double angle = AngleBetween(shown, truth);
      EXPECT_LT(angle, moon ? 0.5 : 0.05) << Named(body);
      RecordProperty(Named(body), std::to_string(angle));
    }
  }
}

TEST(RealSky, AYearForwardAndAYearBackReturnToTheStart) {
  StartSky({2024, 3, 1}, 14, false);
  const BodyTable start = table.bodies;
  for (const Real step : {86400.0, -86400.0}) {
    sim.timeStep = step;
    for (int d = 0; d < 366; ++d) sim.stepRoutine();
  }
  EXPECT_TRUE((date == SimDate{2024, 3, 1, 0, 0, 0, true}));
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    EXPECT_LT(Distance(table.bodies[k].position, start[k].position), 1000) << k;
  }
}

}  // namespace
