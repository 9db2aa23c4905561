#include "sim/comet.h"

#include <cmath>

#include "sim/ecliptic_frame.h"

// How the program's frame relates to the ecliptic. The set-up places a planet with
// perihelion longitude varpi, node Omega and inclination i at the perihelion direction
// (sin varpi, cos varpi) when i = 0: longitudes count from +y towards +x, and the planets
// move that way. Worked through for i != 0, its position is (Y, X, Z) of the same planet
// in a right-handed ecliptic frame (X towards the equinox, Z to the north): the program's
// frame is the ecliptic's mirror image in the plane x = y, which is why the inclination
// enters the set-up with its sign inverted. The start longitudes are those of the date
// (the Earth's 86.693 degrees is the Sun's apparent longitude on 19.12.1974 turned by 180),
// so the equinox is that of the start date, not J2000's.

namespace {

constexpr Ext kDegree = kPi / 180;
}  // namespace

Real SolveKeplerEquation(Real meanAnomaly, Real eccentricity) {
  const Ext e = eccentricity;
  // M reduced to -pi..pi; E lies in the same half-turn as M.
  const Ext m = std::remainder(Ext(meanAnomaly), 2 * kPi);
  // Danby's start M + 0.85 e sign(M), from which Newton's iteration converges for every
  // e below 1.
  Ext ea = m + (m < 0 ? -e : e) * 0.85L;
  for (int i = 0; i < 50; ++i) {
    const Ext f = ea - e * std::sin(ea) - m;
    const Ext step = f / (1 - e * std::cos(ea));
    ea -= step;
    if (std::fabs(step) < 1e-16L) break;
  }
  return Real(ea + (Ext(meanAnomaly) - m));
}

OrbitState StateFromElements(const OrbitalElements& elements, Real days, Real mu, Real astroUnit) {
  const Ext e = elements.eccentricity;
  const Ext a = Ext(elements.semiMajorAxis) * astroUnit;  // m
  // Mean motion n = k / a^1.5, a in astronomical units, radians per day.
  const Ext n = Ext(kGaussianConstant) / std::pow(Ext(elements.semiMajorAxis), 1.5L);
  const Ext meanAnomaly = Ext(elements.meanAnomaly) * kDegree + n * days;
  const Ext ea = SolveKeplerEquation(Real(meanAnomaly), Real(e));

  // In the orbit's own plane, x towards the perihelion: the ellipse about its focus and
  // the velocity dr/dt = dr/dE dE/dt, with dE/dt = n' / (1 - e cos E) and n' the mean
  // motion in the given mu.
  const Ext b = a * std::sqrt(1 - e * e);
  const Ext cosE = std::cos(ea);
  const Ext sinE = std::sin(ea);
  const Ext px = a * (cosE - e);
  const Ext py = b * sinE;
  const Ext nMu = std::sqrt(Ext(mu) / (a * a * a));  // rad/s
  const Ext eaRate = nMu / (1 - e * cosE);
  const Ext vx = -a * sinE * eaRate;
  const Ext vy = b * cosE * eaRate;

  // Turned into the ecliptic: by omega in the plane, i about the line of nodes, Omega
  // about the ecliptic pole (R_z(Omega) R_x(i) R_z(omega)).
  const Ext w = Ext(elements.perihelionArgument) * kDegree;
  const Ext inc = Ext(elements.inclination) * kDegree;
  const Ext node = Ext(elements.nodeLongitude) * kDegree;
  const Ext cw = std::cos(w), sw = std::sin(w);
  const Ext ci = std::cos(inc), si = std::sin(inc);
  const Ext cn = std::cos(node), sn = std::sin(node);
  // The columns of the rotation: where the perihelion direction and the direction of
  // motion at perihelion point in the ecliptic.
  const Ext pX = cn * cw - sn * sw * ci, pY = sn * cw + cn * sw * ci, pZ = sw * si;
  const Ext qX = -cn * sw - sn * cw * ci, qY = -sn * sw + cn * cw * ci, qZ = cw * si;
  OrbitState state;
  state.position = {Real(px * pX + py * qX), Real(px * pY + py * qY), Real(px * pZ + py * qZ)};
  state.velocity = {Real(vx * pX + vy * qX), Real(vx * pY + vy * qY), Real(vx * pZ + vy * qZ)};
  return state;
}

Vec3 EclipticToProgramFrame(Vec3 ecliptic) {
  const Ext turn = Ext(kPrecessionJ2000ToStart) * kDegree;
  const Ext c = std::cos(turn), s = std::sin(turn);
  // Longitudes of the start date = J2000 longitudes + the precession (negative here).
  const Ext x = ecliptic.x * c - ecliptic.y * s;
  const Ext y = ecliptic.x * s + ecliptic.y * c;
  return SceneOfEcliptic({Real(x), Real(y), ecliptic.z});
}

OrbitState HalleyAtStart(Real mu, Real astroUnit) {
  const OrbitState ecliptic =
      StateFromElements(kHalleyElements, kDaysFromHalleyEpochToStart, mu, astroUnit);
  return {EclipticToProgramFrame(ecliptic.position), EclipticToProgramFrame(ecliptic.velocity)};
}
