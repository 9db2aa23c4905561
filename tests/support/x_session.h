#pragma once
// The end-to-end harness: the real umlaufwerk binary in its own Xvfb, driven by xdotool
// like a user at the keyboard. Every wait polls with a generous timeout, so that tests
// stay reliable in parallel on a loaded machine and under the sanitizers. Whatever
// happens, the destructor kills and reaps the program and the X server and removes the
// session's folder.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/png_image.h"

constexpr auto kSessionTimeout = std::chrono::seconds(20);

// The standard streams a script or an unlucky user gives the program.
struct ProgramStreams {
  std::string input = {};                      // standard input's text, then its end
  std::optional<std::string> inputPath = {};   // instead: this file (/dev/zero)
  std::optional<std::string> outputPath = {};  // standard output here (/dev/full), not Output()
  bool inputClosed = false;                    // started with the descriptor closed (<&-)
  bool outputClosed = false;                   // >&-
  bool errorsClosed = false;                   // 2>&-
  int outputDescriptor = -1;  // standard output on this descriptor (a pipe's end), not Output()
  long fileSizeLimit = 0;     // bytes a file may grow to (ulimit -f); 0: no limit
};

// The terminal the program is started in: its size in cells (0 x 0: a terminal that does
// not know it) and TERM (nothing: unset).
struct TerminalSetup {
  int columns = 80;
  int rows = 24;
  std::optional<std::string> term = "xterm";
};

class XSession {
 public:
  XSession();  // starts Xvfb; see Ready()
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ready() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }
  const std::string& WorkFolder() const { return workFolder_; }  // the program's current folder

  // Starts the binary with the words, in WorkFolder(), with this session's DISPLAY and
  // input as its standard input (then end of input).
  bool Start(const std::vector<std::string>& words, const std::string& input = "");
  bool Start(const std::vector<std::string>& words, const ProgramStreams& streams);
  // Starts the binary with the words in a terminal of its own (a pseudo-terminal), as a
  // user at a shell would: its standard input, output and error are that terminal.
  bool StartInTerminal(const std::vector<std::string>& words, const TerminalSetup& setup = {});
  // A locale variable for the programs started from now on (LANG, LANGUAGE, LC_ALL,
  // LC_MESSAGES); without, none of them is set.
  void SetLanguageVariable(const std::string& name, const std::string& value) {
    languages_[name] = value;
  }
  // Polls the terminal until its output so far holds text; false on timeout.
  bool WaitForTerminalText(const std::string& text);
  // Types into the terminal (a line end is "\n"; Ctrl+D, end of input, is "\x04").
  bool TypeInTerminal(const std::string& text);
  // Everything the terminal showed so far, the echo of what was typed included.
  const std::string& TerminalText();

  // Waits until the window is visible, then gives it the keyboard focus.
  bool WaitForWindow();
  unsigned long Window() const { return window_; }

  // xdotool key names, e.g. {"a", "less", "F1"}, sent through XTEST, delayMs apart.
  bool Keys(const std::vector<std::string>& names, int delayMs = 20);
  // The pointer at window pixel (x, y) through XTEST, as a user's mouse: xdotool's
  // mousemove, then a click of a button (1 left, 3 right), a drag with the button held
  // over a few motions, or wheel notches (> 0 away from the user: button 4; else 5).
  bool Click(int x, int y, int button = 1);
  bool Drag(int fromX, int fromY, int toX, int toY, int button = 1);
  bool Wheel(int x, int y, int notches);
  std::string WindowTitle() const;  // as UTF-8

  // Resizes the window as a user dragging its corner would.
  bool Resize(int width, int height);
  // Moves the window's top left corner to (x, y) of the screen, off it if need be.
  bool MoveWindow(int x, int y);
  // Closes the window as a window manager does: WM_DELETE_WINDOW.
  bool CloseWindow();
  // Presses F12 and waits for umlaufwerk-NNNN.png with the first free number to be
  // complete; its path.
  std::optional<std::string> Screenshot();
  // The window's picture as the X server holds it, borders included.
  std::optional<RgbImage> GrabWindow() const;
  // A part of it, with its top left corner at (left, top) of the window.
  std::optional<RgbImage> GrabWindowArea(int left, int top, int width, int height) const;
  // The window's size as the X server holds it; nothing when it cannot be asked.
  std::optional<std::pair<int, int>> WindowSize() const;

  // The exit code, or nothing when the program did not end in time or died of a signal.
  std::optional<int> WaitForExit();
  // What a shell reports: the exit code, or 128 + the signal that ended the program;
  // nothing when it did not end in time. Asked again, the same.
  std::optional<int> WaitForStatus();
  bool Signal(int signal) const;  // to the program
  pid_t Program() const { return program_; }
  void KillServer();           // the X server goes away under the program
  std::string Output() const;  // standard output so far
  std::string Errors() const;  // standard error so far

 private:
  std::string folder_;      // the session's temporary folder
  std::string workFolder_;  // inside it
  std::string display_;
  pid_t server_ = -1;
  pid_t program_ = -1;
  std::optional<int> status_;  // once the program has ended
  unsigned long window_ = 0;
  int terminal_ = -1;                             // the pseudo-terminal's master side
  std::string terminalText_;                      // what came out of it so far
  std::map<std::string, std::string> languages_;  // locale variables for the program
};

struct ProgramResult {
  std::optional<int> exitCode;  // nothing: did not end in time, or died of a signal
  std::string output;
  std::string errors;
};

// Runs the binary with the words and no X server: DISPLAY set to display, or unset when
// display is empty.
ProgramResult RunWithoutDisplay(const std::vector<std::string>& words, const std::string& display);
