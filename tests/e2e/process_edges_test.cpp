// The program at the edges of its process, as a hostile or unlucky user meets them:
// closed descriptors, signals at the prompt, endless input, a full disk, terminals
// without cursor control or too narrow for the prompt, piped input, a huge window and
// the X server going away. Each case: how the program is started and played, the status
// a shell reports, and what the user sees.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_pictures.h"

namespace {

constexpr const char* kPrompt = "Planetenanzahl (1-14) : ";
constexpr const char* kSetUpLine = "Ein Moment bitte die Planeten werden definiert ...";
constexpr const char* kLostOutput = "umlaufwerk: Schreibfehler auf der Standardausgabe\n";
constexpr const char* kLostXServer =
    "umlaufwerk: Kein Grafikfenster mehr: die Verbindung zum X-Server ist abgerissen\n";
const std::string kTitle = "Umlaufwerk\n" + std::string(48, '~') + "\n";

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// The program's output with a closing number as its last line written as "NUMBER", so
// that the cases can say where it stands.
std::string WithClosingNumberNamed(const std::string& output) {
  const std::string last = LastLine(output);
  if (!IsClosingNumber(last)) return output;
  const std::size_t at = output.rfind(last);
  return output.substr(0, at) + "NUMBER" + output.substr(at + last.size());
}

ProgramStreams InputFrom(const std::string& path) {
  ProgramStreams streams;
  streams.inputPath = path;
  return streams;
}

ProgramStreams OutputInto(const std::string& path) {
  ProgramStreams streams;
  streams.outputPath = path;
  return streams;
}

TerminalSetup Terminal(int columns, int rows, std::optional<std::string> term) {
  TerminalSetup setup;
  setup.columns = columns;
  setup.rows = rows;
  setup.term = std::move(term);
  return setup;
}

// What the user sees: the terminal, or what a script collected of standard output, and
// what the case noted beside it.
struct Seen {
  std::string text;
  std::string errors;
};

struct EdgeCase {
  std::string name;
  std::function<Seen(XSession&)> play;  // starts the program and plays the case
  int status;                           // as the shell reports it
  std::vector<std::string> shows;       // in this order
  std::vector<std::string> neverShows;
  std::string errors;  // standard error, all of it
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& edge) { return out << edge.name; }

// Where the program's descriptor leads ("/dev/null", "socket:[…]", …).
std::string DescriptorTarget(pid_t pid, int fd) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  char target[256];
  const ssize_t n = readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "closed";
}

// Started with descriptors closed: they lead to /dev/null, not to the X connection, and
// the window still answers the keyboard.
std::function<Seen(XSession&)> WithClosed(ProgramStreams streams) {
  return [streams](XSession& session) {
    EXPECT_TRUE(session.Start({"planet=3", "speed=0"}, streams));
    EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
    Seen seen;
    for (int fd = 0; fd <= 2; ++fd) {
      seen.text += std::to_string(fd) + ": " + DescriptorTarget(session.Program(), fd) + "\n";
    }
    EXPECT_TRUE(session.Keys({"Escape"}));
    session.WaitForStatus();
    seen.text += WithClosingNumberNamed(session.Output());
    seen.errors = session.Errors();
    return seen;
  };
}

// Waits for the output to hold text; what it holds either way.
std::string OutputOnceItHolds(XSession& session, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kSessionTimeout;
  std::string output = session.Output();
  while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    output = session.Output();
  }
  return output;
}

// Types the answers into a terminal of this setup, each once the prompt stands again,
// then ends the program with Esc in its window.
std::function<Seen(XSession&)> AnswersInTerminal(TerminalSetup setup,
                                                 std::vector<std::string> answers,
                                                 std::string promptAgain) {
  return [=](XSession& session) {
    EXPECT_TRUE(session.StartInTerminal({}, setup));
    EXPECT_TRUE(session.WaitForTerminalText(kPrompt)) << session.TerminalText();
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_TRUE(session.TypeInTerminal(answers[i] + "\n"));
      if (i + 1 < answers.size()) {
        EXPECT_TRUE(session.WaitForTerminalText(answers[i] + "\r\n" + promptAgain))
            << session.TerminalText();
      }
    }
    EXPECT_TRUE(session.WaitForWindow()) << session.TerminalText();
    EXPECT_TRUE(session.Keys({"Escape"}));
    session.WaitForStatus();
    return Seen{WithClosingNumberNamed(session.TerminalText()), ""};
  };
}

// At the prompt in a terminal: what the user does there.
std::function<Seen(XSession&)> AtTheTerminalPrompt(std::function<void(XSession&)> act) {
  return [act](XSession& session) {
    EXPECT_TRUE(session.StartInTerminal({}));
    EXPECT_TRUE(session.WaitForTerminalText(kPrompt)) << session.TerminalText();
    act(session);
    session.WaitForStatus();
    EXPECT_EQ(session.Window(), 0u) << "no window opened";
    return Seen{session.TerminalText(), ""};
  };
}

// Window pixels in a part of the window that differ from the frame scaled by scale with
// its top left corner at (left, top), on black.
int AreaMismatches(const RgbImage& area, int areaLeft, int areaTop, const IndexedImage& frame,
                   int scale, int left, int top) {
  int wrong = 0;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const int wx = areaLeft + x;
      const int wy = areaTop + y;
      const bool inside = wx >= left && wy >= top && (wx - left) / scale < frame.width &&
                          (wy - top) / scale < frame.height;
      const int expected = inside ? frame.At((wx - left) / scale, (wy - top) / scale) : 0;
      const uint8_t* rgb = area.At(x, y);
      if (PaletteIndexOf(rgb[0], rgb[1], rgb[2]) != expected) ++wrong;
    }
  }
  return wrong;
}

// The window resized by another program to width x height: it takes the size it accepts
// and shows the frame there, checked in its corners and its middle. The X server hands
// out only what lies on its screen: the window is moved so that each part lies there.
std::function<Seen(XSession&)> ResizedTo(int width, int height, int acceptedWidth,
                                         int acceptedHeight, int scale) {
  return [=](XSession& session) {
    EXPECT_TRUE(session.Start({"planet=3", "speed=0"}));
    EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
    const IndexedImage frame = ReadScreenshot(session.Screenshot());
    EXPECT_TRUE(session.Resize(width, height));
    const int left = (acceptedWidth - 640 * scale) / 2;
    const int top = (acceptedHeight - 480 * scale) / 2;
    constexpr int kArea = 160;
    const int areas[5][2] = {{0, 0},
                             {acceptedWidth - kArea, 0},
                             {0, acceptedHeight - kArea},
                             {acceptedWidth - kArea, acceptedHeight - kArea},
                             {(acceptedWidth - kArea) / 2, (acceptedHeight - kArea) / 2}};
    std::optional<std::pair<int, int>> size;
    int wrong = -1;
    const auto deadline = std::chrono::steady_clock::now() + kSessionTimeout;
    while (wrong != 0 && std::chrono::steady_clock::now() < deadline) {
      size = session.WindowSize();
      wrong = -1;
      if (size == std::make_pair(acceptedWidth, acceptedHeight)) {
        for (const auto& area : areas) {
          // Uncovered, the part is drawn anew: poll until it shows the frame.
          EXPECT_TRUE(session.MoveWindow(-area[0], -area[1]));
          do {
            const std::optional<RgbImage> part =
                session.GrabWindowArea(area[0], area[1], kArea, kArea);
            wrong = part ? AreaMismatches(*part, area[0], area[1], frame, scale, left, top) : -1;
            if (wrong != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
          } while (wrong != 0 && std::chrono::steady_clock::now() < deadline);
          if (wrong != 0) break;
        }
      }
      if (wrong != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the frame at scale " << scale;
    Seen seen;
    if (size) {
      seen.text = "window " + std::to_string(size->first) + " x " + std::to_string(size->second);
    }
    seen.text += wrong == 0 ? ", the frame at scale " + std::to_string(scale) : ", a wrong picture";
    EXPECT_TRUE(session.Keys({"Escape"}));
    session.WaitForStatus();
    seen.text += '\n';
    seen.text += WithClosingNumberNamed(session.Output());
    seen.errors = session.Errors();
    return seen;
  };
}

const std::vector<EdgeCase> kEdgeCases = {
    // Descriptors closed at the start: none of them carries the X connection.
    {"StandardInputAndErrorClosed",
     WithClosed(ProgramStreams{.inputClosed = true, .errorsClosed = true}),
     0,
     {"0: /dev/null\n1: ", "\n2: /dev/null\n", std::string(kSetUpLine) + "\nNUMBER\n"},
     {"socket"},
     ""},
    {"AllThreeClosedTheClosingNumberIsLost",
     WithClosed(ProgramStreams{.inputClosed = true, .outputClosed = true, .errorsClosed = true}),
     1,
     {"0: /dev/null\n1: /dev/null\n2: /dev/null\n"},
     {"socket"},
     ""},
    {"StandardOutputClosed",
     WithClosed(ProgramStreams{.outputClosed = true}),
     1,
     {"1: /dev/null\n"},
     {"socket"},
     kLostOutput},

    // Signals at the prompt end the program at once, as they end any command.
    {"CtrlCAtThePrompt",
     AtTheTerminalPrompt([](XSession& session) { EXPECT_TRUE(session.TypeInTerminal("\x03")); }),
     128 + SIGINT,
     {kPrompt, "^C"},
     {kSetUpLine},
     ""},
    {"SigtermAtThePrompt",
     AtTheTerminalPrompt([](XSession& session) { EXPECT_TRUE(session.Signal(SIGTERM)); }),
     128 + SIGTERM,
     {kPrompt},
     {kSetUpLine},
     ""},
    {"CtrlCAfterABadAnswer",
     AtTheTerminalPrompt([](XSession& session) {
       EXPECT_TRUE(session.TypeInTerminal("x\n"));
       EXPECT_TRUE(session.WaitForTerminalText("x\r\n\x1b[3;25H\x1b[K"));
       EXPECT_TRUE(session.TypeInTerminal("\x03"));
     }),
     128 + SIGINT,
     {kPrompt, "^C"},
     {kSetUpLine},
     ""},
    // Once the window is open, SIGTERM ends the program as closing the window does.
    {"SigtermWithTheWindowOpen",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({"planet=3"}));
       EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
       EXPECT_TRUE(session.Signal(SIGTERM));
       session.WaitForStatus();
       return Seen{WithClosingNumberNamed(session.Output()), session.Errors()};
     },
     0,
     {std::string(kSetUpLine) + "\nNUMBER\n"},
     {},
     ""},

    // Endless input: one bad answer, asked again once, then read at a small cost until a
    // signal ends it.
    {"EndlessInputFromDevZero",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({}, InputFrom("/dev/zero")));
       const std::string twice = std::string(kPrompt) + "\n" + kPrompt;
       const std::string output = OutputOnceItHolds(session, twice);
       EXPECT_TRUE(session.Signal(SIGTERM));
       session.WaitForStatus();
       EXPECT_EQ(session.Output(), kTitle + twice) << "asked again once, no more";
       return Seen{output, session.Errors()};
     },
     128 + SIGTERM,
     {kTitle + kPrompt + "\n" + kPrompt},
     {kSetUpLine},
     ""},
    // The rest of an overlong line is no answer, though it would read as one ("   3").
    {"AnOverlongLineIsOneBadAnswer",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({}, std::string(70000, ' ') + "3\n5\n"));
       EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
       const IndexedImage screen = ScreenshotShowing(session, "1. Objekt: Sonne");
       EXPECT_TRUE(Shows(screen, "Jupiter")) << "five planets";
       EXPECT_TRUE(session.Keys({"Escape"}));
       session.WaitForStatus();
       return Seen{WithClosingNumberNamed(session.Output()), session.Errors()};
     },
     0,
     {kTitle + kPrompt + "\n" + kPrompt + "\n" + kSetUpLine + "\nNUMBER\n"},
     {},
     ""},

    // A full disk: the closing number cannot be written.
    {"ClosingNumberIntoDevFull",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({"planet=3"}, OutputInto("/dev/full")));
       EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
       EXPECT_TRUE(session.Keys({"Escape"}));
       session.WaitForStatus();
       return Seen{"", session.Errors()};
     },
     1,
     {},
     {},
     kLostOutput},
    {"HelpIntoDevFull",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({"--help"}, OutputInto("/dev/full")));
       session.WaitForStatus();
       return Seen{"", session.Errors()};
     },
     1,
     {},
     {},
     kLostOutput},

    // Terminals that cannot place the cursor: plain lines, the prompt asked again on a
    // line of its own.
    {"DumbTerminal",
     AnswersInTerminal(Terminal(80, 24, "dumb"), {"15", "3"}, kPrompt),
     0,
     {"Umlaufwerk\r\n", std::string(kPrompt) + "15\r\n" + kPrompt + "3\r\n", kSetUpLine,
      "\r\nNUMBER\r\n"},
     {"\x1b"},
     ""},
    {"TermUnset",
     AnswersInTerminal(Terminal(80, 24, std::nullopt), {"15", "3"}, kPrompt),
     0,
     {"Umlaufwerk\r\n", std::string(kPrompt) + "15\r\n" + kPrompt + "3\r\n", kSetUpLine},
     {"\x1b"},
     ""},
    {"TerminalOfUnknownSize",
     AnswersInTerminal(Terminal(0, 0, "xterm"), {"15", "3"}, kPrompt),
     0,
     {"\x1b[2J\x1b[HUmlaufwerk\r\n", std::string(kPrompt) + "15\r\n" + kPrompt + "3\r\n"},
     {"\x1b[3;25H"},
     ""},
    // 20 columns: the rule takes rows 2 to 4, the prompt rows 5 and 6 up to column 4; a
    // bad answer is erased there, not in the rule.
    {"TwentyColumnTerminal",
     AnswersInTerminal(Terminal(20, 24, "xterm"), {"15", "3"}, "\x1b[6;5H\x1b[K"),
     0,
     {std::string(kPrompt) + "\x1b[6;5H\x1b[K15\r\n\x1b[6;5H\x1b[K3\r\n", kSetUpLine},
     {"\x1b[3;25H"},
     ""},
    // Piped input is not echoed: the program ends each answer's line itself.
    {"PipedInput",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({}, "x\n3\n"));
       EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
       EXPECT_TRUE(session.Keys({"Escape"}));
       session.WaitForStatus();
       return Seen{WithClosingNumberNamed(session.Output()), session.Errors()};
     },
     0,
     {kTitle + Repeat(std::string(kPrompt) + "\n", 2) + kSetUpLine + "\nNUMBER\n"},
     {"\x1b"},
     ""},

    // Huge windows: the window takes at most 16 times the picture's size.
    {"WindowOf32767By32767",
     ResizedTo(32767, 32767, 10240, 7680, 16),
     0,
     {"window 10240 x 7680, the frame at scale 16\n", std::string(kSetUpLine) + "\nNUMBER\n"},
     {},
     ""},
    {"WindowOf32767By1000",
     ResizedTo(32767, 1000, 10240, 1000, 2),
     0,
     {"window 10240 x 1000, the frame at scale 2\n", std::string(kSetUpLine) + "\nNUMBER\n"},
     {},
     ""},

    // The X server goes away: the program's own line, exit code 1.
    {"XServerKilledWithTheWindowOpen",
     [](XSession& session) {
       EXPECT_TRUE(session.Start({"planet=3"}));
       EXPECT_TRUE(session.WaitForWindow()) << session.Errors();
       session.KillServer();
       session.WaitForStatus();
       return Seen{WithClosingNumberNamed(session.Output()), session.Errors()};
     },
     1,
     {kSetUpLine},
     {},
     kLostXServer},
    {"XServerKilledAtThePrompt",
     [](XSession& session) {
       EXPECT_TRUE(session.StartInTerminal({}));
       EXPECT_TRUE(session.WaitForTerminalText(kPrompt)) << session.TerminalText();
       session.KillServer();
       EXPECT_TRUE(session.TypeInTerminal("3\n"));
       session.WaitForStatus();
       return Seen{session.TerminalText(), ""};
     },
     1,
     {std::string(kPrompt) + "\x1b[3;25H\x1b[K3\r\n" + kSetUpLine + "\r\n" +
      "umlaufwerk: Kein Grafikfenster mehr: die Verbindung zum X-Server ist abgerissen\r\n"},
     {},
     ""},
};

class ProcessEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ProcessEdgeTest, EndsWithTheStatusAndShowsWhatItShould) {
  const EdgeCase& edge = GetParam();
  XSession session;
  ASSERT_TRUE(session.Ready()) << "Xvfb did not start";
  const Seen seen = edge.play(session);
  EXPECT_EQ(session.WaitForStatus(), edge.status)
      << "standard error: " << session.Errors() << "\nseen: " << seen.text;
  std::size_t from = 0;
  for (const std::string& text : edge.shows) {
    const std::size_t at = seen.text.find(text, from);
    EXPECT_NE(at, std::string::npos) << "\"" << text << "\" not in:\n" << seen.text;
    if (at != std::string::npos) from = at + text.size();
  }
  for (const std::string& text : edge.neverShows) {
    EXPECT_EQ(seen.text.find(text), std::string::npos) << "\"" << text << "\" in:\n" << seen.text;
  }
  EXPECT_EQ(seen.errors, edge.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& row) {
                           return row.param.name;
                         });

}  // namespace
