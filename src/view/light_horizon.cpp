// Placeholder so that the program links while the light horizon is being built.
#include "view/light_horizon.h"

void DrawLightHorizon(int16_t, int16_t, int16_t, Vec3, uint8_t) {}
