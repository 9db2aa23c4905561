// Over time: the selected body's distance from the body it goes round and its speed about
// it, over the last stretch its samples hold (a little more than one orbit).
#include <cmath>

#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_state.h"
#include "graphs/series_plot.h"
#include "kepler/central_body.h"
#include "kepler/kepler_pages.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

// The title comes first, so it also stands over a figure that has nothing to plot. Both plots
// share one SeriesTime and thus the same unit of time.
void BuildOverTimeFigure() {
  const int16_t s = view.selectedBody;
  Text title = Cp437(Say(TextName::kGraphOverTimeTitle));
  if (s >= 1 && s <= table.bodyCount) title.Append(": ").Append(table.bodies[s].name);
  AddGraphTitle(title);
  // Bodies count from 1. A selection outside the table takes the same way out as a body without a
  // centre, so the indexing by s below stays within the table.
  const int16_t centre = s >= 1 && s <= table.bodyCount ? CentralBodyOf(s) : 0;
  if (centre == 0) {
    AddGraphNote(0, Cp437(Say(TextName::kGraphNothingToGoRound)), 15);
    return;
  }
  const BodySeries& series = graphs.bodySeries[s];
  const uint8_t colour = table.bodies[s].colour == 0 ? 15 : table.bodies[s].colour;
  const SeriesTime time = TimeOfSeries(series);
  const Real au = units.astroUnit;
  AddSeriesPlot(StackedBox(0, 2), series, time.unit, time.axisName, TextName::kGraphAxisDistance,
                colour, [au](const BodySample& b) { return b.distance / au; });
  // A speed of 29800 is plotted as 29.8.
  AddSeriesPlot(StackedBox(1, 2), series, time.unit, time.axisName, TextName::kGraphAxisSpeed,
                colour, [](const BodySample& b) { return b.speed / 1000; });

  Text about = Cp437(Say(TextName::kGraphAbout));
  about.Append(' ').Append(table.bodies[centre].name);
  AddGraphNote(0, about, 15);
  AddGraphNote(1, StretchText(time), 15);
}

// The axis name chosen by TimeOfSeries serves as the sign for years, while days stays in days
// either way: 1461 days are divided by 365.25 and given as 4 years.
Text StretchText(const SeriesTime& time) {
  const bool inYears = time.axisName == TextName::kGraphAxisYearsBack;
  Text text = Cp437(Say(TextName::kGraphStretch));
  return text.Append(' ')
      .Append(MeasuredFigureText(inYears ? time.days / kDaysPerYear : time.days))
      .Append(' ')
      .Append(Cp437(Say(inYears ? TextName::kGraphYears : TextName::kGraphDays)));
}
