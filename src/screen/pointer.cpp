/*
 * Keeps pointer events in a ring buffer and hands them out in step with the keyboard. Each entry
 * carries the number of keys posted before it, and it comes out once the count of keys read has
 * reached that number. The Post functions filter by pause and held button before Push;
 * NextPointerEvent takes entries from the head, and WaitForKeyOrClick drains them through it.
 */
#include "screen/pointer.h"

#include <cstdlib>

#include "screen/backend.h"
#include "screen/keyboard.h"
#include "screen/screen_update.h"

namespace {

struct QueuedEvent {
  PointerEvent event;
  uint32_t keysBefore;  // keys posted before it: its turn comes when they have been read
};

constexpr int kQueueSize = 64;
QueuedEvent queue[kQueueSize];
int queueHead = 0;
int queueCount = 0;
bool buttonHeld = false;  // a press was posted and its release not yet

QueuedEvent& Slot(int index) { return queue[(queueHead + index) % kQueueSize]; }

void Push(const PointerEvent& event) {
  // Motion after motion, with nothing between them, needs only its latest place: a long
  // drag takes one slot.
  if (event.kind == PointerEventKind::kMotion && queueCount > 0) {
    QueuedEvent& last = Slot(queueCount - 1);
    // A key posted in between changes KeysPosted(), so the motion after it gets a slot of its own
    // and keeps its place behind that key.
    if (last.event.kind == PointerEventKind::kMotion && last.keysBefore == KeysPosted()) {
      last.event = event;
      return;
    }
  }
  // A full queue drops the newcomer and keeps the older events.
  if (queueCount == kQueueSize) return;
  Slot(queueCount) = QueuedEvent{event, KeysPosted()};
  ++queueCount;
}

}  // namespace

void PostPointerPress(int16_t x, int16_t y, PointerButton button) {
  if (Paused()) return;
  buttonHeld = true;
  Push(PointerEvent{PointerEventKind::kPress, button, x, y, 0});
}

void PostPointerMotion(int16_t x, int16_t y) {
  if (Paused() || !buttonHeld) return;
  Push(PointerEvent{PointerEventKind::kMotion, PointerButton::kLeft, x, y, 0});
}

void PostPointerRelease(int16_t x, int16_t y, PointerButton button) {
  if (Paused() || !buttonHeld) return;
  buttonHeld = false;
  Push(PointerEvent{PointerEventKind::kRelease, button, x, y, 0});
}

void PostPointerCancel() {
  if (Paused() || !buttonHeld) return;
  buttonHeld = false;
  Push(PointerEvent{PointerEventKind::kCancel, PointerButton::kLeft, 0, 0, 0});
}

void PostWheel(int16_t x, int16_t y, int16_t notches) {
  if (Paused() || notches == 0) return;
  Push(PointerEvent{PointerEventKind::kWheel, PointerButton::kLeft, x, y, notches});
}

bool PointerEventQueued() { return queueCount > 0; }

// With 7 keys posted before the event and 5 read, 5 - 7 wraps to 4294967294 and the event waits;
// at 7 read the difference is 0 and it is due.
bool PointerEventDue() {
  // Unsigned difference: the counts may wrap around.
  return queueCount > 0 && KeysRead() - Slot(0).keysBefore < 0x80000000u;
}

bool NextPointerEvent(PointerEvent& event) {
  if (!PointerEventDue()) return false;
  event = Slot(0).event;
  queueHead = (queueHead + 1) % kQueueSize;
  --queueCount;
  NoteInputTaken();
  return true;
}

void WaitForKeyOrClick() {
  PresentNow();
  bool pressed = false;
  PointerEvent press;
  for (;;) {
    if (KeyWaiting()) {
      NextKey();
      return;
    }
    PointerEvent event;
    while (NextPointerEvent(event)) {
      if (event.kind == PointerEventKind::kPress) {
        pressed = true;
        press = event;
      }
      if (event.kind == PointerEventKind::kCancel) pressed = false;
      // The press must have been taken in this same call, so a release left over from an earlier
      // press does not end the wait.
      if (event.kind == PointerEventKind::kRelease && pressed &&
          std::abs(event.x - press.x) <= kClickSlop && std::abs(event.y - press.y) <= kClickSlop) {
        return;
      }
    }
    if (!KeyWaiting() && !PointerEventQueued()) PlatformPumpEvents(-1);
  }
}

void ResetPointer() {
  queueHead = 0;
  queueCount = 0;
  buttonHeld = false;
}
