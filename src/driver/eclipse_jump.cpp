/*
 * Advances the simulation to the nearer of the next solar and lunar eclipse and then shows it.
 * NextEclipses supplies the moments, and RunOneStepShown takes each step with the length in
 * sim.timeStep, which is shortened for the landing and restored afterwards. SelectBody and
 * NextSkyPicture then set up the view before the pause.
 */
#include "driver/eclipse_jump.h"

#include <cmath>

#include "driver/key_commands.h"
#include "driver/moment.h"
#include "planetarium/sky_events.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "screen/screen_update.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
#include "view/view_settings.h"

namespace {

bool Ahead(const Eclipse& eclipse, Ext now) {
  return eclipse.kind != EclipseKind::kNone && eclipse.julianDay > now;
}

}  // namespace

void RunToNextEclipse() {
  if (sim.skyDate.year == 0 || !(sim.timeStep > 0)) return;
  const Ext now = JulianDayOf(date);
  const EclipseSearch& search = NextEclipses(true);
  const bool solar = Ahead(search.solar, now) &&
                     (!Ahead(search.lunar, now) || search.solar.julianDay < search.lunar.julianDay);
  if (!solar && !Ahead(search.lunar, now)) return;
  const Ext target = solar ? search.solar.julianDay : search.lunar.julianDay;
  const Real step = sim.timeStep;
  // Whole steps while one more does not pass the moment; the last one ends on it.
  while (JulianDayOf(date) + Ext(step) / kSecondsPerDay <= target) {
    if (!RunOneStepShown()) return;
  }
  // With a step of 7200 s and the eclipse 18000 s away, two whole steps have run and 3600 s
  // remain.
  sim.timeStep = Real((target - JulianDayOf(date)) * kSecondsPerDay);
  const bool ran = RunOneStepShown();
  sim.timeStep = 0;  // the moment itself drawn, and not left
  const bool shown = ran && RunOneStepShown();
  // Put back before the test below, so that a failed step does not leave 0 behind.
  sim.timeStep = step;
  if (!shown) return;
  const SkyBodies bodies = FindSkyBodies();
  const int16_t centre = solar ? bodies.sun : bodies.moon;
  if (centre != 0) SelectBody(centre);
  while (mode.scene != ScenePicture::kSkyStrip) NextSkyPicture();
  PostInput(PauseInput());
}
