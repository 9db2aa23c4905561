// The numbers' honesty: how far the total energy and the angular momentum have drifted
// from their values at the start. Both are conserved by the laws of motion; what moves is
// the step's error: the built-in start's first-order step against the real sky's
// fourth-order one.
#include <cmath>

#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_state.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"

namespace {

constexpr Real kSecondsPerYear = 86400 * 365.25;

template <typename Read>
void AddSystemPlot(const PlotBox& frame, TextName yName, uint8_t colour, Read&& read) {
  const SystemSeries& series = graphs.system;
  Real low = INFINITY, high = -INFINITY;
  for (int16_t k = 0; k < series.count; ++k) {
    low = std::fmin(low, read(series.samples[k]));
    high = std::fmax(high, read(series.samples[k]));
  }
  PlotBox box = frame;
  box.x = RoundRange(0, std::fmax(graphs.drawnTime / kSecondsPerYear, 0));
  if (graphs.drawnTime < 0) box.x = RoundRange(graphs.drawnTime / kSecondsPerYear, 0);
  box.y = RoundRange(std::fmin(low, 0), std::fmax(high, 0));
  AddPlotAxes(box, Cp437(Say(TextName::kGraphAxisYearsSinceStart)), Cp437(Say(yName)));
  BeginFigureLine(colour);
  for (int16_t k = 0; k < series.count; ++k) {
    AddLinePoint(PlotX(box, series.samples[k].time / kSecondsPerYear),
                 PlotY(box, read(series.samples[k])));
  }
}

}  // namespace

void BuildHonestyFigure() {
  AddGraphTitle(Cp437(Say(TextName::kGraphHonestyTitle)));
  AddSystemPlot(StackedBox(0, 2), TextName::kGraphAxisEnergyChange, 14,
                [](const SystemSample& s) { return s.energyChange; });
  AddSystemPlot(StackedBox(1, 2), TextName::kGraphAxisMomentumChange, 11,
                [](const SystemSample& s) { return s.momentumChange; });
  AddGraphNote(0,
               Cp437(Say(sim.skyDate.year != 0 ? TextName::kGraphFourthOrderStep
                                               : TextName::kGraphFirstOrderStep)),
               15);
}
