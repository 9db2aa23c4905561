#pragma once
// The end of the program: the graphics screen closed, the largest free block of memory
// from the last pass written on the text screen, exit code 0 (see EndProgram).

[[noreturn]] void ShutDown();

// Ends the program with exitCode, or with 1 and a line on standard error when text on
// standard output was lost (a full disk, a closed descriptor), as the standard tools do.
[[noreturn]] void EndProgram(int exitCode);
