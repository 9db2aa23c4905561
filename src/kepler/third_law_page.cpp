#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "kepler/kepler_pages.h"
#include "kepler/periods.h"
#include "panels/control_page.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"

namespace {

constexpr uint8_t kWhite = 15;
constexpr Ext kSecondsPerYear = 365.25L * 86400;  // the Julian year
constexpr int16_t kFirstBodyRow = 2;
constexpr uint8_t kNameCells = 7;  // then a, T and T²/a³ in 6 cells each

// The name in its 7 cells: cut, but a body that goes round another than the Sun shows
// that one's initial, "Mond(E)"; a long name keeps its number, "Aster 12".
Text NameCells(const PeriodEntry& entry, bool aboutTheSun) {
  const Text& name = entry.name;
  Text cell;
  if (!aboutTheSun) {
    cell.Append(name.View().substr(0, kNameCells - 3));
    cell.Append('(');
    cell.Append(entry.centreName.View().substr(0, 1));
    return cell.Append(')');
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

Text BodyRow(const PeriodEntry& entry, bool aboutTheSun) {
  Text row = NameCells(entry, aboutTheSun);
  while (row.length < kNameCells) row.Append(' ');
  const PeriodCount& count = entry.count;
  if (count.turns == 0) {
    // Not yet round once: how far it has got.
    const Real percent = Real(Ext(FirstTurnFraction(count)) * 100);
    return row.Append(FormatReal(percent, 10, 0)).Append(" %");
  }
  const Real a = Real(Ext(count.semiMajorAxis) / units.astroUnit);
  const Real t = Real(Ext(count.period) / kSecondsPerYear);
  const Real ratio = Real(Ext(t) * t / (Ext(a) * a * a));
  row.Append(FormatReal(a, 6, a < 0.1 ? 4 : 3)).Append(FormatReal(t, 6, t < 0.1 ? 4 : 2));
  // About the Sun the ratio is near 1 year²/AE³; about a planet it is far larger, so it
  // shows in the power form: a different centre, a different constant.
  return row.Append(ratio < 1000 ? FormatReal(ratio, 6, 3) : FormatReal(ratio, 99, 0));
}

}  // namespace

void DrawThirdLawPage() {
  PageRow(0, Cp437(Say(Txt::kThirdLawTitle)), kWhite);
  PageRow(1, Cp437(Say(Txt::kThirdLawHeader)), kWhite);
  int16_t row = kFirstBodyRow;
  for (int16_t k = 2; k <= periods.entryCount && row < kPageRows; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    if (!entry.count.started) continue;
    const bool aboutTheSun = entry.centreName == table.bodies[1].name;
    PageRow(row, BodyRow(entry, aboutTheSun), kWhite);
    ++row;
  }
  for (; row < kPageRows; ++row) PageRow(row, Text{}, kWhite);
}
