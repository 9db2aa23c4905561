// The recording of the selected body (M): a row a step with the figures the object panel
// shows, until M again, or until the body goes, the file is full or the program restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "export/csv_reading.h"
#include "export/csv_writer.h"
#include "panels/body_figures.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

CsvRows Recorded() {
  const std::string& bytes = HeadlessFiles().back().bytes;
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  return ReadCsv(std::string_view(bytes).substr(3), ',');
}

TEST(BodyRecording, ARowEachStepUntilPressedAgain) {
  StartProgram({"planet=3", "lang=en"});
  for (int i = 0; i < 3; ++i) SelectNextBody();  // the Earth
  CarryOutCommand('M');
  ASSERT_TRUE(HeadlessFileOpen());
  EXPECT_EQ(HeadlessConsoleErrors(), "Recording: umlaufwerk-0001.csv\n");
  std::vector<double> distances;
  for (int i = 0; i < 10; ++i) {
    SimulationStep();  // the row of the moment drawn, then the step
    distances.push_back(FiguresOf(4).sunDistance);
  }
  SelectNextBody();  // another selection does not change the body recorded
  SimulationStep();
  CarryOutCommand('M');
  EXPECT_FALSE(HeadlessFileOpen());
  EXPECT_NE(HeadlessConsoleErrors().find("Recording ended: umlaufwerk-0001.csv\n"),
            std::string::npos);

  const CsvRows rows = Recorded();
  ASSERT_EQ(rows.size(), 2u + 11u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Recording", "Earth"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Date", "Days since start", "x (AU)", "y (AU)",
                                               "z (AU)", "r (AU)", "v (km/s)"}));
  EXPECT_EQ(rows[2][0], "1974-12-19 00:00:00");
  EXPECT_EQ(rows[3][0], "1974-12-20 00:00:00");
  for (std::size_t k = 0; k < 11; ++k) {
    const std::vector<std::string>& row = rows[2 + k];
    ASSERT_EQ(row.size(), 7u);
    EXPECT_NEAR(CsvNumber(row[1], '.'), double(k), 1e-9);  // a day a step
    const double x = CsvNumber(row[2], '.'), y = CsvNumber(row[3], '.'), z = CsvNumber(row[4], '.');
    // r is the distance from the Sun, which stays near the origin.
    EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), CsvNumber(row[5], '.'), 1e-4);
    if (k >= 1) {
      EXPECT_NEAR(CsvNumber(row[5], '.'), distances[k - 1], 1e-11);
    }
  }
}

TEST(BodyRecording, EndsWhenTheBodyGoesTheFileIsFullOrTheProgramStartsAgain) {
  StartProgram({"planet=3", "lang=de"});
  SelectNextBody();
  CarryOutCommand('M');
  SimulationStep();
  DeleteSelectedBody();  // Merkur
  SimulationStep();
  EXPECT_FALSE(HeadlessFileOpen());
  EXPECT_EQ(ReadCsv(HeadlessFiles().back().bytes, ';').size(), 3u);  // the heading, one row

  HeadlessSetFileCapacity(600);
  CarryOutCommand('M');
  for (int i = 0; i < 20; ++i) SimulationStep();
  EXPECT_FALSE(HeadlessFileOpen());
  EXPECT_NE(HeadlessConsoleErrors().find("Aufzeichnung voll, beendet: umlaufwerk-0002.csv\n"),
            std::string::npos);
  EXPECT_LE(HeadlessFiles().back().bytes.size(), 600u);

  HeadlessSetFileCapacity(1 << 20);
  CarryOutCommand('M');
  SimulationStep();
  CarryOutCommand('R');
  EXPECT_FALSE(HeadlessFileOpen());

  HeadlessSetFilesFail(true);
  CarryOutCommand('M');
  CarryOutCommand('T');
  SimulationStep();
  EXPECT_NE(HeadlessConsoleErrors().find("umlaufwerk: Die Datei konnte nicht geschrieben werden\n"),
            std::string::npos);
  EXPECT_EQ(HeadlessFiles().size(), 3u);
}

// A write the system refuses (a full disk) ends the recording with a line that says so; the
// next M, whose heading cannot be written either, says it could not write the file and
// leaves none, never that it began.
TEST(BodyRecording, ARefusedWriteEndsItAndTheNextOneDoesNotBegin) {
  StartProgram({"planet=3", "lang=de"});
  CarryOutCommand('M');
  for (int i = 0; i < 3; ++i) SimulationStep();
  HeadlessSetFileWritesFail(true);
  SimulationStep();
  EXPECT_FALSE(HeadlessFileOpen());
  EXPECT_EQ(ReadCsv(HeadlessFiles().back().bytes, ';').size(), 2u + 3u);
  CarryOutCommand('M');
  SimulationStep();
  EXPECT_FALSE(HeadlessFileOpen());
  EXPECT_EQ(HeadlessConsoleErrors(),
            "Aufzeichnung begonnen: umlaufwerk-0001.csv\n"
            "Schreibfehler, Aufzeichnung beendet: umlaufwerk-0001.csv\n"
            "umlaufwerk: Die Datei konnte nicht geschrieben werden\n");
  EXPECT_EQ(HeadlessFiles().size(), 1u);
}

// The real sky's recording gives the places in the frame of its table: the J2000 ecliptic.
TEST(BodyRecording, TheRealSkysPlacesAreTheTablesOnes) {
  StartProgram({"planet=3", "date=2027-01-05", "lang=en"});
  for (int i = 0; i < 3; ++i) SelectNextBody();  // the Earth
  CarryOutCommand('M');
  CarryOutCommand('T');
  SimulationStep();
  const CsvRows table = ReadCsv(std::string_view(HeadlessFiles().back().bytes).substr(3), ',');
  CarryOutCommand('M');
  const CsvRows recorded = ReadCsv(std::string_view(HeadlessFiles()[0].bytes).substr(3), ',');
  ASSERT_EQ(recorded.size(), 3u);
  for (const std::vector<std::string>& row : table) {
    if (row.empty() || row[0] != "Earth") continue;
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(recorded[2][2 + axis], row[2 + axis]) << axis;
    return;
  }
  ADD_FAILURE() << "no Earth in the table";
}

// Names quoted where a spreadsheet would split or trim them.
TEST(CsvWriter, QuotesANameOnlyWhereNeeded) {
  ResetEverything();
  texts.language = Language::kGerman;
  const struct {
    const char* name;
    const char* written;
  } cases[] = {
      {"Erde", "Erde"}, {"Asteroid 7", "Asteroid 7"},         {"a;b", "\"a;b\""},
      {"a,b", "a,b"},   {"say \"hi\"", "\"say \"\"hi\"\"\""}, {" lead", "\" lead\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    char bytes[64];
    CsvWriter csv(bytes, sizeof bytes);
    csv.Field(std::string_view(c.name));
    EXPECT_EQ(csv.Written(), c.written) << c.name;
  }
  char bytes[64];
  CsvWriter csv(bytes, sizeof bytes);
  csv.Number(-1234.5);
  csv.Number(1.5e-20);
  csv.Number(std::nan(""));
  csv.EndRow();
  EXPECT_EQ(csv.Written(), "-1234,5;1,5E-20;\r\n");
  char tiny[4];
  CsvWriter full(tiny, sizeof tiny);
  full.Field(std::string_view("Sonne"));
  EXPECT_FALSE(full.Complete());
}

}  // namespace
