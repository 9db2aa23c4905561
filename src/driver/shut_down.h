#pragma once
// The end of the program: the graphics screen closed, the largest free block of memory
// from the last pass written on the text screen, exit code 0.

[[noreturn]] void ShutDown();
