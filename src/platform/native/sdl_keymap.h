#pragma once
// SDL key events to the program's key codes: characters from text input (so that the
// keyboard layout decides them), everything else from key presses, with the PC scan
// codes for extended keys. Pure functions of the events, so they test without a window.
#include <cstdint>

struct SDL_KeyboardEvent;
struct SDL_TextInputEvent;

// Keys that the window handles itself and never passes on as key codes. Pause (the Pause
// key, or Ctrl+S for keyboards without one) goes to the keyboard layer's pause.
enum class WindowCommand : uint8_t { None, ToggleFullScreen, Screenshot, Pause };

WindowCommand ClassifyWindowCommand(const SDL_KeyboardEvent& event);

// Codes for a key press: 0 when it gives none (characters come as text input), 1 for a
// plain code, 2 for an extended key (0 and its scan code).
int MapKeyDown(const SDL_KeyboardEvent& event, uint8_t codes[2]);

// Code page 437 codes of typed text, one a character; returns how many were written.
int MapTextInput(const SDL_TextInputEvent& event, uint8_t* codes, int capacity);
