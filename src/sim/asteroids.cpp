#include "sim/asteroids.h"

#include <cmath>
#include <cstdint>

#include "base/format_real.h"
#include "base/random.h"
#include "base/vector.h"
#include "screen/graphics.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "texts/catalogue.h"

namespace {

// The squares are summed as wide integers: 500 px squared does not fit in 16 bits.
bool WithinPixels(int32_t x, int32_t y, int32_t radius) {
  const int64_t dx = x - frame.centreX;
  const int64_t dy = y - frame.centreY;
  return std::sqrt(Ext(dy * dy + dx * dx)) <= radius;
}

Text AsteroidName(int16_t serial) {
  return Cp437(Say(TextName::kAsteroidName)).Append(FormatReal(serial, 0, 0));
}

bool NameIsLive(const Text& name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == name) return true;
  }
  return false;
}

// The numbers run 1..32767 and then from 1 again, so that a name never turns negative nor
// grows past five digits; a number a live body still carries is passed over, since the
// periods table tells the bodies apart by their names. With at most sixteen bodies the
// search ends within seventeen numbers.
int16_t NextAsteroidSerial() {
  int16_t serial = table.asteroidSerial;
  do {
    serial = serial >= INT16_MAX || serial < 0 ? int16_t{1} : static_cast<int16_t>(serial + 1);
  } while (NameIsLive(AsteroidName(serial)));
  return serial;
}

}  // namespace

// The random draws happen in the order written: start pixel, target pixel, speed, then
// the mass's exponent before its factor.
void AddAsteroid() {
  if (table.bodyCount >= kMaxBodies) return;
  table.asteroidSerial = NextAsteroidSerial();
  ++table.bodyCount;
  const int32_t maxX = ScreenMaxX();
  const int32_t maxY = ScreenMaxY();

  // Off the screen on both axes, beyond one of its corners, within 500 px of the origin.
  int32_t px, py;
  do {
    px = frame.centreX + RandomBelow(1000) - 500;
    py = frame.centreY + RandomBelow(1000) - 500;
  } while (!((px < 0 || px > maxX) && (py < 0 || py > maxY) && WithinPixels(px, py, 500)));

  int32_t tx, ty;
  do {
    tx = RandomBelow(maxX);
    ty = RandomBelow(maxY);
  } while (!WithinPixels(tx, ty, 180));

  const Real speed = 100 + 1000 * RandomBelow(200);  // m/s
  const Real dx = tx - px;
  const Real dy = ty - py;
  const Real d = Real(std::sqrt(Ext(dx) * dx + Ext(dy) * dy));

  const int32_t exponent = 10 + RandomBelow(11);
  const int32_t factor = 1 + RandomBelow(99);
  Body& body = table.bodies[table.bodyCount];
  body.name = AsteroidName(table.asteroidSerial);
  body.mass = Real(Ext(Power(10, exponent)) * factor);
  body.position = {Real(Ext(px - frame.centreX) * frame.viewScale),
                   Real(Ext(py - frame.centreY) * frame.viewScale), 0};
  body.velocity = {Real(Ext(speed) * dx / d), Real(Ext(speed) * dy / d), 0};
  body.force = {0, 0, 0};
  body.colour = 13;  // light magenta
  // 1 below 10^21 kg, 2 above.
  const int32_t radius = TruncToInt32Saturated(Log10(body.mass)) - 19;
  body.drawRadius = static_cast<int16_t>(radius > 0 ? radius : 1);

  table.bodiesChanged = true;
}

bool IsAsteroidName(const Text& name) {
  const Text word = Cp437(Say(TextName::kAsteroidName));
  std::string_view start = word.View();
  while (!start.empty() && start.back() == ' ') start.remove_suffix(1);
  return name.View().substr(0, start.size()) == start;
}
