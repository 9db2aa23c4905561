#pragma once
// The object panel: the selected body's number, name, mass, longitude and latitude,
// speed, picture and its distances to all other bodies, from y 20 to the control panel.
#include <cstdint>

// What the object panel keeps between its drawings.
struct ObjectPanelState {
  bool clearPending = false;      // the object panel must be drawn in full at the next drawing
  int16_t previousBody = 0;       // the selection at the last drawing
  int16_t longestNameLength = 0;  // longest name among the other bodies at the last full
                                  // drawing; the distance column follows it

  bool operator==(const ObjectPanelState&) const = default;
};

extern ObjectPanelState objectPanel;

// The static layer when the selection changed, clearPending is set or a body came or
// went (bodiesChanged), then the dynamic layer; at the end those flags are cleared and
// previousBody := selectedBody. Starts and ends with the drawing colour white and the
// fill solid black.
void ObjectPanel();
