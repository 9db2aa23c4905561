#include "sky/sky_bodies.h"

#include "base/text.h"
#include "sim/body_table.h"
#include "texts/catalogue.h"

namespace {

// The last live body of that name (the set-up's names), 0 when there is none.
int16_t BodyNamed(TextName name) {
  const Text wanted = Cp437(Say(name));
  for (int16_t i = table.bodyCount; i >= 1; --i) {
    if (table.bodies[i].name == wanted) return i;
  }
  return 0;
}

}  // namespace

SkyBodies FindSkyBodies() {
  return {BodyNamed(TextName::kBodySun), BodyNamed(TextName::kBodyEarth),
          BodyNamed(TextName::kBodyMoon)};
}
