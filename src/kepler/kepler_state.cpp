// The record of the Kepler test's state, zero before the start like every global.
#include "kepler/kepler_state.h"

KeplerState kepler;
