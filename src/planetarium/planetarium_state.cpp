// The records of the sky seen from the Earth, zero before the start like every global.
#include "planetarium/motion_history.h"
#include "planetarium/place.h"

MotionHistory motionHistory;
PlaceOnEarth place;
