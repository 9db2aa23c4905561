#pragma once
// The real sky the sky's tests look at: nine planets and the Moon on a day, and a body of
// it found by its name, as Del may have moved it.
#include <cstdint>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/julian_day.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"

inline void StartSky(CivilDate day) {
  StartFromDefaults();
  sim.planetCount = 9;
  sim.skyDate = day;
  BuildRealSky(day);
}

// The slot of the body named so in the program's language; 0 when there is none.
inline int16_t IndexOf(TextName name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == Cp437(Say(name))) return k;
  }
  return 0;
}
