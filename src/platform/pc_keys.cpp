/*
 * Turns a named key and its modifiers into the bytes the program reads: one plain code, or 0
 * followed by a scan code. PcKeyCodes chooses the case, and the helpers fill the caller's two
 * bytes and return how many of them count, so their result is passed straight on. No state is kept
 * between calls.
 */
#include "platform/pc_keys.h"

#include "screen/scan_codes.h"

namespace {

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

// Expects a key from F1 to F10. The index works because those enumerators are consecutive, so
// their order in PcKey must stay: Shift+F3 has index 2 and gives kScanShiftF1 + 2.
int FunctionKey(PcKey key, PcModifiers modifiers, uint8_t codes[2]) {
  const uint8_t index = static_cast<uint8_t>(static_cast<int>(key) - static_cast<int>(PcKey::F1));
  // As on a PC, Alt wins over Ctrl, and Ctrl over Shift.
  if (modifiers.alt) return Extended(kScanAltF1 + index, codes);
  if (modifiers.ctrl) return Extended(kScanCtrlF1 + index, codes);
  if (modifiers.shift) return Extended(kScanShiftF1 + index, codes);
  return Extended(kScanF1 + index, codes);
}

}  // namespace

int PcKeyCodes(PcKey key, PcModifiers modifiers, uint8_t codes[2]) {
  switch (key) {
    case PcKey::None: return 0;
    case PcKey::Escape: return Plain(27, codes);
    // Shift alone decides here; Ctrl or Alt with Tab still gives 9.
    case PcKey::Tab: return modifiers.shift ? Extended(kScanShiftTab, codes) : Plain(9, codes);
    case PcKey::Backspace:
    case PcKey::Delete: return Plain(kBackspace, codes);  // the legend calls it "Del"
    case PcKey::Enter: return Plain(13, codes);
    case PcKey::F1:
    case PcKey::F2:
    case PcKey::F3:
    case PcKey::F4:
    case PcKey::F5:
    case PcKey::F6:
    case PcKey::F7:
    case PcKey::F8:
    case PcKey::F9:
    case PcKey::F10: return FunctionKey(key, modifiers, codes);
    case PcKey::Up: return Extended(kScanUp, codes);
    case PcKey::Down: return Extended(kScanDown, codes);
    case PcKey::Left: return Extended(kScanLeft, codes);
    case PcKey::Right: return Extended(kScanRight, codes);
    case PcKey::Home: return Extended(kScanHome, codes);
    case PcKey::End: return Extended(kScanEnd, codes);
    case PcKey::PageUp: return Extended(kScanPageUp, codes);
    case PcKey::PageDown: return Extended(kScanPageDown, codes);
    case PcKey::Insert: return Extended(kScanInsert, codes);
  }
  // Reached only by a value that is no enumerator, since the switch names each one.
  return 0;
}

// Letters start at 1 ('c' and 'C' both give 3), which leaves 0 free to mean no letter.
uint8_t ControlCodeOf(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<uint8_t>(letter - 'a' + 1);
  if (letter >= 'A' && letter <= 'Z') return static_cast<uint8_t>(letter - 'A' + 1);
  return 0;
}
