// The body each body goes round, as the bodies are deleted one by one.
#include "kepler/central_body.h"

#include <gtest/gtest.h>

#include <cstring>

#include "driver/driver_fixture.h"
#include "sim/body_table.h"

namespace {

int16_t Named(const char* name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (std::strcmp(table.bodies[k].name.chars, name) == 0) return k;
  }
  return 0;
}

// Every body's centre by name ("" for none), in slot order.
std::vector<std::string> Centres() {
  std::vector<std::string> centres;
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const int16_t centre = CentralBodyOf(k);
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

}  // namespace
