#pragma once
// The page's key events to the program's key codes. A browser names every key in the
// event itself: the character it types under the current layout (so a German keyboard's
// "<" is "<"), or a name such as "Tab" or "ArrowUp". Pure functions of the event, so they
// test without a browser.
#include <cstdint>
#include <string_view>

struct BrowserKeyEvent {
  std::string_view key;  // KeyboardEvent.key, UTF-8
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// Keys that the page handles itself and never passes on. Pause (the Pause key, or Ctrl+S
// for keyboards without one) goes to the keyboard layer's pause.
enum class PageCommand : uint8_t { None, ToggleFullScreen, Screenshot, Pause };

PageCommand ClassifyPageCommand(const BrowserKeyEvent& event);

// A key that gives the program a command (PlatformClaimKey): of the function keys the page
// passes on only these, and leaves every other one to the browser.
void ClaimProgramKey(uint16_t key);  // a KeyCode of screen/input.h

// Codes for a key press: 0 when it gives none (the browser keeps the key for itself),
// 1 for a plain code or a character, 2 for an extended key (0 and its scan code).
int MapBrowserKey(const BrowserKeyEvent& event, uint8_t codes[2]);
