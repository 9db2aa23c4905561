#include "screen/keyboard.h"

#include "screen/backend.h"
#include "screen/screen_update.h"

namespace {

constexpr int kQueueSize = 256;
uint8_t queue[kQueueSize];
int queueHead = 0;   // next code to read
int queueCount = 0;  // codes waiting
bool quit = false;

bool QueueHasRoom(int codes) { return queueCount + codes <= kQueueSize; }

void Push(uint8_t code) {
  queue[(queueHead + queueCount) % kQueueSize] = code;
  ++queueCount;
}

}  // namespace

void PostKey(uint8_t code) {
  if (QueueHasRoom(1)) Push(code);
}

void PostExtendedKey(uint8_t scanCode) {
  if (!QueueHasRoom(2)) return;
  Push(0);
  Push(scanCode);
}

void PostQuit() { quit = true; }
bool QuitRequested() { return quit; }

bool KeyWaiting() {
  PresentIfDue();
  PlatformPumpEvents(0);
  return queueCount > 0 || quit;
}

uint8_t NextKey() {
  PresentNow();
  while (queueCount == 0 && !quit) PlatformPumpEvents(-1);
  if (queueCount == 0) return 27;
  const uint8_t code = queue[queueHead];
  queueHead = (queueHead + 1) % kQueueSize;
  --queueCount;
  return code;
}

bool WaitForKey(int32_t timeoutMs) {
  PresentNow();
  if (queueCount == 0 && !quit) PlatformPumpEvents(timeoutMs);
  return queueCount > 0 || quit;
}

void ResetKeyboard() {
  queueHead = 0;
  queueCount = 0;
  quit = false;
}
