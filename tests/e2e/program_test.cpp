// The whole program as a user meets it: started from a terminal or a script, played with
// the keyboard in its window under Xvfb, and ended in each of its ways.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_pictures.h"

namespace {

// Plays whole sessions and checks what reaches the user: window pictures, terminal text, standard
// output and error, and the exit code. Tests with arguments go straight to the window, while those
// without answer the prompt first, through a terminal or a pipe. Keys take effect some time after
// they are sent, so a test waits for a picture that shows the change before it reads other rows
// from it. Every session ends inside its test, by a key, a closed window or the end of input.
constexpr const char* kPrompt = "Planetenanzahl (1-14) : ";
// Compared with the whole of standard error when input is piped; the terminal test spells the text
// out again because its line ends arrive as \r\n.
constexpr const char* kEndOfInput = "umlaufwerk: Eingabe zu Ende, keine Planetenanzahl erhalten\n";

// Hides the fixture's own ExpectClosedNormally, so window tests here also fail on any message on
// standard error. The terminal tests check the exit code and the terminal's text instead.
class ProgramTest : public RunningProgramTest {
 protected:
  // Closed normally, with nothing on standard error.
  void ExpectClosedNormally() {
    // The qualified name is needed: a plain call would find this method again and recurse without
    // end.
    RunningProgramTest::ExpectClosedNormally();
    EXPECT_EQ(session.Errors(), "");
  }
};

TEST_F(ProgramTest, KeysChangeTheSettingsThePanelsShow) {
  StartWithWindow({"planet=9"});
  // Tab moves from body 1 to body 2, Merkur; plus lifts the step from 24 to 26 hours; v switches
  // the vectors on; greater doubles the zoom from 100 to 200.
  ASSERT_TRUE(session.Keys({"Tab", "plus", "v", "greater"}));
  const IndexedImage screen = ScreenshotShowing(session, "Zeit-Schritt=26 h");
  EXPECT_EQ(RowFrom(screen, "Zeit-Schritt=", 20), "Zeit-Schritt=26 h");
  EXPECT_EQ(RowFrom(screen, "Vektoranzeige=", 20), "Vektoranzeige=an");
  EXPECT_EQ(RowFrom(screen, "Zoom=", 10), "Zoom=200");
  EXPECT_EQ(RowFrom(screen, "2. Objekt:", 25), "2. Objekt: Merkur");
  EXPECT_EQ(RowFrom(screen, "Entfernung", 25), "Entfernung Merkur zu :");
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

TEST_F(ProgramTest, ThePlanetCountTypedAtThePromptInATerminal) {
  ASSERT_TRUE(session.StartInTerminal({}));
  ASSERT_TRUE(session.WaitForTerminalText(kPrompt)) << session.TerminalText();
  EXPECT_NE(session.TerminalText().find("Umlaufwerk\r\n" + std::string(48, '~') + "\r\n"),
            std::string::npos)
      << session.TerminalText();
  // A wrong answer is erased and asked again at the same place: row 3, column 25.
  ASSERT_TRUE(session.TypeInTerminal("15\n"));
  // Title and rule take rows 1 and 2, and the prompt is 24 characters wide, so the answer starts
  // at row 3, column 25. Waiting for the erase sequence makes sure that 15 has been refused before
  // the next answer is typed.
  ASSERT_TRUE(session.WaitForTerminalText("15\r\n\x1b[3;25H\x1b[K")) << session.TerminalText();
  ASSERT_TRUE(session.TypeInTerminal("3\n"));
  ASSERT_TRUE(session.WaitForWindow());
  const IndexedImage screen = ScreenshotShowing(session, "1. Objekt: Sonne");
  EXPECT_TRUE(Shows(screen, "Mond")) << "three planets and the Moon";
  EXPECT_FALSE(Shows(screen, "Mars"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForExit(), 0);
  const std::string& text = session.TerminalText();
  EXPECT_NE(text.find("Ein Moment bitte die Planeten werden definiert ...\r\n"), std::string::npos);
  EXPECT_TRUE(IsClosingNumber(LastLine(text))) << text;
}

TEST_F(ProgramTest, EndOfInputAtThePromptEndsWithExitCode1) {
  ASSERT_TRUE(session.StartInTerminal({}));
  ASSERT_TRUE(session.WaitForTerminalText(kPrompt)) << session.TerminalText();
  // On an empty line the terminal hands this on as end of input, not as a character.
  ASSERT_TRUE(session.TypeInTerminal("\x04"));  // Ctrl+D
  EXPECT_EQ(session.WaitForExit(), 1);
  // The terminal turns each line end into a carriage return and a line feed.
  const std::string& text = session.TerminalText();
  EXPECT_NE(text.find(std::string(kPrompt) +
                      "\x1b[3;25H\x1b[K\r\n"
                      "umlaufwerk: Eingabe zu Ende, keine Planetenanzahl erhalten\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(session.Window(), 0u);
}

TEST_F(ProgramTest, EndOfInputFromAPipeEndsWithExitCode1) {
  // Neither answer counts: x is no number and 0 lies below 1. The third prompt then meets the end
  // of the pipe, hence three prompts in the output.
  ASSERT_TRUE(session.Start({}, "x\n0\n"));
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_EQ(session.Errors(), kEndOfInput);
  // Nobody echoes piped answers: each ends its line, and the prompt stands again below.
  const std::string prompt = std::string(kPrompt) + "\n";
  EXPECT_EQ(session.Output(),
            "Umlaufwerk\n" + std::string(48, '~') + "\n" + prompt + prompt + prompt);
}

TEST(NoDisplay, SaysSoInOneLineBeforeThePromptAndExitsWith1) {
  for (const std::string display : {"", ":4711"}) {
    const ProgramResult run = RunWithoutDisplay({}, display);
    EXPECT_EQ(run.exitCode, 1) << "DISPLAY=" << display;
    // With position 0, rfind can match only at the very start, so this tests a prefix.
    EXPECT_EQ(run.errors.rfind("umlaufwerk: Kein Grafikfenster möglich: ", 0), 0u) << run.errors;
    // Guards the next check: for an empty text, size() - 1 wraps round to npos, which is also what
    // find returns, and the comparison would pass.
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
    EXPECT_EQ(run.output, "") << "no prompt";
  }
  // Help needs no display, so it must still work here.
  const ProgramResult help = RunWithoutDisplay({"--help"}, "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("Aufruf: umlaufwerk"), std::string::npos) << help.output;
}

TEST_F(ProgramTest, DemoShowsTheSceneFullScreenWithOnlyTheDateAndAKeyEndsIt) {
  StartWithWindow({"demo"});
  // The date stands over the scene: an asteroid passing the top left can cover a cell of it
  // for a moment, so the picture is taken once the date is clear.
  const auto dateAtTopLeft = [](const IndexedImage& shown) {
    return ReadTextCells(LitPixels(shown, 7), 0, 0, 10);
  };
  const IndexedImage screen = ScreenshotWhen(session, [&](const IndexedImage& shown) {
    const std::string cells = dateAtTopLeft(shown);
    // A date such as 24.12.1974 has its dots at indexes 2 and 5; the size is tested first so that
    // both indexes exist.
    return cells.size() == 10 && cells[2] == '.' && cells[5] == '.';
  });
  // Stops before the pixel loops below, which read columns up to 639.
  ASSERT_EQ(screen.width, 640);
  const std::string date = dateAtTopLeft(screen);
  ASSERT_EQ(date.size(), 10u) << date;
  EXPECT_TRUE(date[2] == '.' && date[5] == '.') << "the bare date at the top left: " << date;
  EXPECT_FALSE(Shows(screen, "Datum:"));
  EXPECT_FALSE(Shows(screen, "Objekt"));
  EXPECT_FALSE(Shows(screen, "Zoom="));
  int separator = 0;
  // Counts the pixels of colour 7 in column 431. A full line would give 480; fewer are allowed,
  // since something in the scene may cross the column.
  for (int y = 0; y < 480; ++y) separator += screen.At(431, y) == 7;
  EXPECT_LT(separator, 480) << "no separator line";
  int lit = 0;  // bodies and trails beside the date
  // Starts at row 20 to keep the date's own pixels out of the count.
  for (int y = 20; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) lit += screen.At(x, y) != 0;
  }
  EXPECT_GT(lit, 0);
  ASSERT_TRUE(session.Keys({"space"}));
  ExpectClosedNormally();
}

TEST_F(ProgramTest, DemoModeInAndOutWithD) {
  StartWithWindow({"planet=9"});
  ASSERT_TRUE(session.Keys({"d"}));
  const IndexedImage demo =
      ScreenshotWhen(session, [](const IndexedImage& screen) { return !Shows(screen, "Zoom="); });
  EXPECT_FALSE(Shows(demo, "Datum:")) << "only the bare date";
  // Here d leads back to the panels, whereas a key ends the program when it was started with demo.
  ASSERT_TRUE(session.Keys({"d"}));
  const IndexedImage back = ScreenshotShowing(session, "Zoom=100");
  EXPECT_TRUE(Shows(back, "Datum:"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

TEST_F(ProgramTest, ClosingTheWindowDuringTheKeplerPauseEndsTheProgram) {
  StartWithWindow({"planet=9"});
  // Three Tabs lead from body 1 to body 4; f then starts the test of the second law.
  ASSERT_TRUE(session.Keys({"Tab", "Tab", "Tab", "f"}));
  const IndexedImage running = ScreenshotShowing(session, "Test 2.Keplersche Gesetz");
  ASSERT_TRUE(Shows(running, "Stop Kreisausschnitt"));
  // The second f stops the sector and leaves the program waiting for a key. The window is closed
  // in that state, so the wait must end without one.
  ASSERT_TRUE(session.Keys({"f"}));
  const IndexedImage paused = ScreenshotShowing(session, "Drücken Sie eine Taste um");
  ASSERT_TRUE(Shows(paused, "fortzufahren."));
  ASSERT_TRUE(session.CloseWindow());
  ExpectClosedNormally();
}

TEST_F(ProgramTest, ClosingTheWindowInDemoModeEndsTheProgram) {
  StartWithWindow({"demo"});
  // No key is sent, so the close request alone has to end the demo.
  ASSERT_TRUE(session.CloseWindow());
  ExpectClosedNormally();
}

}  // namespace
