/*
 * Posts keys through the headless backend and checks the bytes the program reads, including a full
 * queue, a closed window and input that runs out.
 */
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

// Queue and quit request outlive a test, so both are reset before each one.
class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ResetKeyboard();
  }
};

TEST_F(KeyboardTest, KeysComeOutInOrderAndAnExtendedKeyIsZeroThenItsScanCode) {
  EXPECT_FALSE(KeyWaiting());
  PostKey('a');
  PostExtendedKey(15);  // Shift-Tab
  PostKey(27);
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(NextKey(), 'a');
  EXPECT_EQ(NextKey(), 0);
  EXPECT_TRUE(KeyWaiting()) << "the scan code is already waiting after the 0";
  EXPECT_EQ(NextKey(), 15);
  EXPECT_EQ(NextKey(), 27);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_FALSE(HeadlessInputExhausted());
}

// This queue counts bytes: after 255 keys one of its 256 places is free, so the two-byte key is
// refused whole and a plain key still fits.
TEST_F(KeyboardTest, AFullQueueDropsWholeKeysNeverHalfAnExtendedKey) {
  for (int i = 0; i < 255; ++i) PostKey('x');
  PostExtendedKey(59);  // needs two places, only one is left
  PostKey('y');         // takes the last place
  PostKey('z');         // dropped
  int count = 0;
  uint8_t last = 0;
  while (KeyWaiting()) {
    last = NextKey();
    EXPECT_NE(last, 0) << "no lone 0 of a split extended key";
    ++count;
  }
  EXPECT_EQ(count, 256);
  EXPECT_EQ(last, 'y');
}

TEST_F(KeyboardTest, AfterTheWindowClosesAKeyIsAlwaysWaitingAndItIsEsc) {
  PostKey('q');
  PostQuit();
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(NextKey(), 'q') << "keys typed before the close still arrive";
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(KeyWaiting());
    EXPECT_TRUE(WaitForKey(1000));
    EXPECT_EQ(NextKey(), 27);
  }
}

// With no key to come, the blocking read requests the quit itself and answers 27.
TEST_F(KeyboardTest, WaitingForAKeyThatNeverComesEndsLikeAClosedWindow) {
  EXPECT_FALSE(WaitForKey(0));
  EXPECT_EQ(NextKey(), 27);
  EXPECT_TRUE(HeadlessInputExhausted());
  EXPECT_TRUE(QuitRequested());
}

}  // namespace
