/*
 * Checks, by tables of cases, how a browser's key event is turned into the program's key codes or
 * into a command of the page. Each row's key name and modifiers become an event through KeyDown;
 * Delivered then collects what MapBrowserKey writes, and ClassifyPageCommand is asked separately
 * for the page's own commands. The claims made below, before the first test, are state shared by
 * the tests. An empty list of codes means that the press gives the program nothing.
 */
#include "platform/web/web_keymap.h"

#include <gtest/gtest.h>

#include <vector>

#include "panels/command_table.h"

namespace {

// The page passes on the function keys that give the program a command, as start-up claims
// them from the table of commands.
const bool claimed = [] {
  // This runs while the namespace's constants are initialised, before gtest starts a test, so each
  // test finds the claims made even when it is run alone.
  for (const Command& command : Commands()) {
    // There is no filter here: ClaimProgramKey gets each key of each command, whether or not it is
    // a function key.
    for (const KeyCode key : command.keys) ClaimProgramKey(key);
  }
  // The value carries no result; it only gives the constant an initialiser, so that the loop runs.
  return true;
}();

// The constants below name their members in the order declared here, as C++ demands: with ctrl
// moved before shift, kCtrlShift would no longer compile.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

constexpr Modifiers kNone{};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrlShift{.shift = true, .ctrl = true};
// Also stands for AltGr: the cases expect "@" to be typed with it, though a letter with Ctrl alone
// or Alt alone is not delivered.
constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr Modifiers kMeta{.meta = true};

BrowserKeyEvent KeyDown(const char* key, Modifiers modifiers) {
  // The values go in by position, so two modifiers swapped here would still compile and test the
  // wrong key.
  return BrowserKeyEvent{key, modifiers.shift, modifiers.ctrl, modifiers.alt, modifiers.meta};
}

std::vector<uint8_t> Delivered(const BrowserKeyEvent& event) {
  // The filler is not 0, because 0 is the first code of an extended key: a code counted but never
  // written shows up as 0xEE.
  uint8_t codes[2] = {0xEE, 0xEE};
  const int count = MapBrowserKey(event, codes);
  // The count is the end of the range copied, so it must lie in 0 to 2. F7 gives 2 and {0, 65};
  // "a" gives 1 and {97}, its filler left out; Shift alone gives 0 and an empty vector.
  return std::vector<uint8_t>(codes, codes + count);
}

struct KeyCase {
  const char* what;
  const char* key;
  Modifiers modifiers;
  // One code for a character or control key, 0 and a second code for an extended key, none for a
  // press that is not delivered.
  std::vector<uint8_t> codes;
};

// The native key map's cases, as a browser names the keys. The browser applies Num Lock
// itself: the keypad's 8 arrives as "8" with it on and as "ArrowUp" with it off.
TEST(WebKeyMap, KeyPressesGiveThePcCodesOfTheNativeKeyMap) {
  // For function key n the second code is 58 + n alone, 83 + n with Shift, 93 + n with Ctrl and
  // 103 + n with Alt: F7 gives 65, 90, 100 and 110. Of two modifiers held, Ctrl goes before Shift,
  // and Alt before Ctrl.
  const KeyCase cases[] = {
      {"Esc", "Escape", kNone, {27}},
      {"Esc, old name", "Esc", kNone, {27}},
      {"Tab", "Tab", kNone, {9}},
      {"Shift-Tab", "Tab", kShift, {0, 15}},
      {"Backspace", "Backspace", kNone, {8}},
      {"Delete acts as Backspace", "Delete", kNone, {8}},
      {"Enter", "Enter", kNone, {13}},
      {"F2", "F2", kNone, {0, 60}},
      {"F4", "F4", kNone, {0, 62}},
      {"F7", "F7", kNone, {0, 65}},
      {"F8", "F8", kNone, {0, 66}},
      {"F10", "F10", kNone, {0, 68}},
      {"Shift-F3", "F3", kShift, {0, 86}},
      {"Shift-F7", "F7", kShift, {0, 90}},
      {"Ctrl-F7", "F7", kCtrl, {0, 100}},
      {"Ctrl+Shift-F7 is Ctrl-F7", "F7", kCtrlShift, {0, 100}},
      {"Alt-F7", "F7", kAlt, {0, 110}},
      {"Ctrl+Alt-F7 is Alt-F7", "F7", kCtrlAlt, {0, 110}},
      {"up", "ArrowUp", kNone, {0, 72}},
      {"left", "ArrowLeft", kNone, {0, 75}},
      {"right", "ArrowRight", kNone, {0, 77}},
      {"down", "ArrowDown", kNone, {0, 80}},
      {"up, old name", "Up", kNone, {0, 72}},
      {"Home", "Home", kNone, {0, 71}},
      {"End", "End", kNone, {0, 79}},
      {"PgUp", "PageUp", kNone, {0, 73}},
      {"PgDn", "PageDown", kNone, {0, 81}},
      {"Insert", "Insert", kNone, {0, 82}},
      {"keypad 5, Num Lock off: nothing", "Clear", kNone, {}},
      {"a", "a", kNone, {'a'}},
      {"Shift+a: case is kept", "A", kShift, {'A'}},
      {"digit (keypad too, with Num Lock on)", "7", kNone, {'7'}},
      {"less: the layout decides", "<", kNone, {'<'}},
      {"greater", ">", kShift, {'>'}},
      {"plus", "+", kNone, {'+'}},
      {"minus", "-", kNone, {'-'}},
      {"space", " ", kNone, {' '}},
      {"umlaut in code page 437", "ä", kNone, {0x84}},
      {"sharp s", "ß", kNone, {0xE1}},
      {"not in code page 437", "€", kNone, {'?'}},
      {"Alt+plus is plus", "+", kAlt, {'+'}},
      {"Alt+less is less", "<", kAlt, {'<'}},
      {"Ctrl+arrow", "ArrowLeft", kCtrl, {0, 75}},
      {"Shift+Backspace", "Backspace", kShift, {8}},
      {"Ctrl+Alt+Backspace (AltGr)", "Backspace", kCtrlAlt, {8}},
      {"Ctrl+Alt+Q (AltGr) types its character", "@", kCtrlAlt, {'@'}},
      {"Shift alone", "Shift", kShift, {}},
      {"dead key", "Dead", kNone, {}},
      {"unknown key", "Unidentified", kNone, {}},
      {"empty name", "", kNone, {}},
      {"F11 is the browser's full screen", "F11", kNone, {}},
      {"F12 is the browser's tools", "F12", kNone, {}},
  };
  for (const KeyCase& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch, and the row's text tells which one
    // failed.
    EXPECT_EQ(Delivered(KeyDown(c.key, c.modifiers)), c.codes) << c.what;
  }
}

// Unlike the native window, the page leaves the browser's and the system's shortcuts alone:
// Ctrl+R must still reload, Cmd+Q still quit.
TEST(WebKeyMap, ShortcutsStayTheBrowsers) {
  // Modifiers count as much as the key: F2 and F4 alone are delivered above, yet Shift+F2, Ctrl+F4
  // and Alt+F4 must give nothing.
  const KeyCase cases[] = {
      {"Ctrl+R", "r", kCtrl, {}},
      {"Ctrl+Shift+C", "C", kCtrlShift, {}},
      {"Ctrl+plus", "+", kCtrl, {}},
      {"Cmd+Q", "q", kMeta, {}},
      {"Cmd+Tab", "Tab", kMeta, {}},
      {"Cmd+F1", "F1", kMeta, {}},
      // Alt with a letter or a digit: the address bar (Alt+D), the menus (Alt+E, Alt+F), a tab.
      {"Alt+D", "d", kAlt, {}},
      {"Alt+Shift+D", "D", kAlt, {}},
      {"Alt+F", "f", kAlt, {}},
      {"Alt+1", "1", kAlt, {}},
      // Function keys that name no command: help, find, reload in every form, the address bar.
      {"F1", "F1", kNone, {}},
      {"F3", "F3", kNone, {}},
      {"F5", "F5", kNone, {}},
      {"Shift+F5", "F5", kShift, {}},
      {"Ctrl+F5", "F5", kCtrl, {}},
      {"Alt+F5", "F5", kAlt, {}},
      {"F6", "F6", kNone, {}},
      {"Shift+F1", "F1", kShift, {}},
      {"Ctrl+F4 closes", "F4", kCtrl, {}},
      {"Alt+F4 closes", "F4", kAlt, {}},
      {"Shift+F2", "F2", kShift, {}},
      // History.
      {"Alt+Left", "ArrowLeft", kAlt, {}},
      {"Alt+Right", "ArrowRight", kAlt, {}},
      {"Alt+Home", "Home", kAlt, {}},
      // A word deleted, or back.
      {"Ctrl+Backspace", "Backspace", kCtrl, {}},
      {"Alt+Backspace", "Backspace", kAlt, {}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Delivered(KeyDown(c.key, c.modifiers)), c.codes) << c.what;
  }
}

TEST(WebKeyMap, ScreenshotFullScreenAndPauseKeysArePageCommands) {
  struct CommandCase {
    const char* what;
    const char* key;
    Modifiers modifiers;
    PageCommand command;
  };
  // Ctrl+S is listed in both cases of the letter, since Shift or Caps Lock changes the name the
  // browser reports.
  const CommandCase cases[] = {
      {"F9", "F9", kNone, PageCommand::Screenshot},
      {"Shift-F9", "F9", kShift, PageCommand::Screenshot},
      {"Alt+Enter", "Enter", kAlt, PageCommand::ToggleFullScreen},
      {"Enter", "Enter", kNone, PageCommand::None},
      {"F12 stays the browser's", "F12", kNone, PageCommand::None},
      {"F11 stays the browser's", "F11", kNone, PageCommand::None},
      {"Cmd+F9", "F9", kMeta, PageCommand::None},
      {"Esc", "Escape", kNone, PageCommand::None},
      {"Pause", "Pause", kNone, PageCommand::Pause},
      {"Shift+Pause", "Pause", kShift, PageCommand::Pause},
      {"Ctrl+S, not the browser's saving", "s", kCtrl, PageCommand::Pause},
      {"Ctrl+S with Caps Lock or Shift", "S", kCtrlShift, PageCommand::Pause},
      {"s alone types", "s", kNone, PageCommand::None},
      {"Ctrl+Alt+S (AltGr) types", "s", kCtrlAlt, PageCommand::None},
      {"Cmd+S stays the system's", "s", kMeta, PageCommand::None},
      {"Ctrl+D is no pause", "d", kCtrl, PageCommand::None},
  };
  for (const CommandCase& c : cases) {
    EXPECT_EQ(ClassifyPageCommand(KeyDown(c.key, c.modifiers)), c.command) << c.what;
    // None does not mean undelivered: Enter is None here and still gives 13 in the first test, so
    // only real page commands go on to the next check.
    if (c.command != PageCommand::None) {
      // Otherwise one press would act twice: Alt+Enter would switch the full screen and also reach
      // the program as a key.
      EXPECT_EQ(Delivered(KeyDown(c.key, c.modifiers)), std::vector<uint8_t>{}) << c.what;
    }
  }
}

}  // namespace
