#pragma once
// The bodies of the simulation: two fixed tables of sixteen records, indexed from 1.
#include <cstdint>

#include "base/one_based_table.h"
#include "base/real.h"
#include "base/text.h"
#include "base/vector.h"

struct Body {
  Real mass = 0;           // kg
  Vec3 position;           // m, in the simulation frame
  Vec3 force;              // N, the net gravitational force of the last step
  Vec3 velocity;           // m/s
  Text name;               // code page 437, e.g. "Sonne", "Asteroid 3"
  uint8_t colour = 0;      // palette index 0..15
  int16_t drawRadius = 0;  // pixels, before the scene divides it by sizeDivisor

  bool operator==(const Body&) const = default;
};

constexpr int16_t kMaxBodies = 16;

using BodyTable = OneBasedTable<Body, kMaxBodies>;  // sixteen bodies, indices 1..16

struct BodyTables {
  BodyTable bodies;            // the live bodies are bodies[1..bodyCount]
  int16_t bodyCount = 0;       // 0..16
  BodyTable savedBodies;       // all sixteen slots of bodies as they were last drawn
  int16_t savedBodyCount = 0;  // bodyCount at that snapshot
  int16_t asteroidSerial = 0;  // the last asteroid's number; 1..32767, then 1 again
  // A body was added or removed while the program ran (AddAsteroid, RemoveBody); the
  // object panel, whose list shows them, clears it when it has drawn the list anew.
  bool bodiesChanged = false;

  bool operator==(const BodyTables&) const = default;
};

extern BodyTables table;

// Appends a body at (x, 0, 0) moving with (0, -v, 0); force is left as the slot holds it.
// No capacity check: set-up uses it once, for the Sun.
void AddBody(const Text& name, Real x, Real mass, Real v, uint8_t colour, uint8_t drawRadius);

// Removes body k from both tables: the bodies behind it move down one slot in bodies and
// in savedBodies alike, and bodyCount drops by one. The old last slot keeps its contents.
// An index outside 1..bodyCount removes nothing. Sets bodiesChanged.
void RemoveBody(int16_t k);

// Whether every live body's place and velocity are numbers: a step far too long throws
// bodies into infinities and from there into NaN, and then the motion can no longer be
// computed.
bool MotionComputable();
