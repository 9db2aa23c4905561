// The records of the sky seen from the Earth, zero before the start like every global.
#include "planetarium/motion_history.h"
#include "planetarium/place.h"
#include "planetarium/sky_events.h"
#include "planetarium/sky_pictures.h"
#include "planetarium/sky_trails.h"

MotionHistory motionHistory;
PlaceOnEarth place;
SkyTrails skyTrails;
SkyPictureState skyPicture;
SkyEvents skyEvents;
