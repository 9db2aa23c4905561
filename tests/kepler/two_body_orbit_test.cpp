#include "kepler/two_body_orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPiD = std::numbers::pi;

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Times(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Len(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The textbook construction, independent of the code under test: an orbit of semi-latus
// rectum p and eccentricity e at true anomaly nu, in a plane given by the unit vectors
// P (to perihelion) and Q (direction of motion there). r = p / (1 + e cos nu);
// radial speed sqrt(mu/p) e sin nu, transverse speed sqrt(mu/p) (1 + e cos nu).
struct Construction {
  Vec3 position;
  Vec3 velocity;
};

Construction Conic(double mu, double p, double e, double nu, Vec3 P, Vec3 Q) {
  const double r = p / (1 + e * std::cos(nu));
  const Vec3 radial = Add(Times(P, std::cos(nu)), Times(Q, std::sin(nu)));
  const Vec3 transverse = Add(Times(P, -std::sin(nu)), Times(Q, std::cos(nu)));
  const double k = std::sqrt(mu / p);
  return {Times(radial, r),
          Add(Times(radial, k * e * std::sin(nu)), Times(transverse, k * (1 + e * std::cos(nu))))};
}

// An orbital plane turned by node, inclination and perihelion argument (radians).
void Plane(double node, double inc, double arg, Vec3& P, Vec3& Q) {
  const double cn = std::cos(node), sn = std::sin(node), ci = std::cos(inc), si = std::sin(inc);
  const double cw = std::cos(arg), sw = std::sin(arg);
  P = {cn * cw - sn * sw * ci, sn * cw + cn * sw * ci, sw * si};
  Q = {-cn * sw - sn * cw * ci, -sn * sw + cn * cw * ci, cw * si};
}

constexpr double kMu = 1.324e20;  // the program's G times the Sun's mass
constexpr double kAu = 149.6e9;

TEST(OrbitAbout, EllipsesFromTheirPlaceAndVelocity) {
  const struct {
    double aAu, e, nu, node, inc, arg;
  } cases[] = {
      {1.0, 0.0, 0.3, 0, 0, 0},                  // a circle: no perihelion of its own
      {1.0, 0.0167, 2.0, 0, 0.001, 1.79},        // the Earth
      {0.39, 0.2056, -1.0, 0.84, 0.122, 0.5},    // Mercury
      {39.44, 0.247, 3.1, 1.92, 0.3, 1.97},      // Pluto near aphelion
      {17.93, 0.967936, 5.0, 1.03, 2.83, 1.96},  // Halley, retrograde
      {2.0, 0.9999, 0.01, 4.0, 1.57, 0.2},       // almost a straight line
  };
  for (const auto& c : cases) {
    Vec3 P, Q;
    Plane(c.node, c.inc, c.arg, P, Q);
    const double a = c.aAu * kAu;
    const double p = a * (1 - c.e * c.e);
    const Construction s = Conic(kMu, p, c.e, c.nu, P, Q);
    const TwoBodyOrbit orbit = OrbitAbout(s.position, s.velocity, kMu);
    SCOPED_TRACE(c.e);
    ASSERT_EQ(orbit.shape, OrbitShape::kEllipse);
    EXPECT_NEAR(orbit.semiMajorAxis / a, 1, 1e-10);
    EXPECT_NEAR(orbit.eccentricity, c.e, 1e-10);
    EXPECT_NEAR(orbit.semiMinorAxis / (a * std::sqrt(1 - c.e * c.e)), 1, 1e-6);
    EXPECT_NEAR(orbit.perihelion / (a * (1 - c.e)), 1, 1e-6);
    EXPECT_NEAR(orbit.aphelion / (a * (1 + c.e)), 1, 1e-10);
    EXPECT_NEAR(orbit.period / (2 * kPiD * std::sqrt(a * a * a / kMu)), 1, 1e-10);
    // The empty focus lies 2ae from the Sun, opposite the perihelion; every point of the
    // ellipse has distances to the two foci that add up to 2a, the body's own place too.
    EXPECT_NEAR(Len(Sub(orbit.emptyFocus, Times(P, -2 * a * c.e))) / a, 0, 1e-9);
    EXPECT_NEAR((Len(s.position) + Len(Sub(s.position, orbit.emptyFocus))) / (2 * a), 1, 1e-10);
    if (c.e > 0) {
      EXPECT_NEAR(Len(Sub(orbit.towardsPerihelion, P)), 0, 1e-8);
      EXPECT_NEAR(Len(Sub(orbit.alongMotion, Q)), 0, 1e-8);
      EXPECT_NEAR(Len(Sub(EllipsePoint(orbit, 0), Times(P, a * (1 - c.e)))) / a, 0, 1e-9);
      EXPECT_NEAR(Len(Sub(EllipsePoint(orbit, kPiD), Times(P, -a * (1 + c.e)))) / a, 0, 1e-9);
    }
    for (double E = 0; E < 2 * kPiD; E += 0.7) {
      const Vec3 point = EllipsePoint(orbit, E);
      EXPECT_NEAR((Len(point) + Len(Sub(point, orbit.emptyFocus))) / (2 * a), 1, 1e-9) << E;
    }
  }
}

// The ellipse is traced in the sense of the motion: a quarter of the eccentric anomaly
// after perihelion lies on the side the body moves to.
TEST(OrbitAbout, EllipsePointsRunWithTheMotion) {
  Vec3 P, Q;
  Plane(0.5, 2.8, 1.1, P, Q);
  const Construction s = Conic(kMu, 2 * kAu, 0.5, 0, P, Q);
  const TwoBodyOrbit orbit = OrbitAbout(s.position, s.velocity, kMu);
  const Vec3 quarter = EllipsePoint(orbit, kPiD / 2);
  const double along =
      quarter.x * s.velocity.x + quarter.y * s.velocity.y + quarter.z * s.velocity.z;
  EXPECT_GT(along, 0);
}

TEST(OrbitAbout, OpenPathsAndTheCentreItself) {
  Vec3 P, Q;
  Plane(0.3, 0.2, 0.1, P, Q);
  // Hyperbola of e = 1.5: no period, no aphelion; the closest approach from p / (1 + e).
  const double p = 3 * kAu;
  const Construction s = Conic(kMu, p, 1.5, 0.4, P, Q);
  const TwoBodyOrbit hyperbola = OrbitAbout(s.position, s.velocity, kMu);
  EXPECT_EQ(hyperbola.shape, OrbitShape::kHyperbola);
  EXPECT_NEAR(hyperbola.eccentricity, 1.5, 1e-10);
  EXPECT_NEAR(hyperbola.perihelion / (p / 2.5), 1, 1e-10);
  EXPECT_EQ(hyperbola.period, 0);
  EXPECT_EQ(hyperbola.semiMajorAxis, 0);

  // Exactly the escape speed: v^2 / 2 = mu / r with mu = 2, r = 1, v = 2.
  const TwoBodyOrbit parabola = OrbitAbout({1, 0, 0}, {0, 2, 0}, 2);
  EXPECT_EQ(parabola.shape, OrbitShape::kParabola);
  EXPECT_NEAR(parabola.eccentricity, 1, 1e-15);
  EXPECT_NEAR(parabola.perihelion, 1, 1e-15);

  EXPECT_EQ(OrbitAbout({0, 0, 0}, {1, 2, 3}, kMu).shape, OrbitShape::kNone);
  EXPECT_EQ(OrbitAbout({kAu, 0, 0}, {0, 3e4, 0}, 0).shape, OrbitShape::kNone);

  // Falling straight in from rest: the ellipse of e = 1, flattened onto its major axis,
  // its aphelion at the body's place.
  const TwoBodyOrbit fall = OrbitAbout({0, kAu, 0}, {0, 0, 0}, kMu);
  EXPECT_EQ(fall.shape, OrbitShape::kEllipse);
  EXPECT_NEAR(fall.eccentricity, 1, 1e-12);
  EXPECT_NEAR(fall.aphelion / kAu, 1, 1e-12);
  EXPECT_NEAR(fall.semiMinorAxis / kAu, 0, 1e-6);
  EXPECT_NEAR(Len(fall.alongMotion), 1, 1e-12);
}

}  // namespace
