#pragma once
// Standard output and error of the native backend, which never wait for a reader
// (terminal_console.cpp): what a descriptor cannot take now waits here and goes out as the
// reader takes it.
#include <cstddef>

// What may wait for each of the two, bytes: some 300 links, or a screenful of lines.
inline constexpr std::size_t kTerminalPendingBytes = 32 * 1024;

// How long the end of the program waits for a reader to take what waits, milliseconds.
inline constexpr int kTerminalLastWaitMs = 1000;

// Sends what waits as far as the descriptors take it now; each pass asks.
void FlushTerminalOutput();
