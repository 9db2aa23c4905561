#include "sim/symplectic_step.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sim/sky_forces.h"

namespace {

// Omelyan, Mryglod and Folk's position-extended Forest-Ruth-like scheme (PEFRL): I. P.
// Omelyan, I. M. Mryglod, R. Folk, "Optimized Forest-Ruth- and Suzuki-like algorithms for
// integration of motion in many-body systems", Computer Physics Communications 146 (2002)
// 188-202, eq. (20) with the coefficients of eq. (21). One substep of length h, drift first:
//   x += xi h v;  v += (1 - 2 lambda) h/2 a;  x += chi h v;  v += lambda h a;
//   x += (1 - 2 (chi + xi)) h v;  v += lambda h a;  x += chi h v;
//   v += (1 - 2 lambda) h/2 a;  x += xi h v
// Its coefficients read the same from both ends, so a substep of -h undoes one of h.
constexpr Ext kXi = 0.1786178958448091L;
constexpr Ext kLambda = -0.2123418310626054L;
constexpr Ext kChi = -0.06626458266981849L;

// One substep of length h on the bodies laid out for the vector units.
void PefrlSubstep(SkyBodies& sky, Real h) {
  const Real outerDrift = Real(kXi * h);
  const Real innerDrift = Real(kChi * h);
  const Real middleDrift = Real((1 - 2 * (kChi + kXi)) * h);
  const Real outerKick = Real((1 - 2 * kLambda) / 2 * h);
  const Real innerKick = Real(kLambda * h);
  DriftSky(sky, outerDrift);
  SkyAccelerations(sky);
  KickSky(sky, outerKick);
  DriftSky(sky, innerDrift);
  SkyAccelerations(sky);
  KickSky(sky, innerKick);
  DriftSky(sky, middleDrift);
  SkyAccelerations(sky);
  KickSky(sky, innerKick);
  DriftSky(sky, innerDrift);
  SkyAccelerations(sky);
  KickSky(sky, outerKick);
  DriftSky(sky, outerDrift);
}

}  // namespace

int32_t SubstepCount(Real seconds) {
  if (std::isnan(seconds)) return 1;
  const Ext halfDays = std::ceil(std::fabs(Ext(seconds)) / kLongestSubstep);
  return halfDays < kMaxSubsteps ? TruncToInt32Saturated(halfDays) : kMaxSubsteps;
}

void AdvanceSymplectic(Real seconds) {
  const int32_t count = SubstepCount(seconds);
  if (count == 0) return;
  const Real h = Real(Ext(seconds) / count);
  SkyBodies sky;
  LoadSkyBodies(sky, table, sim.gravConst);
  for (int32_t n = 0; n < count; ++n) PefrlSubstep(sky, h);
  StoreSkyBodies(sky, table);
}

void SymplecticStep() {
  AdvanceSymplectic(sim.timeStep);
  AdvanceCalendar(sim.timeStep);
}
