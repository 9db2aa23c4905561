// The memory query in the browser: what the module's memory could still grow by and
// hand out in one piece, beyond the top of the heap.
#include <emscripten/heap.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

#include "screen/backend.h"

int32_t LargestFreeBlock() {
  const auto top = reinterpret_cast<uintptr_t>(sbrk(0));
  const std::size_t most = emscripten_get_heap_max();
  if (top >= most) return 0;
  const uint64_t bytes = most - top;
  const uint64_t limit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(bytes < limit ? bytes : limit);
}
