#pragma once
// What the end-to-end tests read off the real program (its F12 screenshots as palette
// indices, the text on them, its closing number) and the fixture that runs it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/png_image.h"
#include "support/screen_text.h"
#include "support/x_session.h"

// The screenshot at path as palette indices; an empty image (and a test failure) when it
// is missing or not the 640 x 480 frame.
inline IndexedImage ReadScreenshot(const std::optional<std::string>& path) {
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

inline bool Shows(const IndexedImage& screen, const std::string& text) {
  return screen.width == 640 && FindText(LitPixels(screen), text).has_value();
}

// Screenshots until one meets the condition (the program runs on between them); the
// last one taken either way.
inline IndexedImage ScreenshotWhen(XSession& session,
                                   const std::function<bool(const IndexedImage&)>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kSessionTimeout;
  IndexedImage screen;
  do {
    screen = ReadScreenshot(session.Screenshot());
    if (screen.width == 0 || condition(screen)) return screen;
  } while (std::chrono::steady_clock::now() < deadline);
  return screen;
}

inline IndexedImage ScreenshotShowing(XSession& session, const std::string& text) {
  return ScreenshotWhen(session, [&](const IndexedImage& screen) { return Shows(screen, text); });
}

// The cells from the place where a text starts: the rest of its row, trailing blanks dropped.
inline std::string RowFrom(const IndexedImage& screen, const std::string& start, int cells) {
  if (screen.width == 0) return "no screenshot";
  const PixelLit lit = LitPixels(screen);
  const auto at = FindText(lit, start);
  if (!at) return "\"" + start + "\" not shown";
  std::string row = ReadTextCells(lit, at->first, at->second, cells);
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The year of the German date line, "Datum: 13. 5.2224" (five-figure years too); 0 when it
// cannot be read.
inline int YearShown(const IndexedImage& screen) {
  const std::string row = RowFrom(screen, "Datum:", 19);
  const std::size_t dot = row.rfind('.');
  return dot == std::string::npos ? 0 : std::atoi(row.c_str() + dot + 1);
}

// The last line of the output, without its line end.
inline std::string LastLine(const std::string& output) {
  std::string text = output;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const std::size_t start = text.find_last_of('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

// The closing number: decimal digits, no leading blanks or zeros.
inline bool IsClosingNumber(const std::string& line) {
  if (line.empty() || line.size() > 10 || (line[0] == '0' && line.size() > 1)) return false;
  for (const char c : line) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Polls the window's title until it is the one given; the last one read.
inline std::string TitleBecomes(const XSession& session, const std::string& title) {
  const auto deadline = std::chrono::steady_clock::now() + kSessionTimeout;
  std::string now = session.WindowTitle();
  while (now != title && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    now = session.WindowTitle();
  }
  return now;
}

// A test of the real program in its own X session: started with a window, ended with its
// closing number.
class RunningProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session.Ready()) << "Xvfb did not start"; }

  void StartWithWindow(const std::vector<std::string>& words) {
    ASSERT_TRUE(session.Start(words));
    ASSERT_TRUE(session.WaitForWindow()) << "no window; standard error: " << session.Errors();
  }

  // Exit code 0 and the closing number as the last line on standard output.
  void ExpectClosedNormally() {
    EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
    EXPECT_TRUE(IsClosingNumber(LastLine(session.Output()))) << session.Output();
  }

  XSession session;
};

// The ways a person ends the running program, for tests that try each: Esc, SIGTERM, and
// the window's close as a window manager sends it.
enum class Ending { kEsc, kSigterm, kWindowClose };
constexpr Ending kEndings[] = {Ending::kEsc, Ending::kSigterm, Ending::kWindowClose};

inline bool EndProgram(XSession& session, Ending ending) {
  switch (ending) {
    case Ending::kEsc: return session.Keys({"Escape"});
    case Ending::kSigterm: return session.Signal(SIGTERM);
    case Ending::kWindowClose: return session.CloseWindow();
  }
  return false;
}

inline std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  switch (info.param) {
    case Ending::kEsc: return "Esc";
    case Ending::kSigterm: return "Sigterm";
    case Ending::kWindowClose: return "WindowClose";
  }
  return "Unknown";
}
