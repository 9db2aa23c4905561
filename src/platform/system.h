#pragma once
#include <cstdint>

// The largest block of memory the program could still allocate, in bytes, clamped to the
// 32-bit range: the memory the system has available.
int32_t LargestFreeBlock();
