#pragma once
// The two regions of the screen the driver looks after (view/screen_layout.h): the scene
// area x 0..430 and the separator line x 431 between it and the panel column.

// Solid black over the whole scene area, orbit lines included; the panels stay. Leaves
// the fill solid black.
void WipeSceneArea();

// Light grey, and outside demo mode the line from (431, 0) to (431, ScreenMaxY).
void DrawSeparatorLine();
