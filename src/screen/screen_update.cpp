/*
 * Sends the picture to the platform when a tile is dirty. Both functions record the time in
 * lastPresent, so an immediate present also postpones the next polled one.
 */
#include "screen/screen_update.h"

#include <chrono>

#include "screen/backend.h"
#include "screen/framebuffer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
Clock::time_point lastPresent;

}  // namespace

void PresentNow() {
  if (!AnyTileDirty()) return;
  PlatformPresent();
  lastPresent = Clock::now();
}

void PresentIfDue() {
  if (!AnyTileDirty()) return;
  const auto now = Clock::now();
  if (now - lastPresent < kFrameInterval) return;
  PlatformPresent();
  lastPresent = now;
}
