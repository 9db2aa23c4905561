// The program's window under Xvfb: scaling, resizing, screenshots and the window's own
// keys, on a picture that holds still (a time step of 0).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/e2e_pictures.h"

namespace {

// Window pixels that differ from the frame scaled by scale with its top left corner at
// (left, top), on black.
int WindowMismatches(const RgbImage& window, const IndexedImage& frame, int scale, int left,
                     int top) {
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
    ASSERT_TRUE(session.Start({"planet=3", "speed=0"}));
    ASSERT_TRUE(session.WaitForWindow()) << "no window; standard error: " << session.Errors();
  }

  XSession session;
};

TEST_F(WindowTest, ShowsTheFrameAtTwiceItsSize) {
  const IndexedImage frame = ReadScreenshot(session.Screenshot());
  ASSERT_EQ(frame.width, 640);
  EXPECT_EQ(RowFrom(frame, "Datum:", 18), "Datum: 19.12.1974") << "no step moves the date";
  for (int y = 0; y < 480; ++y) ASSERT_EQ(frame.At(431, y), 7) << "the separator line, y " << y;

  // The window holds the same frame, every pixel doubled, in a window of 2x.
  const std::optional<RgbImage> window = session.GrabWindow();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->width, 1280);
  ASSERT_EQ(window->height, 960);
  EXPECT_EQ(WindowMismatches(*window, frame, 2, 0, 0), 0) << "pixels that differ from the frame";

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

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramLikeEsc) {
  ASSERT_TRUE(session.CloseWindow());
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
  EXPECT_TRUE(IsClosingNumber(LastLine(session.Output()))) << session.Output();
}

// In demo mode any key that reached the program would end it: full screen and the
// screenshot key are the window's business.
TEST(WindowKeys, FullScreenAndScreenshotNeverReachTheProgram) {
  XSession session;
  ASSERT_TRUE(session.Ready()) << "Xvfb did not start";
  ASSERT_TRUE(session.Start({"demo"}));
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  ASSERT_TRUE(session.Keys({"F11", "F11", "alt+Return", "alt+Return"}));
  ASSERT_TRUE(session.Screenshot()) << "the program ended on a window key";
  ASSERT_TRUE(session.Screenshot());
  ASSERT_TRUE(session.Keys({"x"}));
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
}

}  // namespace
