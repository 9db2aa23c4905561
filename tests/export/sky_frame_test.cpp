// The real sky's table in the frame the README names, the J2000 ecliptic with x towards the
// equinox: the directions a reader works out from its columns are DE405's, read here
// through the sky table tool's own reader of the ephemeris.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "export/csv_reading.h"
#include "sim/julian_day.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// DE405's geocentric ecliptic longitudes (J2000, degrees) of the planets, Pluto and the
// Moon at Julian day jd (TDB), by their English names.
std::map<std::string, double> De405Longitudes(double jd) {
  const std::string script =
      "import sys, math\n"
      "sys.path.insert(0, '" UMLAUFWERK_SOURCE_DIR
      "/tools/sky_table')\n"
      "import de405, frames\n"
      "d = de405.De405()\n"
      "jd = float(sys.argv[1])\n"
      "moon = d.state('moon', jd)[0]\n"
      "earth = d.state('emb', jd)[0] - moon / (1 + d.constant('EMRAT'))\n"
      "names = {'mercury': 'Mercury', 'venus': 'Venus', 'mars': 'Mars', 'jupiter': "
      "'Jupiter', 'saturn': 'Saturn', 'uranus': 'Uranus', 'neptune': 'Neptune', 'pluto': "
      "'Pluto'}\n"
      "for body, name in names.items():\n"
      "  v = frames.equator_to_ecliptic(d.state(body, jd)[0] - earth)\n"
      "  print(name, math.degrees(math.atan2(v[1], v[0])) % 360)\n"
      "v = frames.equator_to_ecliptic(moon)\n"
      "print('Moon', math.degrees(math.atan2(v[1], v[0])) % 360)\n";
  const std::string path = testing::TempDir() + "de405_longitudes.py";
  FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(script.c_str(), file);
  std::fclose(file);
  char command[512];
  std::snprintf(command, sizeof command, "/usr/bin/python3 %s %.6f", path.c_str(), jd);
  std::map<std::string, double> longitudes;
  FILE* pipe = popen(command, "r");
  char name[32];
  double longitude = 0;
  while (std::fscanf(pipe, "%31s %lf", name, &longitude) == 2) longitudes[name] = longitude;
  pclose(pipe);
  return longitudes;
}

// The angle from b to a, -180..180 degrees.
double Difference(double a, double b) { return std::remainder(a - b, 360); }

// 2027-01-05 and 40 days on, at the default step: Mars near its opposition, Venus at 0.3 AU
// from the Earth later, every planet's longitude from the table's x and y within 0.001
// degrees of DE405's, the Moon's within 0.01.
TEST(SkyTableFrame, LongitudesFromTheTablesColumnsAreDe405s) {
  StartProgram({"date=2027-01-05", "planet=9", "lang=en", "fps=0"});
  for (int i = 0; i < 40; ++i) SimulationStep();
  CarryOutCommand('T');
  SimulationStep();
  ASSERT_FALSE(HeadlessFiles().empty());
  const CsvRows rows = ReadCsv(std::string_view(HeadlessFiles().back().bytes).substr(3), ',');
  ASSERT_EQ(rows[0][0], "Date");
  ASSERT_EQ(rows[0][1].size(), 19u) << rows[0][1];
  const CivilDate day{std::stoi(rows[0][1].substr(0, 4)), std::stoi(rows[0][1].substr(5, 2)),
                      std::stoi(rows[0][1].substr(8, 2))};
  ASSERT_EQ(rows[0][1].substr(10), " 00:00:00");
  const double jd = JulianDayNumber(day) - 0.5;
  const std::map<std::string, double> truth = De405Longitudes(jd);
  ASSERT_EQ(truth.size(), 9u) << "DE405 through python3-casacore";

  std::map<std::string, std::vector<double>> places;  // x, y, z in AE
  for (std::size_t r = 2; r < rows.size() && rows[r].size() >= 5; ++r) {
    places[rows[r][0]] = {CsvNumber(rows[r][2], '.'), CsvNumber(rows[r][3], '.'),
                          CsvNumber(rows[r][4], '.')};
  }
  ASSERT_TRUE(places.count("Earth"));
  const std::vector<double>& earth = places["Earth"];
  double worst = 0;
  for (const auto& [name, longitude] : truth) {
    ASSERT_TRUE(places.count(name)) << name;
    const std::vector<double>& p = places[name];
    const double seen = std::atan2(p[1] - earth[1], p[0] - earth[0]) / kDegree;
    const double off = std::fabs(Difference(seen, longitude));
    EXPECT_LT(off, name == "Moon" ? 0.01 : 0.001) << name << " on " << rows[0][1];
    if (name != "Moon") worst = std::max(worst, off);
    RecordProperty(name, std::to_string(off));
  }
  RecordProperty("worst planet", std::to_string(worst));
}

}  // namespace
