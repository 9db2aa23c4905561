#pragma once
// The two-body orbit of a body about an attracting centre, from the body's position and
// velocity relative to that centre: the conic it would follow if nothing else pulled.
#include "base/real.h"
#include "base/vector.h"

constexpr Ext kSecondsPerJulianYear = 365.25L * 86400;  // the years the pages count in

enum class OrbitShape {
  kEllipse,    // bound: negative orbital energy
  kParabola,   // energy exactly zero
  kHyperbola,  // unbound: positive energy
  kNone,       // the body sits on the centre: no orbit is defined
};

struct TwoBodyOrbit {
  OrbitShape shape = OrbitShape::kNone;
  Real eccentricity = 0;
  Real perihelion = 0;  // q, m: the closest approach, defined for every conic
  // The rest is set for an ellipse only (zero otherwise).
  Real semiMajorAxis = 0;  // a, m
  Real semiMinorAxis = 0;  // b, m
  Real aphelion = 0;       // Q, m
  Real period = 0;         // s
  // Relative to the centre, which is the ellipse's other focus.
  Vec3 ellipseCentre;
  Vec3 emptyFocus;
  // Unit vectors in the orbital plane: towards the perihelion, and the direction of
  // motion there. Set for every conic but kNone.
  Vec3 towardsPerihelion;
  Vec3 alongMotion;

  bool operator==(const TwoBodyOrbit&) const = default;
};

// mu is G times the sum of the two masses (the reduced two-body problem), m^3/s^2.
TwoBodyOrbit OrbitAbout(Vec3 relativePosition, Vec3 relativeVelocity, Real mu);

// The point of an ellipse at eccentric anomaly E (radians, 0 at perihelion), relative to
// the centre of attraction: centre + a cos E P + b sin E Q.
Vec3 EllipsePoint(const TwoBodyOrbit& orbit, Real eccentricAnomaly);
