/*
 * Translates SDL keyboard and text events into the codes the program reads. MapKeyDown first asks
 * ClassifyWindowCommand, so a key that controls the window types nothing, and then maps the keys
 * that produce no text. Keys that type characters give 0 there, because their characters arrive in
 * a separate text event that goes through MapTextInput. The functions keep no state and write only
 * to the caller's buffer.
 */
#include "platform/sdl_keymap.h"

#include <SDL.h>

#include "base/text.h"

namespace {

constexpr uint8_t kScanShiftTab = 15;
// Each of the four F1 values starts a run of ten, one per function key: 59..68, 84..93 with Shift,
// 94..103 with Ctrl and 104..113 with Alt.
constexpr uint8_t kScanF1 = 59;
constexpr uint8_t kScanShiftF1 = 84;
constexpr uint8_t kScanCtrlF1 = 94;
constexpr uint8_t kScanAltF1 = 104;
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPageUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPageDown = 81;
constexpr uint8_t kScanInsert = 82;

constexpr uint8_t kBackspace = 8;

int Plain(uint8_t code, uint8_t codes[2]) {
  codes[0] = code;
  return 1;
}

int Extended(uint8_t scanCode, uint8_t codes[2]) {
  codes[0] = 0;
  codes[1] = scanCode;
  return 2;
}

bool IsEnter(SDL_Keycode sym) { return sym == SDLK_RETURN || sym == SDLK_KP_ENTER; }

// The cursor block and, with Num Lock off, the keypad keys printed with the same names.
int MapCursorKey(SDL_Keycode sym, bool numLock, uint8_t codes[2]) {
  // The dedicated cursor keys are matched before Num Lock is looked at, so it has no effect on
  // them.
  switch (sym) {
    case SDLK_UP: return Extended(kScanUp, codes);
    case SDLK_DOWN: return Extended(kScanDown, codes);
    case SDLK_LEFT: return Extended(kScanLeft, codes);
    case SDLK_RIGHT: return Extended(kScanRight, codes);
    case SDLK_HOME: return Extended(kScanHome, codes);
    case SDLK_END: return Extended(kScanEnd, codes);
    case SDLK_PAGEUP: return Extended(kScanPageUp, codes);
    case SDLK_PAGEDOWN: return Extended(kScanPageDown, codes);
    case SDLK_INSERT: return Extended(kScanInsert, codes);
    default: break;
  }
  // With Num Lock on, the keypad's digits and point arrive as text input.
  if (numLock) return 0;
  switch (sym) {
    case SDLK_KP_8: return Extended(kScanUp, codes);
    case SDLK_KP_2: return Extended(kScanDown, codes);
    case SDLK_KP_4: return Extended(kScanLeft, codes);
    case SDLK_KP_6: return Extended(kScanRight, codes);
    case SDLK_KP_7: return Extended(kScanHome, codes);
    case SDLK_KP_1: return Extended(kScanEnd, codes);
    case SDLK_KP_9: return Extended(kScanPageUp, codes);
    case SDLK_KP_3: return Extended(kScanPageDown, codes);
    case SDLK_KP_0: return Extended(kScanInsert, codes);
    case SDLK_KP_PERIOD: return Plain(kBackspace, codes);  // the keypad's Del
    // Keypad 5 ends here, as do the ordinary typing keys.
    default: return 0;
  }
}

}  // namespace

WindowCommand ClassifyWindowCommand(const SDL_KeyboardEvent& event) {
  const SDL_Keycode sym = event.keysym.sym;
  if (sym == SDLK_F11) return WindowCommand::ToggleFullScreen;
  // Must be recognised before MapKeyDown's own switch, which would turn either Enter key into 13
  // whatever the modifiers.
  if (IsEnter(sym) && (event.keysym.mod & KMOD_ALT) != 0) return WindowCommand::ToggleFullScreen;
  if (sym == SDLK_F12) return WindowCommand::Screenshot;
  if (sym == SDLK_PAUSE) return WindowCommand::Pause;
  const uint16_t mod = event.keysym.mod;
  // Ctrl+S would otherwise become control code 19 in MapKeyDown. With Alt held as well it may be
  // AltGr typing a character, so it is left alone.
  if (sym == SDLK_s && (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) == 0) return WindowCommand::Pause;
  return WindowCommand::None;
}

int MapKeyDown(const SDL_KeyboardEvent& event, uint8_t codes[2]) {
  if (ClassifyWindowCommand(event) != WindowCommand::None) return 0;
  const SDL_Keycode sym = event.keysym.sym;
  const uint16_t mod = event.keysym.mod;
  // The KMOD masks combine the left and right keys, so the test is for any bit set, not for
  // equality with the mask.
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;

  switch (sym) {
    case SDLK_ESCAPE: return Plain(27, codes);
    case SDLK_TAB: return shift ? Extended(kScanShiftTab, codes) : Plain(9, codes);
    case SDLK_BACKSPACE:
    case SDLK_DELETE: return Plain(kBackspace, codes);  // the legend calls it "Del"
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Plain(13, codes);
    default: break;
  }

  // SDL numbers F1 to F10 consecutively, so the distance from F1 selects the place in the run:
  // Ctrl+F5 has index 4 and gives 94 + 4 = 98.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    const uint8_t index = static_cast<uint8_t>(sym - SDLK_F1);
    // As on a PC, Alt wins over Ctrl, and Ctrl over Shift.
    if (alt) return Extended(kScanAltF1 + index, codes);
    if (ctrl) return Extended(kScanCtrlF1 + index, codes);
    if (shift) return Extended(kScanShiftF1 + index, codes);
    return Extended(kScanF1 + index, codes);
  }

  // Ctrl with a letter gives no text input; the control code is its place in the
  // alphabet. Ctrl with Alt is AltGr on some systems, which types characters.
  if (ctrl && !alt && sym >= SDLK_a && sym <= SDLK_z) {
    // SDL's key codes for letters are the lower-case characters even with Shift held, so Ctrl+C
    // and Ctrl+Shift+C both give 3.
    return Plain(static_cast<uint8_t>(sym - SDLK_a + 1), codes);
  }

  return MapCursorKey(sym, (mod & KMOD_NUM) != 0, codes);
}

// One event can carry several characters, each becoming one code. Codes beyond capacity are
// dropped without notice, and the result is the number stored, which is 0 for empty text.
int MapTextInput(const SDL_TextInputEvent& event, uint8_t* codes, int capacity) {
  const Text text = Cp437(event.text);
  int count = 0;
  for (const char c : text.View()) {
    if (count == capacity) break;
    // char may be signed; the cast brings the upper half of the code page to 128..255.
    codes[count++] = static_cast<uint8_t>(c);
  }
  return count;
}
