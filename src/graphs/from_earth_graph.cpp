// From the Earth over time: the selected body's ecliptic longitude, where a planet's loop
// shows as a turn back, and its elongation from the Sun; and its lit fraction where it
// changes (the Moon, the inner planets).
#include <cmath>

#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_state.h"
#include "graphs/series_plot.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// Below this the lit fraction is worth its own frame: it changes with the phase.
constexpr Real kPhasesFrom = 0.95;

}  // namespace

void BuildFromEarthFigure() {
  const int16_t s = view.selectedBody;
  Text title = Cp437(Say(TextName::kGraphFromEarthTitle));
  if (s >= 1 && s <= table.bodyCount) title.Append(": ").Append(table.bodies[s].name);
  AddGraphTitle(title);
  const BodySeries& series = graphs.bodySeries[s >= 1 && s <= table.bodyCount ? s : 1];
  bool seen = series.count > 0;
  Real leastLit = 1;
  ForEachSample(
      series, [](const BodySample& b) { return b; },
      [&](Real, const BodySample& b) {
        seen = seen && b.seen;
        leastLit = std::fmin(leastLit, b.litFraction);
      });
  if (!seen) {
    AddGraphNote(0, Cp437(Say(TextName::kGraphNotSeen)), 15);
    return;
  }
  const uint8_t colour = table.bodies[s].colour == 0 ? 15 : table.bodies[s].colour;
  const SeriesTime time = TimeOfSeries(series);
  const int16_t frames = leastLit < kPhasesFrom ? 3 : 2;
  AddSeriesPlot(
      StackedBox(0, frames), series, time.unit, time.axisName, TextName::kGraphAxisLongitude,
      colour, [](const BodySample& b) { return b.longitude; }, true);
  AddSeriesPlot(StackedBox(1, frames), series, time.unit, time.axisName,
                TextName::kGraphAxisElongation, colour,
                [](const BodySample& b) { return b.elongation; });
  if (frames == 3) {
    AddSeriesPlot(StackedBox(2, frames), series, time.unit, time.axisName,
                  TextName::kGraphAxisLitFraction, colour,
                  [](const BodySample& b) { return b.litFraction; });
  }
  AddGraphNote(0,
               Cp437(Say(sim.skyDate.year != 0 ? TextName::kGraphFrameJ2000
                                               : TextName::kGraphFrameOfTheStart)),
               15);
  AddGraphNote(1, StretchText(time), 15);
}
