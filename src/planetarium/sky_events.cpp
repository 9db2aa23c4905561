/*
 * Keeps costly results in skyEvents so that repeated drawings can reuse them: the rise, transit
 * and set of one body, and one eclipse search that advances in pieces. Both methods return
 * references into that record, which later calls change.
 */
#include "planetarium/sky_events.h"

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sky/sky_moment.h"

namespace {

constexpr Real kSearchDaysAPass = 120;  // about 3 ms of the search natively

bool Found(const Eclipse& eclipse) { return eclipse.kind != EclipseKind::kNone; }

}  // namespace

const RiseTransitSet& TonightOf(int16_t i, const Place& where) {
  const Ext nowUT = UniversalOfTerrestrial(JulianDayOf(date));
  const Ext window = TonightStartUT(nowUT, where);
  const Text name = i >= 1 && i <= table.bodyCount ? table.bodies[i].name : Text{};
  // The window's start stands for the night, so the times are found anew when the body, the night
  // or the place changes.
  if (name != skyEvents.timesName || window != skyEvents.timesWindowUT ||
      where.latitude != skyEvents.timesLatitude || where.longitude != skyEvents.timesLongitude) {
    skyEvents.timesName = name;
    skyEvents.timesWindowUT = window;
    skyEvents.timesLatitude = where.latitude;
    skyEvents.timesLongitude = where.longitude;
    skyEvents.times = RiseTransitSetOf(i, where, window);
  }
  return skyEvents.times;
}

const EclipseSearch& NextEclipses(bool finish) {
  EclipseSearch& search = skyEvents.eclipses;
  const Ext now = JulianDayOf(date);
  const bool passed = (Found(search.solar) && search.solar.julianDay < now) ||
                      (Found(search.lunar) && search.lunar.julianDay < now);
  // An eclipse already past, or a date set back before the search's start, makes the stored result
  // useless.
  if (!skyEvents.searchStarted || now < search.startJulianDay || passed) {
    StartEclipseSearch(search);
    skyEvents.searchStarted = true;
  }
  if (search.running) {
    if (finish) {
      // The caller waits here until the search reports its end, in larger passes than the
      // drawing's.
      while (!ContinueEclipseSearch(search, 3650)) {
      }
    } else {
      ContinueEclipseSearch(search, kSearchDaysAPass);
    }
  }
  return search;
}
