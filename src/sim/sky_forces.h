#pragma once
// The real sky's bodies laid out for the vector units, and gravity on them: every quantity
// of every body in an array of its own, in doubles, gravity as accelerations G m / r^2.
// The built-in start's arithmetic (sim/gravity.h) is not this one: it keeps its own.
#include "base/real.h"
#include "sim/body_table.h"

// The bodies go through the pair loop this many at a time: two doubles fill an SSE2
// register and a WebAssembly SIMD one.
inline constexpr int kSkyLanes = 2;
// kMaxBodies slots, rounded up to whole groups of lanes; the slots past count stay zero.
inline constexpr int kSkySlots = (kMaxBodies + kSkyLanes - 1) / kSkyLanes * kSkyLanes;

// Slot k holds body k + 1 of the table.
struct SkyBodies {
  int count = 0;                    // the live bodies, in slots 0 .. count - 1
  alignas(16) Real x[kSkySlots]{};  // m
  alignas(16) Real y[kSkySlots]{};
  alignas(16) Real z[kSkySlots]{};
  alignas(16) Real vx[kSkySlots]{};  // m/s
  alignas(16) Real vy[kSkySlots]{};
  alignas(16) Real vz[kSkySlots]{};
  alignas(16) Real gm[kSkySlots]{};  // G m, m^3 s^-2
  alignas(16) Real ax[kSkySlots]{};  // m/s^2, from the last SkyAccelerations
  alignas(16) Real ay[kSkySlots]{};
  alignas(16) Real az[kSkySlots]{};
};

// The live bodies of table, with G = g.
void LoadSkyBodies(SkyBodies& sky, const BodyTables& from, Real g);

// Every body's place, velocity and force (mass times its last acceleration) back into the
// table.
void StoreSkyBodies(const SkyBodies& sky, BodyTables& to);

// Sets ax, ay, az of every live body: the sum over all other bodies j of G m_j / r^2
// along the unit vector towards j, each pair evaluated once for both of its bodies. Two
// bodies at the same place, or a pair whose distance is no number, exert nothing.
// The pairs go through a group of lanes at a time where the machine has vector units,
// else one at a time; both give the same bits.
void SkyAccelerations(SkyBodies& sky);
void SkyAccelerationsInLanes(SkyBodies& sky);
void SkyAccelerationsPairByPair(SkyBodies& sky);

// velocity += acceleration * dt, for every live body.
void KickSky(SkyBodies& sky, Real dt);

// position += velocity * dt, for every live body.
void DriftSky(SkyBodies& sky, Real dt);
