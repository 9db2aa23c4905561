/*
 * Sorts a key press in two steps: ClassifyWindowCommand claims the keys the window acts on, and
 * MapKeyDown turns the remaining ones into codes, by way of PcKeyOf for keys without a character.
 * Characters take the other path, through MapTextInput. A key must yield codes on one path only,
 * or a single press would count twice. No state is kept between calls.
 */
#include "platform/native/sdl_keymap.h"

#include <SDL.h>

#include "base/text.h"
#include "platform/pc_keys.h"

namespace {

bool IsEnter(SDL_Keycode sym) { return sym == SDLK_RETURN || sym == SDLK_KP_ENTER; }

// The keys that type no character; the keypad keys printed with the cursor keys' names
// count only with Num Lock off (with it on, their digits and point arrive as text input).
PcKey PcKeyOf(SDL_Keycode sym, bool numLock) {
  switch (sym) {
    case SDLK_ESCAPE: return PcKey::Escape;
    case SDLK_TAB: return PcKey::Tab;
    case SDLK_BACKSPACE: return PcKey::Backspace;
    case SDLK_DELETE: return PcKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return PcKey::Enter;
    case SDLK_UP: return PcKey::Up;
    case SDLK_DOWN: return PcKey::Down;
    case SDLK_LEFT: return PcKey::Left;
    case SDLK_RIGHT: return PcKey::Right;
    case SDLK_HOME: return PcKey::Home;
    case SDLK_END: return PcKey::End;
    case SDLK_PAGEUP: return PcKey::PageUp;
    case SDLK_PAGEDOWN: return PcKey::PageDown;
    case SDLK_INSERT: return PcKey::Insert;
    default: break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    // Relies on PcKey listing F1 to F10 in sequence, as SDL does: SDLK_F3 lies 2 above SDLK_F1 and
    // so gives PcKey::F1 + 2.
    return static_cast<PcKey>(static_cast<int>(PcKey::F1) + (sym - SDLK_F1));
  }
  if (numLock) return PcKey::None;
  switch (sym) {
    case SDLK_KP_8: return PcKey::Up;
    case SDLK_KP_2: return PcKey::Down;
    case SDLK_KP_4: return PcKey::Left;
    case SDLK_KP_6: return PcKey::Right;
    case SDLK_KP_7: return PcKey::Home;
    case SDLK_KP_1: return PcKey::End;
    case SDLK_KP_9: return PcKey::PageUp;
    case SDLK_KP_3: return PcKey::PageDown;
    case SDLK_KP_0: return PcKey::Insert;
    case SDLK_KP_PERIOD: return PcKey::Delete;  // the keypad's Del
    default: return PcKey::None;
  }
}

}  // namespace

WindowCommand ClassifyWindowCommand(const SDL_KeyboardEvent& event) {
  const SDL_Keycode sym = event.keysym.sym;
  if (sym == SDLK_F11) return WindowCommand::ToggleFullScreen;
  if (IsEnter(sym) && (event.keysym.mod & KMOD_ALT) != 0) return WindowCommand::ToggleFullScreen;
  if (sym == SDLK_F12) return WindowCommand::Screenshot;
  if (sym == SDLK_PAUSE) return WindowCommand::Pause;
  const uint16_t mod = event.keysym.mod;
  // Ctrl+S has to be claimed here, or MapKeyDown would turn it into a control code. With Alt held
  // it is left alone, since that may be AltGr typing a character.
  if (sym == SDLK_s && (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) == 0) return WindowCommand::Pause;
  return WindowCommand::None;
}

int MapKeyDown(const SDL_KeyboardEvent& event, uint8_t codes[2]) {
  // Asks again even if the caller has classified the event, so that a window command gives no
  // codes whoever calls.
  if (ClassifyWindowCommand(event) != WindowCommand::None) return 0;
  const SDL_Keycode sym = event.keysym.sym;
  const uint16_t mod = event.keysym.mod;
  const PcModifiers modifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0,
                              (mod & KMOD_ALT) != 0};

  // Ctrl with a letter gives no text input. Ctrl with Alt is AltGr on some systems, which
  // types characters.
  if (modifiers.ctrl && !modifiers.alt && sym >= SDLK_a && sym <= SDLK_z) {
    // SDL names letter keys by their lower-case character, so Ctrl+Shift+C arrives here as 'c'
    // too.
    codes[0] = ControlCodeOf(static_cast<char>(sym));
    return 1;
  }
  return PcKeyCodes(PcKeyOf(sym, (mod & KMOD_NUM) != 0), modifiers, codes);
}

int MapTextInput(const SDL_TextInputEvent& event, uint8_t* codes, int capacity) {
  const Text text = Cp437(event.text);
  int count = 0;
  for (const char c : text.View()) {
    // Characters beyond capacity are dropped.
    if (count == capacity) break;
    codes[count++] = static_cast<uint8_t>(c);
  }
  return count;
}
