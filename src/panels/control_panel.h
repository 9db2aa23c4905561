#pragma once
// The control panel: the key legend of the table of commands with the current settings
// and the axis cross, in the panel column from y 290 down. Draws nothing in demo mode.
#include "base/text.h"

void ControlPanel();

// The settings the legend's rows show with their figures: the time step, the zoom and
// the three turns.
Text TimeStepText();
Text ZoomText();
Text Turn1Text();
Text Turn2Text();
Text Turn3Text();
