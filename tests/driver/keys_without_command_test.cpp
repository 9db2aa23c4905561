// Every key that has no command leaves the program as it was: the state after the key and a
// pass is, record by record and pixel by pixel, the state after the pass alone, in the normal mode
// and during the swept-area test. The keys with a command are written here as the README lists
// them, not taken from the table of commands, so that a key the table gives a command by mistake
// (an extended key read as the letter of its scan code) shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/program_state.h"
#include "driver/state_copies.h"
#include "screen/scan_codes.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

namespace {

// The characters with a command in the normal mode (letters in either case), and Esc,
// which ends the program.
bool PlainKeyHasCommand(int code) {
  const std::string keys = "+-<>VZLBDNFAKTMRUPX791346vzlbdnfaktmrupx";
  return code == 9 || code == 8 || code == 27 ||
         keys.find(static_cast<char>(code)) != std::string::npos;
}

// The extended keys with a command: Shift-Tab, and the function keys the README lists.
bool ExtendedKeyHasCommand(int scanCode) {
  const int withCommand[] = {
      kScanShiftTab,
      kScanF1 + 1,       // F2: <
      kScanF1 + 3,       // F4: >
      kScanF1 + 6,       // F7: A
      kScanF1 + 7,       // F8: B
      kScanF1 + 9,       // F10: D
      kScanShiftF1 + 2,  // Shift+F3: V
      kScanShiftF1 + 6,  // Shift+F7: Z
      kScanCtrlF1 + 3,   // Ctrl+F4: A
      kScanCtrlF1 + 4,   // Ctrl+F5: B
      kScanCtrlF1 + 6,   // Ctrl+F7: D
      kScanCtrlF1 + 8,   // Ctrl+F9: F
      kScanAltF1 + 3,    // Alt+F4: K
      kScanAltF1 + 4,    // Alt+F5: L
      kScanAltF1 + 6,    // Alt+F7: N
  };
  for (const int code : withCommand) {
    if (code == scanCode) return true;
  }
  return false;
}

// The key of the pass is the one thing a key changes by being read; the free memory is
// the system's.
void ForgetTheKeyOfThePass() {
  driver.lastKey = 0;
  view.vectorKeyRead = false;
  driver.largestFreeBlock = 0;
}

struct ModeCase {
  const char* name;
  std::function<void()> enter;
  std::function<bool(int code)> plainActs;     // the characters that act in the mode
  std::function<bool(int scan)> extendedActs;  // the extended keys that act in it
};

TEST(KeysWithoutCommand, ChangeNoRecordAndNoPixel) {
  const ModeCase modes[] = {
      {"the normal mode", [] {}, PlainKeyHasCommand, ExtendedKeyHasCommand},
      {"the swept-area test",
       [] {
         view.selectedBody = 2;
         CarryOutCommand('F');
         MainLoopPass();  // its panel
       },
       // F, the tables (T, M), the graphs (P, X) and Esc.
       [](int code) {
         const std::string keys = "FfTtMmPpXx\x1b";
         return code != 0 && keys.find(static_cast<char>(code)) != std::string::npos;
       },
       [](int scan) { return scan == kScanCtrlF1 + 8; }},
  };
  for (const ModeCase& mode : modes) {
    SCOPED_TRACE(mode.name);
    const auto start = [&] {
      StartProgram({"planet=9", "fps=0", "seed=1"});  // every start the same
      mode.enter();
    };
    start();
    MainLoopPass();
    ForgetTheKeyOfThePass();
    const std::vector<std::function<bool()>> passAlone = SameAsNow();
    const std::vector<uint8_t> pictureAlone = Screen();
    int tried = 0;
    for (int extended = 0; extended <= 1; ++extended) {
      for (int code = 0; code <= 255; ++code) {
        if (extended == 1 ? mode.extendedActs(code) : mode.plainActs(code)) continue;
        start();
        if (extended == 1) {
          PostExtendedKey(static_cast<uint8_t>(code));
        } else {
          PostKey(static_cast<uint8_t>(code));
        }
        EXPECT_FALSE(MainLoopPass());
        ASSERT_FALSE(KeyWaiting());
        ForgetTheKeyOfThePass();
        const std::string key = (extended == 1 ? "extended key " : "key ") + std::to_string(code);
        int record = 0;
        ForEachStateRecord([&](const auto& changed) {
          EXPECT_TRUE(passAlone[static_cast<std::size_t>(record++)]())
              << key << " changed " << typeid(changed).name();
        });
        EXPECT_TRUE(Screen() == pictureAlone) << key << " changed the picture";
        ++tried;
      }
    }
    EXPECT_GT(tried, 450);
  }
}

}  // namespace
