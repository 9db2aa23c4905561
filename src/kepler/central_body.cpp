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

// Planet p's Hill sphere about the primary, r_H = d (m / 3 M)^(1/3); the cube root is
// taken once a body comes near enough to need it.
struct HillSphere {
  Ext distance = 0;        // d
  Ext ratio = 0;           // m / 3 M
  Real diameterCubed = 0;  // (2 r_H)^3 = 8 d^3 m / 3 M, without the root
  Ext radius = 0;          // r_H, once known
  bool known = false;
};

HillSphere HillSphereOf(int16_t p, int16_t primary) {
  const Body& planet = table.bodies[p];
  const Body& centre = table.bodies[primary];
  HillSphere sphere;
  sphere.distance = Distance(planet.position, centre.position);
  sphere.ratio = Ext(planet.mass) / (3 * Ext(centre.mass));
  const Ext d = sphere.distance;
  sphere.diameterCubed = Real(8 * d * d * d * sphere.ratio);
  return sphere;
}

// Whether body k lies inside planet p's Hill sphere. Most bodies lie far outside every
// other's: when one coordinate alone is apart by more than the sphere's diameter, the
// distance is more than its radius however either rounds, and neither is worked out.
// (Below 1e-100 m a cube could underflow to nothing.)
bool InHillSphere(int16_t k, int16_t p, HillSphere& sphere) {
  const Vec3& a = table.bodies[k].position;
  const Vec3& b = table.bodies[p].position;
  const Real diameterCubed = sphere.diameterCubed;
  const auto apart = [diameterCubed](Real difference) {
    const Real gap = std::fabs(difference);
    return gap > 1e-100 && gap * gap * gap > diameterCubed;
  };
  if (apart(a.x - b.x) || apart(a.y - b.y) || apart(a.z - b.z)) return false;
  if (!sphere.known) {
    sphere.radius = sphere.distance * std::cbrt(sphere.ratio);
    sphere.known = true;
  }
  return Distance(a, b) < sphere.radius;
}

// CentralBodyOf(k), the primary and the Hill spheres of the table's bodies given.
int16_t CentralBodyWith(int16_t k, int16_t primary, HillSphere* spheres) {
  if (primary == 0 || primary == k) return 0;
  const Body& body = table.bodies[k];
  if (!(table.bodies[primary].mass > 0)) return primary;
  for (int16_t p = 1; p <= table.bodyCount; ++p) {
    if (p == k || p == primary || !(table.bodies[p].mass > body.mass)) continue;
    if (InHillSphere(k, p, spheres[p]) && BoundTo(k, p)) return p;
  }
  return primary;
}

// The Hill spheres of every body but the primary.
void HillSpheres(int16_t primary, HillSphere (&spheres)[kMaxBodies + 1]) {
  if (primary == 0) return;
  for (int16_t p = 1; p <= table.bodyCount; ++p) {
    if (p != primary) spheres[p] = HillSphereOf(p, primary);
  }
}

}  // namespace

int16_t CentralBodyOf(int16_t k) {
  const int16_t primary = MostMassiveBody();
  HillSphere spheres[kMaxBodies + 1];
  HillSpheres(primary, spheres);
  return CentralBodyWith(k, primary, spheres);
}

void CentralBodies(int16_t (&centres)[kMaxBodies + 1]) {
  const int16_t primary = MostMassiveBody();
  HillSphere spheres[kMaxBodies + 1];
  HillSpheres(primary, spheres);
  centres[0] = 0;
  for (int16_t k = 1; k <= kMaxBodies; ++k) {
    centres[k] = k <= table.bodyCount ? CentralBodyWith(k, primary, spheres) : 0;
  }
}
