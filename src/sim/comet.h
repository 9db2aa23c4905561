#pragma once
// Halley's comet: its place and velocity on the calendar's start date, from published
// osculating elements, in the frame the program builds its planets in.
#include "base/real.h"
#include "base/vector.h"

// Osculating elements of a heliocentric ellipse, referred to the ecliptic and equinox
// J2000 (the frame published ephemerides use).
struct OrbitalElements {
  Real eccentricity = 0;
  Real semiMajorAxis = 0;       // astronomical units
  Real inclination = 0;         // degrees
  Real nodeLongitude = 0;       // Omega, degrees
  Real perihelionArgument = 0;  // omega, degrees
  Real meanAnomaly = 0;         // M at the epoch, degrees
};

// Halley's comet, JPL's elements for the epoch 1968-01-20.0 TDB (perihelion 1986-02-08.47).
inline constexpr OrbitalElements kHalleyElements{
    .eccentricity = 0.967936,
    .semiMajorAxis = 17.928635,
    .inclination = 162.190530,
    .nodeLongitude = 59.098947,
    .perihelionArgument = 112.241431,
    .meanAnomaly = 274.382337,
};

// Days from the elements' epoch 1968-01-20.0 to the calendar's start, 19.12.1974 00:00
// (Julian dates 2439875.5 and 2442400.5).
inline constexpr Real kDaysFromHalleyEpochToStart = 2525;

// The Gaussian gravitational constant k, radians per day for a = 1 AU: the mean motion
// n = k / a^1.5 with which published elements are carried from their epoch.
inline constexpr Real kGaussianConstant = 0.01720209895;

// The general precession in longitude from J2000 back to the start date, degrees: the
// equinox of 19.12.1974 lies this far west of J2000's (5028.796" T + 1.105" T^2, T in Julian
// centuries from J2000, here T = -0.250363). The ecliptic's own slow turn, 12" in that time, is
// left out.
inline constexpr Real kPrecessionJ2000ToStart = -0.349709;

struct OrbitState {
  Vec3 position;  // m, relative to the Sun
  Vec3 velocity;  // m/s, relative to the Sun
};

// The eccentric anomaly E of Kepler's equation M = E - e sin E (radians) for an ellipse,
// by Newton's iteration.
Real SolveKeplerEquation(Real meanAnomaly, Real eccentricity);

// The place and velocity on the ellipse of the elements days after their epoch, still in
// the ecliptic frame of J2000 (x towards the equinox, z to the ecliptic's north). The mean
// anomaly advances with the Gaussian mean motion; the velocity is that of the same
// ellipse under mu (m^3/s^2), so that a body started with it moves on the published
// ellipse in the program's gravity. astroUnit in metres.
OrbitState StateFromElements(const OrbitalElements& elements, Real days, Real mu, Real astroUnit);

// A vector of the J2000 ecliptic frame in the program's frame: turned back by the
// precession to the ecliptic of the start date, then with x and y exchanged.
Vec3 EclipticToProgramFrame(Vec3 ecliptic);

// Halley's comet on the calendar's start date, relative to the Sun, in the program's frame.
OrbitState HalleyAtStart(Real mu, Real astroUnit);
