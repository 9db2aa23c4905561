// The table of the present moment (T) against what the panels show at that moment, in
// both languages' spreadsheet forms.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "export/csv_reading.h"
#include "kepler/kepler_state.h"
#include "panels/control_page.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "support/screen_text.h"
#include "view/view_settings.h"

namespace {

constexpr int kObjectTop = 20;
constexpr int kPageTop = 290;
constexpr int kLine = 11;
constexpr int kPanelX = 435;

std::string ObjectRow(int row, int column = 0, int cells = 25) {
  return ReadFramebufferText(kPanelX + 8 * column, kObjectTop + row * kLine, cells);
}
std::string PageRow(int row, int column = 0, int cells = 25) {
  return ReadFramebufferText(kPanelX + 8 * column, kPageTop + row * kLine, cells);
}

// The figure after the row's '=' (or from its column), as the panel shows it.
double AfterEquals(const std::string& row) { return PanelNumber(row.substr(row.find('=') + 1)); }

// Half a unit of the last digit the panel shows: fixed point with that many decimals, or
// the power form's mantissa with them.
double Tolerance(double shown, int decimals, bool powerForm) {
  const double unit = powerForm ? std::pow(10.0, std::floor(std::log10(std::fabs(shown)))) : 1.0;
  return 0.5 * unit * std::pow(10.0, -decimals) * 1.001;
}

struct Language {
  const char* word;
  char separator;
  char decimalMark;
};

class MomentTable : public testing::TestWithParam<Language> {
 protected:
  // T, and the step that writes the moment it draws.
  CsvRows Written() {
    CarryOutCommand('T');
    SimulationStep();
    EXPECT_FALSE(HeadlessFiles().empty());
    const std::string& bytes = HeadlessFiles().back().bytes;
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");  // UTF-8, as the spreadsheet is told
    return ReadCsv(std::string_view(bytes).substr(3), GetParam().separator);
  }
  double Number(const std::string& field) { return CsvNumber(field, GetParam().decimalMark); }

  // The row whose first field is first, from row from on.
  std::size_t RowOf(const CsvRows& rows, const std::string& first, std::size_t from = 0) {
    for (std::size_t i = from; i < rows.size(); ++i) {
      if (!rows[i].empty() && rows[i][0] == first) return i;
    }
    ADD_FAILURE() << "no row " << first;
    return rows.size() - 1;
  }
};

TEST_P(MomentTable, HoldsWhatThePanelsShow) {
  StartProgram({"planet=9", "comet", GetParam().word});
  for (int i = 0; i < 3; ++i) SelectNextBody();  // the Earth
  // Past Mercury's and Venus's first turn, and into the Earth's.
  for (int i = 0; i < 260; ++i) SimulationStep();
  NextControlPage();  // the first-law page
  const CsvRows rows = Written();
  const std::string body = Utf8(table.bodies[view.selectedBody].name.View());
  ASSERT_EQ(body, std::string(GetParam().word) == "lang=de" ? "Erde" : "Earth");

  // The date: the date line's (its fields padded with blanks or zeros), then the time of day.
  std::string shownDate = ReadFramebufferText(kPanelX, 0, 25);
  shownDate = shownDate.substr(shownDate.find(": ") + 2);
  ASSERT_GE(rows[0].size(), 2u);
  std::string writtenDate = rows[0][1].substr(0, rows[0][1].find(' '));
  const auto digits = [](std::string text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool fieldStart = i == 0 || text[i - 1] < '0' || text[i - 1] > '9';
      if (text[i] == ' ' || (fieldStart && text[i] == '0' && i + 1 < text.size() &&
                             text[i + 1] >= '0' && text[i + 1] <= '9')) {
        continue;
      }
      kept += text[i];
    }
    return kept;
  };
  EXPECT_EQ(digits(writtenDate), digits(shownDate.substr(0, shownDate.find_last_not_of(' ') + 1)));
  EXPECT_EQ(rows[0][1].substr(rows[0][1].find(' ')), " 00:00:00");

  // The selected body's row against the object panel.
  const std::vector<std::string>& earth = rows[RowOf(rows, body)];
  ASSERT_EQ(earth.size(), 12u);
  const double mass = PanelNumber(ObjectRow(1).substr(3));
  EXPECT_NEAR(Number(earth[1]), mass, Tolerance(mass, 3, true));
  const double l = PanelNumber(ObjectRow(2, 3, 5));
  const double b = PanelNumber(ObjectRow(2, 12, 5));
  EXPECT_NEAR(Number(earth[9]), l, Tolerance(l, 1, false));
  EXPECT_NEAR(Number(earth[10]), b, Tolerance(b, 1, false));
  const double v = PanelNumber(ObjectRow(3, 3, 11));
  EXPECT_NEAR(Number(earth[11]) * 1000, v, Tolerance(v, 3, false) + 1e-6);
  // Its distance from the Sun: the Sun's row of the distance list, first below its head.
  const std::string sunRow = ObjectRow(9);
  const double sunDistance = PanelNumber(sunRow.substr(sunRow.find(':') + 1));
  EXPECT_NEAR(Number(earth[8]), sunDistance, Tolerance(sunDistance, 4, false));

  // The first-law page: a, b, e, q, Q, T.
  const std::vector<std::string>& orbit = rows[RowOf(rows, "Ellipse")];  // in both languages
  ASSERT_EQ(orbit.size(), 7u);
  const int decimals[] = {4, 4, 5, 4, 4, 3};
  for (int k = 0; k < 6; ++k) {
    const double shown = AfterEquals(PageRow(3 + k));
    EXPECT_NEAR(Number(orbit[1 + k]), shown, Tolerance(shown, decimals[k], false)) << k;
  }

  // The third-law page's rows: the bodies that went round once show a, T and T²/a³.
  NextControlPage();
  const CsvRows later = Written();
  const std::size_t periodsTitle =
      RowOf(later, std::string(GetParam().word) == "lang=de"
                       ? "Umlaufzeiten, gemessen (3. Keplersches Gesetz)"
                       : "Periods as measured (Kepler's third law)");
  int compared = 0;
  for (int row = 2; row < kPageRows - 1; ++row) {
    const std::string text = PageRow(row);
    std::istringstream figures(text.substr(7));
    double a = 0, t = 0, ratio = 0;
    if (!(figures >> a >> t >> ratio)) continue;  // not yet round once
    const std::string shownName = text.substr(0, text.find(' '));
    // A body's one-line row begins with its name; the second line of a two-line row
    // (the Moon's, about the Earth) with its figures.
    if (shownName.empty() || (shownName[0] >= '0' && shownName[0] <= '9')) continue;
    const std::vector<std::string>& fields = later[RowOf(later, shownName, periodsTitle)];
    ASSERT_EQ(fields.size(), 7u) << shownName;
    EXPECT_NEAR(Number(fields[4]), a, Tolerance(a, 3, false)) << shownName;
    EXPECT_NEAR(Number(fields[5]), t, Tolerance(t, 3, false)) << shownName;
    EXPECT_NEAR(Number(fields[6]), ratio, Tolerance(ratio, 3, false)) << shownName;
    ++compared;
  }
  EXPECT_GE(compared, 2);  // Mercury and Venus at least
}

TEST_P(MomentTable, HoldsTheSecondLawTestWhileItRuns) {
  StartProgram({"planet=4", GetParam().word});
  SelectNextBody();
  SelectNextBody();  // Venus
  const std::size_t before = Written().size();
  RunCommandKey('F');
  ASSERT_TRUE((mode.activity == Activity::kKeplerTest));
  for (int i = 0; i < 40; ++i) SimulationStep();
  ASSERT_TRUE(RunCommandIn(Activity::kKeplerTest, 'T'));  // the key acts during the test
  SimulationStep();
  ASSERT_TRUE((mode.activity == Activity::kKeplerTest));
  const std::string& bytes = HeadlessFiles().back().bytes;
  const CsvRows rows = ReadCsv(std::string_view(bytes).substr(3), GetParam().separator);
  ASSERT_EQ(rows.size(), before + 4);
  const std::vector<std::string>& values = rows.back();
  ASSERT_EQ(values.size(), 3u);
  const double area = PanelNumber(PageRow(2, 11, 14));
  const double time = PanelNumber(PageRow(3, 11, 14));
  const double rate = PanelNumber(PageRow(4, 8, 17));
  EXPECT_NEAR(Number(values[0]), area, Tolerance(area, 3, true));
  EXPECT_NEAR(Number(values[1]), time, Tolerance(time, 3, true));
  EXPECT_NEAR(Number(values[2]), rate, Tolerance(rate, 4, true));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MomentTable,
                         testing::Values(Language{"lang=de", ';', ','},
                                         Language{"lang=en", ',', '.'}),
                         [](const testing::TestParamInfo<Language>& language) {
                           return std::string(language.param.word).substr(5);
                         });

}  // namespace
