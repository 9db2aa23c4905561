#include "sim/ecliptic_frame.h"

// The mirror in the plane x = y exchanges x and y and keeps z; exchanging twice gives the
// vector back, so the two directions are the same exchange.
Vec3 SceneOfEcliptic(const Vec3& ecliptic) { return {ecliptic.y, ecliptic.x, ecliptic.z}; }

Vec3 EclipticOfScene(const Vec3& scene) { return {scene.y, scene.x, scene.z}; }

Vec3 SceneFrameItself(const Vec3& scene) { return scene; }
