#include "sim/sky_forces.h"

#include <cmath>
#include <cstring>

namespace {

// kSkyLanes doubles in one register.
using Lanes = Real __attribute__((vector_size(kSkyLanes * sizeof(Real))));

Lanes LoadLanes(const Real* from) {
  Lanes v;
  std::memcpy(&v, from, sizeof v);
  return v;
}

void StoreLanes(Real* to, Lanes v) { std::memcpy(to, &v, sizeof v); }

// The pull on body i from its sums, one a lane (a vector or an array of them), added up in
// the lanes' order: both ways of summing give the same bits.
template <typename Sums>
void AddPullOf(SkyBodies& sky, int i, const Sums& sumX, const Sums& sumY, const Sums& sumZ) {
  Real pullX = 0, pullY = 0, pullZ = 0;
  for (int l = 0; l < kSkyLanes; ++l) {
    pullX += sumX[l];
    pullY += sumY[l];
    pullZ += sumZ[l];
  }
  sky.ax[i] += pullX;
  sky.ay[i] += pullY;
  sky.az[i] += pullZ;
}

}  // namespace

void LoadSkyBodies(SkyBodies& sky, const BodyTables& from, Real g) {
  sky = SkyBodies{};
  sky.count = from.bodyCount;
  for (int k = 0; k < sky.count; ++k) {
    const Body& body = from.bodies[k + 1];
    sky.x[k] = body.position.x;
    sky.y[k] = body.position.y;
    sky.z[k] = body.position.z;
    sky.vx[k] = body.velocity.x;
    sky.vy[k] = body.velocity.y;
    sky.vz[k] = body.velocity.z;
    sky.gm[k] = g * body.mass;
  }
}

void StoreSkyBodies(const SkyBodies& sky, BodyTables& to) {
  for (int k = 0; k < sky.count; ++k) {
    Body& body = to.bodies[k + 1];
    body.position = {sky.x[k], sky.y[k], sky.z[k]};
    body.velocity = {sky.vx[k], sky.vy[k], sky.vz[k]};
    body.force = {body.mass * sky.ax[k], body.mass * sky.ay[k], body.mass * sky.az[k]};
  }
}

// Body i against the bodies after it, a group of lanes at a time from the group that
// holds i + 1: the pull on i is summed lane by lane and added up at the end, the pull on
// each j is taken off it at once (Newton's third law), so that each pair costs one square
// root and one division, 1 / (r^2 r). The lanes of the first group at or before i, and
// those past count, are masked to nothing. SSE2 and WebAssembly have no reciprocal square
// root of doubles, and refining the single-precision estimate rounds differently from one
// maker's processor to another's: the exact root and division give every machine the same
// bits.
void SkyAccelerationsInLanes(SkyBodies& sky) {
  const int count = sky.count;
  for (int k = 0; k < kSkySlots; ++k) sky.ax[k] = sky.ay[k] = sky.az[k] = 0;
  Lanes laneIndex;
  for (int l = 0; l < kSkyLanes; ++l) laneIndex[l] = l;
  for (int i = 0; i < count; ++i) {
    const Real xi = sky.x[i], yi = sky.y[i], zi = sky.z[i], gmi = sky.gm[i];
    Lanes sumX = {}, sumY = {}, sumZ = {};
    for (int b = (i + 1) / kSkyLanes * kSkyLanes; b < count; b += kSkyLanes) {
      const Lanes dx = LoadLanes(&sky.x[b]) - xi;
      const Lanes dy = LoadLanes(&sky.y[b]) - yi;
      const Lanes dz = LoadLanes(&sky.z[b]) - zi;
      const Lanes r2 = dx * dx + dy * dy + dz * dz;
      Lanes r;
      for (int l = 0; l < kSkyLanes; ++l) r[l] = std::sqrt(r2[l]);
      const Lanes j = laneIndex + Real(b);
      const auto live = (j > Real(i)) & (j < Real(count)) & (r2 > 0);
      const Lanes inverseCube = 1 / (r2 * r);
      // d / r^3 where the pair counts, else zero.
      const Lanes none = {};
      const Lanes px = live ? dx * inverseCube : none;
      const Lanes py = live ? dy * inverseCube : none;
      const Lanes pz = live ? dz * inverseCube : none;
      const Lanes gmj = LoadLanes(&sky.gm[b]);
      sumX += gmj * px;
      sumY += gmj * py;
      sumZ += gmj * pz;
      StoreLanes(&sky.ax[b], LoadLanes(&sky.ax[b]) - gmi * px);
      StoreLanes(&sky.ay[b], LoadLanes(&sky.ay[b]) - gmi * py);
      StoreLanes(&sky.az[b], LoadLanes(&sky.az[b]) - gmi * pz);
    }
    AddPullOf(sky, i, sumX, sumY, sumZ);
  }
}

// The same sums, one pair at a time, for a machine whose vector types the compiler would
// take apart lane by lane: the pull on i still goes into one sum per lane (j's place in its
// group) and the lanes are added up in their order, and the pairs the lanes mask to
// nothing are left out (adding nothing to a sum that began at +0 changes no bit), so that
// every acceleration has the bits of SkyAccelerationsInLanes.
void SkyAccelerationsPairByPair(SkyBodies& sky) {
  const int count = sky.count;
  for (int k = 0; k < kSkySlots; ++k) sky.ax[k] = sky.ay[k] = sky.az[k] = 0;
  for (int i = 0; i < count; ++i) {
    const Real xi = sky.x[i], yi = sky.y[i], zi = sky.z[i], gmi = sky.gm[i];
    Real sumX[kSkyLanes] = {}, sumY[kSkyLanes] = {}, sumZ[kSkyLanes] = {};
    for (int j = i + 1; j < count; ++j) {
      const Real dx = sky.x[j] - xi;
      const Real dy = sky.y[j] - yi;
      const Real dz = sky.z[j] - zi;
      const Real r2 = dx * dx + dy * dy + dz * dz;
      if (!(r2 > 0)) continue;
      const Real inverseCube = 1 / (r2 * std::sqrt(r2));
      const Real px = dx * inverseCube;
      const Real py = dy * inverseCube;
      const Real pz = dz * inverseCube;
      const Real gmj = sky.gm[j];
      const int lane = j % kSkyLanes;
      sumX[lane] += gmj * px;
      sumY[lane] += gmj * py;
      sumZ[lane] += gmj * pz;
      sky.ax[j] -= gmi * px;
      sky.ay[j] -= gmi * py;
      sky.az[j] -= gmi * pz;
    }
    AddPullOf(sky, i, sumX, sumY, sumZ);
  }
}

// WebAssembly built without its vector instructions has no vector unit to lay the lanes
// on.
void SkyAccelerations(SkyBodies& sky) {
#if defined(__wasm__) && !defined(__wasm_simd128__)
  SkyAccelerationsPairByPair(sky);
#else
  SkyAccelerationsInLanes(sky);
#endif
}

// Over every slot: the empty ones stay zero, and a loop of fixed length is one the
// compiler lays out in vectors.
void KickSky(SkyBodies& sky, Real dt) {
  for (int k = 0; k < kSkySlots; ++k) {
    sky.vx[k] += sky.ax[k] * dt;
    sky.vy[k] += sky.ay[k] * dt;
    sky.vz[k] += sky.az[k] * dt;
  }
}

void DriftSky(SkyBodies& sky, Real dt) {
  for (int k = 0; k < kSkySlots; ++k) {
    sky.x[k] += sky.vx[k] * dt;
    sky.y[k] += sky.vy[k] * dt;
    sky.z[k] += sky.vz[k] * dt;
  }
}
