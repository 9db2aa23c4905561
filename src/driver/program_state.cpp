#include "driver/program_state.h"

#include "base/settings.h"
#include "driver/pacing.h"
#include "driver/pointer_input.h"
#include "kepler/kepler_state.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/solar_system.h"

void ResetProgramState() {
  viewScale = 0;
  timeStep = 0;
  gravConst = 0;
  demoMode = false;
  sizeDivisor = 0;
  planetCount = 0;
  asteroidCount = 0;
  graphDriver = 0;
  graphMode = 0;
  aspectRatio = 0;
  centreX = 0;
  centreY = 0;
  charWidth = 0;
  lineHeight = 0;
  for (uint8_t& row : fillPattern) row = 0;
  previousBody = 0;
  selectedBody = 0;
  lightHorizon = false;
  orbitLines = false;
  showVectors = false;
  clearPending = false;
  angleW1 = 0;
  angleW2 = 0;
  angleW3 = 0;
  centring = false;
  lastKey = 0;
  previousAngleW1 = 0;
  previousAngleW2 = 0;
  previousAngleW3 = 0;
  previousLightHorizon = false;
  largestFreeBlock = 0;
  framesPerSecond = 0;
  ResetPace();
  ResetPointerInput();

  bodies = BodyTable{};
  bodyCount = 0;
  savedBodies = BodyTable{};
  savedBodyCount = 0;
  astroUnit = 0;
  earthMass = 0;
  minorPlanetMass = 0;
  simDate = SimDate{};
  asteroidSerial = 0;

  keplerActive = false;
  keplerArea = 0;
  keplerTime = 0;
  keplerPoints = KeplerPointTable{};
  keplerPointCount = 0;
}
