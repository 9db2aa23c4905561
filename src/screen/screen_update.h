#pragma once
// When the drawn picture goes to the window. The program draws and polls the keyboard
// in a tight loop; presenting on every poll would cost more than the drawing, so a poll
// presents at most once per frame interval, and a wait always presents first.

void PresentIfDue();  // presents when something changed and a frame interval has passed
void PresentNow();    // presents whatever changed
