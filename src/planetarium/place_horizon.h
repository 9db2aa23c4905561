#pragma once
// The place of place= as the sky's horizon routines take it.
#include "sky/horizon.h"

// The place on the Earth the words gave (place.h).
Place GivenPlace();
