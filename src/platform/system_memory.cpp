/*
 * Multiplies the available physical pages by the page size, giving 0 when the system reports
 * neither usefully.
 */
#include <unistd.h>

#include <cstdint>
#include <limits>

#include "screen/backend.h"

int32_t LargestFreeBlock() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened first, because long may have only 32 bits.
  const int64_t bytes = static_cast<int64_t>(pages) * pageSize;
  const int64_t limit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(bytes < limit ? bytes : limit);
}
