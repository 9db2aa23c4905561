// The machine's time zone, as the C library knows it (TZ, /etc/localtime).
#include <ctime>

#include "screen/backend.h"

int32_t PlatformLocalOffsetMinutes(int64_t unixSeconds) {
  const std::time_t moment = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return 0;
  return static_cast<int32_t>(local.tm_gmtoff / 60);
}
