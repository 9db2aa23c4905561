// The input ring through the headless backend: what goes in through PostInput, what the
// program reads, and what the pause keeps out.
#include "screen/input.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "support/scripted_input.h"

namespace {

// The functions under test take no object, so what one test posts would still be there for the
// next; both the backend and the input state are reset first.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ResetInput();
  }
};

// An extended key is one code above every character's, so that no scan code reads as a
// character: ← (75) is not K, Insert (82) not R, and a typed Å (143 in code page 437) not
// Shift-Tab (15 + 128).
TEST_F(InputTest, KeysComeOutInOrderAndAnExtendedKeyIsOneCodeAboveTheCharacters) {
  EXPECT_FALSE(KeyWaiting());
  EXPECT_FALSE(InputWaiting());
  PostKey('a');
  PostExtendedKey(15);  // Shift-Tab
  PostExtendedKey(75);  // ←
  PostKey(143);
  PostKey(27);
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(NextKey(), 'a');
  EXPECT_EQ(NextKey(), ExtendedKey(15));
  const KeyCode left = NextKey();
  EXPECT_EQ(left, ExtendedKey(75));
  EXPECT_TRUE(IsExtendedKey(left));
  EXPECT_NE(left, 'K');
  EXPECT_EQ(NextKey(), 143);
  EXPECT_EQ(NextKey(), 27);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_FALSE(HeadlessInputExhausted());
}

// Keys and pointer events share one order: neither overtakes the other.
TEST_F(InputTest, KeysAndPointerEventsComeOutInTheOrderTheyWentIn) {
  PostKey('a');
  PostPointerPress(10, 20, PointerButton::kLeft);
  PostPointerMotion(11, 21);
  PostPointerMotion(30, 40);  // joins the motion before it
  PostExtendedKey(60);
  PostPointerRelease(30, 40, PointerButton::kLeft);
  PostWheel(5, 6, -2);
  InputEvent event;
  EXPECT_FALSE(NextPointerEvent(event)) << "a key comes first";
  EXPECT_EQ(NextKey(), 'a');
  ASSERT_FALSE(KeyWaiting());
  ASSERT_TRUE(NextPointerEvent(event));
  EXPECT_EQ(event.kind, InputKind::kPress);
  EXPECT_EQ(event.x, 10);
  ASSERT_TRUE(NextPointerEvent(event));
  EXPECT_EQ(event.kind, InputKind::kMotion);
  EXPECT_EQ(event.x, 30) << "one motion, at its latest place";
  EXPECT_FALSE(NextPointerEvent(event)) << "the extended key is next";
  EXPECT_EQ(NextKey(), ExtendedKey(60));
  ASSERT_TRUE(NextPointerEvent(event));
  EXPECT_EQ(event.kind, InputKind::kRelease);
  ASSERT_TRUE(NextPointerEvent(event));
  EXPECT_EQ(event.kind, InputKind::kWheel);
  EXPECT_EQ(event.notches, -2);
  EXPECT_FALSE(InputWaiting());
}

// Without a button held there is nothing to move, release or cancel; a wheel event without
// a notch says nothing.
TEST_F(InputTest, PointerEventsThatSayNothingStayOut) {
  PostPointerMotion(1, 1);
  PostPointerRelease(1, 1, PointerButton::kLeft);
  PostPointerCancel();
  PostWheel(1, 1, 0);
  EXPECT_FALSE(InputWaiting());
  PostPointerPress(1, 1, PointerButton::kRight);
  // The cancel ends the hold, so the release after it has no button to let go and is dropped;
  // press and cancel are all that arrives.
  PostPointerCancel();
  PostPointerRelease(1, 1, PointerButton::kRight);  // the press was cancelled
  InputEvent event;
  ASSERT_TRUE(NextPointerEvent(event));
  EXPECT_EQ(event.kind, InputKind::kPress);
  EXPECT_EQ(event.button, PointerButton::kRight);
  ASSERT_TRUE(NextPointerEvent(event));
  EXPECT_EQ(event.kind, InputKind::kCancel);
  EXPECT_FALSE(InputWaiting());
}

TEST_F(InputTest, AFullRingDropsWhatComesAfterAndAnExtendedKeyIsOneEvent) {
  for (int i = 0; i < 255; ++i) PostKey('x');
  PostExtendedKey(59);                           // the last place
  PostKey('z');                                  // dropped
  PostPointerPress(1, 1, PointerButton::kLeft);  // dropped too
  int count = 0;
  KeyCode last = 0;
  while (KeyWaiting()) {
    last = NextKey();
    ++count;
  }
  EXPECT_EQ(count, 256) << "255 keys, then F1";
  EXPECT_EQ(last, ExtendedKey(59));
  EXPECT_FALSE(InputWaiting());
}

// A pause filters at the moment of posting. Scan code 77 releases one pass and keeps the pause,
// pointer events are discarded, and another key ends the pause without being delivered.
TEST_F(InputTest, WhilePausedArrowRightLetsPassesThroughAndAnyOtherKeyResumesUnseen) {
  PostPauseKey();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(HeadlessShowsPaused());
  PostExtendedKey(77);
  PostPointerPress(1, 1, PointerButton::kLeft);
  PostWheel(1, 1, 1);
  EXPECT_FALSE(InputWaiting()) << "nothing a paused program would see enters the ring";
  // Returns although the pause is still on, because the arrow posted above has released one pass.
  HoldWhilePaused();
  EXPECT_FALSE(StepHeld()) << "→ let this pass through";
  EXPECT_TRUE(Paused());
  PostKey('q');
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(HeadlessShowsPaused());
  EXPECT_FALSE(KeyWaiting()) << "the resuming key is swallowed";
  PostPauseKey();
  PostPauseKey();
  EXPECT_FALSE(Paused()) << "the Pause key again resumes";
}

// Quitting does not empty the ring. Keys already in it come out first; after that each read yields
// 27 and each wait succeeds at once, so loops that wait for a key can end.
TEST_F(InputTest, AfterTheWindowClosesAKeyIsAlwaysWaitingAndItIsEsc) {
  PostKey('q');
  PostQuit();
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(NextKey(), 'q') << "keys typed before the close still arrive";
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(KeyWaiting());
    EXPECT_TRUE(WaitForInput(1000));
    EXPECT_EQ(NextKey(), 27);
  }
}

// With nothing posted, a blocking read could not return by itself. The headless backend notes that
// its input ran out and requests the quit, which makes NextKey answer 27.
TEST_F(InputTest, WaitingForAKeyThatNeverComesEndsLikeAClosedWindow) {
  EXPECT_FALSE(WaitForInput(0));
  EXPECT_EQ(NextKey(), 27);
  EXPECT_TRUE(HeadlessInputExhausted());
  EXPECT_TRUE(QuitRequested());
}

// A press and release make a click when they lie at most kClickSlop apart on each axis. The second
// pair sits exactly on that limit in both directions and still counts, while 30 pixels sideways do
// not.
TEST_F(InputTest, TheWaitForAKeyOrAClickTakesAClickAndDropsADrag) {
  PostPointerPress(10, 10, PointerButton::kLeft);
  PostPointerRelease(40, 10, PointerButton::kLeft);  // a drag: no click
  PostPointerPress(10, 10, PointerButton::kLeft);
  PostPointerRelease(10 + kClickSlop, 10 - kClickSlop, PointerButton::kLeft);
  PostKey('k');
  WaitForKeyOrClick();
  EXPECT_EQ(NextKey(), 'k') << "the click ended the wait; the key is still there";
  EXPECT_FALSE(HeadlessInputExhausted());
  PostPointerPress(10, 10, PointerButton::kLeft);
  PostKey('m');
  // Here a key ends the wait and is consumed by it, together with the press in front of it that
  // had no release yet.
  WaitForKeyOrClick();
  EXPECT_FALSE(InputWaiting()) << "the key ended it, the press before it dropped";
}

}  // namespace
