// The Pause key through the headless backend: the program sleeps on its events at the
// start of a pass; what the user does meanwhile is scripted with HeadlessWhenWaiting.
#include <gtest/gtest.h>

#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/main_loop.h"
#include "driver/shut_down.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

namespace {

// Sent with PostExtendedKey as →. During a pause it lets one pass through and the pause holds;
// outside a pause it reaches the program like other keys.
constexpr uint8_t kScanRight = 77;

// The pause is set before the first pass, so MainLoopPass falls asleep at its start with the date
// still on the 19th. The callback runs inside that call and its key wakes it, so the same call
// goes on to step one day, to the 20th. The result false means that the program goes on.
TEST(Pause, NoStepWhileFrozenAndTheTitleSaysSo) {
  StartProgram({"planet=9"});
  PostPauseKey();
  EXPECT_TRUE(HeadlessShowsPaused());
  int waits = 0;
  HeadlessWhenWaiting([&] {
    ++waits;
    EXPECT_EQ(date.day, 19) << "frozen before the first step";
    PostKey('x');  // resumes, and is swallowed
  });
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(waits, 1);
  EXPECT_FALSE(HeadlessShowsPaused());
  EXPECT_EQ(date.day, 20) << "the pass after the resuming key steps";
  EXPECT_FALSE(KeyWaiting()) << "the resuming key is not delivered";
}

// The days trace the passes: → posted ahead lets the first pass through without sleeping (19 to
// 20), → from the first callback gives the next one (20 to 21), and v ends the pause for the third
// (21 to 22). The fourth pass runs freely to 23.
TEST(Pause, RightArrowRunsExactlyOnePassAndFreezesAgain) {
  StartProgram({"planet=9"});
  PostPauseKey();
  PostKey('+');  // typed while frozen: resumes instead of reaching the program
  EXPECT_FALSE(HeadlessShowsPaused());
  PostPauseKey();
  PostExtendedKey(kScanRight);
  EXPECT_TRUE(HeadlessShowsPaused()) << "→ keeps the pause";
  EXPECT_FALSE(MainLoopPass()) << "→ let this pass through";
  EXPECT_EQ(date.day, 20);
  // 86400 seconds are the one day a step takes here; a + that reached the program would show in
  // this value.
  EXPECT_EQ(sim.timeStep, 86400) << "+ only resumed";

  int waits = 0;
  // Callbacks queue up, one for each sleep: this one serves the second pass and the next one the
  // third. Each has to post something that wakes the program.
  HeadlessWhenWaiting([&] {
    ++waits;
    EXPECT_EQ(date.day, 20) << "frozen again after the one pass";
    PostExtendedKey(kScanRight);
  });
  HeadlessWhenWaiting([&] {
    ++waits;
    EXPECT_EQ(date.day, 21) << "→ gave exactly one step";
    PostKey('v');  // resumes; V is swallowed
  });
  EXPECT_FALSE(MainLoopPass());
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(date.day, 22);
  EXPECT_FALSE(view.showVectors) << "the resuming key is not delivered";
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(date.day, 23) << "running again";
}

// A key already waiting when the pause begins does not count as the resuming key. It stays in the
// queue until a pass runs.
TEST(Pause, KeysTypedBeforeThePauseWaitAndAPassLetThroughHandlesThem) {
  StartProgram({"planet=9"});
  PostKey('v');
  PostPauseKey();
  PostExtendedKey(kScanRight);
  EXPECT_FALSE(MainLoopPass());
  EXPECT_TRUE(view.showVectors) << "the pass let through read the waiting key";
  EXPECT_EQ(date.day, 20) << "and took its step";
  HeadlessWhenWaiting([] { PostQuit(); });
  EXPECT_TRUE(MainLoopPass()) << "frozen again, until the window closed";
  EXPECT_EQ(date.day, 20);
}

TEST(Pause, ThePauseKeyAgainResumes) {
  StartProgram({"planet=9"});
  PostPauseKey();
  HeadlessWhenWaiting([] { PostPauseKey(); });
  EXPECT_FALSE(MainLoopPass());
  EXPECT_FALSE(Paused());
  EXPECT_EQ(date.day, 20);
}

// The wheel would show in viewScale and the drag in angleW3, so both must keep their values.
// Pointer input does not end the pause, so the space comes last to wake the pass.
TEST(Pause, ThePointerIsIgnoredWhileFrozen) {
  StartProgram({"planet=9"});
  SimulationStep();
  PostPauseKey();
  HeadlessWhenWaiting([] {
    PostWheel(215, 240, 1);
    PostPointerPress(100, 100, PointerButton::kLeft);
    PostPointerMotion(300, 300);
    PostPointerRelease(300, 300, PointerButton::kLeft);
    EXPECT_FALSE(InputWaiting()) << "nothing entered the ring";
    PostKey(' ');
  });
  EXPECT_FALSE(MainLoopPass());
  EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
  EXPECT_EQ(view.angleW3, 0);
}

// A key in demo mode would end the program; the resuming one is swallowed first.
TEST(Pause, InDemoModeTheResumingKeyEndsNothing) {
  StartProgram({"demo"});
  PostPauseKey();
  HeadlessWhenWaiting([] { PostKey('x'); });
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(mode.activity, Activity::kDemo);
  PostExtendedKey(kScanRight);
  EXPECT_TRUE(MainLoopPass()) << "not paused: → reaches the program, and ends demo mode";
}

TEST(Pause, AtTheDefaultPaceAPauseDuringTheWaitForTheStepSkipsIt) {
  StartProgram({"planet=9"});
  driver.framesPerSecond = 60;
  EXPECT_FALSE(MainLoopPass());  // the first step is due at once
  EXPECT_EQ(date.day, 20);
  // With the next step a minute off, WaitForStepTime can return promptly only because of the
  // pause.
  NextStepDueInAMinute();
  PostPauseKey();
  EXPECT_FALSE(WaitForStepTime()) << "paused: no step time";
}

// EXPECT_EXIT runs the block in a child process and matches the pattern against its standard
// error. The number is set after the loop and before ShutDown, so that the last line printed is
// known; the end of the pattern demands empty error output.
TEST(PauseDeathTest, ClosingTheWindowWhileFrozenEndsWithTheClosingNumber) {
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({"planet=3"});
        PostPauseKey();
        HeadlessWhenWaiting([] { PostQuit(); });
        RunMainLoop();
        driver.largestFreeBlock = 654321;
        ShutDown();
      },
      ::testing::ExitedWithCode(0), "^out:Ein Moment bitte .*\n654321\nerr:$");
}

TEST(Pause, ClosingTheWindowWhileFrozenTakesNoStep) {
  StartProgram({"planet=9"});
  PostPauseKey();
  HeadlessWhenWaiting([] { PostQuit(); });
  // Here true means that the program is to end; the pass returns it before its step, so the date
  // stays on the 19th.
  EXPECT_TRUE(MainLoopPass());
  EXPECT_EQ(date.day, 19);
  EXPECT_FALSE(HeadlessInputExhausted()) << "the close came while the program slept";
}

// At every pace, what a key did is on the screen when its pass ends.
TEST(AtOnce, APassThatTookInputEndsWithEverythingPresented) {
  for (const int16_t fps : {0, 60}) {
    SCOPED_TRACE(fps);
    StartProgram({"planet=9"});
    driver.framesPerSecond = fps;
    for (int i = 0; i < 3; ++i) MainLoopPass();
    PostKey('+');
    EXPECT_FALSE(MainLoopPass());
    EXPECT_FALSE(AnyTileDirty()) << "the key's pass presented after its drawing";
    PostWheel(215, 240, 1);
    EXPECT_FALSE(MainLoopPass());
    EXPECT_FALSE(AnyTileDirty()) << "and a notch's";
  }
}

}  // namespace
