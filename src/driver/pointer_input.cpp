#include "driver/pointer_input.h"

#include <algorithm>
#include <cstdlib>

#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "kepler/swept_area.h"
#include "panels/panel_hit.h"
#include "planetarium/sky_pictures.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "view/body_at.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

bool InScene(int16_t x, int16_t y) {
  return x >= 0 && x <= kSceneRight && y >= 0 && y <= kSceneBottom;
}

// Steps of kDragStepPixels in a distance, towards zero: a drag back undoes its steps.
int StepsIn(int distance) { return distance / kDragStepPixels; }

constexpr int kMostNotches = 10;     // a wheel spun hard zooms ten times, not a hundred
constexpr int kFarthestDrag = 1280;  // pixels: past the window, a drag turns no further

// A gesture that stands for a key pressed a number of times runs its command as often,
// each time with the redraws that follow the key.
void RunRepeated(KeyCode code, int times) {
  for (int i = 0; i < times; ++i) RunCommandKey(code);
}

// The turns a drag has earned since the last motion, as angle keys. Rightwards turns the
// front of the scene to the right (key 1), downwards tilts it down (key 4); with the right
// button a drag to the right turns the picture clockwise (key 9).
// Only a press in the scene turns it; one on the panels that moves is no click either.
bool Drag(int16_t x, int16_t y) {
  const int dx = std::clamp(x - driver.press.x, -kFarthestDrag, kFarthestDrag);
  const int dy = std::clamp(y - driver.press.y, -kFarthestDrag, kFarthestDrag);
  if (!driver.press.dragging && std::abs(dx) <= kClickSlop && std::abs(dy) <= kClickSlop)
    return false;
  driver.press.dragging = true;
  if (!driver.press.inScene) return false;
  const int h = StepsIn(dx);
  const int v = driver.press.button == PointerButton::kLeft ? StepsIn(dy) : 0;
  const int dh = h - driver.press.horizontalSteps;
  const int dv = v - driver.press.verticalSteps;
  driver.press.horizontalSteps = h;
  driver.press.verticalSteps = v;
  if (driver.press.button == PointerButton::kLeft) {
    RunRepeated(dh > 0 ? '1' : '3', std::abs(dh));
    RunRepeated(dv > 0 ? '4' : '6', std::abs(dv));
  } else {
    RunRepeated(dh > 0 ? '9' : '7', std::abs(dh));
  }
  return dh != 0 || dv != 0;
}

// A click where the press went down. True when it ran a command.
bool Click(int16_t x, int16_t y, PointerButton button) {
  if (mode.activity == Activity::kKeplerTest) {
    if (!KeplerStopRowAt(x, y)) return false;
    RunKeplerKey('F');
    return true;
  }
  const KeyCode key = LegendKeyAt(x, y, button);
  if (key != 0) {
    RunCommandKey(key);
    return true;
  }
  // In a picture of the sky the bodies stand where the sky puts them.
  const bool sky = mode.scene == ScenePicture::kSkyStrip || mode.scene == ScenePicture::kPlaceSky;
  int16_t body = sky ? SkyBodyAt(x, y) : BodyAt(x, y);
  if (body == 0) body = ListedBodyAt(x, y);
  if (body == 0 || body == view.selectedBody) return false;
  // As Tab's command ends: the selection, then the view-change check.
  SelectBody(body);
  CheckViewChange();
  return true;
}

// One event; true when it ran a command.
bool Take(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::kWheel:
      // Over the panels or the black border the wheel is on nothing.
      if (mode.activity == Activity::kKeplerTest || !InScene(event.x, event.y)) return false;
      RunRepeated(event.notches > 0 ? '<' : '>',
                  std::min<int>(std::abs(event.notches), kMostNotches));
      return true;
    case InputKind::kPress:
      driver.press = PointerPress{
          .held = true,
          .inScene = mode.activity != Activity::kKeplerTest && InScene(event.x, event.y),
          .button = event.button,
          .x = event.x,
          .y = event.y};
      return false;
    case InputKind::kMotion:
      return driver.press.held && driver.press.inScene && Drag(event.x, event.y);
    case InputKind::kCancel: driver.press = PointerPress{}; return false;
    case InputKind::kRelease: {
      if (!driver.press.held) return false;
      driver.press.held = false;
      if (Drag(event.x, event.y)) return true;
      if (driver.press.dragging) return false;
      return Click(driver.press.x, driver.press.y, driver.press.button);
    }
    default: return false;  // keys are the keyboard handlers'
  }
}

}  // namespace

bool TakePointerInput(bool& tookEvents) {
  InputEvent event;
  while (NextPointerEvent(event)) {
    tookEvents = true;
    if (mode.activity == Activity::kDemo) {
      driver.press = PointerPress{};
      continue;
    }
    if (Take(event)) return true;
  }
  return false;
}
