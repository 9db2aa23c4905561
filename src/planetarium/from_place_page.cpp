/*
 * Writes the control page for the sky above the given place: the selected body's altitude and
 * azimuth now, its rise, highest point and set, and the next solar and lunar eclipse. The body's
 * figures need place=, the eclipses do not, and without a real sky date only two explaining rows
 * follow the title and the command rows. Times are carried as Julian days and become clock times
 * only when a row is written. The body's times and the eclipse search are kept in the sky events'
 * record, so drawing again does not start them afresh.
 */
#include <cmath>

#include "base/text.h"
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "planetarium/place.h"
#include "planetarium/place_horizon.h"
#include "planetarium/sky_events.h"
#include "planetarium/sky_figures.h"
#include "planetarium/sky_pages.h"
#include "screen/backend.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sky/sky_moment.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr Ext kUnixEpochJulianDay = 2440587.5;  // 1970-01-01 0h UT

Text Say437(TextName name) { return Cp437(Say(name)); }

void Row(int16_t row, const Text& text) { PageRow(row, text, kWhite); }

void ClearRows(int16_t first, int16_t last) {
  for (int16_t row = first; row <= last; ++row) Row(row, Text{});
}

// "52.52° N 13.40° O"
Text PlaceText() {
  // The sign goes into the letter, not the number: a latitude of -33.87 is written as 33.87 with
  // the southern letter.
  return Degrees(std::fabs(place.latitude), 2)
      .Append(Say437(place.latitude < 0 ? TextName::kPlaceSouth : TextName::kPlaceNorth))
      .Append(' ')
      .Append(Degrees(std::fabs(place.longitude), 2))
      .Append(Say437(place.longitude < 0 ? TextName::kPlaceWest : TextName::kPlaceEast));
}

// The time of day of a Julian day UT in UT and in the machine's local time then.
Text UniversalAndLocal(Ext julianDayUT) {
  // A Julian day begins at noon, so half a day is added to make the fraction count from midnight:
  // 2440587.5 gives 0, that is 0 h, and 2440588.0 gives 0.5, that is 12 h.
  const Ext dayFraction = julianDayUT + 0.5L - std::floor(julianDayUT + 0.5L);
  const int64_t unixSeconds = RoundToInt32Saturated((julianDayUT - kUnixEpochJulianDay) * 86400);
  // The offset is asked for the event's own moment, not for now, since summer time may differ
  // between the two.
  const Real offsetHours = PlatformLocalOffsetMinutes(unixSeconds) / 60.0;
  return TimeOfDay(Real(dayFraction * 24))
      .Append(' ')
      .Append(TimeOfDay(Real(dayFraction * 24 + offsetHours)));
}

// When the event does not happen, the row is written empty and julianDayUT is not read.
void TimeRow(int16_t row, TextName label, bool happens, Ext julianDayUT) {
  Row(row, happens ? Say437(label).Append(' ').Append(UniversalAndLocal(julianDayUT)) : Text{});
}

// Fills rows 1 to 6. The caller must have checked place.given, because GivenPlace returns its
// angles either way.
void PlaceRows(int16_t i) {
  Row(1, PlaceText());
  const Place where = GivenPlace();
  const HorizonPoint now = HorizonOf(i, where);
  Row(2, Say437(TextName::kPlaceAltitude)
             .Append(Degrees(now.altitude, 1))
             .Append(Say437(TextName::kPlaceAzimuth))
             .Append(Degrees(now.azimuth, 1)));
  Row(3, Say437(TextName::kPlaceTimes).Append(" UT    ").Append(Say437(TextName::kPlaceLocal)));
  // A reference to the stored times, valid for this body until TonightOf is asked for another one.
  const RiseTransitSet& tonight = TonightOf(i, where);
  if (!tonight.known) {
    ClearRows(4, 6);
    return;
  }
  // Rise and set exist only for a body that crosses the horizon. Otherwise row 4 says that it is
  // always or never up, and row 6 stays empty.
  if (tonight.arc == DayArc::kRisesOrSets) {
    TimeRow(4, TextName::kPlaceRise, tonight.rises, tonight.riseUT);
  } else {
    Row(4, Say437(tonight.arc == DayArc::kAlwaysUp ? TextName::kPlaceAlwaysUp
                                                   : TextName::kPlaceNeverUp));
  }
  // The highest point does not depend on the arc: a body that stays up or stays down still has
  // one, shown with its altitude.
  Row(5, tonight.transits ? Say437(TextName::kPlaceHighest)
                                .Append(' ')
                                .Append(UniversalAndLocal(tonight.transitUT))
                                .Append(' ')
                                .Append(Degrees(tonight.transitAltitude, 0))
                          : Text{});
  TimeRow(6, TextName::kPlaceSet, tonight.arc == DayArc::kRisesOrSets && tonight.sets,
          tonight.setUT);
}

TextName KindText(EclipseKind kind) {
  switch (kind) {
    case EclipseKind::kTotal: return TextName::kEclipseTotal;
    case EclipseKind::kAnnular: return TextName::kEclipseAnnular;
    case EclipseKind::kPartial: return TextName::kEclipsePartial;
    case EclipseKind::kPenumbral: return TextName::kEclipsePenumbral;
    // kNone leaves the switch and shares the final return; the switch has no default, so a
    // compiler can warn of a new kind left out.
    case EclipseKind::kNone: break;
  }
  return TextName::kEclipseNone;
}

// "02.08.2027 10:07 UT" and the kind below it; while the search runs, its word.
void EclipseRows(int16_t row, TextName title, const Eclipse& eclipse, bool running) {
  Row(row, Say437(title));
  // No eclipse yet and no eclipse at all look the same in kind; running tells them apart. Once one
  // is found it is shown, even if the search for the other goes on.
  if (eclipse.kind == EclipseKind::kNone) {
    Row(static_cast<int16_t>(row + 1),
        Say437(running ? TextName::kEclipseSearching : TextName::kEclipseNone));
    Row(static_cast<int16_t>(row + 2), Text{});
    return;
  }
  const SimDate moment = DateOfJulianDay(eclipse.julianDay, date.centuryRule);
  // The eclipse's day is in terrestrial time. Date and time of day are both taken from the
  // converted value, so that they agree when the conversion crosses midnight.
  const Ext ut = UniversalOfTerrestrial(eclipse.julianDay);
  const Ext dayFraction = ut + 0.5L - std::floor(ut + 0.5L);
  Row(static_cast<int16_t>(row + 1), DateAsTheLineWritesIt(DateOfJulianDay(ut, date.centuryRule))
                                         .Append(' ')
                                         .Append(TimeOfDay(Real(dayFraction * 24)))
                                         .Append(" UT"));
  (void)moment;
  Row(static_cast<int16_t>(row + 2), Say437(KindText(eclipse.kind)));
}

}  // namespace

void DrawFromPlacePage() {
  const int16_t i = view.selectedBody;
  const Text name = i >= 1 && i <= table.bodyCount ? table.bodies[i].name : Text{};
  Row(0, Say437(TextName::kPlaceTitle).Append(name));
  PageCommandRow(ControlPage::kFromPlace, kSkyPageTabRow);
  PageCommandRow(ControlPage::kFromPlace, kSkyPageERow);
  PageCommandRow(ControlPage::kFromPlace, kSkyPageERow + 1);
  // The year 0 stands for a start without a real sky, for which neither horizon nor eclipses are
  // worked out.
  if (sim.skyDate.year == 0) {
    Row(1, Say437(TextName::kPlaceRealSkyOnly));
    Row(2, Say437(TextName::kPlaceRealSkyOnlyMore));
    return;
  }
  if (place.given) {
    PlaceRows(i);
  } else {
    Row(1, Say437(TextName::kPlaceNone));
    Row(2, Say437(TextName::kPlaceNoneMore));
    ClearRows(3, 6);
  }
  // With false the call does not wait for the end: each drawing carries a running search one pass
  // further, and the rows show the searching text meanwhile.
  const EclipseSearch& eclipses = NextEclipses(false);
  // Each call takes three rows, 8 to 10 and 11 to 13.
  EclipseRows(8, TextName::kEclipseSolar, eclipses.solar, eclipses.running);
  EclipseRows(11, TextName::kEclipseLunar, eclipses.lunar, eclipses.running);
}
