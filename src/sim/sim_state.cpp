// The records of the simulation's state, zero before the start like every global.
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"

SimSettings sim;
SceneFrame frame;
BodyTables table;
SolarUnits units;
SimDate date;
