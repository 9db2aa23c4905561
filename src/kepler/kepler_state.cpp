#include "kepler/kepler_state.h"

bool keplerActive = false;
Real keplerArea = 0;
Real keplerTime = 0;
KeplerPointTable keplerPoints;
int16_t keplerPointCount = 0;
