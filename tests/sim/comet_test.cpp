#include "sim/comet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"

namespace {

constexpr double kPiD = std::numbers::pi;
constexpr double kDeg = kPiD / 180;
constexpr double kMu = 1.324e20;
constexpr double kAu = 149.6e9;

double Len(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Unit(Vec3 v) {
  const double l = Len(v);
  return {v.x / l, v.y / l, v.z / l};
}

TEST(SolveKeplerEquation, SatisfiesTheEquationEverywhere) {
  const double eccentricities[] = {0, 0.0167, 0.5, 0.967936, 0.999};
  const double anomalies[] = {0, 1e-6, 0.1, 1, 3, kPiD, 4, 6.2, -0.5, 20};
  for (const double e : eccentricities) {
    for (const double m : anomalies) {
      const double ea = SolveKeplerEquation(m, e);
      EXPECT_NEAR(ea - e * std::sin(ea), m, 1e-12) << e << " " << m;
    }
  }
}

// Where the elements themselves put the comet's perihelion: M runs from 274.382337 deg at
// the epoch to 360 deg with the Gaussian mean motion. The published passage is 1986-02-08.47.
TEST(HalleyElements, PerihelionFollowsFromTheMeanMotion) {
  const double n = kGaussianConstant / std::pow(kHalleyElements.semiMajorAxis, 1.5);  // rad/day
  const double days = (360 - kHalleyElements.meanAnomaly) * kDeg / n;
  StartFromDefaults();
  date = SimDate{1968, 1, 20, 0, 0, 0};
  const double whole = std::floor(days);
  AdvanceCalendar(Real(whole * 86400));
  EXPECT_EQ(date, (SimDate{1986, 2, 8, 0, 0, 0}));
  EXPECT_NEAR(days - whole, 0.47, 0.02);
  // The epoch is 2525 days before the calendar's start.
  date = SimDate{1968, 1, 20, 0, 0, 0};
  AdvanceCalendar(Real(kDaysFromHalleyEpochToStart * 86400));
  EXPECT_EQ(date, (SimDate{1974, 12, 19, 0, 0, 0}));
}

// The state on the start date read back by the textbook relations: the ellipse's a and e
// from energy and angular momentum, the plane's i and Omega from the angular momentum's
// direction, the distance from a (1 - e cos E) of the mean anomaly carried forward.
TEST(HalleyElements, StateOnTheStartDateLiesOnThePublishedEllipse) {
  const OrbitState s = StateFromElements(kHalleyElements, kDaysFromHalleyEpochToStart, kMu, kAu);
  const double r = Len(s.position);
  const double v2 = Dot(s.velocity, s.velocity);
  const double a = -kMu / (2 * (v2 / 2 - kMu / r));
  EXPECT_NEAR(a / kAu, 17.928635, 1e-6);
  const Vec3 h = Cross(s.position, s.velocity);
  const double p = Dot(h, h) / kMu;
  EXPECT_NEAR(std::sqrt(1 - p / a), 0.967936, 1e-8);
  const Vec3 k = Unit(h);
  EXPECT_NEAR(std::acos(k.z) / kDeg, 162.190530, 1e-7);
  // h = (sin i sin Omega, -sin i cos Omega, cos i).
  EXPECT_NEAR(std::atan2(k.x, -k.y) / kDeg, 59.098947, 1e-7);

  const double n = kGaussianConstant / std::pow(17.928635, 1.5);
  const double m = kHalleyElements.meanAnomaly * kDeg + n * kDaysFromHalleyEpochToStart;
  double ea = m;
  for (int i = 0; i < 100; ++i) ea = m + 0.967936 * std::sin(ea);  // slow, but sure
  EXPECT_NEAR(r / kAu, 17.928635 * (1 - 0.967936 * std::cos(ea)), 1e-6);
  // Falling in: the comet comes closer, 11 years before its perihelion, beyond Uranus.
  EXPECT_LT(Dot(s.position, s.velocity), 0);
  EXPECT_GT(r / kAu, 15);
  EXPECT_LT(r / kAu, 25);
}

// The frame: the set-up's own AddPlanet and the elements' path must put a body with the
// same elements at the same place. AddPlanet takes longitudes of the start date; the
// elements are J2000's, whose longitudes are larger by the precession.
TEST(EclipticToProgramFrame, AgreesWithThePlanetsSetUp) {
  const struct {
    double perihelionLongitude, node, inclination;
  } cases[] = {{102.51, 0, 0},
               {77.066, 48.035, 7.004},
               {223.223, 109.988, 17.144},
               {171.34, 58.75, 162.19},
               {300, 200, 90}};
  for (const auto& c : cases) {
    StartFromDefaults();
    AddPlanet(Cp437("Probe"), 1, kAu, 0.3, 1, c.perihelionLongitude, c.node, c.inclination, 7, 2);
    const Vec3 placed = Unit(table.bodies[1].position);
    const Vec3 moving = Unit(table.bodies[1].velocity);
    OrbitalElements elements;
    elements.eccentricity = 0.3;
    elements.semiMajorAxis = 1;
    elements.inclination = c.inclination;
    elements.nodeLongitude = c.node - kPrecessionJ2000ToStart;
    elements.perihelionArgument = c.perihelionLongitude - c.node;
    elements.meanAnomaly = 0;  // at perihelion
    const OrbitState s = StateFromElements(elements, 0, kMu, kAu);
    const Vec3 position = Unit(EclipticToProgramFrame(s.position));
    const Vec3 velocity = Unit(EclipticToProgramFrame(s.velocity));
    EXPECT_NEAR(Dot(placed, position), 1, 1e-12) << c.inclination;
    EXPECT_NEAR(Dot(moving, velocity), 1, 1e-12) << c.inclination;
  }
}

}  // namespace
