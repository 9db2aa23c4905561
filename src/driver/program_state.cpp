/*
 * Gives the program's records their contents in two layers: first each listed record is replaced
 * by an empty one, then the start options, the graphics surface and the calendar supply the values
 * that differ. The order matters, since a reset afterwards would wipe those values. Records not
 * assigned in the second layer keep their empty state.
 */
#include "driver/program_state.h"

#include <type_traits>

#include "base/vector.h"
#include "screen/graphics.h"
#include "sim/ecliptic_frame.h"
#include "sim/gravity.h"
#include "view/screen_layout.h"

void ResetProgramState() {
  // One generic body serves every record type. decltype(record) is a reference, which empty braces
  // cannot initialise, so the reference is stripped first.
  ForEachStateRecord([](auto& record) { record = std::remove_reference_t<decltype(record)>{}; });
}

void SetStartValues(const StartOptions& options) {
  // options must not refer to driver.startOptions: this reset would blank it before it is read
  // below.
  ResetProgramState();

  texts.language = options.language;
  sim = SimSettings{
      .timeStep = options.timeStep,
      .gravConst = Real(6.67L * Power(10, -11)),
      .planetCount = options.planetCount,
      .comet = options.comet,
      .skyDate = options.skyDate,
      .skySecond = options.skySecond,
      .stepRoutine = IntegrationStep,
      .velocityLag = 0.5,
      .figuresFrame = SceneFrameItself,
  };
  // The scene's origin is the middle of the scene area; demo mode moves it (StartUp).
  frame = SceneFrame{
      .viewScale = Real(1.1L * Power(10, 9)),  // metres per pixel
      .centreX = kSceneCentreX,
      .centreY = static_cast<int16_t>(ScreenMaxY() / 2),
  };
  date = CalendarStart(options.skyDate, options.skySecond);

  uint16_t xAsp = 0;
  uint16_t yAsp = 0;
  PixelAspect(xAsp, yAsp);
  mode = ProgramMode{.activity = options.demo ? Activity::kDemo : Activity::kNormal};
  // Ext widens xAsp before dividing, which keeps the fraction: 3 and 4 as integers would give 0.
  view = ViewSettings{
      .aspectRatio = Real(Ext(xAsp) / yAsp),
      .sizeDivisor = 1,
      .selectedBody = 1,
      .orbitLines = true,
  };

  metrics = PanelMetrics{
      .charWidth = static_cast<uint8_t>(MeasureTextWidth(" ")),
      .lineHeight = static_cast<uint8_t>(MeasureTextHeight(" ") + 3),
      .fillPattern = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},  // one-pixel checkerboard
  };
  objectPanel = ObjectPanelState{.clearPending = true};

  look = LookState{.projector = options.projector};
  // The VGA driver in 640 x 480, 16 colours; this surface needs no driver files.
  place = PlaceOnEarth{
      .given = options.placeGiven,
      .latitude = options.placeLatitude,
      .longitude = options.placeLongitude,
  };
  driver.startOptions = options;
  driver.framesPerSecond = options.framesPerSecond;
  driver.graphDriver = 9;
  driver.graphMode = 2;
}
