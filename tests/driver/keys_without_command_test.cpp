// Every key that has no command leaves the program as it was: the state after the key and a
// pass is, record by record and pixel by pixel, the state after the pass alone, in the normal mode
// and during the swept-area test. The keys with a command are those the rows of the table of
// commands name, exactly as written there: a key the key switch takes for another one by
// mistake (an extended key read as the letter of its scan code) changes something here.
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
#include "panels/command_table.h"
#include "screen/program_mode.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

namespace {

// Whether a row of the table names the key (a letter in either case) and acts in the mode.
bool TableNamesKey(KeyCode code, Activity activity) {
  for (const Command& command : Commands()) {
    if ((command.modes & InActivity(activity)) == 0) continue;
    for (const KeyCode key : command.keys) {
      if (key != 0 && key == UpperCase(code)) return true;
    }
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
  Activity activity;
};

TEST(KeysWithoutCommand, ChangeNoRecordAndNoPixel) {
  const ModeCase modes[] = {
      {"the normal mode", [] {}, Activity::kNormal},
      {"the swept-area test",
       [] {
         view.selectedBody = 2;
         CarryOutCommand('F');
         MainLoopPass();  // its panel
       },
       Activity::kKeplerTest},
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
        const KeyCode key =
            extended == 1 ? ExtendedKey(static_cast<uint8_t>(code)) : static_cast<KeyCode>(code);
        if (TableNamesKey(key, mode.activity)) continue;
        start();
        if (extended == 1) {
          PostExtendedKey(static_cast<uint8_t>(code));
        } else {
          PostKey(static_cast<uint8_t>(code));
        }
        EXPECT_FALSE(MainLoopPass());
        ASSERT_FALSE(KeyWaiting());
        ForgetTheKeyOfThePass();
        const std::string name = (extended == 1 ? "extended key " : "key ") + std::to_string(code);
        int record = 0;
        ForEachStateRecord([&](const auto& changed) {
          EXPECT_TRUE(passAlone[static_cast<std::size_t>(record++)]())
              << name << " changed " << typeid(changed).name();
        });
        EXPECT_TRUE(Screen() == pictureAlone) << name << " changed the picture";
        ++tried;
      }
    }
    EXPECT_GT(tried, 440);
  }
}

}  // namespace
