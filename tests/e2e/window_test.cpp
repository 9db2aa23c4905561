// The real program in its real window under Xvfb: keys from xdotool, F12 screenshots
// read back, and the ways it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/png_image.h"
#include "support/x_session.h"

namespace {

IndexedImage ReadScreenshot(const std::optional<std::string>& path) {
  if (!path) {
    ADD_FAILURE() << "no screenshot appeared";
    return {};
  }
  const std::optional<RgbImage> rgb = ReadPng(*path);
  if (!rgb) {
    ADD_FAILURE() << "unreadable screenshot " << *path;
    return {};
  }
  EXPECT_EQ(rgb->width, 640);
  EXPECT_EQ(rgb->height, 480);
  const std::optional<IndexedImage> indexed = ToPaletteIndices(*rgb);
  if (!indexed) {
    ADD_FAILURE() << "a colour outside the palette in " << *path;
    return {};
  }
  return *indexed;
}

// The rows of the line that shows the last key codes.
bool KeyLineEqual(const IndexedImage& a, const IndexedImage& b) {
  for (int y = 466; y < 474; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(session.Start({}));
    ASSERT_TRUE(session.WaitForWindow()) << "no window; standard error: " << session.Errors();
  }

  XSession session;
};

TEST_F(WindowTest, ShowsTheFrameAtTwiceItsSizeAndKeysReachTheProgram) {
  const IndexedImage first = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(first.width, 640);
  std::set<uint8_t> colours(first.index.begin(), first.index.end());
  EXPECT_EQ(colours.size(), 16u) << "the demonstration shows every colour";

  // The window holds the same frame, every pixel doubled, centred in a window of 2x.
  const std::optional<RgbImage> window = session.GrabWindow();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->width, 1280);
  ASSERT_EQ(window->height, 960);
  int wrong = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const uint8_t* rgb = window->At(x, y);
      if (PaletteIndexOf(rgb[0], rgb[1], rgb[2]) != first.At(x / 2, y / 2)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "window pixels that differ from the screenshot";

  ASSERT_TRUE(session.Keys({"a", "less", "F1"}));
  const IndexedImage typed = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(typed.width, 640);
  EXPECT_FALSE(KeyLineEqual(first, typed)) << "the key line shows the codes";

  // Full screen and screenshots are the window's business: nothing reaches the program.
  ASSERT_TRUE(session.Keys({"F11", "F11", "alt+Return", "alt+Return"}));
  const IndexedImage untouched = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(untouched.width, 640);
  EXPECT_TRUE(KeyLineEqual(typed, untouched));
  EXPECT_TRUE(std::filesystem::exists(session.WorkFolder() + "/umlaufwerk-0002.png"));
  EXPECT_TRUE(std::filesystem::exists(session.WorkFolder() + "/umlaufwerk-0003.png"));

  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramWithExitCode0) {
  ASSERT_TRUE(session.CloseWindow());
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
}

TEST(WindowWithoutDisplay, SaysSoInOneLineAndExitsWith1) {
  for (const std::string display : {"", ":4711"}) {
    const ProgramResult run = RunWithoutDisplay({}, display);
    EXPECT_EQ(run.exitCode, 1) << "DISPLAY=" << display;
    EXPECT_EQ(run.errors.rfind("umlaufwerk: Kein Grafikfenster möglich: ", 0), 0u) << run.errors;
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
