#pragma once
// A copy of the live bodies that the sky's searches carry through time with the real
// sky's step (sim/symplectic_step.h), leaving the live table as it was.
#include <cstdint>

#include "base/real.h"
#include "sim/body_table.h"

struct BodyCopy {
  BodyTable bodies;  // bodies[1..count], as the live table held them when copied
  int16_t count = 0;

  bool operator==(const BodyCopy&) const = default;
};

// The live bodies, now.
void CopyLiveBodies(BodyCopy& copy);

// Carries the copy through steps steps of seconds each (backwards when negative), each
// in substeps of at most half a day. Nothing is allocated; the live table is put back.
void AdvanceCopy(BodyCopy& copy, Real seconds, int32_t steps);
