/*
 * Converts a raw count in metres and seconds into the page's units.
 */
#include "kepler/periods.h"
#include "kepler/two_body_orbit.h"
#include "sim/solar_system.h"

PeriodFigures FiguresOfCount(const PeriodCount& count) {
  PeriodFigures figures;
  // No turn is complete, so period and axis are still 0 and the ratio would be 0/0.
  if (count.turns == 0) {
    figures.firstTurnPercent = Real(Ext(FirstTurnFraction(count)) * 100);
    return figures;
  }
  const Real a = Real(Ext(count.semiMajorAxis) / units.astroUnit);
  const Real t = Real(Ext(count.period) / kSecondsPerJulianYear);
  figures.semiMajorAxis = a;
  figures.period = t;
  figures.ratio = Real(Ext(t) * t / (Ext(a) * a * a));
  return figures;
}
