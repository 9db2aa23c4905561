#pragma once
// The two pictures of the sky that can take the scene's place (view.picture): the strip
// of the sky along the ecliptic and the sky above a place. Each is laid out once (its
// lines, names and the trails so far) and then only its bodies move: their marks are an
// overlay, lifted at each drawing so that what lay beneath comes back.
#include <cstdint>

#include "base/real.h"
#include "screen/overlay.h"

struct SkyPictureState {
  bool laidOut = false;      // the picture on the screen is the one the fields describe
  Real centreLongitude = 0;  // the strip: the ecliptic longitude at its middle, degrees
  Real degreesPerPixel = 0;  // the strip's scale, from the scene's zoom
  int16_t centredBody = 0;   // the strip: the body it was centred on
  Overlay marks;             // the bodies' marks of the last drawing

  bool operator==(const SkyPictureState&) const = default;
};

extern SkyPictureState skyPicture;

// The scene area no longer shows the sky picture (it was wiped or drawn over): the next
// drawing lays it out anew, and the marks are not lifted.
void ForgetSkyPicture();

// The sky picture view.picture names, for this step; nothing for the orbits.
void DrawSkyPicture();

void DrawSkyStrip();
void DrawPlaceSky();

// The body whose mark in the sky picture shown lies nearest (x, y), within its radius and
// a few pixels more (small marks are hard to hit); 0 when none does, or no sky picture
// shows.
int16_t SkyBodyAt(int16_t x, int16_t y);
int16_t StripBodyAt(int16_t x, int16_t y);
int16_t PlaceSkyBodyAt(int16_t x, int16_t y);
