#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "kepler/kepler_pages.h"
#include "kepler/two_body_orbit.h"
#include "panels/control_page.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kWhite = 15;
constexpr Ext kSecondsPerYear = 365.25L * 86400;  // the Julian year
constexpr int16_t kValueWidth = 7;                // cells 12..18; the unit from 19

Text Said(Txt name) { return Cp437(Say(name)); }

// A label, the value right-aligned after it, and its unit.
Text ValueRow(Txt label, Real value, int16_t decimals, Txt unit) {
  Text row = Said(label);
  row.Append(FormatReal(value, kValueWidth, decimals));
  return row.Append(Said(unit));
}

Text NoUnit(Txt label, Real value, int16_t decimals) {
  return Said(label).Append(FormatReal(value, kValueWidth, decimals));
}

}  // namespace

void DrawFirstLawPage() {
  PageRow(0, Said(Txt::kFirstLawTitle), kWhite);
  const int16_t s = view.selectedBody;
  PageRow(1, Said(Txt::kFirstLawOrbitOf).Append(table.bodies[s].name), kWhite);
  PageKeyRow(10, Text::FromBytes("TAB"), Said(Txt::kFirstLawChangeBody));
  PageKeyRow(11, Text::FromBytes("  K"), Said(Txt::kFirstLawNextPage));
  if (s <= 1) {
    PageRow(3, Said(Txt::kFirstLawSelectOther), kWhite);
    PageRow(4, Said(Txt::kFirstLawSelectOtherMore), kWhite);
    for (int16_t row : {5, 6, 7, 8}) PageRow(row, Text{}, kWhite);
    return;
  }
  const Body& sun = table.bodies[1];
  const Body& body = table.bodies[s];
  Vec3 offset, motion;
  VecSub(offset, body.position, sun.position);
  VecSub(motion, body.velocity, sun.velocity);
  const Real mu = Real(Ext(sim.gravConst) * (Ext(sun.mass) + body.mass));
  const TwoBodyOrbit orbit = OrbitAbout(offset, motion, mu);
  const Ext au = units.astroUnit;
  if (orbit.shape == OrbitShape::kEllipse) {
    PageRow(3, ValueRow(Txt::kFirstLawSemiMajor, Real(orbit.semiMajorAxis / au), 4, Txt::kUnitAu),
            kWhite);
    PageRow(4, ValueRow(Txt::kFirstLawSemiMinor, Real(orbit.semiMinorAxis / au), 4, Txt::kUnitAu),
            kWhite);
    PageRow(5, NoUnit(Txt::kFirstLawEccentricity, orbit.eccentricity, 5), kWhite);
    PageRow(6, ValueRow(Txt::kFirstLawPerihelion, Real(orbit.perihelion / au), 4, Txt::kUnitAu),
            kWhite);
    PageRow(7, ValueRow(Txt::kFirstLawAphelion, Real(orbit.aphelion / au), 4, Txt::kUnitAu),
            kWhite);
    PageRow(8, ValueRow(Txt::kFirstLawPeriod, Real(orbit.period / kSecondsPerYear), 3,
                        Txt::kUnitYears),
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
  PageRow(5, none ? Text{} : NoUnit(Txt::kFirstLawEccentricity, orbit.eccentricity, 5), kWhite);
  PageRow(6,
          none ? Text{}
               : ValueRow(Txt::kFirstLawPerihelion, Real(orbit.perihelion / au), 4, Txt::kUnitAu),
          kWhite);
  PageRow(7, Text{}, kWhite);
  PageRow(8, Text{}, kWhite);
}
