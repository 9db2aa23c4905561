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

constexpr int16_t kRowCells = 25;
constexpr int16_t kNameCells = 7;    // then a, T and T²/a³, each a blank and 5 cells
constexpr int16_t kColumnCells = 5;  // a, T and T²/a³ in a one-line row
constexpr int16_t kFigures = 4;      // significant figures where the cells allow
constexpr int16_t kPercentCells = 10;
// Below a tenth the columns' three decimals keep fewer than three figures: such a row
// takes a second line, where its numbers have their four.
constexpr Real kSmallest = 0.1;

// The keys of the lines that are not a body's (SameRowKey).
enum LineKeys : int64_t { kEmptyKey = -1, kBackKey = -2, kNotComputableKey = -3, kNoOrbitKey = -4 };

// A value that its cells cannot hold: ">9999" (in five cells), "<-999".
Text Beyond(Real value, int16_t cells) {
  Text text = Text::FromBytes(value > 0 ? ">" : "<-");
  while (text.length < cells) text.Append('9');
  return text;
}

// In fixed point with the decimals given, fewer where the cells are too few (down to none);
// beyond that, Beyond. NaN and the infinities as FormatReal writes them.
Text Fixed(Real value, int16_t cells, int16_t decimals) {
  Text text = FormatReal(value, cells, decimals);
  if (text.length > cells) text = FormatReal(value, cells, 0);
  return text.length > cells && std::isfinite(value) ? Beyond(value, cells) : text;
}

// The decimals that give the value its significant figures: 0.002570, 39.07, 244.1.
int16_t DecimalsFor(Real value, int16_t figures) {
  const Real magnitude = std::fabs(value);
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return static_cast<int16_t>(figures - 1);
  const Real decimals = figures - 1 - std::floor(std::log10(magnitude));
  if (decimals < 0) return 0;
  return static_cast<int16_t>(std::fmin(decimals, Text::kCapacity));
}

// m∙10^e with as many decimals as the cells hold, or Fixed where not even "m∙10^e" fits
// (and for 0, NaN and the infinities, which have no power of ten).
Text Power(Real value, int16_t cells) {
  for (int16_t decimals = kFigures - 1; value != 0 && std::isfinite(value) && decimals >= 0;
       --decimals) {
    const Text text = FormatReal(value, 99, decimals);
    if (text.length <= cells) return text;
  }
  return Fixed(value, cells, DecimalsFor(value, kFigures));
}

Text Padded(Text text, int16_t cells) {
  while (text.length < cells) text.Append(' ');
  return text;
}

Text Unpadded(const Text& text) {
  std::size_t blanks = 0;
  while (blanks < text.length && text.chars[blanks] == ' ') ++blanks;
  return Text::FromBytes(text.View().substr(blanks));
}

Text RightAligned(const Text& text, int16_t cells) {
  Text aligned;
  for (int i = text.length; i < cells; ++i) aligned.Append(' ');
  return aligned.Append(text);
}

// The name in its seven cells: a long name keeps its number, "Aster 12".
Text NameCells(const Text& name) {
  Text cell;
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

// A body that goes round another than the Sun is named with it, "Mond (Erde)", on a line
// of its own.
Text NameWithCentre(const PeriodEntry& entry) {
  Text text = entry.name;
  text.Append(" (").Append(entry.centreName).Append(')');
  return text.length <= kRowCells ? text : Text::FromBytes(text.View().substr(0, kRowCells));
}

struct Measured {
  Real a;      // AE
  Real t;      // years
  Real ratio;  // T²/a³, years²/AE³
};

Measured MeasuredOf(const PeriodCount& count) {
  const PeriodFigures figures = FiguresOfCount(count);
  return {figures.semiMajorAxis, figures.period, figures.ratio};
}

Text PercentText(const PeriodCount& count) {
  return Fixed(FiguresOfCount(count).firstTurnPercent, kPercentCells, 0).Append(" %");
}

// a, T and T²/a³ in the columns under the header.
Text ColumnsText(const Measured& m) {
  Text text;
  text.Append(' ').Append(Fixed(m.a, kColumnCells, DecimalsFor(m.a, kFigures)));
  text.Append(' ').Append(Fixed(m.t, kColumnCells, DecimalsFor(m.t, kFigures)));
  return text.Append(' ').Append(Fixed(m.ratio, kColumnCells, DecimalsFor(m.ratio, kFigures)));
}

}  // namespace

Text MeasuredFigureText(Real value) {
  constexpr int16_t kCells = 8;  // "0.002570", for a and for T
  return Unpadded(Fixed(value, kCells, DecimalsFor(value, kFigures)));
}

namespace {

// The second line of a body about another centre or of a small orbit: a and T with their
// four figures, so that T²/a³ can be worked out again from them, and T²/a³ in the power
// form (another centre, another constant) in the cells that are left.
Text NumbersLine(const Measured& m) {
  Text text = MeasuredFigureText(m.a);
  text.Append(' ').Append(MeasuredFigureText(m.t)).Append(' ');
  const auto left = static_cast<int16_t>(kRowCells - text.length);
  return RightAligned(text.Append(Unpadded(Power(m.ratio, left))), kRowCells);
}

// Whether the entry's body goes round the heaviest body (sun, from MostMassiveBody).
bool AboutTheSun(const PeriodEntry& entry, int16_t sun) {
  return sun != 0 && entry.centreName == table.bodies[sun].name;
}

bool NeedsTwoLines(const PeriodEntry& entry, bool aboutTheSun) {
  if (!aboutTheSun) return true;
  if (entry.count.turns == 0) return false;
  const Measured m = MeasuredOf(entry.count);
  return m.a < kSmallest || m.t < kSmallest;
}

int64_t NameKey(const Text& name) {
  uint64_t hash = name.length;  // unsigned: it wraps, as a hash may
  for (uint8_t i = 0; i < name.length; ++i) hash = hash * 131 + static_cast<uint8_t>(name.chars[i]);
  return static_cast<int64_t>(hash % 1000000007);
}

// The key of a body's line, from what it is made of: the body and its centre, which line,
// and the turns completed or, before the first, each tenth of a percent (a count thrown
// off into NaN too).
int64_t LineKey(const PeriodEntry& entry, int64_t line) {
  const int64_t shown =
      entry.count.turns > 0
          ? entry.count.turns
          : -int64_t{TruncToInt32Saturated(Ext(FirstTurnFraction(entry.count)) * 1000)} - 1;
  uint64_t key = static_cast<uint64_t>(NameKey(entry.name));  // unsigned: it wraps, as a hash may
  key = key * 1000003 + static_cast<uint64_t>(NameKey(entry.centreName));
  key = key * 4 + static_cast<uint64_t>(line);
  key = key * 1000003 + static_cast<uint64_t>(shown);
  return static_cast<int64_t>(key & INT64_MAX);  // never one of the negative LineKeys
}

void LineOfText(int16_t row, TextName text, int64_t key) {
  if (!SameRowKey(row, key)) PageRow(row, Cp437(Say(text)), kWhite);
}

// The bodies' lines from row on, as many as fit before kPageRows; the next free row.
int16_t BodyLines(int16_t row) {
  const int16_t sun = MostMassiveBody();
  for (int16_t k = 1; k <= periods.entryCount && row < kPageRows; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    if (!entry.count.started) continue;
    const bool aboutTheSun = AboutTheSun(entry, sun);
    const bool measured = entry.count.turns > 0;
    if (!NeedsTwoLines(entry, aboutTheSun)) {
      if (!SameRowKey(row, LineKey(entry, 0))) {
        const Text name = Padded(NameCells(entry.name), kNameCells);
        PageRow(row,
                measured ? Text(name).Append(ColumnsText(MeasuredOf(entry.count)))
                         : Text(name).Append(PercentText(entry.count)),
                kWhite);
      }
      ++row;
      continue;
    }
    if (!SameRowKey(row, LineKey(entry, 1))) {
      PageRow(row, aboutTheSun ? entry.name : NameWithCentre(entry), kWhite);
    }
    if (++row >= kPageRows) break;
    if (!SameRowKey(row, LineKey(entry, 2))) {
      PageRow(row,
              measured ? NumbersLine(MeasuredOf(entry.count))
                       : Padded(Text{}, kNameCells).Append(PercentText(entry.count)),
              kWhite);
    }
    ++row;
  }
  return row;
}

// How many rows the bodies' lines take.
int16_t BodyLineCount() {
  const int16_t sun = MostMassiveBody();
  int16_t lines = 0;
  for (int16_t k = 1; k <= periods.entryCount; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    if (!entry.count.started) continue;
    lines = static_cast<int16_t>(lines + (NeedsTwoLines(entry, AboutTheSun(entry, sun)) ? 2 : 1));
  }
  return lines;
}

}  // namespace

void DrawThirdLawPage() {
  MatchPeriodEntries();  // a body deleted since the last step is gone from the table now
  // The title gives its row to the bodies when they need it (sixteen bodies, the Moon's
  // two lines among them); the header above them takes its units.
  const int16_t lines = BodyLineCount();
  int16_t row = 0;
  if (lines <= kPageRows - 2) {
    LineOfText(row++, TextName::kThirdLawTitle, 0);
    LineOfText(row++, TextName::kThirdLawHeader, 1);
  } else {
    LineOfText(row++, TextName::kThirdLawHeaderWithUnits, 2);
  }
  if (!MotionComputable()) {
    LineOfText(row++, TextName::kMotionNotComputable, kNotComputableKey);
  } else if (lines == 0) {
    LineOfText(row++, TextName::kNothingInOrbit, kNoOrbitKey);
  } else {
    row = BodyLines(row);
  }
  // A free last row shows the way back.
  const int16_t last = kThirdLawKRow;
  for (; row < last; ++row) {
    if (!SameRowKey(row, kEmptyKey)) PageRow(row, Text{}, kWhite);
  }
  if (row == last && !SameRowKey(last, kBackKey)) PageCommandRow(ControlPage::kThirdLaw, last);
}
