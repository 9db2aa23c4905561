/*
 * Writes the figures of one moment as a CSV file of several tables, one below the other.
 * RequestMomentTable only sets a flag in exports; SaveRequestedMomentTable acts on it later, has
 * WriteMomentTable fill a buffer on the stack and saves it in one go. The sections read the
 * simulation's shared state directly, so the state must not change between them if they are to
 * show the same moment.
 */
#include "export/moment_table.h"

#include "export/export_state.h"
#include "export/file_lines.h"
#include "kepler/kepler_state.h"
#include "kepler/osculating_orbit.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "panels/body_figures.h"
#include "screen/backend.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr Real kMetresPerKm = 1000;

// One heading row, then a row for each body from index 1. The order of the fields below must match
// that of the heading, since nothing else ties a number to its column.
void Bodies(CsvWriter& csv) {
  csv.Field(Say(TextName::kCsvBody));
  csv.Field(Say(TextName::kCsvMass));
  for (const std::string_view axis : {"x", "y", "z"})
    csv.FieldWithUnit(axis, Say(TextName::kCsvUnitAu));
  for (const std::string_view axis : {"vx (km/s)", "vy (km/s)", "vz (km/s)"}) csv.Field(axis);
  csv.FieldWithUnit(Say(TextName::kCsvSunDistance), Say(TextName::kCsvUnitAu));
  csv.Field("l (°)");
  csv.Field("b (°)");
  csv.FieldWithUnit(Say(TextName::kCsvSpeed), "km/s");
  csv.EndRow();
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const Body& body = table.bodies[k];
    const BodyFigures figures = FiguresOf(k);
    csv.Field(body.name);
    csv.Number(body.mass);
    const Vec3 place = sim.figuresFrame(body.position);
    const Vec3 motion = sim.figuresFrame(body.velocity);
    for (const Real metres : {place.x, place.y, place.z}) {
      csv.Number(Real(Ext(metres) / units.astroUnit));
    }
    for (const Real speed : {motion.x, motion.y, motion.z}) {
      csv.Number(Real(Ext(speed) / kMetresPerKm));
    }
    csv.Number(figures.sunDistance);
    csv.Number(figures.longitude);
    csv.Number(figures.latitude);
    csv.Number(Real(Ext(figures.speed) / kMetresPerKm));
    csv.EndRow();
  }
}

void Periods(CsvWriter& csv) {
  csv.Field(Say(TextName::kCsvPeriods));
  csv.EndRow();
  csv.Field(Say(TextName::kCsvBody));
  csv.Field(Say(TextName::kCsvCentre));
  csv.Field(Say(TextName::kCsvTurns));
  csv.Field(Say(TextName::kCsvFirstTurn));
  csv.FieldWithUnit("a", Say(TextName::kCsvUnitAu));
  csv.FieldWithUnit("T", Say(TextName::kCsvUnitYears));
  csv.Field("T²/a³");
  csv.EndRow();
  for (int16_t k = 1; k <= periods.entryCount; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    // An entry whose count has not started gets no row, so this table can have fewer rows than
    // there are entries.
    if (!entry.count.started) continue;
    const PeriodFigures figures = FiguresOfCount(entry.count);
    csv.Field(entry.name);
    csv.Field(entry.centreName);
    csv.Number(Real(entry.count.turns));
    // Until the first turn is complete there is no a, T or ratio to give: the row ends with the
    // percentage of that turn. From then on the percentage's field is left empty, so that the
    // three figures stand under their own headings.
    if (entry.count.turns == 0) {
      csv.Number(figures.firstTurnPercent);
    } else {
      csv.EmptyField();
      csv.Number(figures.semiMajorAxis);
      csv.Number(figures.period);
      csv.Number(figures.ratio);
    }
    csv.EndRow();
  }
}

void FirstLaw(CsvWriter& csv) {
  const OrbitingBody orbiting = OrbitingBodyOf(view.selectedBody);
  // With no orbiting body the section writes nothing, not even its title.
  if (orbiting.body == 0) return;
  csv.Field(Say(TextName::kFirstLawTitle));
  csv.Field(table.bodies[orbiting.body].name);
  // The title row names the body and, where it has one, its centre. It stays in the table even
  // when the checks below end the section without an orbit.
  if (orbiting.centre != 0) csv.Field(table.bodies[orbiting.centre].name);
  csv.EndRow();
  // The body every other goes round has no orbit of its own; nor has a motion that is no
  // number any more.
  if (orbiting.centre == 0 || !MotionComputable(orbiting)) return;
  const TwoBodyOrbit orbit = OsculatingOrbit(orbiting, sim.timeStep);
  if (orbit.shape == OrbitShape::kNone) return;
  csv.Field(Say(TextName::kCsvPath));
  csv.FieldWithUnit("a", Say(TextName::kCsvUnitAu));
  csv.FieldWithUnit("b", Say(TextName::kCsvUnitAu));
  csv.Field("e");
  csv.FieldWithUnit("q", Say(TextName::kCsvUnitAu));
  csv.FieldWithUnit("Q", Say(TextName::kCsvUnitAu));
  csv.FieldWithUnit("T", Say(TextName::kCsvUnitYears));
  csv.EndRow();
  const auto au = [](Real metres) { return Real(Ext(metres) / units.astroUnit); };
  if (orbit.shape == OrbitShape::kEllipse) {
    csv.Field(Say(TextName::kCsvEllipse));
    csv.Number(au(orbit.semiMajorAxis));
    csv.Number(au(orbit.semiMinorAxis));
    csv.Number(orbit.eccentricity);
    csv.Number(au(orbit.perihelion));
    csv.Number(au(orbit.aphelion));
    csv.Number(Real(Ext(orbit.period) / kSecondsPerJulianYear));
  } else {
    // An open path has no axes and no period.
    csv.Field(Say(orbit.shape == OrbitShape::kParabola ? TextName::kCsvParabola
                                                       : TextName::kCsvHyperbola));
    // Two empty fields stand for a and b, so that e and q keep their columns: path;;;1.2;0.5 where
    // the separator is a semicolon. Q and T come last, so the row simply ends before them.
    csv.EmptyField();
    csv.EmptyField();
    csv.Number(orbit.eccentricity);
    csv.Number(au(orbit.perihelion));
  }
  csv.EndRow();
}

// The swept area, the time it took and their quotient, for the selected body. By Kepler's second
// law the quotient stays the same along an undisturbed orbit, so tables saved at different places
// on it can be compared.
void SecondLaw(CsvWriter& csv) {
  csv.Field(Say(TextName::kKeplerTitle));
  csv.Field(table.bodies[view.selectedBody].name);
  csv.EndRow();
  csv.Field("A (m²)");
  csv.Field("t (s)");
  csv.Field("A/t (m²/s)");
  csv.EndRow();
  csv.Number(kepler.keplerArea);
  csv.Number(kepler.keplerTime);
  csv.Number(AreaPerTime());
  csv.EndRow();
}

}  // namespace

void WriteMomentTable(CsvWriter& csv) {
  csv.ByteOrderMark();
  csv.Field(Say(TextName::kCsvDate));
  csv.Date(date);
  csv.EndRow();
  // EndRow without a field before it gives a blank line, which sets the sections apart.
  csv.EndRow();
  Bodies(csv);
  csv.EndRow();
  Periods(csv);
  csv.EndRow();
  FirstLaw(csv);
  // The area and time belong to the Kepler test, so their section is written only while that
  // activity runs.
  if (mode.activity == Activity::kKeplerTest) {
    csv.EndRow();
    SecondLaw(csv);
  }
}

// Asking again before the table is written changes nothing: one file results.
void RequestMomentTable() { exports.tableWanted = true; }

void SaveRequestedMomentTable() {
  if (!exports.tableWanted) return;
  // Cleared before the writing, so that a failure is reported once and not tried again at each
  // step.
  exports.tableWanted = false;
  // Sixteen bodies of some 250 bytes, as many period rows of 100, and the rest.
  char bytes[12 * 1024];
  CsvWriter csv(bytes, sizeof bytes);
  WriteMomentTable(csv);
  FileName name;
  // Complete is asked first, so that a table cut short by the buffer never becomes a file. The
  // name is used only after the save has succeeded.
  if (!csv.Complete() || !PlatformSaveFile("csv", csv.Written(), name)) {
    SayFileFailed();
    return;
  }
  SayFileLine(TextName::kTableWritten, name);
}
