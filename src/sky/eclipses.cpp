#include "sky/eclipses.h"

#include <cmath>

#include "sim/calendar.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"

namespace {

// The search's step: a quarter day, in one substep of the real sky's scheme; between two
// samples the places are interpolated from the places and velocities at both ends.
constexpr Real kSampleSeconds = kSecondsPerDay / 4;
constexpr Ext kSampleDays = Ext(kSampleSeconds) / kSecondsPerDay;

// Radii, m: the Sun's and the Moon's (IAU nominal), the Earth's equatorial (WGS 84) and,
// for its shadow, the Earth's mean one for the oblateness (0.99834 of the equatorial),
// enlarged by an 85th for the air: Danjon's rule, the one the NASA canon of lunar eclipses
// counts with.
constexpr Ext kSunRadius = 695700e3L;
constexpr Ext kMoonRadius = 1737.4e3L;
constexpr Ext kEarthRadius = 6378137;
constexpr Ext kShadowEarthRadius = 6378137 * 0.99834L * (1 + 1.0L / 85);

struct V {
  Ext x, y, z;
};
V Of(Vec3 v) { return {v.x, v.y, v.z}; }
V Plus(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V Minus(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Times(V a, Ext s) { return {a.x * s, a.y * s, a.z * s}; }
Ext Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Ext Length(V a) { return std::sqrt(Dot(a, a)); }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The Sun and the Moon from the Earth's centre in the copy. Each is taken where the light
// that reaches the Earth now passed it: the Moon 1.3 s ago (the Earth moves 40 km in
// them), the Sun 8.3 minutes ago.
EclipseSample SampleOf(const EclipseSearch& s) {
  const Body& sun = s.copy.bodies[s.sun];
  const Body& earth = s.copy.bodies[s.earth];
  const Body& moon = s.copy.bodies[s.moon];
  auto seen = [&](const Body& body) {
    const V relative = Minus(Of(body.position), Of(earth.position));
    const Ext tau = Length(relative) / kSpeedOfLight;
    return Minus(relative, Times(Of(body.velocity), tau));
  };
  auto toVec = [](V v) { return Vec3{Real(v.x), Real(v.y), Real(v.z)}; };
  EclipseSample sample;
  sample.julianDay = s.julianDay;
  sample.sun = toVec(seen(sun));
  sample.sunVelocity = toVec(Minus(Of(sun.velocity), Of(earth.velocity)));
  sample.moon = toVec(seen(moon));
  sample.moonVelocity = toVec(Minus(Of(moon.velocity), Of(earth.velocity)));
  return sample;
}

// Cubic Hermite interpolation of a place between two samples, at f (0..1) of the way.
V Hermite(Vec3 p0, Vec3 v0, Vec3 p1, Vec3 v1, Ext f, Ext seconds) {
  const Ext f2 = f * f, f3 = f2 * f;
  const Ext h00 = 2 * f3 - 3 * f2 + 1, h10 = f3 - 2 * f2 + f, h01 = -2 * f3 + 3 * f2, h11 = f3 - f2;
  return Plus(Plus(Times(Of(p0), h00), Times(Of(v0), h10 * seconds)),
              Plus(Times(Of(p1), h01), Times(Of(v1), h11 * seconds)));
}

struct SunAndMoon {
  V sun, moon;
};

SunAndMoon Between(const EclipseSample& a, const EclipseSample& b, Ext julianDay) {
  const Ext f = (julianDay - a.julianDay) / kSampleDays;
  return {Hermite(a.sun, a.sunVelocity, b.sun, b.sunVelocity, f, kSampleSeconds),
          Hermite(a.moon, a.moonVelocity, b.moon, b.moonVelocity, f, kSampleSeconds)};
}

// The angle between the Moon and the Sun (solar) or the point opposite it (lunar), as
// seen from the Earth's centre, radians.
Ext Separation(const SunAndMoon& p, bool lunar) {
  const V sun = lunar ? Times(p.sun, -1) : p.sun;
  return std::atan2(Length(Cross(sun, p.moon)), Dot(sun, p.moon));
}

// The distance of the shadow's axis from the Earth's centre (solar: the line from the Sun
// through the Moon) or from the Moon's (lunar: from the Sun through the Earth), m.
Ext AxisDistance(const SunAndMoon& p, bool lunar) {
  if (lunar) {
    const V axis = Times(p.sun, -1 / Length(p.sun));
    return Length(Cross(p.moon, axis));
  }
  const V axis = Minus(p.moon, p.sun);
  return Length(Cross(p.moon, axis)) / Length(axis);
}

Eclipse SolarEclipse(const SunAndMoon& p, Ext julianDay) {
  Eclipse e;
  e.julianDay = julianDay;
  const V fromSun = Minus(p.moon, p.sun);
  const Ext sunToMoon = Length(fromSun);
  const V axis = Times(fromSun, 1 / sunToMoon);
  const Ext beyond = -Dot(p.moon, axis);  // from the Moon along the axis to the Earth's centre
  const Ext d = Length(Cross(p.moon, axis));
  e.gamma = Real(d / kEarthRadius);
  const Ext penumbra =
      kMoonRadius + beyond * std::tan(std::asin((kSunRadius + kMoonRadius) / sunToMoon));
  if (!(beyond > 0) || d > kEarthRadius + penumbra) return e;
  // Where the axis meets the ground (or, missing the Earth, the closest point of it).
  const Ext inside = d < kEarthRadius ? std::sqrt(kEarthRadius * kEarthRadius - d * d) : 0;
  const Ext toGround = beyond - inside;
  const Ext umbra =
      kMoonRadius - toGround * std::tan(std::asin((kSunRadius - kMoonRadius) / sunToMoon));
  if (d >= kEarthRadius) {
    // The part of the Sun's diameter covered at the point of the Earth closest to the
    // axis, from the shadow's radii in the plane through the Earth's centre.
    const Ext umbraThere =
        kMoonRadius - beyond * std::tan(std::asin((kSunRadius - kMoonRadius) / sunToMoon));
    e.magnitude = Real((penumbra - (d - kEarthRadius)) / (penumbra - umbraThere));
    e.kind = EclipseKind::kPartial;
  } else {
    const Ext moonSize = kMoonRadius / toGround;
    const Ext sunSize = kSunRadius / (sunToMoon + toGround);
    e.magnitude = Real(moonSize / sunSize);
    e.kind = umbra > 0 ? EclipseKind::kTotal : EclipseKind::kAnnular;
  }
  return e;
}

Eclipse LunarEclipse(const SunAndMoon& p, Ext julianDay) {
  Eclipse e;
  e.julianDay = julianDay;
  const Ext sunDistance = Length(p.sun);
  const V axis = Times(p.sun, -1 / sunDistance);
  const Ext along = Dot(p.moon, axis);
  const Ext d = Length(Cross(p.moon, axis));
  e.gamma = Real(d / kEarthRadius);
  if (!(along > 0)) return e;
  const Ext umbra = kShadowEarthRadius - along * (kSunRadius - kShadowEarthRadius) / sunDistance;
  const Ext penumbra = kShadowEarthRadius + along * (kSunRadius + kShadowEarthRadius) / sunDistance;
  e.magnitude = Real((umbra + kMoonRadius - d) / (2 * kMoonRadius));
  if (d + kMoonRadius <= umbra) {
    e.kind = EclipseKind::kTotal;
  } else if (d - kMoonRadius < umbra) {
    e.kind = EclipseKind::kPartial;
  } else if (d - kMoonRadius < penumbra) {
    e.kind = EclipseKind::kPenumbral;
  }
  return e;
}

// The moment where the axis passes closest, by golden-section search between the first
// and the last of three consecutive samples.
Ext ClosestApproach(const EclipseSample (&s)[3], bool lunar) {
  auto distance = [&](Ext jd) {
    const bool first = jd < s[1].julianDay;
    return AxisDistance(Between(s[first ? 0 : 1], s[first ? 1 : 2], jd), lunar);
  };
  Ext from = s[0].julianDay, to = s[2].julianDay;
  constexpr Ext kGolden = 0.6180339887498949L;
  Ext x1 = to - kGolden * (to - from), x2 = from + kGolden * (to - from);
  Ext f1 = distance(x1), f2 = distance(x2);
  while (to - from > 1.0L / 86400) {
    if (f1 < f2) {
      to = x2;
      x2 = x1;
      f2 = f1;
      x1 = to - kGolden * (to - from);
      f1 = distance(x1);
    } else {
      from = x1;
      x1 = x2;
      f1 = f2;
      x2 = from + kGolden * (to - from);
      f2 = distance(x2);
    }
  }
  return (from + to) / 2;
}

SunAndMoon At(const EclipseSample (&s)[3], Ext jd) {
  const bool first = jd < s[1].julianDay;
  return Between(s[first ? 0 : 1], s[first ? 1 : 2], jd);
}

// Looks at the middle sample: where the Moon's separation from the Sun (or the point
// opposite) is least among the three, new (or full) Moon lies near it.
void LookForEclipses(EclipseSearch& s) {
  for (const bool lunar : {false, true}) {
    Eclipse& found = lunar ? s.lunar : s.solar;
    if (found.kind != EclipseKind::kNone) continue;
    auto separation = [&](const EclipseSample& sample) {
      return Separation({Of(sample.sun), Of(sample.moon)}, lunar);
    };
    const Ext middle = separation(s.samples[1]);
    if (!(middle < separation(s.samples[0]) && middle <= separation(s.samples[2]))) continue;
    // Too far from the node for any eclipse (4°: the samples lie up to 1.7° of the
    // Moon's way from the closest point, the eclipses up to 1.6° off the line).
    if (middle > 0.07L) continue;
    const Ext greatest = ClosestApproach(s.samples, lunar);
    const SunAndMoon p = At(s.samples, greatest);
    const Eclipse eclipse = lunar ? LunarEclipse(p, greatest) : SolarEclipse(p, greatest);
    if (eclipse.kind != EclipseKind::kNone && greatest > s.startJulianDay) found = eclipse;
  }
}

bool Finished(const EclipseSearch& s) {
  return (s.solar.kind != EclipseKind::kNone && s.lunar.kind != EclipseKind::kNone) ||
         s.julianDay - s.startJulianDay >= Ext(kEclipseSearchYears) * 365.25L;
}

}  // namespace

void StartEclipseSearch(EclipseSearch& search) {
  search.running = false;
  search.solar = {};
  search.lunar = {};
  search.sampleCount = 0;
  const SkyBodies bodies = FindSkyBodies();
  search.sun = bodies.sun;
  search.earth = bodies.earth;
  search.moon = bodies.moon;
  search.startJulianDay = JulianDayOf(date);
  search.julianDay = search.startJulianDay;
  if (bodies.sun == 0 || bodies.earth == 0 || bodies.moon == 0) return;
  CopyLiveBodies(search.copy);
  search.running = true;
}

bool ContinueEclipseSearch(EclipseSearch& s, Real days) {
  if (!s.running) return true;
  // A sample before the start too, so that an eclipse right at the start is seen.
  if (s.sampleCount == 0) {
    AdvanceCopy(s.copy, -kSampleSeconds, 1);
    s.julianDay -= kSampleDays;
    s.samples[2] = SampleOf(s);
    s.sampleCount = 1;
    AdvanceCopy(s.copy, kSampleSeconds, 1);
    s.julianDay += kSampleDays;
    s.samples[1] = s.samples[2];
    s.samples[2] = SampleOf(s);
    s.sampleCount = 2;
  }
  // At least one sample a call, so that every call gets on.
  const Ext until = s.julianDay + (days > 0 ? Ext(days) : 0);
  do {
    AdvanceCopy(s.copy, kSampleSeconds, 1);
    s.julianDay += kSampleDays;
    s.samples[0] = s.samples[1];
    s.samples[1] = s.samples[2];
    s.samples[2] = SampleOf(s);
    ++s.sampleCount;
    LookForEclipses(s);
    if (Finished(s)) {
      s.running = false;
      return true;
    }
  } while (s.julianDay < until);
  return false;
}

void FindNextEclipses(EclipseSearch& search) {
  StartEclipseSearch(search);
  while (!ContinueEclipseSearch(search, 30)) {
  }
}
