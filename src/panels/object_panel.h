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

// Draws the panel: in full when the selection changed, a full drawing was asked for or a
// body came or went, otherwise only the figures that move. Leaves the drawing colour white
// and the fill solid black.
void ObjectPanel();

// What the panel on the screen no longer matches, so that its next drawing is a full one:
// the screen or the scene under it was cleared, or what it shows of the bodies changed.
void RequestFullObjectPanel();

// Called just before the selection changes: the panel takes the selection it leaves as
// the one its next drawing compares with.
void NoteSelectionChange();
