// The records of the Kepler test's and the Kepler pages' state, zero before the start like
// every global.
#include "kepler/kepler_state.h"
#include "kepler/first_law_orbit.h"
#include "kepler/orbit_picture.h"
#include "kepler/periods.h"

KeplerState kepler;
FirstLawOrbitMemo firstLawOrbitMemo;
OrbitPicture orbitPicture;
Overlay orbitOverlay;
PeriodTable periods;
