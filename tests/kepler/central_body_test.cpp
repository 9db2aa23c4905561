// The body each body goes round, as the bodies are deleted one by one.
#include "kepler/central_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/vector.h"
#include "driver/driver_fixture.h"
#include "sim/body_table.h"

namespace {

int16_t Named(const char* name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (std::strcmp(table.bodies[k].name.chars, name) == 0) return k;
  }
  return 0;
}

// Every body's centre by name ("" for none), in slot order; all of them at once give the
// same.
std::vector<std::string> Centres() {
  std::vector<std::string> centres;
  int16_t all[kMaxBodies + 1];
  CentralBodies(all);
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const int16_t centre = CentralBodyOf(k);
    EXPECT_EQ(all[k], centre) << k;
    centres.emplace_back(centre == 0 ? "" : table.bodies[centre].name.chars);
  }
  return centres;
}

TEST(CentralBody, TheSunTheMoonsPlanetAndWhatIsLeftAfterDeletions) {
  StartProgram({"planet=5", "fps=0"});  // the Sun, Merkur .. Jupiter, the Moon
  using Names = std::vector<std::string>;
  EXPECT_EQ(Centres(), (Names{"", "Sonne", "Sonne", "Sonne", "Sonne", "Sonne", "Erde"}));
  EXPECT_EQ(MostMassiveBody(), 1);

  // Without the Sun, Jupiter is the heaviest: the planets go round it, the Moon still
  // round the Earth, whose Hill sphere about Jupiter holds it too.
  RemoveBody(Named("Sonne"));
  EXPECT_EQ(MostMassiveBody(), Named("Jupiter"));
  EXPECT_EQ(Centres(), (Names{"Jupiter", "Jupiter", "Jupiter", "Jupiter", "", "Erde"}));

  // Without its planet the Moon goes round the heaviest body.
  RemoveBody(Named("Erde"));
  EXPECT_EQ(Centres(), (Names{"Jupiter", "Jupiter", "Jupiter", "", "Jupiter"}));

  while (table.bodyCount > 1) RemoveBody(Named("Jupiter") == 1 ? 2 : 1);
  EXPECT_EQ(Centres(), (Names{""}));
  RemoveBody(1);
  EXPECT_EQ(MostMassiveBody(), 0);
}

// The Moon, at rest beside the Earth, just inside and just outside the Earth's Hill sphere
// about the Sun, along an axis and along a diagonal.
TEST(CentralBody, AMoonOnTheEdgeOfTheHillSphere) {
  StartProgram({"planet=5", "fps=0"});
  const int16_t sun = Named("Sonne"), earth = Named("Erde"), moon = Named("Mond");
  const Body& e = table.bodies[earth];
  const Ext hill = Distance(e.position, table.bodies[sun].position) *
                   std::cbrt(Ext(e.mass) / (3 * Ext(table.bodies[sun].mass)));
  const Real diagonal = Real(1 / std::sqrt(3.0L));
  for (const Vec3 direction : {Vec3{1, 0, 0}, Vec3{0, -1, 0}, Vec3{diagonal, diagonal, diagonal}}) {
    for (const Real reach : {0.999999, 1.000001, 1.9999, 2.0001, 5.0}) {
      Body& m = table.bodies[moon];
      m.position = {Real(e.position.x + direction.x * hill * reach),
                    Real(e.position.y + direction.y * hill * reach),
                    Real(e.position.z + direction.z * hill * reach)};
      m.velocity = e.velocity;
      const std::vector<std::string> centres = Centres();
      EXPECT_EQ(centres[static_cast<std::size_t>(moon - 1)], reach < 1 ? "Erde" : "Sonne")
          << reach << " along " << direction.x << ", " << direction.y;
    }
  }
}

}  // namespace
