#pragma once
// The panel column beside the scene: where it starts and where its parts sit.
#include <cstdint>

constexpr int16_t kPanelLeft = 435;        // x of column 0 of every panel
constexpr int16_t kObjectPanelTop = 20;    // y of row 0 of the object panel
constexpr int16_t kControlPanelTop = 290;  // y of row 0 of the control and Kepler panels
