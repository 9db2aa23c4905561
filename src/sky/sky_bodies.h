#pragma once
// The bodies the sky is seen by, found in the table by their names in the program's
// language, as the set-up named them: Del may take any of them away.
#include <cstdint>

struct SkyBodies {
  int16_t sun = 0;  // 0 when the table has none
  int16_t earth = 0;
  int16_t moon = 0;
};

SkyBodies FindSkyBodies();
