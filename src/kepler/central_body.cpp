#include "kepler/central_body.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/sim_settings.h"

int16_t MostMassiveBody() {
  int16_t heaviest = 0;
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (heaviest == 0 || table.bodies[k].mass > table.bodies[heaviest].mass) heaviest = k;
  }
  return heaviest;
}

namespace {

// Body k's motion relative to planet p is closed: its two-body energy is negative,
// v^2 / 2 < G (m_p + m_k) / r.
bool BoundTo(int16_t k, int16_t p) {
  const Body& body = table.bodies[k];
  const Body& planet = table.bodies[p];
  const Ext r = Distance(body.position, planet.position);
  const Ext v = Distance(body.velocity, planet.velocity);
  return v * v / 2 < Ext(sim.gravConst) * (Ext(planet.mass) + body.mass) / r;
}

}  // namespace

int16_t CentralBodyOf(int16_t k) {
  const int16_t primary = MostMassiveBody();
  if (primary == 0 || primary == k) return 0;
  const Body& centre = table.bodies[primary];
  const Body& body = table.bodies[k];
  if (!(centre.mass > 0)) return primary;
  for (int16_t p = 1; p <= table.bodyCount; ++p) {
    const Body& planet = table.bodies[p];
    if (p == k || p == primary || !(planet.mass > body.mass)) continue;
    const Ext hill = Distance(planet.position, centre.position) *
                     std::cbrt(Ext(planet.mass) / (3 * Ext(centre.mass)));
    if (Distance(body.position, planet.position) < hill && BoundTo(k, p)) return p;
  }
  return primary;
}
