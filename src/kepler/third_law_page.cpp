#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "kepler/central_body.h"
#include "kepler/kepler_pages.h"
#include "kepler/periods.h"
#include "panels/control_page.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"

namespace {

constexpr int16_t kFirstBodyRow = 2;
constexpr uint8_t kNameCells = 7;  // then a, T and T²/a³, each a blank and 5 cells

// A body that goes round another than the Sun shows that one's initial after its name,
// "Mond:E", in one cell less (its T²/a³ takes the power form, one cell more); a long name
// keeps its number, "Aster 12".
Text NameCells(const PeriodEntry& entry, bool aboutTheSun) {
  const Text& name = entry.name;
  Text cell;
  if (!aboutTheSun) {
    cell.Append(name.View().substr(0, kNameCells - 3));
    cell.Append(':');
    return cell.Append(entry.centreName.View().substr(0, 1));
  }
  if (name.length <= kNameCells) return name;
  uint8_t digits = 0;
  while (digits < name.length && name.chars[name.length - 1 - digits] >= '0' &&
         name.chars[name.length - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || digits > kNameCells - 2) return cell.Append(name.View().substr(0, kNameCells));
  cell.Append(name.View().substr(0, kNameCells - 1 - digits)).Append(' ');
  return cell.Append(name.View().substr(name.length - digits));
}

Text BodyRow(const PeriodEntry& entry) {
  const PeriodFigures figures = FiguresOfPeriod(entry);
  const bool aboutTheSun = figures.aboutTheSun;
  Text row = NameCells(entry, aboutTheSun);
  while (row.length < kNameCells - (aboutTheSun ? 0 : 1)) row.Append(' ');
  if (figures.turns == 0) {
    // Not yet round once: how far it has got.
    return row.Append(FormatReal(figures.firstTurnPercent, 10, 0)).Append(" %");
  }
  row.Append(' ').Append(FormatReal(figures.semiMajorAxis, 5, 3));
  row.Append(' ').Append(FormatReal(figures.period, 5, 3));
  // About the Sun the ratio is near 1 year²/AE³; about a planet it is far larger and
  // shows in the power form: another centre, another constant.
  return row.Append(' ').Append(aboutTheSun ? FormatReal(figures.ratio, 5, 3)
                                            : FormatReal(figures.ratio, 99, 0));
}

int64_t NameKey(const Text& name) {
  uint64_t hash = name.length;  // unsigned: it wraps, as a hash may
  for (uint8_t i = 0; i < name.length; ++i) hash = hash * 131 + static_cast<uint8_t>(name.chars[i]);
  return static_cast<int64_t>(hash % 1000000007);
}

}  // namespace

void DrawThirdLawPage() {
  if (!SameRowKey(0, 0)) PageRow(0, Cp437(Say(TextName::kThirdLawTitle)), kWhite);
  if (!SameRowKey(1, 0)) PageRow(1, Cp437(Say(TextName::kThirdLawHeader)), kWhite);
  int16_t row = kFirstBodyRow;
  const int16_t sun = MostMassiveBody();
  for (int16_t k = 1; k <= periods.entryCount && row < kPageRows; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    if (!entry.count.started) continue;
    const bool aboutTheSun = sun != 0 && entry.centreName == table.bodies[sun].name;
    // The row changes when another body comes into it, when a turn completes, and before
    // the first turn with each tenth of a percent (a count thrown off into NaN too).
    const int64_t progress =
        entry.count.turns > 0
            ? entry.count.turns
            : -int64_t{TruncToInt32Saturated(Ext(FirstTurnFraction(entry.count)) * 1000)} - 1;
    if (!SameRowKey(row, (NameKey(entry.name) * 2 + (aboutTheSun ? 1 : 0)) * 1000003 + progress)) {
      PageRow(row, BodyRow(entry), kWhite);
    }
    ++row;
  }
  // A free last row shows the way back.
  const int16_t last = kPageRows - 1;
  for (; row < last; ++row) {
    if (!SameRowKey(row, -1)) PageRow(row, Text{}, kWhite);
  }
  if (row == last && !SameRowKey(last, -2)) {
    PageKeyRow(last, Text::FromBytes("  K"), Cp437(Say(TextName::kThirdLawBackToLegend)));
  }
}
