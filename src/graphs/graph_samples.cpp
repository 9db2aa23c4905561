#include "graphs/graph_samples.h"

#include <cmath>

#include "base/vector.h"
#include "graphs/graph_state.h"
#include "kepler/central_body.h"
#include "sim/body_table.h"
#include "sim/ecliptic_frame.h"
#include "sim/sim_settings.h"
#include "sky/sky_angles.h"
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

Relative RelativeToCentre(int16_t k) {
  const int16_t c = CentralBodyOf(k);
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
// works these out with the light's travel time and the constellation besides; over a
// graph's stretch the minutes of light time move no pixel, and every step must stay cheap.
struct FromEarth {
  bool seen = false;
  Real longitude = 0, elongation = 0, litFraction = 1;
};

FromEarth FromEarthOf(int16_t k) {
  const SkyBodies sky = FindSkyBodies();
  if (sky.earth == 0 || sky.earth == k) return {};
  const Vec3 earth = table.bodies[sky.earth].position;
  Vec3 seen;
  VecSub(seen, table.bodies[k].position, earth);
  if (!(seen.x != 0 || seen.y != 0 || seen.z != 0)) return {};
  FromEarth view{true, AnglesOf(EclipticOfScene(seen)).first};
  if (sky.sun == 0 || sky.sun == k) return view;
  Vec3 toSun, sunToBody;
  VecSub(toSun, table.bodies[sky.sun].position, earth);
  VecSub(sunToBody, table.bodies[k].position, table.bodies[sky.sun].position);
  view.elongation = AngleBetween(toSun, seen);
  // The phase angle: at the body, between the Sun and the Earth.
  Vec3 toEarth;
  VecMul(toEarth, seen, -1);
  Vec3 bodyToSun;
  VecMul(bodyToSun, sunToBody, -1);
  const Real phase = AngleBetween(bodyToSun, toEarth);
  view.litFraction = Real((1 + std::cos(Ext(phase) * kPi / 180)) / 2);
  return view;
}

void StartBodySeries(BodySeries& series, int16_t k) {
  series = BodySeries{};
  series.name = table.bodies[k].name;
  series.stepTime = sim.timeStep;
  series.stride = StrideForOneOrbit(k, sim.timeStep);
}

void SampleBody(int16_t k) {
  BodySeries& series = graphs.bodySeries[k];
  // A new body in the slot, or another time step (+ and -): the stride would no longer give
  // the ring one orbit, so the series begins again.
  if (series.stride == 0 || !(series.name == table.bodies[k].name) ||
      series.stepTime != sim.timeStep) {
    StartBodySeries(series, k);
  }
  if (series.stepsToNext-- > 0) return;
  series.stepsToNext = series.stride - 1;
  const Relative now = RelativeToCentre(k);
  const FromEarth sky = FromEarthOf(k);
  // The longitude runs on past a full turn, so that a loop is a turn back and not a jump.
  Real longitude = sky.longitude;
  if (series.count > 0) {
    const BodySample& last = series.samples[(series.head + kSeriesSamples - 1) % kSeriesSamples];
    if (last.seen) longitude += 360 * std::round((last.longitude - longitude) / 360);
  }
  series.samples[series.head] = {graphs.elapsed, Real(now.distance), Real(now.speed), sky.seen,
                                 longitude,      sky.elongation,     sky.litFraction};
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
  const Relative now = RelativeToCentre(body);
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
  for (int16_t k = 1; k <= table.bodyCount; ++k) SampleBody(k);
  SampleSystem();
}

void AdvanceGraphClock(Real dt) { graphs.elapsed = Real(Ext(graphs.elapsed) + dt); }
