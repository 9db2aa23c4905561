#pragma once
// The text terminal before and after the graphics window: standard input and output.
#include <cstddef>
#include <string_view>

// True when standard output is a terminal, so that cursor escape sequences may go out.
bool TerminalIsInteractive();

void TerminalWrite(std::string_view utf8);       // standard output, flushed
void TerminalWriteError(std::string_view utf8);  // standard error, flushed

// One line from standard input without its line end, into out (at most capacity bytes;
// the rest of a longer line is read and dropped). False at end of input.
bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length);
