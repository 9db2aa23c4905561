#include "platform/web/web_keymap.h"

#include "base/text.h"
#include "platform/pc_keys.h"
#include "screen/input.h"

namespace {

struct NamedKey {
  std::string_view name;
  PcKey key;
};

// The names of the standard and their older spellings. The keypad's keys with Num Lock
// off already arrive under the cursor keys' names ("Home", "Delete", ...).
constexpr NamedKey kNamedKeys[] = {
    {"Escape", PcKey::Escape},
    {"Esc", PcKey::Escape},
    {"Tab", PcKey::Tab},
    {"Backspace", PcKey::Backspace},
    {"Delete", PcKey::Delete},
    {"Del", PcKey::Delete},
    {"Enter", PcKey::Enter},
    {"F1", PcKey::F1},
    {"F2", PcKey::F2},
    {"F3", PcKey::F3},
    {"F4", PcKey::F4},
    {"F5", PcKey::F5},
    {"F6", PcKey::F6},
    {"F7", PcKey::F7},
    {"F8", PcKey::F8},
    {"F9", PcKey::F9},
    {"F10", PcKey::F10},
    {"ArrowUp", PcKey::Up},
    {"Up", PcKey::Up},
    {"ArrowDown", PcKey::Down},
    {"Down", PcKey::Down},
    {"ArrowLeft", PcKey::Left},
    {"Left", PcKey::Left},
    {"ArrowRight", PcKey::Right},
    {"Right", PcKey::Right},
    {"Home", PcKey::Home},
    {"End", PcKey::End},
    {"PageUp", PcKey::PageUp},
    {"PageDown", PcKey::PageDown},
    {"Insert", PcKey::Insert},
};

PcKey PcKeyNamed(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  return PcKey::None;
}

// Whether the UTF-8 text is exactly one character: what a key that types gives.
bool IsOneCharacter(std::string_view utf8) {
  if (utf8.empty()) return false;
  const auto lead = static_cast<uint8_t>(utf8[0]);
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  return length != 0 && utf8.size() == length;
}

bool IsAsciiLetterOrDigit(std::string_view key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The extended keys the program claimed, by scan code.
bool claimedScanCodes[256] = {};

// The function keys the browser keeps even where they would give the program a command:
// F5 in every form reloads, Ctrl+F4 and Alt+F4 close (and F9 in every form is the page's
// screenshot).
bool BrowserKeeps(PcKey key, const BrowserKeyEvent& event) {
  return key == PcKey::F5 || (key == PcKey::F4 && (event.ctrl || event.alt));
}

bool IsFunctionKey(PcKey key) { return key >= PcKey::F1 && key <= PcKey::F10; }

bool IsNavigationKey(PcKey key) { return key >= PcKey::Up && key <= PcKey::Insert; }

// Whether the key with its modifiers is the browser's: a function key that gives the program
// no command (F1 help, F3 find, F6 the address bar) or that the browser keeps, Alt with a
// cursor key (history: Alt+Left is back, Alt+Home the start page), Ctrl or Alt with
// Backspace (a word deleted, or back).
bool BrowsersKey(PcKey key, const BrowserKeyEvent& event) {
  if (IsFunctionKey(key)) {
    if (BrowserKeeps(key, event)) return true;
    uint8_t codes[2] = {};
    PcKeyCodes(key, PcModifiers{event.shift, event.ctrl, event.alt}, codes);
    return !claimedScanCodes[codes[1]];
  }
  if (IsNavigationKey(key)) return event.alt && !event.ctrl;
  if (key == PcKey::Backspace) return event.ctrl != event.alt;
  return false;
}

}  // namespace

void ClaimProgramKey(uint16_t key) {
  if (IsExtendedKey(key)) claimedScanCodes[key - kExtendedKeys] = true;
}

PageCommand ClassifyPageCommand(const BrowserKeyEvent& event) {
  if (event.meta) return PageCommand::None;
  // F12 opens the browser's tools and F11 is its own full screen: the page takes F9.
  if (event.key == "F9") return PageCommand::Screenshot;
  if (event.key == "Enter" && event.alt) return PageCommand::ToggleFullScreen;
  if (event.key == "Pause") return PageCommand::Pause;
  // Ctrl+S instead of the browser's "save page".
  if ((event.key == "s" || event.key == "S") && event.ctrl && !event.alt) return PageCommand::Pause;
  return PageCommand::None;
}

int MapBrowserKey(const BrowserKeyEvent& event, uint8_t codes[2]) {
  // The system's and the browser's shortcuts (Cmd+Q, Ctrl+R, Ctrl+W, Ctrl+C, Alt+D, F5,
  // Alt+Left) stay theirs.
  if (event.meta || ClassifyPageCommand(event) != PageCommand::None) return 0;
  const PcKey key = PcKeyNamed(event.key);
  if (key != PcKey::None) {
    if (BrowsersKey(key, event)) return 0;
    return PcKeyCodes(key, PcModifiers{event.shift, event.ctrl, event.alt}, codes);
  }
  if (!IsOneCharacter(event.key)) return 0;  // "Shift", "Dead", "Unidentified", "F11", ...
  // Ctrl with Alt is AltGr on some systems, which types characters; Ctrl or Alt alone with a
  // letter or a digit is a shortcut (Alt+D the address bar, Alt+F the menu).
  if (event.ctrl && !event.alt) return 0;
  if (event.alt && !event.ctrl && IsAsciiLetterOrDigit(event.key)) return 0;
  const Text text = Cp437(event.key);
  if (text.length != 1) return 0;
  codes[0] = static_cast<uint8_t>(text.chars[0]);
  return 1;
}
