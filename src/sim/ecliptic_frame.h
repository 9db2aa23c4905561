#pragma once
// The scene's frame and the ecliptic's. The bodies are held and drawn in the ecliptic's
// mirror image in the plane x = y: the scene's (x, y, z) is the ecliptic's (Y, X, Z), with
// the ecliptic's X towards the equinox, Y 90 degrees east of it and Z to its north pole. So
// the set-up's longitudes count from the scene's +y towards +x, and the planets, which go
// round from X towards Y, go round the scene's way (sim/comet.cpp works it through).
//
// For the real sky the ecliptic is that of J2000, and every figure that leaves the program
// (its tables, its recordings) and the axis cross are turned back into it through
// EclipticOfScene, its start's figuresFrame (sim/sim_settings.h). The built-in start gives its
// figures in its own frame, the scene's, through SceneFrameItself. The mapping
// is a mirror: it keeps lengths and the dot product but turns a cross product's sign, and
// it is its own inverse. It maps places, velocities and directions alike; an origin is
// kept where it is.
#include "base/vector.h"

// A vector of the J2000 (or the start date's) ecliptic frame in the scene's frame.
Vec3 SceneOfEcliptic(const Vec3& ecliptic);

// A vector of the scene's frame in the ecliptic frame: x towards the equinox, y 90 degrees
// east of it, z to the ecliptic's north. The inverse of SceneOfEcliptic.
Vec3 EclipticOfScene(const Vec3& scene);

// The scene's vector unchanged: the built-in start's figures are given in its own frame.
Vec3 SceneFrameItself(const Vec3& scene);
