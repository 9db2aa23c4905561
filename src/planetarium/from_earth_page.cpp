/*
 * Writes the control page that describes the selected body as the Earth sees it. ViewFromEarth
 * supplies position, distance, light time and phase in one record, which the row helpers turn into
 * text; the direct or retrograde motion comes from the stored motion history instead. Row numbers
 * are fixed, and each path writes rows 0 to 12, with empty text where a body has nothing to say
 * there.
 */
#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "planetarium/motion_history.h"
#include "planetarium/sky_figures.h"
#include "planetarium/sky_pages.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "sky/constellations.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

Text Say437(TextName name) { return Cp437(Say(name)); }

void Row(int16_t row, const Text& text) { PageRow(row, text, kWhite); }

// Whether body i is the last live body of the set-up's name (as the sky's bodies are found).
bool IsBody(int16_t i, TextName name) {
  const Text wanted = Cp437(Say(name));
  // Counting down makes the highest index win: with the same name at 3 and 7, only i = 7 gives
  // true.
  for (int16_t k = table.bodyCount; k >= 1; --k) {
    if (table.bodies[k].name == wanted) return k == i;
  }
  return false;
}

// Fills rows 6 to 8. The Moon's distance is given in kilometres, since about 384400 km would
// shrink to 0.0026 astronomical units; other bodies get astronomical units and, below, millions of
// kilometres.
void DistanceRows(int16_t i, const SkyView& seen) {
  const Ext km = Ext(seen.distance) / 1000;
  if (IsBody(i, TextName::kBodyMoon)) {
    // seen.distance is in metres, so km is already the figure to print.
    Row(6, Say437(TextName::kEarthDistance).Append(Fixed(Real(km), 0)).Append(" km"));
    Row(7, Text{});
  } else {
    const Real au = Real(Ext(seen.distance) / units.astroUnit);
    Row(6, Say437(TextName::kEarthDistance).Append(Fixed(au, 4)).Append(Say437(TextName::kUnitAu)));
    Row(7, Text::FromBytes("= ")
               .Append(Fixed(Real(km / 1e6), 2))
               .Append(Say437(TextName::kEarthMillionKm)));
  }
  const Ext seconds = seen.lightTime;
  // Number and unit are chosen by the same test and must change together: 1.28 stays in seconds,
  // while 499 is divided by 60 and shown as 8.32 min.
  Row(8, Say437(TextName::kEarthLightTakes)
             .Append(seconds < 60 ? Fixed(Real(seconds), 2) : Fixed(Real(seconds / 60), 2))
             .Append(seconds < 60 ? " s" : " min"));
}

void MotionRows(int16_t i) {
  // The reference points into the shared motion history, which a call for another body overwrites,
  // so it is used up within this method.
  const LongitudeMotion& motion = MotionOfShownBody(i);
  Row(9, Say437(motion.retrograde ? TextName::kEarthRetrograde : TextName::kEarthDirect));
  // The station's Julian day is turned into a date by the century rule of the current date, so
  // that it reads like the date line. Without a station found, a text without a date takes its
  // place.
  Row(10, motion.stationFound ? Say437(TextName::kEarthSince)
                                    .Append(DateAsTheLineWritesIt(
                                        DateOfJulianDay(motion.stationJulianDay, date.centuryRule)))
                              : Say437(TextName::kEarthSinceLong));
}

void PhaseRows(int16_t i, const SkyView& seen) {
  const bool moon = IsBody(i, TextName::kBodyMoon);
  // Only the Moon, Mercury and Venus get phase rows. For other bodies both rows are written empty.
  if (!moon && !IsBody(i, TextName::kBodyMercury) && !IsBody(i, TextName::kBodyVenus)) {
    Row(11, Text{});
    Row(12, Text{});
    return;
  }
  const Real percent = Real(Ext(seen.litFraction) * 100);
  Row(11, Say437(TextName::kEarthLit).Append(Fixed(percent, 0)).Append(" %"));
  Row(12, Say437(PhaseText(seen.phase)));
}

void ClearRows(int16_t first, int16_t last) {
  for (int16_t row = first; row <= last; ++row) Row(row, Text{});
}

}  // namespace

void DrawFromEarthPage() {
  const int16_t i = view.selectedBody;
  // The selection may lie outside 1..bodyCount; the title then ends without a name.
  const Text name = i >= 1 && i <= table.bodyCount ? table.bodies[i].name : Text{};
  Row(0, Say437(TextName::kEarthTitle).Append(name));
  PageCommandRow(ControlPage::kFromEarth, kSkyPageTabRow);
  PageCommandRow(ControlPage::kFromEarth, kSkyPageERow);
  const SkyView seen = ViewFromEarth(i);
  if (!seen.seen) {
    // A view that is not seen has a reason to tell: either there is no Earth in the table, or the
    // other text is shown. The remaining rows are emptied.
    const bool noEarth = FindSkyBodies().earth == 0;
    Row(1, Say437(noEarth ? TextName::kEarthNoEarth : TextName::kEarthItself));
    ClearRows(2, 12);
    return;
  }
  Row(1, Say437(TextName::kEarthLongitude)
             .Append(Degrees(seen.longitude, 2))
             .Append(Say437(TextName::kEarthLatitude))
             .Append(Degrees(seen.latitude, 2)));
  Row(2, Say437(TextName::kEarthRightAscension)
             .Append(HoursMinutes(seen.rightAscension / 15))
             .Append(Say437(TextName::kEarthDeclination))
             .Append(Degrees(seen.declination, 2)));
  Row(3, Say437(seen.frame == SkyFrame::kJ2000 ? TextName::kEarthFrameJ2000
                                               : TextName::kEarthFrameOwn));
  // The constellations are the real sky's: the built-in start's frame has no stars.
  Row(4, seen.frame == SkyFrame::kJ2000 && seen.constellation != 0
             ? Say437(TextName::kEarthConstellation)
                   .Append(Cp437(ConstellationName(seen.constellation)))
             : Text{});
  const bool sun = IsBody(i, TextName::kBodySun);
  // The Sun has no angle from itself, so its row stays empty.
  Row(5, sun ? Text{}
             : Say437(TextName::kEarthElongation)
                   .Append(Degrees(seen.elongation, 1))
                   .Append(
                       Say437(seen.eastOfSun ? TextName::kEarthEvening : TextName::kEarthMorning)));
  DistanceRows(i, seen);
  MotionRows(i);
  PhaseRows(i, seen);
}
