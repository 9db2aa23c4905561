#pragma once
// The program's mode: what it is doing now, which decides what its keys, its pointer, its
// scene and its panels do. One value, set where a mode begins and ends and read wherever
// behaviour depends on it. It lives here, low in the stack, since the input ring's pause
// filter sets and reads the pause.
#include <cstdint>

enum class Activity : uint8_t {
  kNormal,      // every command acts
  kKeplerTest,  // the swept-area test runs: F ends it; T, M and Esc act too
  kDemo,        // the scene fills the screen: D goes back, any other key ends the program
};

// What the control panel's rectangle shows, cycled by K through Kepler's pages and by E
// through the pages of the sky seen from the Earth; kept through the test and demo mode.
enum class ControlPage : uint8_t {
  kLegend,     // the keys and the settings
  kFirstLaw,   // the selected body's ellipse about the body it goes round
  kThirdLaw,   // the measured periods
  kFromEarth,  // the selected body as seen from the Earth's centre
  kFromPlace,  // the selected body above a place on the Earth, and the next eclipses
};

// What the scene's place shows: the bodies, one of the graphs of the laws drawn in their
// stead (cycled by the graph key; the bodies come back after the last graph), or the sky
// seen from the Earth (cycled by the sky picture's key).
enum class ScenePicture : uint8_t {
  kBodies,
  kThirdLawGraph,   // log T over log a of every body the periods table has measured
  kSecondLawGraph,  // the swept-area test's slices of equal time as bars
  kOverTimeGraph,   // the selected body's distance and speed over the last stretch
  kFromEarthGraph,  // its longitude and elongation seen from the Earth, its lit fraction
  kHonestyGraph,    // the relative change of the energy and the angular momentum
  kSkyStrip,        // the band of the sky along the ecliptic, seen from the Earth
  kPlaceSky,        // the sky above a place's horizon
};

struct ProgramMode {
  Activity activity = Activity::kNormal;
  ControlPage page = ControlPage::kLegend;
  ScenePicture scene = ScenePicture::kBodies;
  bool paused = false;  // frozen by the Pause key: no step, and a key only goes on

  bool operator==(const ProgramMode&) const = default;
};

extern ProgramMode mode;

// Whether the scene's place shows the bodies (and what is drawn with them), not a graph.
inline bool SceneShowsBodies() { return mode.scene == ScenePicture::kBodies; }

// Whether the scene's place shows one of the graphs.
inline bool SceneShowsGraph() {
  return mode.scene >= ScenePicture::kThirdLawGraph && mode.scene <= ScenePicture::kHonestyGraph;
}

// The modes in which a command acts: one bit for each activity, and one for the pause
// (while paused, the pause and its single step act, and any other key only goes on).
using ModeSet = uint8_t;
constexpr ModeSet InActivity(Activity activity) {
  return static_cast<ModeSet>(1u << static_cast<int>(activity));
}
constexpr ModeSet kWhilePaused = 1u << 3;
