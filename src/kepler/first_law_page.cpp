#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "kepler/first_law_orbit.h"
#include "kepler/kepler_pages.h"
#include "panels/control_page.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// Labels take 12 cells in German; lengths follow in 8 (" 10.0487 AE"), the period in 7
// before its longer unit.
constexpr int16_t kLengthWidth = 8;
constexpr int16_t kPeriodWidth = 7;
constexpr std::size_t kRowCells = 25;

Text SayCp437(TextName name) { return Cp437(Say(name)); }

// The label, the value in width cells and the unit. A longer label (English spells its
// words out) pushes the figures right, and takes their leading blanks only where the row
// would pass its 25 cells: no figure is lost.
Text Labelled(TextName label, Real value, int16_t width, int16_t decimals, const Text& unit) {
  Text text = SayCp437(label);
  const Text figures = FormatReal(value, width, decimals);
  std::size_t blanks = 0;
  while (blanks < figures.length && figures.chars[blanks] == ' ') ++blanks;
  const std::size_t cells = text.length + figures.length + unit.length;
  const std::size_t over = cells > kRowCells ? cells - kRowCells : 0;
  return text.Append(figures.View().substr(blanks < over ? blanks : over)).Append(unit);
}

// A row's key, from what it shows: the value at the shown decimals, rounded as FormatReal
// rounds them (halves away from zero), and the kind of row.
enum RowKind : int64_t { kTextOnly, kValue, kOpenValue, kEmpty };

int64_t RowKey(RowKind kind, Ext value = 0, int decimals = 0) {
  // 10^decimals by products, exact as pow's (and a tenth of its cost, every pass).
  Ext scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  Ext scaled = std::round(value * scale);
  if (!(scaled == scaled)) scaled = 0;
  if (scaled > 1e17L) scaled = 1e17L;
  if (scaled < -1e17L) scaled = -1e17L;
  return static_cast<int64_t>(std::floor(scaled)) * 4 + kind;
}

int64_t NameKey(const Text& name) {
  uint64_t hash = name.length;  // unsigned: it wraps, as a hash may
  for (uint8_t i = 0; i < name.length; ++i) hash = hash * 131 + static_cast<uint8_t>(name.chars[i]);
  return static_cast<int64_t>(hash % 1000000007);
}

// Lengths keep four significant figures: four decimals from 0.1 AE up, more below (the
// Moon's 0.002570 AE about the Earth), as many as the eight cells hold.
int LengthDecimals(Real au) {
  const Real size = std::fabs(au);
  if (!(size < 0.1)) return 4;
  if (size >= 0.01) return 5;
  return 6;
}

// A label, the value right-aligned after it, and its unit.
void LengthRow(int16_t row, TextName label, Ext metres, RowKind kind = kValue) {
  const Real au = Real(metres / units.astroUnit);
  const int decimals = LengthDecimals(au);
  if (SameRowKey(row, RowKey(kind, au, decimals) + static_cast<int64_t>(label) * 1000003 +
                          decimals * 7919)) {
    return;
  }
  PageRow(row,
          Labelled(label, au, kLengthWidth, static_cast<int16_t>(decimals),
                   SayCp437(TextName::kUnitAu)),
          kWhite);
}

// Five decimals below 10, then six significant figures: an open path far from a parabola
// (e = 78535.8) keeps its row.
int EccentricityDecimals(Real e) {
  int decimals = 5;
  for (Real bound = 10; decimals > 0 && !(std::fabs(e) < bound); bound *= 10) --decimals;
  return decimals;
}

void EccentricityRow(int16_t row, Real e, RowKind kind = kValue) {
  const int decimals = EccentricityDecimals(e);
  if (SameRowKey(row, RowKey(kind, e, decimals) + decimals * 7919)) return;
  PageRow(row,
          Labelled(TextName::kFirstLawEccentricity, e, kLengthWidth, static_cast<int16_t>(decimals),
                   Text{}),
          kWhite);
}

void TextRow(int16_t row, TextName text) {
  if (SameRowKey(row, RowKey(kTextOnly) + static_cast<int64_t>(text) * 1000003)) return;
  PageRow(row, SayCp437(text), kWhite);
}

void EmptyRow(int16_t row) {
  if (SameRowKey(row, RowKey(kEmpty))) return;
  PageRow(row, Text{}, kWhite);
}

}  // namespace

void DrawFirstLawPage() {
  const FirstLawOrbit& described = FirstLawOrbitOf(view.selectedBody);
  const OrbitingBody& orbiting = described.orbiting;
  const Text name = orbiting.body == 0 ? Text{} : table.bodies[orbiting.body].name;
  if (!SameRowKey(0, 0)) PageRow(0, SayCp437(TextName::kFirstLawTitle), kWhite);
  if (!SameRowKey(1, NameKey(name))) {
    PageRow(1, SayCp437(TextName::kFirstLawOrbitOf).Append(name), kWhite);
  }
  // Row 2 names the body gone round, row 9 notes the moons taken in with the body.
  const Text centreName = orbiting.centre == 0 ? Text{} : table.bodies[orbiting.centre].name;
  if (!SameRowKey(2, NameKey(centreName))) {
    PageRow(2,
            orbiting.centre == 0 ? Text{} : SayCp437(TextName::kFirstLawAbout).Append(centreName),
            kWhite);
  }
  if (orbiting.moons == 0) {
    EmptyRow(9);
  } else {
    TextRow(9, orbiting.moons == 1 ? TextName::kFirstLawWithMoon : TextName::kFirstLawWithMoons);
  }
  // Alone, there is no other body to select.
  if (table.bodyCount <= 1) {
    EmptyRow(kFirstLawTabRow);
  } else if (!SameRowKey(kFirstLawTabRow, 0)) {
    PageCommandRow(ControlPage::kFirstLaw, kFirstLawTabRow);
  }
  if (!SameRowKey(kFirstLawKRow, 0)) PageCommandRow(ControlPage::kFirstLaw, kFirstLawKRow);
  if (!described.computable) {
    TextRow(3, TextName::kMotionNotComputable);
    for (int16_t row = 4; row <= 8; ++row) EmptyRow(row);
    return;
  }
  if (orbiting.centre == 0) {
    // The body every other goes round, or the last one left.
    if (table.bodyCount <= 1) {
      TextRow(3, TextName::kNothingInOrbit);
      EmptyRow(4);
    } else {
      TextRow(3, TextName::kFirstLawSelectOther);
      TextRow(4, TextName::kFirstLawSelectOtherMore);
    }
    for (int16_t row = 5; row <= 8; ++row) EmptyRow(row);
    return;
  }
  const TwoBodyOrbit& orbit = described.orbit;
  if (orbit.shape == OrbitShape::kEllipse) {
    LengthRow(3, TextName::kFirstLawSemiMajor, orbit.semiMajorAxis);
    LengthRow(4, TextName::kFirstLawSemiMinor, orbit.semiMinorAxis);
    EccentricityRow(5, orbit.eccentricity);
    LengthRow(6, TextName::kFirstLawPerihelion, orbit.perihelion);
    LengthRow(7, TextName::kFirstLawAphelion, orbit.aphelion);
    const Real years = Real(Ext(orbit.period) / kSecondsPerJulianYear);
    if (!SameRowKey(8, RowKey(kValue, years, 3))) {
      PageRow(8,
              Labelled(TextName::kFirstLawPeriod, years, kPeriodWidth, 3,
                       SayCp437(TextName::kUnitYears)),
              kWhite);
    }
    return;
  }
  // An open path: no axes, no period; what it has is its eccentricity and its closest
  // approach.
  if (orbit.shape == OrbitShape::kNone) {
    for (int16_t row = 3; row <= 8; ++row) EmptyRow(row);
    return;
  }
  TextRow(3, orbit.shape == OrbitShape::kParabola ? TextName::kFirstLawParabola
                                                  : TextName::kFirstLawHyperbola);
  TextRow(4, TextName::kFirstLawOpenMore);
  EccentricityRow(5, orbit.eccentricity, kOpenValue);
  LengthRow(6, TextName::kFirstLawPerihelion, orbit.perihelion, kOpenValue);
  EmptyRow(7);
  EmptyRow(8);
}
