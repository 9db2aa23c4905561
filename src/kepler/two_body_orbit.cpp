#include "kepler/two_body_orbit.h"

#include <cmath>

namespace {

struct ExtVec {
  Ext x, y, z;
};

ExtVec Widen(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 Narrow(ExtVec v) { return {Real(v.x), Real(v.y), Real(v.z)}; }
Ext Dot(ExtVec a, ExtVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
ExtVec Cross(ExtVec a, ExtVec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
ExtVec Scaled(ExtVec v, Ext s) { return {v.x * s, v.y * s, v.z * s}; }
ExtVec Minus(ExtVec a, ExtVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Ext Length(ExtVec v) { return std::sqrt(Dot(v, v)); }

// Any unit vector perpendicular to v (v not zero): for a body falling straight in, whose
// orbit has no plane of its own.
ExtVec Perpendicular(ExtVec v) {
  const ExtVec axis = std::fabs(v.x) <= std::fabs(v.y) && std::fabs(v.x) <= std::fabs(v.z)
                          ? ExtVec{1, 0, 0}
                          : (std::fabs(v.y) <= std::fabs(v.z) ? ExtVec{0, 1, 0} : ExtVec{0, 0, 1});
  const ExtVec p = Cross(v, axis);
  return Scaled(p, 1 / Length(p));
}

}  // namespace

TwoBodyOrbit OrbitAbout(Vec3 relativePosition, Vec3 relativeVelocity, Real mu) {
  TwoBodyOrbit orbit;
  const ExtVec r = Widen(relativePosition);
  const ExtVec v = Widen(relativeVelocity);
  const Ext rLength = Length(r);
  if (!(rLength > 0) || !(mu > 0)) return orbit;

  // Specific angular momentum h = r x v, specific orbital energy v^2/2 - mu/r.
  const ExtVec h = Cross(r, v);
  const Ext h2 = Dot(h, h);
  const Ext energy = Dot(v, v) / 2 - Ext(mu) / rLength;
  // Eccentricity (Laplace-Runge-Lenz) vector: (v x h) / mu - r / |r|; it points from the
  // centre to the perihelion and its length is e.
  const ExtVec eVector = Minus(Scaled(Cross(v, h), 1 / Ext(mu)), Scaled(r, 1 / rLength));
  const Ext e = Length(eVector);
  orbit.eccentricity = Real(e);

  // On a circle the perihelion is anywhere; the body's own place serves.
  const ExtVec p = e > 1e-12L ? Scaled(eVector, 1 / e) : Scaled(r, 1 / rLength);
  const Ext hLength = std::sqrt(h2);
  const ExtVec q = hLength > 0 ? Scaled(Cross(h, p), 1 / hLength) : Perpendicular(p);
  orbit.towardsPerihelion = Narrow(p);
  orbit.alongMotion = Narrow(q);
  // Closest approach from the semi-latus rectum h^2 / mu = q (1 + e); valid for all conics.
  orbit.perihelion = Real(h2 / Ext(mu) / (1 + e));

  if (energy > 0) {
    orbit.shape = OrbitShape::kHyperbola;
    return orbit;
  }
  if (energy == 0) {
    orbit.shape = OrbitShape::kParabola;
    return orbit;
  }
  orbit.shape = OrbitShape::kEllipse;
  // Vis-viva: energy = -mu / (2a).
  const Ext a = -Ext(mu) / (2 * energy);
  const Ext eBound = e < 1 ? e : 1;  // a body falling straight in has e = 1 to rounding
  orbit.semiMajorAxis = Real(a);
  orbit.semiMinorAxis = Real(a * std::sqrt((1 - eBound) * (1 + eBound)));
  orbit.perihelion = Real(a * (1 - eBound));
  orbit.aphelion = Real(a * (1 + eBound));
  // Kepler's third law for the two bodies: T = 2 pi sqrt(a^3 / mu).
  orbit.period = Real(2 * kPi * std::sqrt(a * a * a / Ext(mu)));
  orbit.ellipseCentre = Narrow(Scaled(p, -a * eBound));
  orbit.emptyFocus = Narrow(Scaled(p, -2 * a * eBound));
  return orbit;
}

Vec3 EllipsePoint(const TwoBodyOrbit& orbit, Real eccentricAnomaly) {
  const Ext c = std::cos(Ext(eccentricAnomaly));
  const Ext s = std::sin(Ext(eccentricAnomaly));
  const Ext a = orbit.semiMajorAxis;
  const Ext b = orbit.semiMinorAxis;
  const Vec3 m = orbit.ellipseCentre;
  const Vec3 p = orbit.towardsPerihelion;
  const Vec3 q = orbit.alongMotion;
  return {Real(m.x + a * c * p.x + b * s * q.x), Real(m.y + a * c * p.y + b * s * q.y),
          Real(m.z + a * c * p.z + b * s * q.z)};
}
