#pragma once
// A body's samples (graph_state.h) drawn over time: one quantity in a frame of its own, the
// time counted back from the moment drawn, in days or years.
#include <cmath>

#include "graphs/figure.h"
#include "graphs/graph_state.h"
#include "graphs/plot_axes.h"
#include "texts/catalogue.h"

inline constexpr Real kSecondsPerDay = 86400;
inline constexpr Real kDaysPerYear = 365.25;

// How a series's stretch is counted: in days, or in years when it is two years or more.
struct SeriesTime {
  Real days = 0;  // from the oldest sample to the moment drawn
  Real unit = kSecondsPerDay;
  TextName axisName = TextName::kGraphAxisDaysBack;
};

inline SeriesTime TimeOfSeries(const BodySeries& series) {
  Ext oldest = graphs.drawnTime;
  if (series.count > 0) {
    oldest = series.samples[(series.head - series.count + kSeriesSamples) % kSeriesSamples].time;
  }
  SeriesTime time;
  time.days = Real(std::fabs(Ext(graphs.drawnTime) - oldest) / kSecondsPerDay);
  if (time.days >= 2 * kDaysPerYear) {
    time.unit = kSecondsPerDay * kDaysPerYear;
    time.axisName = TextName::kGraphAxisYearsBack;
  }
  return time;
}

// "Zeitraum: 2.801 Jahre": the stretch the graph shows.
Text StretchText(const SeriesTime& time);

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

// One quantity of the series in its own frame; wrap: the quantity is an angle in degrees,
// its numbers shown within 0..360.
template <typename Read>
void AddSeriesPlot(const PlotBox& frame, const BodySeries& series, Real timeUnit, TextName xName,
                   TextName yName, uint8_t colour, Read&& read, bool wrap = false) {
  Real low = INFINITY, high = -INFINITY, oldest = INFINITY;
  ForEachSample(series, read, [&](Real time, Real value) {
    low = std::fmin(low, value), high = std::fmax(high, value);
    oldest = std::fmin(oldest, time);
  });
  PlotBox box = frame;
  const Real back = series.count > 0 ? (oldest - graphs.drawnTime) / timeUnit : -1;
  box.x = RoundRange(std::fmin(back, 0), std::fmax(back, 0));
  box.y = RoundRange(low, high);
  box.wrapDegrees = wrap;
  AddPlotAxes(box, Cp437(Say(xName)), Cp437(Say(yName)));
  BeginFigureLine(colour);
  ForEachSample(series, read, [&](Real time, Real value) {
    AddLinePoint(PlotX(box, (time - graphs.drawnTime) / timeUnit), PlotY(box, value));
  });
}
