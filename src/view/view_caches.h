#pragma once
// What the view remembers only to save work: every value in them is the one it would
// work out afresh, so they change no picture. They are globals like the rest of the
// state, so that a reset empties them too.
#include <cstdint>

#include "base/real.h"

// Sines and cosines of one set of view angles, known by the bits of the angles.
struct ViewTurn {
  uint64_t bitsA = 0, bitsB = 0, bitsC = 0;
  bool known = false;
  Ext cosA = 1, sinA = 0, cosB = 1, sinB = 0, cosC = 1, sinC = 0;

  bool operator==(const ViewTurn&) const = default;
};

// The scene projects every body several times a pass with the same two sets of angles
// (current and previous): one slot for each, filled in turn.
struct ProjectionCache {
  ViewTurn turns[2];
  int nextSlot = 0;

  bool operator==(const ProjectionCache&) const = default;
};

constexpr int kHorizonSamples = 13;  // the thirteenth lies on the first and closes the curve

// One light-horizon curve as offsets from the body's centre, known by r and the bits of
// dir: the first point, set alone, then the segments in the order they are drawn (at
// most twelve and the closing one).
struct HorizonShape {
  int16_t r = 0;
  uint64_t dirX = 0, dirY = 0, dirZ = 0;
  bool known = false;
  bool hasPoint = false;
  int16_t pointX = 0, pointY = 0;
  int8_t segmentCount = 0;
  int16_t segments[kHorizonSamples][4] = {};

  bool operator==(const HorizonShape&) const = default;
};

// The scene draws every curve twice, in one pass and again in colour 0 in the next, with
// the same r and dir: the shapes of the last passes, in slots chosen by a hash of those.
struct HorizonShapeCache {
  static constexpr int kKept = 128;
  HorizonShape kept[kKept];

  bool operator==(const HorizonShapeCache&) const = default;
};

extern ProjectionCache projectionCache;
extern HorizonShapeCache horizonShapeCache;
