// The second law: the swept-area test's slices of equal time as bars from zero, so that
// equal areas stand as bars of equal height; their spread in per cent beside.
#include <cmath>

#include "base/format_real.h"
#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_layout.h"
#include "kepler/kepler_pages.h"
#include "kepler/kepler_state.h"
#include "kepler/sector_slices.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kMeanColour = 15;

// Only the last slice is tested, as the one that may still be growing; counting it would pull down
// the smallest area and the mean.
int16_t CompleteSlices() {
  int16_t count = kepler.keplerSliceCount;
  if (count > 0 && !SliceComplete(count)) --count;
  return count;
}

uint8_t BarColour() {
  const int16_t s = view.selectedBody;
  if (s < 1 || s > table.bodyCount) return 15;
  const uint8_t colour = table.bodies[s].colour;
  return colour == 0 ? 15 : colour;
}

}  // namespace

// Slices count from 1. Without a complete one the defaults are returned before slice 1 is read.
SliceSpread SpreadOfSlices() {
  SliceSpread spread;
  spread.count = CompleteSlices();
  if (spread.count == 0) return spread;
  Ext sum = 0;
  spread.smallest = spread.largest = kepler.keplerSlices[1].area;
  for (int16_t k = 1; k <= spread.count; ++k) {
    const Real area = kepler.keplerSlices[k].area;
    sum += area;
    spread.smallest = std::fmin(spread.smallest, area);
    spread.largest = std::fmax(spread.largest, area);
  }
  spread.mean = Real(sum / spread.count);
  // A mean of 0 cannot be divided by, so percent then keeps its default. Areas of 98, 100 and 102
  // have the mean 100 and a spread of 4 per cent.
  if (spread.mean != 0) {
    spread.percent =
        Real((Ext(spread.largest) - spread.smallest) / std::fabs(Ext(spread.mean)) * 100);
  }
  return spread;
}

void BuildSecondLawFigure() {
  AddGraphTitle(Cp437(Say(TextName::kGraphSecondLawTitle)));
  const SliceSpread spread = SpreadOfSlices();
  // The figure's room for bars limits how many are shown. If 99 were the limit, 120 slices would
  // show numbers 22 to 120.
  const int16_t shown = spread.count < kFigureBars - 1 ? spread.count : kFigureBars - 1;
  const int16_t first = static_cast<int16_t>(spread.count - shown + 1);  // the latest ones
  const Real au2 = Real(Ext(units.astroUnit) * units.astroUnit);

  PlotBox box = StackedBox(0, 1);
  // Slice k reaches from k - 0.5 to k + 0.5, so its number stands under the middle of its bar.
  // With no slices the empty axis runs from 0.5 to 12.5.
  box.x = {first - 0.5, first + (shown > 0 ? shown : 12) - 0.5};
  // The largest area of all complete slices sets the height, with a tenth to spare, even if its
  // bar is no longer shown.
  box.y = RoundRange(0, spread.count > 0 && au2 > 0 ? spread.largest / au2 * 1.1 : 1);
  AddPlotAxes(box, Cp437(Say(TextName::kGraphAxisSlice)), Cp437(Say(TextName::kGraphAxisArea)));
  // The empty axes stay with the note. Returning here also keeps shown, which may be 0, from
  // becoming a divisor below.
  if (spread.count == 0 || !(au2 > 0)) {
    AddGraphNote(0, Cp437(Say(TextName::kGraphNoSlices)), 15);
    return;
  }

  const uint8_t colour = BarColour();
  const Real width = (box.right - box.left) / shown;
  // A place 12 pixels wide leaves 2 free on each side; at 6 or fewer the bars touch.
  const Real gap = width > 6 ? width / 6 : 0;
  for (int16_t k = first; k <= spread.count; ++k) {
    const Real area = kepler.keplerSlices[k].area;
    const Real x = PlotX(box, k - 0.5);
    // Byte FD is the raised 2 of code page 437.
    Text title = Text::FromBytes("A=").Append(FormatReal(area, 99, 3)).Append(" m\xFD");
    AddFigureBar(x + gap, PlotY(box, area / au2), x + width - gap, box.bottom, colour, title);
  }
  // The mean also covers slices too old to be shown.
  const Real mean = PlotY(box, spread.mean / au2);
  AddFigureSegment(box.left, mean, box.right, mean, kMeanColour);

  Text line = Cp437(Say(TextName::kGraphSpread));
  line.Append(' ').Append(MeasuredFigureText(spread.percent)).Append(" %");
  AddGraphNote(0, line, 15);
  Text slice = Cp437(Say(TextName::kGraphSliceTime));
  slice.Append(' ').Append(MeasuredFigureText(SliceTime() / 86400)).Append(' ');
  slice.Append(Cp437(Say(TextName::kGraphDays)));
  AddGraphNote(1, slice, 15);
  AddGraphNote(2, Cp437(Say(TextName::kGraphMeanLine)), kMeanColour);
}
