#include "planetarium/sky_pictures.h"

void DrawPlaceSky() {}
