// Build-time tool: draws the program's icon with its own raster primitives (the Sun, three
// orbits seen at a slant, and planets in the bodies' colours) into the framebuffer and
// writes it as square PNGs, enlarged by pixel replication as the window enlarges its
// picture.
//   umlaufwerk_make_icon FOLDER   writes FOLDER/umlaufwerk-64.png, -128.png and -256.png
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/real.h"
#include "platform/png_writer.h"
#include "screen/graphics.h"

namespace {

constexpr int kIconSize = 64;
constexpr int16_t kCentre = 32;
constexpr Real kDegree = 3.14159265358979323846 / 180;

struct Orbit {
  int16_t rx, ry;  // half-axes of the orbit as seen from above at a slant
  Real angle;      // where its planet stands, degrees from the right, y downward
  int16_t radius;  // the planet's disc
  uint8_t colour;
};

// Outermost first: each orbit's black interior covers the part of the larger one behind
// it, and the planets go on last.
constexpr Orbit kOrbits[] = {
    {30, 19, 140, 3, 11},  // light cyan, lower left
    {21, 13, 20, 3, 9},    // light blue, right, with its Moon
    {12, 8, 235, 1, 12},   // light red, upper left
};

struct Star {
  int16_t x, y;
  uint8_t colour;
};
constexpr Star kStars[] = {{6, 5, 15}, {55, 8, 7}, {48, 57, 15}, {9, 52, 7}, {30, 3, 8}};

void DrawIcon() {
  OpenGraphics(9, 2, "");
  for (const Star& star : kStars) SetPixel(star.x, star.y, star.colour);
  SetSolidFill(0);
  for (const Orbit& orbit : kOrbits) {
    SetDrawColour(8);
    DrawFilledEllipse(kCentre, kCentre, orbit.rx, orbit.ry);
  }
  SetDrawColour(14);
  SetSolidFill(14);
  DrawFilledEllipse(kCentre, kCentre, 6, 6);
  SetPixel(kCentre - 2, kCentre - 3, 15);  // a glint on the Sun
  SetPixel(kCentre - 3, kCentre - 2, 15);
  for (const Orbit& orbit : kOrbits) {
    const int16_t x = RoundToInt16Wrapped(kCentre + orbit.rx * std::cos(orbit.angle * kDegree));
    const int16_t y = RoundToInt16Wrapped(kCentre + orbit.ry * std::sin(orbit.angle * kDegree));
    SetDrawColour(orbit.colour);
    SetSolidFill(orbit.colour);
    DrawFilledEllipse(x, y, orbit.radius, orbit.radius);
    if (orbit.colour == 9) SetPixel(x + 3, y - 4, 7);  // the Moon beside the Earth
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  DrawIcon();
  for (const int size : {64, 128, 256}) {
    const std::string path = std::string(argv[1]) + "/umlaufwerk-" + std::to_string(size) + ".png";
    std::remove(path.c_str());  // the writer never overwrites; a rebuild replaces the icon
    if (!WriteFramebufferRegionPng(path, 0, 0, kIconSize, kIconSize, size / kIconSize)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  CloseGraphics();
  return 0;
}
