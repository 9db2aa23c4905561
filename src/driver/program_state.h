#pragma once
// The whole state of the program at two moments: before the start, and at the start.
// Every global of the program lives in one of the records listed here (which folder owns
// which is written down in docs/state.md); each is assigned whole, so that a field added
// to a record is reset and given its start value without being named again.
#include "driver/driver_state.h"
#include "driver/start_options.h"
#include "export/export_state.h"
#include "graphs/graph_state.h"
#include "kepler/first_law_orbit.h"
#include "kepler/kepler_state.h"
#include "kepler/orbit_picture.h"
#include "kepler/periods.h"
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "panels/panel_metrics.h"
#include "planetarium/motion_history.h"
#include "planetarium/place.h"
#include "planetarium/sky_events.h"
#include "planetarium/sky_pictures.h"
#include "planetarium/sky_trails.h"
#include "screen/look.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/scene.h"
#include "view/view_caches.h"
#include "view/view_settings.h"

// visit(record) for every record of the program's state, from the bottom of the stack up.
template <typename Visit>
void ForEachStateRecord(Visit&& visit) {
  visit(texts);
  visit(mode);
  visit(sim);
  visit(frame);
  visit(table);
  visit(units);
  visit(date);
  visit(view);
  visit(erasures);
  visit(projectionCache);
  visit(horizonShapeCache);
  visit(metrics);
  visit(objectPanel);
  visit(pages);
  visit(dateLine);
  visit(kepler);
  visit(firstLawOrbitMemo);
  visit(orbitPicture);
  visit(orbitOverlay);
  visit(periods);
  visit(motionHistory);
  visit(place);
  visit(skyTrails);
  visit(skyPicture);
  visit(skyEvents);
  visit(graphs);
  visit(exports);
  visit(animation);
  visit(driver);
  visit(look);
}

// Every global back to zero, false or empty: the state of a fresh process before StartUp.
void ResetProgramState();

// Every global at its start value: the settings the start options decide (the defaults'
// without them: the normal, not demo, program), the calendar's start, the panels' text
// cell and pattern and the scene frame measured on the graphics surface (which needs no
// open window for them). What is not named here starts at zero. StartUp, R, the tests and
// the benchmarks begin with it.
void SetStartValues(const StartOptions& options = {});
