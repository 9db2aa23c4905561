#pragma once
// The control panel: the key legend with the current settings and the axis cross, in the
// panel column from y 290 down. Draws nothing in demo mode.

void ControlPanel();
