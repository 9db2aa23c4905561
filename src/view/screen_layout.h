#pragma once
// How the program divides the 640 x 480 screen outside demo mode: the scene area on the
// left, the separator line, and the panel column on the right. In demo mode the scene
// has the whole screen.
#include <cstdint>

constexpr int16_t kSceneRight = 430;    // the scene area is x 0..430,
constexpr int16_t kSceneBottom = 479;   // y 0..479
constexpr int16_t kSceneCentreX = 215;  // x of the scene origin: the middle of the area
constexpr int16_t kSeparatorX = 431;    // the line between the scene and the panel column
constexpr int16_t kPanelLeft = 435;     // x of column 0 of every panel

// The viewport and clip on the scene area, and back on the whole screen.
void ClipToSceneArea();
void ClipToWholeScreen();
