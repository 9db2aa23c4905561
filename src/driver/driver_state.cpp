// The record of the driver's state, zero before the start like every global.
#include "driver/driver_state.h"

DriverState driver;
