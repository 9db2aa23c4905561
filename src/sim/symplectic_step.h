#pragma once
// The real sky's step: each displayed step of timeStep seconds carried out as substeps of
// a fourth-order symplectic scheme, on the bodies laid out for the vector units
// (sim/sky_forces.h).
#include <cstdint>

#include "base/real.h"

// The longest substep: half a day keeps the Moon, the fastest body, within a few tenths of
// a degree over ten years.
inline constexpr Real kLongestSubstep = 43200;

// A displayed step is cut into at most this many substeps; a step longer than
// kMaxSubsteps half days takes longer substeps rather than holding the pass for seconds.
inline constexpr int32_t kMaxSubsteps = 1000;

// The number of equal substeps for a step of seconds: none for 0, one for a step that is
// no number, else |seconds| / kLongestSubstep rounded up, at most kMaxSubsteps.
int32_t SubstepCount(Real seconds);

// Carries every live body seconds forwards (backwards when negative) in SubstepCount
// equal substeps. The calendar is left alone; each body's force is the one of the last
// force evaluation, as the built-in start's step leaves it.
void AdvanceSymplectic(Real seconds);

// One displayed step: AdvanceSymplectic(timeStep), then the calendar by timeStep.
void SymplecticStep();
