// The recording of the picture as an animated GIF (G, S), read back by giflib: its palette,
// its comment, its frames' delays, and the picture its frames leave, which is the screen's.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>

#include "base/random.h"
#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/moment.h"
#include "driver/state_copies.h"
#include "export/animation_recording.h"
#include "export/export_state.h"
#include "screen/framebuffer.h"
#include "screen/palette.h"
#include "support/gif_reading.h"
#include "view/screen_layout.h"

namespace {

const HeadlessFile* FileNamed(std::string_view name) {
  for (const HeadlessFile& file : HeadlessFiles()) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

// The screen's left columns, as a recording of that width shows it.
std::vector<uint8_t> ScreenColumns(int width) {
  std::vector<uint8_t> picture;
  for (int y = 0; y < kScreenHeight; ++y) {
    picture.insert(picture.end(), &framebuffer[y][0], &framebuffer[y][0] + width);
  }
  return picture;
}

struct PaceCase {
  int16_t framesPerSecond;
  int steps;
  int framesWithoutTheLast;  // one a step, or fewer where a step is shorter than 2/100 s
};

// A run with the view turned and zoomed between steps: every frame a step at the pace,
// the last one the screen at the end, and the comment the words of the first frame.
TEST(AnimationRecording, ReadBackItsLastFrameIsTheScreenAndItsDelaysThePace) {
  const PaceCase cases[] = {{60, 30, 20}, {25, 12, 12}, {0, 10, 10}};
  for (const PaceCase& pace : cases) {
    SCOPED_TRACE(pace.framesPerSecond);
    StartProgram({"planet=9", "fps=0", "seed=3", "lang=en", "on=V"});
    for (int pass = 0; pass < 5; ++pass) MainLoopPass();
    const std::string words(MomentWords().View());
    ToggleAnimation(false, words, pace.framesPerSecond);
    EXPECT_TRUE(HeadlessShowsRecording());
    EXPECT_EQ(HeadlessWindowTitle(), "Umlaufwerk – recording");
    const std::vector<uint8_t> first = Screen();
    for (int step = 0; step < pace.steps; ++step) {
      if (step == 4) PostKey('7');  // a turn redraws the scene between steps
      if (step == 8) PostKey('<');
      MainLoopPass();
    }
    EndAnimation();
    EXPECT_FALSE(HeadlessShowsRecording());
    EXPECT_NE(HeadlessConsoleErrors().find("Animation: umlaufwerk-0001.gif\n"
                                           "Animation ended: umlaufwerk-0001.gif\n"),
              std::string::npos)
        << HeadlessConsoleErrors();
    const HeadlessFile* file = FileNamed("umlaufwerk-0001.gif");
    ASSERT_NE(file, nullptr);
    const std::optional<ReadGif> gif = DecodeGif(file->bytes);
    ASSERT_TRUE(gif.has_value());
    EXPECT_TRUE(gif->ended);
    EXPECT_EQ(gif->width, 640);
    EXPECT_EQ(gif->height, 480);
    ASSERT_EQ(gif->palette.size(), 16u * 3);
    EXPECT_EQ(std::memcmp(gif->palette.data(), kPaletteRgb, 48), 0);
    EXPECT_EQ(gif->comment, "Umlaufwerk " + words);
    EXPECT_EQ(gif->pictureAfterFirst, first);
    EXPECT_EQ(gif->picture, Screen());
    // The frames of the steps, and the last one: the picture after the last step's changes
    // (or none, when the last step had its frame).
    const int frames = static_cast<int>(gif->frames.size());
    EXPECT_GE(frames, 1 + pace.framesWithoutTheLast);
    EXPECT_LE(frames, 2 + pace.framesWithoutTheLast);
    int shown = 0;
    for (int i = 0; i < 1 + pace.framesWithoutTheLast; ++i) {
      EXPECT_GE(gif->frames[i].delay, 2);
      EXPECT_EQ(gif->frames[i].disposal, 1);  // it stays under the next
      shown += gif->frames[i].delay;
    }
    // As long as the steps took at the pace; without a pace, 2/100 s a step.
    const int expected = pace.framesPerSecond > 0 ? (pace.steps + 1) * 100 / pace.framesPerSecond
                                                  : 2 * (pace.steps + 1);
    EXPECT_NEAR(shown, expected, 2);
    EXPECT_EQ(animation, AnimationState{});
  }
}

// S: the scene's width alone, whose frames leave the scene as the screen shows it.
TEST(AnimationRecording, TheSceneAloneIsTheScenesWidth) {
  StartProgram({"planet=5", "fps=0", "seed=1"});
  MainLoopPass();
  CarryOutCommand('S');
  for (int pass = 0; pass < 8; ++pass) MainLoopPass();
  CarryOutCommand('S');
  const std::optional<ReadGif> gif = DecodeGif(HeadlessFiles().back().bytes);
  ASSERT_TRUE(gif.has_value());
  EXPECT_EQ(gif->width, kSceneRight + 1);
  EXPECT_EQ(gif->picture, ScreenColumns(kSceneRight + 1));
  for (const GifFrame& frame : gif->frames) EXPECT_LE(frame.x + frame.width, kSceneRight + 1);
}

// Noise in every pixel, the worst picture there is: the file stops below its limit, with
// whole frames and its end, and says so.
TEST(AnimationRecording, StopsBelowItsSizeLimitWithWholeFrames) {
  StartProgram({"planet=3", "fps=0", "lang=en"});
  HeadlessSetFileCapacity(2 * kMostAnimationBytes);
  ToggleAnimation(false, "lang=en", 60);
  SeedRandom(7);
  int steps = 0;
  while (animation.recording && steps < 200) {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        WriteFramebufferPixel(x, y, static_cast<uint8_t>(RandomBelow(16)));
      }
    }
    RecordAnimationStep();
    ++steps;
  }
  ASSERT_FALSE(animation.recording);
  EXPECT_NE(HeadlessConsoleErrors().find("Animation full, ended: umlaufwerk-0001.gif"),
            std::string::npos);
  const std::string& bytes = HeadlessFiles().back().bytes;
  EXPECT_LE(static_cast<int64_t>(bytes.size()), kMostAnimationBytes);
  EXPECT_GT(static_cast<int64_t>(bytes.size()), kMostAnimationBytes - 600'000);
  const std::optional<ReadGif> gif = DecodeGif(bytes);
  ASSERT_TRUE(gif.has_value());
  EXPECT_TRUE(gif->ended);
  EXPECT_GT(gif->frames.size(), 10u);
}

// Every frame is in the file as soon as it is written: cut off where the program might
// end, the file gives its frames so far. A file that takes no more (full, or refused by
// the system) ends the recording with the frames it holds, in one line.
TEST(AnimationRecording, ItsFramesAreInTheFileAsItGoesAndAFullFileEndsIt) {
  StartProgram({"planet=9", "fps=0", "lang=en"});
  MainLoopPass();
  CarryOutCommand('G');
  for (int pass = 0; pass < 6; ++pass) MainLoopPass();
  const std::optional<ReadGif> sofar = DecodeGif(HeadlessFiles().back().bytes);
  ASSERT_TRUE(sofar.has_value());
  EXPECT_FALSE(sofar->ended);
  EXPECT_EQ(static_cast<int>(sofar->frames.size()), animation.frames);
  EXPECT_EQ(sofar->picture, Screen());  // the last step had its frame
  CarryOutCommand('G');

  StartProgram({"planet=9", "fps=0", "lang=en"});
  HeadlessSetFileCapacity(60'000);
  CarryOutCommand('G');
  for (int pass = 0; pass < 400 && animation.recording; ++pass) MainLoopPass();
  EXPECT_FALSE(animation.recording);
  EXPECT_FALSE(HeadlessFileOpen(FileSlot::kAnimation));
  EXPECT_NE(HeadlessConsoleErrors().find("Animation full, ended: umlaufwerk-0001.gif"),
            std::string::npos);
  const std::optional<ReadGif> cut = DecodeGif(HeadlessFiles().back().bytes);
  ASSERT_TRUE(cut.has_value());
  EXPECT_GT(cut->frames.size(), 2u);

  // A disk that refuses the next write: the frames before stay, and the line says why.
  StartProgram({"planet=9", "fps=0", "lang=en"});
  CarryOutCommand('G');
  for (int pass = 0; pass < 4; ++pass) MainLoopPass();
  const int framesBefore = animation.frames;
  HeadlessSetFileWritesFail(true);
  MainLoopPass();
  EXPECT_FALSE(animation.recording);
  EXPECT_NE(HeadlessConsoleErrors().find("Write failed, animation ended: umlaufwerk-0001.gif"),
            std::string::npos)
      << HeadlessConsoleErrors();
  const std::optional<ReadGif> refused = DecodeGif(HeadlessFiles().back().bytes);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(static_cast<int>(refused->frames.size()), framesBefore);
}

// A body's recording and the picture's go on side by side, each in its own file.
TEST(AnimationRecording, GoesOnBesideTheRecordingOfABody) {
  StartProgram({"planet=4", "fps=0", "lang=en"});
  CarryOutCommand('M');
  CarryOutCommand('G');
  for (int pass = 0; pass < 5; ++pass) MainLoopPass();
  CarryOutCommand('M');
  CarryOutCommand('G');
  ASSERT_EQ(HeadlessFiles().size(), 2u);
  EXPECT_EQ(HeadlessFiles()[0].name, "umlaufwerk-0001.csv");
  EXPECT_EQ(HeadlessFiles()[1].name, "umlaufwerk-0002.gif");
  EXPECT_NE(HeadlessFiles()[0].bytes.find("\r\n"), std::string::npos);
  ASSERT_TRUE(DecodeGif(HeadlessFiles()[1].bytes).has_value());
}

// No file can be made: one line, and nothing recording.
TEST(AnimationRecording, AFileThatCannotBeMadeIsSaid) {
  StartProgram({"planet=4", "fps=0", "lang=en"});
  HeadlessSetFilesFail(true);
  CarryOutCommand('G');
  EXPECT_FALSE(animation.recording);
  EXPECT_FALSE(HeadlessShowsRecording());
  EXPECT_FALSE(HeadlessConsoleErrors().empty());
}

}  // namespace

namespace {

// Ten seconds of nine planets at the default pace (600 steps, the vectors on, the legend
// shown) make a file small enough for a slide.
TEST(AnimationRecording, TenSecondsOfNinePlanetsStayUnderTwoMegabytes) {
  StartProgram({"planet=9", "fps=0", "seed=1"});
  HeadlessSetFileCapacity(kMostAnimationBytes);
  ToggleAnimation(false, MomentWords().View(), 60);
  for (int step = 0; step < 600; ++step) SimulationStep();
  EndAnimation();
  EXPECT_LT(HeadlessFiles().back().bytes.size(), 2'000'000u);
}

}  // namespace
