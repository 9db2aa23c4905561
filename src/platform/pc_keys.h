#pragma once
// The keys of a PC keyboard that type no character, as every backend names them, and the
// codes the program reads for them (the scan codes of screen/scan_codes.h): each
// backend's key map ends here.
#include <cstdint>

enum class PcKey : uint8_t {
  None,
  Escape,
  Tab,
  Backspace,
  Delete,
  Enter,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
};

struct PcModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Codes for the key: 0 when it gives none, 1 for a plain code, 2 for an extended key
// (0 and its scan code).
int PcKeyCodes(PcKey key, PcModifiers modifiers, uint8_t codes[2]);

// Ctrl with a letter (either case) types the letter's place in the alphabet; 0 for
// anything else.
uint8_t ControlCodeOf(char letter);
