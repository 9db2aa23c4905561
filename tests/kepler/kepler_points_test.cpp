#include "kepler/kepler_state.h"
#include "kepler/swept_area_fixture.h"
#include "sim/scene_frame.h"
#include "view/view_settings.h"

namespace {

// One metre a pixel: the screen point is the scene origin plus the world position.
class KeplerPointsTest : public SweptAreaTest {
 protected:
  void SetUp() override {
    SweptAreaTest::SetUp();
    frame.viewScale = 1;
  }
  static void Add(Real x, Real y) { KeplerAddPoint(Vec3{x, y, 0}); }
  static bool PointIs(int i, int x, int y) {
    return kepler.keplerPoints[i].x == 215 + x && kepler.keplerPoints[i].y == 239 + y;
  }
};

TEST_F(KeplerPointsTest, NoTwoNeighboursEqual) {
  Add(0, 0);
  Add(0, 0);
  EXPECT_EQ(kepler.keplerPointCount, 1);
  Add(3, 4);
  Add(3.4, 3.6);  // another position, the same pixel
  EXPECT_EQ(kepler.keplerPointCount, 2);
  Add(0, 0);  // equal to a point, but not to the one before it
  EXPECT_EQ(kepler.keplerPointCount, 3);
  EXPECT_TRUE(PointIs(1, 0, 0));
  EXPECT_TRUE(PointIs(2, 3, 4));
  EXPECT_TRUE(PointIs(3, 0, 0));
}

TEST_F(KeplerPointsTest, PlacedThroughTheViewAndFixedWhenRecorded) {
  frame.viewScale = 2;
  view.angleW1 = Real(3.141592653589793L / 2);  // +x turns to -y on the screen
  Add(20, 0);
  EXPECT_TRUE(PointIs(1, 0, -10));
  view.angleW1 = 0;
  EXPECT_TRUE(PointIs(1, 0, -10));
}

// Past 10000 points the last slot follows the body; it empties when the body comes back
// to point 9999.
TEST_F(KeplerPointsTest, TheLastSlotFollowsTheBodyOnceTheTableIsFull) {
  for (int i = 0; i < 10000; ++i) Add(i % 100, i / 100);
  ASSERT_EQ(kepler.keplerPointCount, 10000);
  EXPECT_TRUE(PointIs(10000, 99, 99));
  Add(-5, -5);
  EXPECT_EQ(kepler.keplerPointCount, 10000);
  EXPECT_TRUE(PointIs(10000, -5, -5));
  EXPECT_TRUE(PointIs(9999, 98, 99));
  Add(98, 99);
  EXPECT_EQ(kepler.keplerPointCount, 9999);
  Add(-7, -7);
  EXPECT_EQ(kepler.keplerPointCount, 10000);
  EXPECT_TRUE(PointIs(10000, -7, -7));
}

}  // namespace
