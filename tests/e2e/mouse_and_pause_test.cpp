// The mouse and the Pause key in the real window under Xvfb, through xdotool: the window
// opens at twice the picture's size, so a framebuffer pixel (x, y) is the window's
// (2x .. 2x + 1, 2y .. 2y + 1).
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "e2e/e2e_pictures.h"

namespace {

constexpr int kScale = 2;
constexpr int kErdeColour = 9;  // light blue; the only body of that colour on the screen

int InWindow(int framebufferPixel) { return framebufferPixel * kScale + 1; }

// The centre of the pixels of a colour in the scene area.
std::optional<std::pair<int, int>> CentreOfColour(const IndexedImage& screen, uint8_t colour) {
  long sumX = 0, sumY = 0, count = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x <= 430; ++x) {
      if (screen.At(x, y) != colour) continue;
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return std::make_pair(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
}

class MouseAndPauseTest : public RunningProgramTest {};

// With a time step of 0 the bodies hold still, so the disc is where the screenshot shows it.
TEST_F(MouseAndPauseTest, AClickOnTheErdeSelectsIt) {
  StartWithWindow({"planet=9", "speed=0"});
  const IndexedImage before = ScreenshotShowing(session, "1. Objekt: Sonne");
  const std::optional<std::pair<int, int>> erde = CentreOfColour(before, kErdeColour);
  ASSERT_TRUE(erde) << "no Erde in the scene";
  // On the disc (radius 7), beside the Mond that sits on its middle at this zoom.
  ASSERT_TRUE(session.Click(InWindow(erde->first + 4), InWindow(erde->second)));
  const IndexedImage after = ScreenshotShowing(session, "4. Objekt: Erde");
  EXPECT_EQ(RowFrom(after, "Entfernung", 25), "Entfernung Erde zu :");
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

TEST_F(MouseAndPauseTest, ADragTurnsTheViewAndTheWheelOverTheSceneZooms) {
  StartWithWindow({"planet=9", "speed=0"});
  // 3 steps of 21 pixels and a bit to the right: the third angle, as key 1 three times.
  ASSERT_TRUE(session.Drag(InWindow(100), InWindow(300), InWindow(100 + 70), InWindow(300)));
  const IndexedImage turned = ScreenshotShowing(session, "+/- W3=27°");
  EXPECT_EQ(RowFrom(turned, "+/- W3=", 12), "+/- W3=27°");
  EXPECT_EQ(RowFrom(turned, "+/- W2=", 12), "+/- W2=0°");
  // Over the panels the wheel does nothing: were this notch out taken, the two in after it
  // would never show 25.
  ASSERT_TRUE(session.Wheel(InWindow(520), InWindow(240), -1));
  ASSERT_TRUE(session.Wheel(InWindow(200), InWindow(200), 2));  // away from the user: in
  const IndexedImage zoomed = ScreenshotShowing(session, "Zoom=25");
  EXPECT_EQ(RowFrom(zoomed, "Zoom=", 10), "Zoom=25");
  ASSERT_TRUE(session.Wheel(InWindow(200), InWindow(200), -3));
  EXPECT_EQ(RowFrom(ScreenshotShowing(session, "Zoom=200"), "Zoom=", 10), "Zoom=200");
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

TEST_F(MouseAndPauseTest, AClickOnALegendRowIsThatRowsKey) {
  StartWithWindow({"planet=9", "speed=0"});
  const IndexedImage before = ScreenshotShowing(session, "Vektoranzeige=aus");
  const auto row = FindText(LitPixels(before), "Vektoranzeige");
  ASSERT_TRUE(row);
  ASSERT_TRUE(session.Click(InWindow(row->first + 20), InWindow(row->second + 3)));
  EXPECT_EQ(RowFrom(ScreenshotShowing(session, "Vektoranzeige=an"), "Vektoranzeige=", 20),
            "Vektoranzeige=an");
  // The row "Esc Ende" ends the program as Esc does.
  const auto ende = FindText(LitPixels(before), "Ende");
  ASSERT_TRUE(ende);
  ASSERT_TRUE(session.Click(InWindow(ende->first), InWindow(ende->second + 3)));
  ExpectClosedNormally();
}

TEST_F(MouseAndPauseTest, PauseFreezesTheDateRightStepsOnceAndAKeyResumes) {
  StartWithWindow({"planet=3"});
  ASSERT_TRUE(session.Keys({"Pause"}));
  EXPECT_EQ(TitleBecomes(session, "Umlaufwerk – angehalten"), "Umlaufwerk – angehalten");
  // The window answers F12 while frozen; two pictures apart in time show the same date.
  const IndexedImage first = ReadScreenshot(session.Screenshot());
  const std::string date = RowFrom(first, "Datum:", 18);
  ASSERT_NE(date.find("Datum: "), std::string::npos) << date;
  const IndexedImage second = ReadScreenshot(session.Screenshot());
  EXPECT_EQ(RowFrom(second, "Datum:", 18), date) << "frozen";

  // → runs one pass: one step of a day.
  ASSERT_TRUE(session.Keys({"Right"}));
  const IndexedImage stepped = ScreenshotWhen(
      session, [&](const IndexedImage& s) { return RowFrom(s, "Datum:", 18) != date; });
  const std::string next = RowFrom(stepped, "Datum:", 18);
  EXPECT_NE(next, date);
  EXPECT_EQ(RowFrom(ReadScreenshot(session.Screenshot()), "Datum:", 18), next) << "frozen again";
  EXPECT_EQ(session.WindowTitle(), "Umlaufwerk – angehalten");

  // Any other key resumes and is swallowed: "v" does not switch the vectors on.
  ASSERT_TRUE(session.Keys({"v"}));
  EXPECT_EQ(TitleBecomes(session, "Umlaufwerk"), "Umlaufwerk");
  const IndexedImage running = ScreenshotWhen(
      session, [&](const IndexedImage& s) { return RowFrom(s, "Datum:", 18) != next; });
  EXPECT_NE(RowFrom(running, "Datum:", 18), next) << "the date moves again";
  EXPECT_EQ(RowFrom(running, "Vektoranzeige=", 20), "Vektoranzeige=aus");

  // Ctrl+S pauses too; closing the window while frozen ends the program as Esc does.
  ASSERT_TRUE(session.Keys({"ctrl+s"}));
  EXPECT_EQ(TitleBecomes(session, "Umlaufwerk – angehalten"), "Umlaufwerk – angehalten");
  ASSERT_TRUE(session.CloseWindow());
  ExpectClosedNormally();
}

}  // namespace
