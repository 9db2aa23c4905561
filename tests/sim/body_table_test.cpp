/*
 * Checks how AddBody fills the next free slot and how RemoveBody closes a gap. Live bodies occupy
 * slots 1 to bodyCount, and savedBodies runs parallel to bodies, so a removal has to shift both by
 * the same amount to keep each saved entry beside its body.
 */
#include "sim/body_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/sim_defaults.h"

namespace {

TEST(AddBody, AppendsOnTheXAxisMovingTowardsMinusY) {
  StartFromDefaults();
  table.bodies[1].force = {1, 2, 3};  // AddBody leaves the slot's force alone
  AddBody(Cp437("Sonne"), 0, 1.985e30, 0, 14, 16);
  AddBody(Cp437("Test"), 5e10, 1e24, 30000, 9, 200);
  ASSERT_EQ(table.bodyCount, 2);
  const Body& sun = table.bodies[1];
  EXPECT_EQ(sun.name, Cp437("Sonne"));
  EXPECT_EQ(sun.mass, 1.985e30);
  EXPECT_EQ(sun.colour, 14);
  EXPECT_EQ(sun.drawRadius, 16);
  EXPECT_EQ(sun.force.z, 3);
  // The Sun at rest: a negated zero would be stored as plain 0.
  EXPECT_FALSE(std::signbit(sun.velocity.y));
  EXPECT_EQ(sun.velocity.x, 0);
  EXPECT_EQ(sun.position.x, 0);

  const Body& other = table.bodies[2];
  EXPECT_EQ(other.position.x, 5e10);
  EXPECT_EQ(other.position.y, 0);
  EXPECT_EQ(other.velocity.y, -30000);
  EXPECT_EQ(other.drawRadius, 200);  // an 8-bit radius widened, not sign-extended
}

class RemoveBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFromDefaults();
    for (const char* name : {"A", "B", "C", "D"}) {
      AddBody(Cp437(name), 0, 1, 0, 1, 1);
      // AddBody has already raised bodyCount, so it indexes the slot just filled, and the saved
      // name pairs with the live one.
      table.savedBodies[table.bodyCount].name = Cp437(std::string("saved ") + name);
    }
  }
  static std::string Names(const BodyTable& slots, int count) {
    std::string names;
    for (int k = 1; k <= count; ++k) names += std::string(slots[k].name.View()) + ";";
    return names;
  }
};

TEST_F(RemoveBodyTest, ShiftsBothTablesAndKeepsTheOldLastSlot) {
  // C and D move down to slots 2 and 3. Slot 4 is no longer live but is not cleared, so D stands
  // in both 3 and 4.
  RemoveBody(2);
  EXPECT_EQ(table.bodyCount, 3);
  EXPECT_EQ(Names(table.bodies, 3), "A;C;D;");
  EXPECT_EQ(Names(table.savedBodies, 3), "saved A;saved C;saved D;");
  EXPECT_EQ(table.bodies[4].name, Cp437("D"));
  EXPECT_EQ(table.savedBodies[4].name, Cp437("saved D"));
}

TEST_F(RemoveBodyTest, RemovingTheLastOnlyLowersTheCount) {
  RemoveBody(4);
  EXPECT_EQ(table.bodyCount, 3);
  EXPECT_EQ(Names(table.bodies, 3), "A;B;C;");
  EXPECT_EQ(table.bodies[4].name, Cp437("D"));
}

TEST_F(RemoveBodyTest, AnIndexOutsideTheLiveBodiesRemovesNothing) {
  // 5 is a valid slot of the table but lies past the four live bodies, so the limit is bodyCount
  // and not the capacity of 16.
  for (const int16_t k : {0, 5, -1}) RemoveBody(k);
  EXPECT_EQ(table.bodyCount, 4);
  EXPECT_EQ(Names(table.bodies, 4), "A;B;C;D;");
}

#ifndef NDEBUG
TEST(BodyTableDeathTest, IndexOutsideOneToSixteenIsCaught) {
  // The threadsafe style runs the test binary afresh for each death check instead of carrying on
  // in a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(table.bodies[0].mass = 1, "");
  EXPECT_DEATH(table.bodies[17].mass = 1, "");
}
#endif

}  // namespace
