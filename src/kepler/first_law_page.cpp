#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "kepler/kepler_pages.h"
#include "kepler/osculating_orbit.h"
#include "panels/control_page.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr Ext kSecondsPerYear = 365.25L * 86400;  // the Julian year
// Labels take 12 cells; lengths follow in 8 (" 10.0487 AE"), the period in 7 before its
// longer unit.
constexpr int16_t kLengthWidth = 8;
constexpr int16_t kPeriodWidth = 7;

Text Said(Txt name) { return Cp437(Say(name)); }

// A label, the value right-aligned after it, and its unit.
Text LengthRow(Txt label, Ext metres) {
  const Real au = Real(metres / units.astroUnit);
  return Said(label).Append(FormatReal(au, kLengthWidth, 4)).Append(Said(Txt::kUnitAu));
}

Text EccentricityRow(Real e) {
  return Said(Txt::kFirstLawEccentricity).Append(FormatReal(e, kLengthWidth, 5));
}

}  // namespace

void DrawFirstLawPage() {
  PageRow(0, Said(Txt::kFirstLawTitle), kWhite);
  const int16_t s = view.selectedBody;
  PageRow(1, Said(Txt::kFirstLawOrbitOf).Append(table.bodies[s].name), kWhite);
  PageKeyRow(kFirstLawTabRow, Text::FromBytes("TAB"), Said(Txt::kFirstLawChangeBody));
  PageKeyRow(kFirstLawKRow, Text::FromBytes("  K"), Said(Txt::kFirstLawNextPage));
  if (s <= 1) {
    PageRow(3, Said(Txt::kFirstLawSelectOther), kWhite);
    PageRow(4, Said(Txt::kFirstLawSelectOtherMore), kWhite);
    for (int16_t row = 5; row <= 8; ++row) PageRow(row, Text{}, kWhite);
    return;
  }
  const TwoBodyOrbit orbit = OrbitAboutBodyOne(s, sim.timeStep);
  if (orbit.shape == OrbitShape::kEllipse) {
    PageRow(3, LengthRow(Txt::kFirstLawSemiMajor, orbit.semiMajorAxis), kWhite);
    PageRow(4, LengthRow(Txt::kFirstLawSemiMinor, orbit.semiMinorAxis), kWhite);
    PageRow(5, EccentricityRow(orbit.eccentricity), kWhite);
    PageRow(6, LengthRow(Txt::kFirstLawPerihelion, orbit.perihelion), kWhite);
    PageRow(7, LengthRow(Txt::kFirstLawAphelion, orbit.aphelion), kWhite);
    const Real years = Real(Ext(orbit.period) / kSecondsPerYear);
    PageRow(8,
            Said(Txt::kFirstLawPeriod)
                .Append(FormatReal(years, kPeriodWidth, 3))
                .Append(Said(Txt::kUnitYears)),
            kWhite);
    return;
  }
  // An open path: no axes, no period; what it has is its eccentricity and its closest
  // approach.
  const bool none = orbit.shape == OrbitShape::kNone;
  PageRow(3,
          none ? Text{}
               : Said(orbit.shape == OrbitShape::kParabola ? Txt::kFirstLawParabola
                                                           : Txt::kFirstLawHyperbola),
          kWhite);
  PageRow(4, none ? Text{} : Said(Txt::kFirstLawOpenMore), kWhite);
  PageRow(5, none ? Text{} : EccentricityRow(orbit.eccentricity), kWhite);
  PageRow(6, none ? Text{} : LengthRow(Txt::kFirstLawPerihelion, orbit.perihelion), kWhite);
  PageRow(7, Text{}, kWhite);
  PageRow(8, Text{}, kWhite);
}
