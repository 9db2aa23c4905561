#include "graphs/graph_samples.h"

#include <cmath>

#include "base/vector.h"
#include "graphs/graph_state.h"
#include "kepler/central_body.h"
#include "sim/body_table.h"
#include "sim/ecliptic_frame.h"
#include "sim/sim_settings.h"
#include "sky/sky_bodies.h"

namespace {

constexpr Ext kTwoPi = 2 * kPi;
constexpr Real kStretchInOrbits = 1.25;  // a little more than one orbit, so that it closes
constexpr int32_t kLongestStride = 1 << 24;

struct Relative {
  Ext distance = 0;
  Ext speed = 0;
  Ext mu = 0;  // G (M + m), m³/s²
};

// Body k about body c (0: about none).
Relative RelativeTo(int16_t k, int16_t c) {
  if (c == 0) return {};
  const Body& body = table.bodies[k];
  const Body& centre = table.bodies[c];
  const Ext dx = Ext(body.position.x) - centre.position.x;
  const Ext dy = Ext(body.position.y) - centre.position.y;
  const Ext dz = Ext(body.position.z) - centre.position.z;
  const Ext mu = Ext(sim.gravConst) * (Ext(centre.mass) + body.mass);
  const Ext r = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The velocity of the place's moment: kicked on by the centre's pull over the start's
  // lag, as the first-law page takes it.
  const Ext kick = r > 0 ? -mu / (r * r * r) * sim.timeStep * sim.velocityLag : 0;
  const Ext vx = Ext(body.velocity.x) - centre.velocity.x + kick * dx;
  const Ext vy = Ext(body.velocity.y) - centre.velocity.y + kick * dy;
  const Ext vz = Ext(body.velocity.z) - centre.velocity.z + kick * dz;
  return {r, std::sqrt(vx * vx + vy * vy + vz * vz), mu};
}

// What the graph from the Earth plots of a body: its direction from the Earth's centre in
// the ecliptic frame, its angle from the Sun and its lit fraction. The page from the Earth
// works these out with the light's travel time and the constellation besides (and in the
// extended type); over a graph's stretch the minutes of light time move no pixel, and
// every step must stay cheap: doubles, one arc tangent each, the phase by its cosine.
struct FromEarth {
  bool seen = false;
  Real longitude = 0, elongation = 0, litFraction = 1;
};

constexpr Real kDegreesPerRadian = Real(180 / kPi);

Real Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The angle between two directions, degrees 0..180: atan2 of |a x b| and a . b, which
// keeps its digits near 0 and 180 where an arc cosine would lose them.
Real DegreesBetween(const Vec3& a, const Vec3& b) {
  const Vec3 cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return std::atan2(std::sqrt(Dot(cross, cross)), Dot(a, b)) * kDegreesPerRadian;
}

FromEarth FromEarthOf(int16_t k, const SkyBodies& sky) {
  if (sky.earth == 0 || sky.earth == k) return {};
  const Vec3 earth = table.bodies[sky.earth].position;
  const Vec3 body = table.bodies[k].position;
  const Vec3 seen{body.x - earth.x, body.y - earth.y, body.z - earth.z};
  if (!(Dot(seen, seen) > 0)) return {};
  const Vec3 ecliptic = EclipticOfScene(seen);
  Real longitude = std::atan2(ecliptic.y, ecliptic.x) * kDegreesPerRadian;
  if (longitude < 0) longitude += 360;
  FromEarth view{true, longitude};
  if (sky.sun == 0 || sky.sun == k) return view;
  const Vec3 sun = table.bodies[sky.sun].position;
  const Vec3 toSun{sun.x - earth.x, sun.y - earth.y, sun.z - earth.z};
  view.elongation = DegreesBetween(toSun, seen);
  // At the body, the Sun and the Earth: the lit fraction is (1 + cos phase angle) / 2.
  const Vec3 bodyToSun{sun.x - body.x, sun.y - body.y, sun.z - body.z};
  const Real lengths = std::sqrt(Dot(bodyToSun, bodyToSun) * Dot(seen, seen));
  if (lengths > 0) view.litFraction = (1 - Dot(bodyToSun, seen) / lengths) / 2;
  return view;
}

void StartBodySeries(BodySeries& series, int16_t k) {
  series = BodySeries{};
  series.name = table.bodies[k].name;
  series.centre = CentralBodyOf(k);
  if (series.centre != 0) series.centreName = table.bodies[series.centre].name;
  series.stepTime = sim.timeStep;
  series.stride = StrideForOneOrbit(k, sim.timeStep);
}

void SampleBody(int16_t k, const SkyBodies& sky) {
  BodySeries& series = graphs.bodySeries[k];
  // A new body in the slot, or another time step (+ and -): the stride would no longer give
  // the ring one orbit, so the series begins again.
  // Its centre is found when it begins (the search weighs every body's Hill sphere), and
  // kept while that body is still in its slot.
  const bool centreGone =
      series.centre != 0 &&
      (series.centre > table.bodyCount || !(table.bodies[series.centre].name == series.centreName));
  if (series.stride == 0 || !(series.name == table.bodies[k].name) ||
      series.stepTime != sim.timeStep || centreGone) {
    StartBodySeries(series, k);
  }
  if (series.stepsToNext-- > 0) return;
  series.stepsToNext = series.stride - 1;
  const Relative now = RelativeTo(k, series.centre);
  const FromEarth seen = FromEarthOf(k, sky);
  // The longitude runs on past a full turn, so that a loop is a turn back and not a jump.
  Real longitude = seen.longitude;
  if (series.count > 0) {
    const BodySample& last = series.samples[(series.head + kSeriesSamples - 1) % kSeriesSamples];
    if (last.seen) longitude += 360 * std::round((last.longitude - longitude) / 360);
  }
  series.samples[series.head] = {graphs.elapsed, Real(now.distance), Real(now.speed), seen.seen,
                                 longitude,      seen.elongation,    seen.litFraction};
  series.head = static_cast<int16_t>((series.head + 1) % kSeriesSamples);
  if (series.count < kSeriesSamples) ++series.count;
}

Real MassOfBodies() {
  Ext mass = 0;
  for (int16_t k = 1; k <= table.bodyCount; ++k) mass += table.bodies[k].mass;
  return Real(mass);
}

// Every second sample goes, and the samples still to come are twice as far apart.
void HalveSystemSamples(SystemSeries& series) {
  for (int16_t k = 0; 2 * k < series.count; ++k) series.samples[k] = series.samples[2 * k];
  series.count = static_cast<int16_t>((series.count + 1) / 2);
  series.stride *= 2;
}

void SampleSystem() {
  SystemSeries& series = graphs.system;
  const Real mass = MassOfBodies();
  if (!series.started || series.bodies0 != table.bodyCount || series.mass0 != mass) {
    const SystemTotals start = SystemTotalsNow();
    series = SystemSeries{.started = true,
                          .energy0 = start.energy,
                          .momentum0 = start.momentum,
                          .mass0 = mass,
                          .bodies0 = table.bodyCount};
  }
  if (series.stepsToNext-- > 0) return;
  if (series.count == kSeriesSamples) HalveSystemSamples(series);
  series.stepsToNext = series.stride - 1;
  const SystemTotals now = SystemTotalsNow();
  const Ext energy0 = std::fabs(Ext(series.energy0));
  const Ext momentum0 = series.momentum0;
  series.samples[series.count++] = {
      graphs.elapsed, energy0 > 0 ? Real((Ext(now.energy) - series.energy0) / energy0) : 0,
      momentum0 > 0 ? Real((Ext(now.momentum) - momentum0) / momentum0) : 0};
}

}  // namespace

int32_t StrideForOneOrbit(int16_t body, Real dt) {
  const Relative now = RelativeTo(body, CentralBodyOf(body));
  if (!(now.distance > 0) || !(now.mu > 0) || !(std::fabs(dt) > 0)) return 1;
  const Ext inverseA = 2 / now.distance - now.speed * now.speed / now.mu;  // vis-viva
  if (!(inverseA > 0)) return 1;
  const Ext a = 1 / inverseA;
  const Ext period = kTwoPi * std::sqrt(a * a * a / now.mu);
  const Ext stride = std::ceil(kStretchInOrbits * period / std::fabs(dt) / kSeriesSamples);
  if (!(stride >= 1)) return 1;
  return stride > kLongestStride ? kLongestStride : TruncToInt32Saturated(stride);
}

SystemTotals SystemTotalsNow() {
  // Each body's velocity of its place's moment: kicked on by the pull of all the others
  // over the start's lag (the built-in step's velocities are half a step behind).
  Ext vx[kMaxBodies + 1] = {}, vy[kMaxBodies + 1] = {}, vz[kMaxBodies + 1] = {};
  Ext potential = 0;
  const Ext lagTime = Ext(sim.timeStep) * sim.velocityLag;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    const Body& b = table.bodies[i];
    vx[i] += b.velocity.x, vy[i] += b.velocity.y, vz[i] += b.velocity.z;
    for (int16_t j = static_cast<int16_t>(i + 1); j <= table.bodyCount; ++j) {
      const Body& o = table.bodies[j];
      const Ext dx = Ext(o.position.x) - b.position.x;
      const Ext dy = Ext(o.position.y) - b.position.y;
      const Ext dz = Ext(o.position.z) - b.position.z;
      const Ext r = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (!(r > 0)) continue;
      potential -= Ext(sim.gravConst) * b.mass * o.mass / r;
      const Ext pull = Ext(sim.gravConst) / (r * r * r) * lagTime;  // times the other's mass
      vx[i] += pull * o.mass * dx, vy[i] += pull * o.mass * dy, vz[i] += pull * o.mass * dz;
      vx[j] -= pull * b.mass * dx, vy[j] -= pull * b.mass * dy, vz[j] -= pull * b.mass * dz;
    }
  }

  Ext mass = 0;
  Ext cx = 0, cy = 0, cz = 0, ux = 0, uy = 0, uz = 0;  // the centre of mass, its velocity
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const Body& b = table.bodies[k];
    mass += b.mass;
    cx += Ext(b.mass) * b.position.x;
    cy += Ext(b.mass) * b.position.y;
    cz += Ext(b.mass) * b.position.z;
    ux += b.mass * vx[k];
    uy += b.mass * vy[k];
    uz += b.mass * vz[k];
  }
  if (!(mass > 0)) return {};
  cx /= mass, cy /= mass, cz /= mass, ux /= mass, uy /= mass, uz /= mass;

  Ext kinetic = 0, lx = 0, ly = 0, lz = 0;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    const Body& b = table.bodies[i];
    const Ext x = b.position.x - cx, y = b.position.y - cy, z = b.position.z - cz;
    const Ext wx = vx[i] - ux, wy = vy[i] - uy, wz = vz[i] - uz;
    kinetic += Ext(0.5) * b.mass * (wx * wx + wy * wy + wz * wz);
    lx += b.mass * (y * wz - z * wy);
    ly += b.mass * (z * wx - x * wz);
    lz += b.mass * (x * wy - y * wx);
  }
  return {Real(kinetic + potential), Real(std::sqrt(lx * lx + ly * ly + lz * lz))};
}

void SampleGraphs() {
  graphs.drawnTime = graphs.elapsed;
  const SkyBodies sky = FindSkyBodies();
  for (int16_t k = 1; k <= table.bodyCount; ++k) SampleBody(k, sky);
  SampleSystem();
}

void AdvanceGraphClock(Real dt) { graphs.elapsed = Real(Ext(graphs.elapsed) + dt); }
