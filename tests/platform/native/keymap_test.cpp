/*
 * Checks how SDL key and text events become the byte codes of a PC keyboard, and which key presses
 * are window commands instead. Each test builds events by hand and passes them straight to the
 * mapping functions, so no window or event queue is involved. Key presses and typed text are two
 * separate paths: a printable key gives no code on its press, because the same character arrives
 * again as a text event. Delivering it on both paths would enter it twice. The tables also hold
 * near misses, such as a command key with a different modifier, to pin down where one rule ends
 * and the next begins.
 */
#include "platform/native/sdl_keymap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The event starts zeroed, so fields not set here are 0. The scancode is looked up from the
// keycode, which keeps the two consistent whichever of them the mapping reads.
SDL_KeyboardEvent KeyDown(SDL_Keycode sym, uint16_t mod, uint8_t repeat = 0) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.state = SDL_PRESSED;
  event.repeat = repeat;
  event.keysym.sym = sym;
  event.keysym.scancode = SDL_GetScancodeFromKey(sym);
  event.keysym.mod = mod;
  return event;
}

// Both bytes are filled with 0xEE beforehand, so a mapping that returns a larger count than it
// wrote shows up as 238 in the result and fails the comparison. A count of 0 gives an empty
// vector, which stands for a key that delivers nothing. The buffer holds two bytes, the longest
// code a key press has.
std::vector<uint8_t> Delivered(const SDL_KeyboardEvent& event) {
  uint8_t codes[2] = {0xEE, 0xEE};
  const int count = MapKeyDown(event, codes);
  return std::vector<uint8_t>(codes, codes + count);
}

// The expected codes are one byte for a character or control key, a 0 followed by a second byte
// for an extended key, and empty where the press must deliver nothing.
struct KeyCase {
  const char* what;
  SDL_Keycode sym;
  uint16_t mod;
  std::vector<uint8_t> codes;
};

TEST(KeyMap, KeyPressesGiveThePcCodes) {
  // The second byte of a function key n from 1 to 10 is 58 + n plain, 83 + n with Shift, 93 + n
  // with Ctrl and 103 + n with Alt: Ctrl-F3 gives 93 + 3 = 96, and adding Shift leaves that
  // unchanged. Ctrl with a letter gives its place in the alphabet, so Ctrl+Z is 26. Ctrl and Alt
  // together count as AltGr, which composes characters, and therefore give no control code. Num
  // Lock decides between movement and text on the keypad digits and point, but has no effect on
  // the separate arrow keys.
  const KeyCase cases[] = {
      {"Esc", SDLK_ESCAPE, KMOD_NONE, {27}},
      {"Tab", SDLK_TAB, KMOD_NONE, {9}},
      {"Shift-Tab", SDLK_TAB, KMOD_LSHIFT, {0, 15}},
      {"Shift-Tab, right Shift", SDLK_TAB, KMOD_RSHIFT, {0, 15}},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8}},
      {"Delete acts as Backspace", SDLK_DELETE, KMOD_NONE, {8}},
      {"Enter", SDLK_RETURN, KMOD_NONE, {13}},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, {13}},
      {"F1", SDLK_F1, KMOD_NONE, {0, 59}},
      {"F2", SDLK_F2, KMOD_NONE, {0, 60}},
      {"F10", SDLK_F10, KMOD_NONE, {0, 68}},
      {"Shift-F1", SDLK_F1, KMOD_LSHIFT, {0, 84}},
      {"Shift-F10", SDLK_F10, KMOD_RSHIFT, {0, 93}},
      {"Ctrl-F1", SDLK_F1, KMOD_LCTRL, {0, 94}},
      {"Ctrl-F10", SDLK_F10, KMOD_RCTRL, {0, 103}},
      {"Alt-F1", SDLK_F1, KMOD_LALT, {0, 104}},
      {"Alt-F10", SDLK_F10, KMOD_LALT, {0, 113}},
      {"Ctrl+Shift-F3 is Ctrl-F3", SDLK_F3, KMOD_LCTRL | KMOD_LSHIFT, {0, 96}},
      {"up", SDLK_UP, KMOD_NONE, {0, 72}},
      {"left", SDLK_LEFT, KMOD_NONE, {0, 75}},
      {"right", SDLK_RIGHT, KMOD_NONE, {0, 77}},
      {"down", SDLK_DOWN, KMOD_NONE, {0, 80}},
      {"Home", SDLK_HOME, KMOD_NONE, {0, 71}},
      {"End", SDLK_END, KMOD_NONE, {0, 79}},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, {0, 73}},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
      {"Insert", SDLK_INSERT, KMOD_NONE, {0, 82}},
      {"arrows ignore Num Lock", SDLK_UP, KMOD_NUM, {0, 72}},
      {"keypad 8, Num Lock off: up", SDLK_KP_8, KMOD_NONE, {0, 72}},
      {"keypad 2, Num Lock off: down", SDLK_KP_2, KMOD_NONE, {0, 80}},
      {"keypad 4, Num Lock off: left", SDLK_KP_4, KMOD_NONE, {0, 75}},
      {"keypad 6, Num Lock off: right", SDLK_KP_6, KMOD_NONE, {0, 77}},
      {"keypad 7, Num Lock off: Home", SDLK_KP_7, KMOD_NONE, {0, 71}},
      {"keypad 1, Num Lock off: End", SDLK_KP_1, KMOD_NONE, {0, 79}},
      {"keypad 9, Num Lock off: PgUp", SDLK_KP_9, KMOD_NONE, {0, 73}},
      {"keypad 3, Num Lock off: PgDn", SDLK_KP_3, KMOD_NONE, {0, 81}},
      {"keypad 0, Num Lock off: Insert", SDLK_KP_0, KMOD_NONE, {0, 82}},
      {"keypad point, Num Lock off: Del", SDLK_KP_PERIOD, KMOD_NONE, {8}},
      {"keypad 5, Num Lock off: nothing", SDLK_KP_5, KMOD_NONE, {}},
      {"keypad 7, Num Lock on: its digit comes as text", SDLK_KP_7, KMOD_NUM, {}},
      {"keypad 8, Num Lock on", SDLK_KP_8, KMOD_NUM, {}},
      {"keypad point, Num Lock on", SDLK_KP_PERIOD, KMOD_NUM, {}},
      {"keypad plus comes as text", SDLK_KP_PLUS, KMOD_NONE, {}},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, {1}},
      {"Ctrl+Z", SDLK_z, KMOD_RCTRL, {26}},
      {"Ctrl+Shift+C", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, {3}},
      {"Ctrl+Alt+Q (AltGr) types text instead", SDLK_q, KMOD_LCTRL | KMOD_LALT, {}},
      {"a comes as text", SDLK_a, KMOD_NONE, {}},
      {"Shift+a comes as text", SDLK_a, KMOD_LSHIFT, {}},
      {"digit comes as text", SDLK_7, KMOD_NONE, {}},
      {"less comes as text", SDLK_LESS, KMOD_NONE, {}},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, {}},
      {"Alt+Enter is no key", SDLK_RETURN, KMOD_LALT, {}},
      {"Alt+keypad Enter is no key", SDLK_KP_ENTER, KMOD_RALT, {}},
      {"F11 is no key", SDLK_F11, KMOD_NONE, {}},
      {"F12 is no key", SDLK_F12, KMOD_NONE, {}},
      {"Shift-F12 is no key", SDLK_F12, KMOD_LSHIFT, {}},
  };
  for (const KeyCase& c : cases) {
    // EXPECT rather than ASSERT lets the loop run on, so one run reports all failing rows by name.
    EXPECT_EQ(Delivered(KeyDown(c.sym, c.mod)), c.codes) << c.what;
  }
}

// Holding a key down must keep delivering its code, for a two-byte key as well as a one-byte key.
// Dropping events with a nonzero repeat field would stop held arrows after one step.
TEST(KeyMap, KeyRepeatIsDeliveredLikeAPress) {
  EXPECT_EQ(Delivered(KeyDown(SDLK_LEFT, KMOD_NONE, 1)), (std::vector<uint8_t>{0, 75}));
  EXPECT_EQ(Delivered(KeyDown(SDLK_BACKSPACE, KMOD_NONE, 1)), (std::vector<uint8_t>{8}));
}

TEST(KeyMap, FullScreenScreenshotAndPauseKeysAreWindowCommands) {
  struct CommandCase {
    const char* what;
    SDL_Keycode sym;
    uint16_t mod;
    WindowCommand command;
  };
  // Either Alt key makes Enter a command, while Enter alone or with Shift stays a key. Ctrl+S
  // pauses with or without Shift, but not with Alt added, since that is AltGr typing.
  const CommandCase cases[] = {
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, WindowCommand::ToggleFullScreen},
      {"AltGr+Enter", SDLK_RETURN, KMOD_RALT, WindowCommand::ToggleFullScreen},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_LALT, WindowCommand::ToggleFullScreen},
      {"F11", SDLK_F11, KMOD_NONE, WindowCommand::ToggleFullScreen},
      {"F12", SDLK_F12, KMOD_NONE, WindowCommand::Screenshot},
      {"Enter", SDLK_RETURN, KMOD_NONE, WindowCommand::None},
      {"Shift+Enter", SDLK_RETURN, KMOD_LSHIFT, WindowCommand::None},
      {"Alt-F10", SDLK_F10, KMOD_LALT, WindowCommand::None},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, WindowCommand::None},
      {"Pause", SDLK_PAUSE, KMOD_NONE, WindowCommand::Pause},
      {"Ctrl+S", SDLK_s, KMOD_LCTRL, WindowCommand::Pause},
      {"Ctrl+Shift+S", SDLK_s, KMOD_RCTRL | KMOD_LSHIFT, WindowCommand::Pause},
      {"Ctrl+Alt+S (AltGr) types text", SDLK_s, KMOD_LCTRL | KMOD_LALT, WindowCommand::None},
      {"S", SDLK_s, KMOD_NONE, WindowCommand::None},
  };
  for (const CommandCase& c : cases) {
    EXPECT_EQ(ClassifyWindowCommand(KeyDown(c.sym, c.mod)), c.command) << c.what;
    // A window command never reaches the program as a key code.
    if (c.command != WindowCommand::None) {
      // The two mapping functions must agree. Ctrl+S, for instance, would be code 19 by the rule
      // for Ctrl with a letter, so the key mapping has to leave it out explicitly. Rows without a
      // command are not checked here, because some of them, such as Enter, do deliver a code.
      EXPECT_TRUE(Delivered(KeyDown(c.sym, c.mod)).empty()) << c.what;
    }
  }
}

// The capacity must not exceed 32, the size of the local code buffer.
std::vector<uint8_t> Typed(const char* utf8, int capacity = 32) {
  SDL_TextInputEvent event{};
  event.type = SDL_TEXTINPUT;
  // Copying at most one byte less than the field holds leaves the zero from the initialisation in
  // place, so the text stays terminated even when it is cut.
  std::strncpy(event.text, utf8, sizeof event.text - 1);
  uint8_t codes[32];
  const int count = MapTextInput(event, codes, capacity);
  return std::vector<uint8_t>(codes, codes + count);
}

TEST(KeyMap, TypedTextGivesOneCodePage437CodeACharacter) {
  struct TextCase {
    const char* utf8;
    std::vector<uint8_t> codes;
  };
  // The codes count characters, not UTF-8 bytes: the four bytes of "aä<" give three codes, and the
  // three bytes of "€" give a single question mark.
  const TextCase cases[] = {
      {"a", {'a'}},
      {"A", {'A'}},  // case is kept; the program upper-cases by itself
      {"<", {'<'}},  // a German keyboard's own key, wherever the layout puts it
      {">", {'>'}},
      {"+", {'+'}},
      {"7", {'7'}},
      {" ", {' '}},
      {"ä", {0x84}},
      {"Ö", {0x99}},
      {"ß", {0xE1}},
      {"°", {0xF8}},
      {"€", {'?'}},  // not in code page 437
      {"aä<", {'a', 0x84, '<'}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Typed(c.utf8), c.codes) << c.utf8;
  EXPECT_EQ(Typed("abc", 2), (std::vector<uint8_t>{'a', 'b'})) << "stops at the capacity";
}

}  // namespace
