#include "graphs/graph_samples.h"

#include <cmath>

#include "base/vector.h"
#include "graphs/graph_state.h"
#include "kepler/central_body.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"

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
  const Ext vx = Ext(body.velocity.x) - centre.velocity.x;
  const Ext vy = Ext(body.velocity.y) - centre.velocity.y;
  const Ext vz = Ext(body.velocity.z) - centre.velocity.z;
  return {std::sqrt(dx * dx + dy * dy + dz * dz), std::sqrt(vx * vx + vy * vy + vz * vz),
          Ext(sim.gravConst) * (Ext(centre.mass) + body.mass)};
}

void StartBodySeries(BodySeries& series, int16_t k) {
  series = BodySeries{};
  series.name = table.bodies[k].name;
  series.stride = StrideForOneOrbit(k, sim.timeStep);
}

void SampleBody(int16_t k) {
  BodySeries& series = graphs.bodySeries[k];
  if (series.stride == 0 || !(series.name == table.bodies[k].name)) StartBodySeries(series, k);
  if (series.stepsToNext-- > 0) return;
  series.stepsToNext = series.stride - 1;
  const Relative now = RelativeToCentre(k);
  series.samples[series.head] = {graphs.elapsed, Real(now.distance), Real(now.speed)};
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
  return stride > kLongestStride ? kLongestStride : static_cast<int32_t>(stride);
}

SystemTotals SystemTotalsNow() {
  Ext mass = 0;
  Ext cx = 0, cy = 0, cz = 0, ux = 0, uy = 0, uz = 0;  // the centre of mass, its velocity
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const Body& b = table.bodies[k];
    mass += b.mass;
    cx += Ext(b.mass) * b.position.x;
    cy += Ext(b.mass) * b.position.y;
    cz += Ext(b.mass) * b.position.z;
    ux += Ext(b.mass) * b.velocity.x;
    uy += Ext(b.mass) * b.velocity.y;
    uz += Ext(b.mass) * b.velocity.z;
  }
  if (!(mass > 0)) return {};
  cx /= mass, cy /= mass, cz /= mass, ux /= mass, uy /= mass, uz /= mass;

  Ext kinetic = 0, potential = 0, lx = 0, ly = 0, lz = 0;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    const Body& b = table.bodies[i];
    const Ext x = b.position.x - cx, y = b.position.y - cy, z = b.position.z - cz;
    const Ext vx = b.velocity.x - ux, vy = b.velocity.y - uy, vz = b.velocity.z - uz;
    kinetic += Ext(0.5) * b.mass * (vx * vx + vy * vy + vz * vz);
    lx += b.mass * (y * vz - z * vy);
    ly += b.mass * (z * vx - x * vz);
    lz += b.mass * (x * vy - y * vx);
    for (int16_t j = static_cast<int16_t>(i + 1); j <= table.bodyCount; ++j) {
      const Ext r = Distance(b.position, table.bodies[j].position);
      if (r > 0) potential -= Ext(sim.gravConst) * b.mass * table.bodies[j].mass / r;
    }
  }
  return {Real(kinetic + potential), Real(std::sqrt(lx * lx + ly * ly + lz * lz))};
}

void SampleGraphs() {
  graphs.drawnTime = graphs.elapsed;
  for (int16_t k = 1; k <= table.bodyCount; ++k) SampleBody(k);
  SampleSystem();
}

void AdvanceGraphClock(Real dt) { graphs.elapsed = Real(Ext(graphs.elapsed) + dt); }
