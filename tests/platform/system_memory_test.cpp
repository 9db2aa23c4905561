/*
 * Checks that the backend reports some free memory.
 */
#include <gtest/gtest.h>

#include "screen/backend.h"

namespace {

TEST(SystemMemory, TheLargestFreeBlockIsAPositiveByteCount) { EXPECT_GT(LargestFreeBlock(), 0); }

}  // namespace
