/*
 * Builds a Place from the global place's angles without consulting given.
 */
#include "planetarium/place_horizon.h"

#include "planetarium/place.h"

Place GivenPlace() { return {.latitude = place.latitude, .longitude = place.longitude}; }
