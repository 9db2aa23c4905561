#include "driver/start_up.h"

#include <cstdlib>

#include "base/random.h"
#include "base/vector.h"
#include "driver/command_line.h"
#include "driver/driver_state.h"
#include "driver/pacing.h"
#include "driver/planet_prompt.h"
#include "driver/screen_areas.h"
#include "kepler/kepler_state.h"
#include "panels/control_panel.h"
#include "panels/object_panel.h"
#include "panels/panel_metrics.h"
#include "screen/backend.h"
#include "screen/graphics.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

// The steps in their order. Every setting gets its first value here and nowhere else;
// the globals not named stay at the zero they hold before the start.
void StartUp() {
  // 1. The asteroids' random numbers.
  SeedRandomFromClock();

  // 2. Scale and physics.
  viewScale = Real(1.1L * Power(10, 9));  // metres per pixel
  timeStep = 86400;                       // one day
  gravConst = Real(6.67L * Power(10, -11));

  // 3. What the command line may change; framesPerSecond is the pace of the steps.
  bodyCount = 0;
  demoMode = false;
  sizeDivisor = 1;
  planetCount = 0;
  asteroidCount = 0;
  framesPerSecond = 60;

  // 4. The words override the values above.
  ParseCommandLine();

  // Whether a window can open at all, before anyone answers the prompt in vain.
  if (!PlatformDisplayReady()) std::exit(1);

  // 5. A planet count given on the command line skips the prompt, also in demo mode.
  if (planetCount == 0) {
    if (demoMode) {
      planetCount = 4;
    } else {
      AskPlanetCount();
    }
  }

  // 6. Writes its line on the text screen.
  BuildSolarSystem();

  // 7. The VGA driver in 640 x 480, 16 colours; this surface needs no driver files.
  graphDriver = 9;
  graphMode = 2;
  OpenGraphics(graphDriver, graphMode, "");

  // 8. The pixel aspect for the projection.
  uint16_t xAsp = 0;
  uint16_t yAsp = 0;
  PixelAspect(xAsp, yAsp);
  aspectRatio = Real(Ext(xAsp) / yAsp);

  // 9. The scene's origin: the middle of the scene area, or of the screen in demo mode.
  centreX = demoMode ? static_cast<int16_t>(ScreenMaxX() / 2) : kSceneCentreX;
  centreY = static_cast<int16_t>(ScreenMaxY() / 2);

  // 10. The panels' text cell.
  charWidth = static_cast<uint8_t>(MeasureTextWidth(" "));
  lineHeight = static_cast<uint8_t>(MeasureTextHeight(" ") + 3);

  // 11. One-pixel checkerboard.
  constexpr uint8_t kCheckerboard[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  for (int i = 0; i < 8; ++i) fillPattern[i] = kCheckerboard[i];

  // 12. The first snapshot: all sixteen slots, used or not.
  savedBodies = bodies;

  // 13. Selection and switches.
  previousBody = 0;
  selectedBody = 1;
  lightHorizon = false;
  orbitLines = true;
  showVectors = false;
  clearPending = true;

  // 14. The calendar's start.
  simDate = SimDate{1974, 12, 19, 0, 0, 0};

  // 15. The asteroid names, the Kepler test and the view angles.
  asteroidSerial = 0;
  keplerActive = false;
  angleW1 = 0;
  angleW2 = 0;
  angleW3 = 0;

  // 16. Demo mode keeps the selected body at the origin.
  centring = demoMode;

  // 17. AddAsteroid stops by itself at sixteen bodies.
  if (demoMode) {
    for (int16_t i = 0; i < asteroidCount; ++i) AddAsteroid();
  }

  // 18. Draws nothing in demo mode.
  ControlPanel();

  // 19. The border between the scene and the panel column.
  DrawSeparatorLine();

  ResetPace();
}
