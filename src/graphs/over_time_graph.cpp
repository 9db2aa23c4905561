// Over time: the selected body's distance from the body it goes round and its speed about
// it, over the last stretch its samples hold (a little more than one orbit).
#include <cmath>

#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_state.h"
#include "kepler/central_body.h"
#include "kepler/kepler_pages.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr Real kSecondsPerDay = 86400;
constexpr Real kDaysPerYear = 365.25;

// The samples of series from the oldest, each as (time, value) through read.
template <typename Read, typename Visit>
void ForEachSample(const BodySeries& series, Read&& read, Visit&& visit) {
  const int16_t start =
      static_cast<int16_t>((series.head - series.count + kSeriesSamples) % kSeriesSamples);
  for (int16_t k = 0; k < series.count; ++k) {
    const BodySample& s = series.samples[(start + k) % kSeriesSamples];
    visit(s.time, read(s));
  }
}

// One quantity of the series in its own frame, time counted back from now in days or years.
template <typename Read>
void AddSeriesPlot(const PlotBox& frame, const BodySeries& series, Real timeUnit, TextName xName,
                   TextName yName, uint8_t colour, Read&& read) {
  Real low = INFINITY, high = -INFINITY, oldest = INFINITY;
  ForEachSample(series, read, [&](Real time, Real value) {
    low = std::fmin(low, value), high = std::fmax(high, value);
    oldest = std::fmin(oldest, time);
  });
  PlotBox box = frame;
  const Real back = series.count > 0 ? (oldest - graphs.drawnTime) / timeUnit : -1;
  box.x = RoundRange(std::fmin(back, 0), std::fmax(back, 0));
  box.y = RoundRange(low, high);
  AddPlotAxes(box, Cp437(Say(xName)), Cp437(Say(yName)));
  BeginFigureLine(colour);
  ForEachSample(series, read, [&](Real time, Real value) {
    AddLinePoint(PlotX(box, (time - graphs.drawnTime) / timeUnit), PlotY(box, value));
  });
}

}  // namespace

void BuildOverTimeFigure() {
  const int16_t s = view.selectedBody;
  Text title = Cp437(Say(TextName::kGraphOverTimeTitle));
  if (s >= 1 && s <= table.bodyCount) title.Append(": ").Append(table.bodies[s].name);
  AddGraphTitle(title);
  const int16_t centre = s >= 1 && s <= table.bodyCount ? CentralBodyOf(s) : 0;
  if (centre == 0) {
    AddGraphNote(0, Cp437(Say(TextName::kGraphNothingToGoRound)), 15);
    return;
  }
  const BodySeries& series = graphs.bodySeries[s];
  const uint8_t colour = table.bodies[s].colour == 0 ? 15 : table.bodies[s].colour;
  Ext oldest = graphs.drawnTime;
  if (series.count > 0) {
    const int16_t start =
        static_cast<int16_t>((series.head - series.count + kSeriesSamples) % kSeriesSamples);
    oldest = series.samples[start].time;
  }
  const Real days = Real(std::fabs(Ext(graphs.drawnTime) - oldest) / kSecondsPerDay);
  const bool inYears = days >= 2 * kDaysPerYear;
  const Real timeUnit = inYears ? kSecondsPerDay * kDaysPerYear : kSecondsPerDay;
  const TextName xName = inYears ? TextName::kGraphAxisYearsBack : TextName::kGraphAxisDaysBack;
  const Real au = units.astroUnit;
  AddSeriesPlot(StackedBox(0, 2), series, timeUnit, xName, TextName::kGraphAxisDistance, colour,
                [au](const BodySample& b) { return b.distance / au; });
  AddSeriesPlot(StackedBox(1, 2), series, timeUnit, xName, TextName::kGraphAxisSpeed, colour,
                [](const BodySample& b) { return b.speed / 1000; });

  Text about = Cp437(Say(TextName::kGraphAbout));
  about.Append(' ').Append(table.bodies[centre].name);
  AddGraphNote(0, about, 15);
  Text length = Cp437(Say(TextName::kGraphStretch));
  length.Append(' ')
      .Append(MeasuredFigureText(inYears ? days / kDaysPerYear : days))
      .Append(' ')
      .Append(Cp437(Say(inYears ? TextName::kGraphYears : TextName::kGraphDays)));
  AddGraphNote(1, length, 15);
}
