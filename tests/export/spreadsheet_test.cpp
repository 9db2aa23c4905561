// The tables open right in a spreadsheet of the program's language: LibreOffice's
// headless converter reads each language's table in that language's form and writes every
// figure back as the same number.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "export/csv_reading.h"
#include "screen/program_mode.h"
#include "texts/catalogue.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// LibreOffice's language of the import for each of the program's languages, and the date
// as the converter writes it back.
struct SpreadsheetLocale {
  std::string_view code;
  int localeId;
  const char* opened;
};
constexpr SpreadsheetLocale kLocales[] = {{"de", 1031, "04/28/1975"},
                                          {"en", 1033, "1975-04-28"},
                                          {"fr", 1036, "04/28/1975"},
                                          {"es", 3082, "04/28/1975"}};

TEST(Spreadsheet, ReadsEveryLanguagesTablesIntoTheSameNumbers) {
  char folder[] = "/tmp/umlaufwerk-spreadsheet-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  for (const LanguageInfo& language : Languages()) {
    const SpreadsheetLocale* locale = nullptr;
    for (const SpreadsheetLocale& known : kLocales) {
      if (known.code == language.code) locale = &known;
    }
    ASSERT_NE(locale, nullptr) << "no LibreOffice locale here for " << language.code;
    const std::string word = "lang=" + std::string(language.code);
    const char separator = language.separator;
    const char decimalMark = language.decimalMark;
    StartProgram({"planet=9", "comet", word});
    for (int i = 0; i < 3; ++i) SelectNextBody();
    for (int i = 0; i < 120; ++i) SimulationStep();
    CarryOutCommand('F');
    for (int i = 0; i < 10; ++i) SimulationStep();
    RunCommandIn(Activity::kKeplerTest, 'T');
    SimulationStep();
    const std::string table = HeadlessFiles().back().bytes;
    const std::string name(language.code);
    std::ofstream(dir + "/" + name + ".csv", std::ios::binary) << table;

    // Read as a spreadsheet of the language reads it; written with ',' and full digits.
    const std::string command =
        "cd " + dir + " && timeout 300 soffice -env:UserInstallation=file://" + dir +
        "/profile --headless --infilter=CSV:" + std::to_string(int(separator)) + ",34,76,1,," +
        std::to_string(locale->localeId) +
        " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false'" +
        " --outdir " + dir + "/out " + name + ".csv >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const CsvRows written = ReadCsv(table.substr(3), separator);
    std::string read = ReadFile(dir + "/out/" + name + ".csv");
    // The converter ends its lines in "\n".
    std::string crlf;
    for (const char c : read) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const CsvRows opened = ReadCsv(crlf, ',');

    ASSERT_EQ(opened.size(), written.size()) << name;
    int numbers = 0;
    for (std::size_t r = 0; r < written.size(); ++r) {
      for (std::size_t c = 0; c < written[r].size(); ++c) {
        const double value = CsvNumber(written[r][c], decimalMark);
        if (std::isnan(value)) {
          // A name or a head stays the text it was.
          if (r > 0 && c < opened[r].size()) {
            EXPECT_EQ(opened[r][c], written[r][c]);
          }
          continue;
        }
        ASSERT_LT(c, opened[r].size()) << name << " row " << r;
        EXPECT_NEAR(CsvNumber(opened[r][c], '.'), value, std::fabs(value) * 1e-11)
            << name << " row " << r << " column " << c << ": " << opened[r][c];
        ++numbers;
      }
    }
    EXPECT_GT(numbers, 150) << name;
    // A day-first date is a date to the spreadsheet, which writes it in its own form; the
    // English one keeps its ISO form.
    EXPECT_EQ(opened[0][1].substr(0, 10), locale->opened) << name;
  }
  EXPECT_EQ(std::system(("rm -rf " + dir).c_str()), 0);
}

}  // namespace
