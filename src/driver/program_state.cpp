#include "driver/program_state.h"

#include <type_traits>

#include "base/vector.h"
#include "screen/graphics.h"
#include "view/screen_layout.h"

void ResetProgramState() {
  ForEachStateRecord([](auto& record) { record = std::remove_reference_t<decltype(record)>{}; });
}

void SetStartValues() {
  ResetProgramState();

  simSettings = SimSettings{
      .timeStep = 86400,  // one day
      .gravConst = Real(6.67L * Power(10, -11)),
  };
  // The scene's origin is the middle of the scene area; demo mode moves it (StartUp).
  sceneFrame = SceneFrame{
      .viewScale = Real(1.1L * Power(10, 9)),  // metres per pixel
      .centreX = kSceneCentreX,
      .centreY = static_cast<int16_t>(ScreenMaxY() / 2),
  };
  simDate = SimDate{1974, 12, 19, 0, 0, 0};

  uint16_t xAsp = 0;
  uint16_t yAsp = 0;
  PixelAspect(xAsp, yAsp);
  viewSettings = ViewSettings{
      .aspectRatio = Real(Ext(xAsp) / yAsp),
      .sizeDivisor = 1,
      .selectedBody = 1,
      .orbitLines = true,
  };

  panelMetrics = PanelMetrics{
      .charWidth = static_cast<uint8_t>(MeasureTextWidth(" ")),
      .lineHeight = static_cast<uint8_t>(MeasureTextHeight(" ") + 3),
      .fillPattern = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},  // one-pixel checkerboard
  };
  objectPanelState = ObjectPanelState{.clearPending = true};

  // The VGA driver in 640 x 480, 16 colours; this surface needs no driver files.
  driverState.framesPerSecond = 60;
  driverState.graphDriver = 9;
  driverState.graphMode = 2;
}
