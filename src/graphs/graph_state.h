#pragma once
// What the graphs keep of the run: for every body its distance and speed over the last
// stretch (at least one orbit of it), and the whole system's energy and angular momentum
// since the start. Fixed buffers, filled step by step: nothing allocates while running.
#include <cstdint>

#include "base/real.h"
#include "base/text.h"
#include "sim/body_table.h"

constexpr int16_t kSeriesSamples = 1024;

// One moment of a body, relative to the body it goes round, and as seen from the Earth.
struct BodySample {
  Real time = 0;         // s since the start
  Real distance = 0;     // m
  Real speed = 0;        // m/s
  bool seen = false;     // seen from the Earth: there is one, and it is another body
  Real longitude = 0;    // degrees, ecliptic, counted on past 360 (and below 0) as it runs
  Real elongation = 0;   // degrees from the Sun
  Real litFraction = 0;  // 0..1

  bool operator==(const BodySample&) const = default;
};

// A body's samples, one every stride steps, the newest at head - 1, as a ring: the oldest
// ones give way, so the ring always holds the latest stretch.
struct BodySeries {
  Text name;                // the body sampled; another name in its slot starts anew
  Real stepTime = 0;        // s, the time step the stride was chosen for; another starts anew
  int16_t centre = 0;       // the body it goes round, found when the series began (0: none)
  Text centreName;          // that body's name: when its slot holds another, it starts anew
  int32_t stride = 0;       // steps between samples, chosen when the series began
  int32_t stepsToNext = 0;  // steps until the next sample
  int16_t count = 0;        // samples held, up to kSeriesSamples
  int16_t head = 0;         // where the next sample goes
  BodySample samples[kSeriesSamples]{};

  bool operator==(const BodySeries&) const = default;
};

// The whole system at one moment, relative to its start.
struct SystemSample {
  Real time = 0;            // s since the start
  Real energyChange = 0;    // (E - E0) / |E0|
  Real momentumChange = 0;  // (|L| - |L0|) / |L0|

  bool operator==(const SystemSample&) const = default;
};

// The system's samples since the start: every stride steps; when the buffer is full every
// second sample goes and the stride doubles, so it always spans the whole run.
struct SystemSeries {
  bool started = false;
  Real energy0 = 0;     // J, at the start (or when the bodies last changed)
  Real momentum0 = 0;   // kg m²/s, |L| then
  Real mass0 = 0;       // kg, the bodies' mass then: another sum means bodies came or went
  int16_t bodies0 = 0;  // and their count
  int32_t stride = 1;
  int32_t stepsToNext = 0;
  int16_t count = 0;
  SystemSample samples[kSeriesSamples]{};

  bool operator==(const SystemSeries&) const = default;
};

struct GraphState {
  Real elapsed = 0;    // s of simulated time since the start, of the bodies now
  Real drawnTime = 0;  // elapsed at the moment last drawn: the graphs' "now"
  OneBasedTable<BodySeries, kMaxBodies> bodySeries{};
  SystemSeries system{};
  bool stale = false;  // the graph must be drawn in full next time

  bool operator==(const GraphState&) const = default;
};

extern GraphState graphs;
