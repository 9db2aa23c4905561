#pragma once
// What the program needs of a window system: a place to show the framebuffer and a
// source of key events. Implemented by the SDL2 backend (the program) and the headless
// backend (tests). Key events reach the program through view/keyboard.h (PostKey).
#include <cstdint>

// Opens the window showing the framebuffer. When no window can be had, writes one line
// saying why on standard error and ends the program with exit code 1.
void PlatformOpenWindow();
void PlatformCloseWindow();

// Sends the framebuffer's dirty tiles to the window and clears their marks.
void PlatformPresent();

// Handles pending window events, posting keys. timeoutMs 0 only polls; a negative
// timeout waits until at least one event arrived; a positive one waits at most that long.
void PlatformPumpEvents(int32_t timeoutMs);
