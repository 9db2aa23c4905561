// The third law: log T over log a for every body whose first turn the periods table has
// measured. The bodies about the heaviest one lie on a line of slope 3/2; a moon about its
// planet has a constant of its own and is marked apart, as a ring.
#include <cmath>

#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_layout.h"
#include "kepler/central_body.h"
#include "kepler/kepler_pages.h"
#include "kepler/periods.h"
#include "sim/body_table.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kLineColour = 3;  // cyan: 7.3 : 1 on black

struct Point {
  Real logA = 0, logT = 0;
  bool aboutTheSun = false;
  int16_t entry = 0;
};

// The measured bodies as points of the graph, count returned.
int16_t MeasuredPoints(Point (&points)[kMaxBodies]) {
  const int16_t sun = MostMassiveBody();
  int16_t count = 0;
  for (int16_t k = 1; k <= periods.entryCount; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    if (!entry.count.started || entry.count.turns == 0) continue;
    const PeriodFigures f = FiguresOfCount(entry.count);
    if (!(f.semiMajorAxis > 0) || !(f.period > 0)) continue;
    points[count++] = {std::log10(f.semiMajorAxis), std::log10(f.period),
                       sun != 0 && entry.centreName == table.bodies[sun].name, k};
  }
  return count;
}

uint8_t ColourOfName(const Text& name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == name) return table.bodies[k].colour;
  }
  return 7;
}

bool IsSelected(const Text& name) {
  return view.selectedBody >= 1 && view.selectedBody <= table.bodyCount &&
         table.bodies[view.selectedBody].name == name;
}

// "Erde a=1.000 T=1.000": the figures as the third-law page writes them.
Text MarkTitle(const PeriodEntry& entry) {
  const PeriodFigures f = FiguresOfCount(entry.count);
  Text title = entry.name;
  title.Append(" a=").Append(MeasuredFigureText(f.semiMajorAxis));
  return title.Append(" T=").Append(MeasuredFigureText(f.period));
}

// The whole decades that hold every value, at least two of them.
PlotRange Decades(Real low, Real high) {
  if (!(low <= high)) return {-1, 1};
  PlotRange range{std::floor(low), std::ceil(high)};
  if (range.high - range.low < 2) range.high = range.low + 2;
  return range;
}

struct LabelBox {
  Real x1, y1, x2, y2;
};

bool Overlaps(const LabelBox& a, const LabelBox& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

}  // namespace

ThirdLawFit FitThirdLaw() {
  Point points[kMaxBodies];
  const int16_t count = MeasuredPoints(points);
  Ext n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, ratio = 0;
  for (int16_t k = 0; k < count; ++k) {
    if (!points[k].aboutTheSun) continue;
    const Ext x = points[k].logA, y = points[k].logT;
    n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    ratio += FiguresOfCount(periods.entries[points[k].entry].count).ratio;
  }
  ThirdLawFit fit;
  fit.count = static_cast<int16_t>(TruncToInt32Saturated(n));
  if (n > 0) fit.ratio = Real(ratio / n);
  const Ext spread = n * sxx - sx * sx;
  if (n >= 2 && spread > 0) fit.slope = Real((n * sxy - sx * sy) / spread);
  return fit;
}

void BuildThirdLawFigure() {
  AddGraphTitle(Cp437(Say(TextName::kGraphThirdLawTitle)));
  Point points[kMaxBodies];
  const int16_t count = MeasuredPoints(points);
  Real lowA = INFINITY, highA = -INFINITY, lowT = INFINITY, highT = -INFINITY;
  for (int16_t k = 0; k < count; ++k) {
    lowA = std::fmin(lowA, points[k].logA), highA = std::fmax(highA, points[k].logA);
    lowT = std::fmin(lowT, points[k].logT), highT = std::fmax(highT, points[k].logT);
  }
  PlotBox box = StackedBox(0, 1);
  box.logX = box.logY = true;
  box.x = Decades(lowA, highA);
  box.y = Decades(lowT, highT);
  AddPlotAxes(box, Cp437(Say(TextName::kGraphAxisSemiMajorAxis)),
              Cp437(Say(TextName::kGraphAxisPeriod)));

  // The line of slope 3/2 through the bodies about the heaviest one: its height is their
  // mean of log T - 3/2 log a.
  const ThirdLawFit fit = FitThirdLaw();
  if (fit.count > 0) {
    Ext offset = 0;
    for (int16_t k = 0; k < count; ++k) {
      if (points[k].aboutTheSun) offset += Ext(points[k].logT) - 1.5L * points[k].logA;
    }
    offset /= fit.count;
    // Cut to the frame: from where it enters to where it leaves.
    const Real x1 = std::fmax(box.x.low, Real((box.y.low - offset) / 1.5L));
    const Real x2 = std::fmin(box.x.high, Real((box.y.high - offset) / 1.5L));
    if (x1 < x2) {
      AddFigureSegment(PlotX(box, x1), PlotY(box, Real(1.5L * x1 + offset)), PlotX(box, x2),
                       PlotY(box, Real(1.5L * x2 + offset)), kLineColour);
    }
  }

  LabelBox labels[kMaxBodies];
  int16_t labelCount = 0;
  for (int16_t k = 0; k < count; ++k) {
    const PeriodEntry& entry = periods.entries[points[k].entry];
    const Real x = PlotX(box, points[k].logA), y = PlotY(box, points[k].logT);
    const bool selected = IsSelected(entry.name);
    const uint8_t colour = ColourOfName(entry.name);
    AddFigureMark(x, y, colour, !points[k].aboutTheSun, MarkTitle(entry));
    // The name to the right of its point, else to its left, unless it would lie over
    // another's.
    const Text name = entry.name;
    const Real width = 8.0 * name.length;
    for (const Real x1 : {x + 5, x - 5 - width}) {
      const LabelBox label{x1, y - 4, x1 + width, y + 4};
      bool free = label.x1 >= kGraphLeft && label.x2 <= kGraphRight;
      for (int16_t j = 0; j < labelCount && free; ++j) free = !Overlaps(label, labels[j]);
      if (!free && !(selected && x1 == x + 5)) continue;
      labels[labelCount++] = label;
      AddFigureText(label.x1, y, HorizontalAlign::Left, VerticalAlign::Centre,
                    selected ? colour : uint8_t{7}, name);
      break;
    }
  }

  if (count == 0) {
    AddGraphNote(0, Cp437(Say(TextName::kGraphNoTurnYet)), 15);
    return;
  }
  Text slope = Cp437(Say(TextName::kGraphSlope));
  slope.Append(' ').Append(fit.count >= 2 ? MeasuredFigureText(fit.slope) : Text::FromBytes("-"));
  slope.Append("  (3/2)");
  AddGraphNote(0, slope, 15);
  Text ratio = Cp437(Say(TextName::kGraphMeanRatio));
  ratio.Append(' ').Append(MeasuredFigureText(fit.ratio));
  AddGraphNote(1, ratio, 15);
  AddGraphNote(2, Cp437(Say(TextName::kGraphThirdLawKey)), kLineColour);
}
