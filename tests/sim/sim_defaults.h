#pragma once
// The settings StartUp gives, for tests that run the simulation without the driver.
#include "base/vector.h"
#include "driver/program_state.h"
#include "panels/object_panel.h"
#include "panels/panel_metrics.h"
#include "platform/headless.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

inline void StartFromDefaults() {
  ResetProgramState();
  HeadlessReset();
  gravConst = Real(6.67L * Power(10, -11));
  timeStep = 86400;
  viewScale = Real(1.1L * Power(10, 9));
  sizeDivisor = 1;
  centreX = 215;
  centreY = 239;
  aspectRatio = 1;  // square pixels
  for (int row = 0; row < 8; ++row) fillPattern[row] = row % 2 == 0 ? 0x55 : 0xAA;
  charWidth = 8;
  lineHeight = 11;
  selectedBody = 1;
  orbitLines = true;
  clearPending = true;
  simDate = {1974, 12, 19, 0, 0, 0};
}
