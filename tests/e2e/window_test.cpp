// The real program in its real window under Xvfb: keys from xdotool, F12 screenshots
// read back, and the ways it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "support/png_image.h"
#include "support/screen_text.h"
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

// The line that shows the codes of the last keys, without its trailing blanks.
std::string KeyLine(const IndexedImage& screen) {
  const PixelLit lit = LitPixels(screen);
  const auto at = FindText(lit, "Tasten:");
  if (!at) return "no key line";
  std::string line = ReadTextCells(lit, at->first, at->second, 40);
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Window pixels that differ from the frame scaled by scale with its top left corner at
// (left, top), on black.
int WindowMismatches(const RgbImage& window, const IndexedImage& frame, int scale, int left, int top) {
  int wrong = 0;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const int fx = (x - left) / scale;
      const int fy = (y - top) / scale;
      const bool inside = x >= left && y >= top && fx < frame.width && fy < frame.height;
      const int expected = inside ? frame.At(fx, fy) : 0;
      const uint8_t* rgb = window.At(x, y);
      if (PaletteIndexOf(rgb[0], rgb[1], rgb[2]) != expected) ++wrong;
    }
  }
  return wrong;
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
  EXPECT_EQ(WindowMismatches(*window, first, 2, 0, 0), 0) << "pixels that differ from the frame";

  EXPECT_EQ(FindText(LitPixels(first), "Umlaufwerk"), (std::pair{8, 4}));
  EXPECT_TRUE(FindText(LitPixels(first, 7), "Grafikfläche")) << "in light grey";
  EXPECT_EQ(KeyLine(first), "Tasten:");

  ASSERT_TRUE(session.Keys({"a", "less", "F1", "shift+Tab", "Delete"}));
  const IndexedImage typed = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(typed.width, 640);
  EXPECT_EQ(KeyLine(typed), "Tasten: 97 60 0 59 0 15 8");

  // Full screen and screenshots are the window's business: nothing reaches the program.
  ASSERT_TRUE(session.Keys({"F11", "F11", "alt+Return", "alt+Return"}));
  ASSERT_TRUE(session.Screenshot());
  ASSERT_TRUE(session.Keys({"b"}));
  const IndexedImage untouched = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(untouched.width, 640);
  EXPECT_EQ(KeyLine(untouched), "Tasten: 97 60 0 59 0 15 8 98");
  for (const char* name : {"umlaufwerk-0001.png", "umlaufwerk-0002.png", "umlaufwerk-0003.png",
                           "umlaufwerk-0004.png"}) {
    EXPECT_TRUE(std::filesystem::exists(session.WorkFolder() + "/" + name)) << name;
  }

  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
}

TEST_F(WindowTest, AResizedWindowShowsTheFrameAtTheLargestWholeScaleCentredOnBlack) {
  const IndexedImage frame = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(frame.width, 640);
  struct Size {
    int width, height, scale;
  };
  for (const Size size : {Size{1340, 1000, 2}, Size{1279, 1030, 1}, Size{1000, 800, 1}}) {
    ASSERT_TRUE(session.Resize(size.width, size.height));
    const int left = (size.width - 640 * size.scale) / 2;
    const int top = (size.height - 480 * size.scale) / 2;
    // The window repaints when it learns its new size: poll until it has.
    int wrong = -1;
    const auto deadline = std::chrono::steady_clock::now() + kSessionTimeout;
    while (wrong != 0 && std::chrono::steady_clock::now() < deadline) {
      const std::optional<RgbImage> window = session.GrabWindow();
      if (window && window->width == size.width && window->height == size.height) {
        wrong = WindowMismatches(*window, frame, size.scale, left, top);
      }
      if (wrong != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(wrong, 0) << size.width << " x " << size.height;
  }
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
}

TEST_F(WindowTest, AScreenshotTakesTheFirstFreeNumberAndNeverOverwrites) {
  const std::string folder = session.WorkFolder();
  for (const char* taken : {"/umlaufwerk-0001.png", "/umlaufwerk-0003.png"}) {
    std::ofstream(folder + taken) << "someone else's";
  }
  EXPECT_EQ(session.Screenshot(), folder + "/umlaufwerk-0002.png");
  EXPECT_EQ(session.Screenshot(), folder + "/umlaufwerk-0004.png");
  for (const char* taken : {"/umlaufwerk-0001.png", "/umlaufwerk-0003.png"}) {
    std::ifstream in(folder + taken);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "someone else's") << taken;
  }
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
