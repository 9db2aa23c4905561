// The page's copy of the panel texts, kept from the texts the program draws, against the
// panels read off the framebuffer by the cell reader: the real panels on the headless
// backend, whose texts go to the copy as the browser backend hands them over.
#include "platform/web/web_panel_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "kepler/kepler_state.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "screen/raster.h"
#include "support/screen_text.h"
#include "view/view_settings.h"

namespace {

struct CopyRow {
  int y = 0;
  int x = 0;
  std::string text;
};

std::vector<CopyRow> PanelCopy() {
  static char buffer[480 * 128];
  const std::size_t length = PanelTextRows(&framebuffer[0][0], buffer, sizeof buffer);
  std::vector<CopyRow> rows;
  std::istringstream lines(std::string(buffer, length));
  std::string line;
  while (std::getline(lines, line)) {
    CopyRow row;
    std::istringstream fields(line);
    fields >> row.y >> row.x;
    fields.get();  // the blank before the text
    std::getline(fields, row.text);
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Texts(const std::vector<CopyRow>& rows) {
  std::vector<std::string> texts;
  for (const CopyRow& row : rows) texts.push_back(row.text);
  return texts;
}

int CodePoints(const std::string& utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Every row of the copy reads the same off the framebuffer at its place, its gaps blank.
void ExpectCopyMatchesPicture(const std::vector<CopyRow>& rows) {
  for (const CopyRow& row : rows) {
    EXPECT_GE(row.x, kPanelTextLeft) << row.text;
    EXPECT_EQ(ReadFramebufferText(row.x, row.y, CodePoints(row.text)), row.text)
        << "at " << row.x << ", " << row.y;
  }
}

void ExpectRows(const std::vector<CopyRow>& rows, const std::vector<std::string>& shown,
                const std::vector<std::string>& absent) {
  const std::vector<std::string> texts = Texts(rows);
  std::ostringstream all;
  for (const std::string& t : texts) all << '"' << t << "\" ";
  for (const std::string& t : shown) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t << " in " << all.str();
  }
  // The axis cross's letters are labels of a picture, centred on their points.
  for (const std::string& t : texts) EXPECT_GT(CodePoints(t), 1) << t << " in " << all.str();
  for (const std::string& t : absent) {
    const bool found = std::any_of(texts.begin(), texts.end(),
                                   [&](const std::string& row) { return row.find(t) == 0; });
    EXPECT_FALSE(found) << t << " in " << all.str();
  }
}

// The program with the words, its drawn texts kept in the copy, after a few passes.
void StartWithCopy(const std::vector<std::string>& words) {
  ResetEverything();
  PanelTextClear();
  HeadlessWhenTextDrawn(PanelTextDrawn);
  StartUpWith(words);
}

void Passes(int count) {
  for (int i = 0; i < count; ++i) MainLoopPass();
}

struct CopyCase {
  const char* what;
  std::vector<uint8_t> keys;  // read one a pass
  std::vector<std::string> shown;
  std::vector<std::string> absent;
};

TEST(WebPanelText, TheCopyIsThePanelColumnAsTheCanvasShowsIt) {
  const CopyCase cases[] = {
      {"the start",
       {},
       {"1. Objekt: Sonne", "+/- Zeit-Schritt=24 h", "TAB Planetwechsel", "V Vektoranzeige=aus",
        "</> Zoom=100", "Esc Ende", "7 9 +/- W1=0°", "1 3 +/- W3=0°",
        "Entfernung Sonne zu :", "v-Vektor:"},
       {}},
      {"a setting changed: the old value is gone",
       {'v', '+'},
       {"V Vektoranzeige=an", "+/- Zeit-Schritt=26 h"},
       {"V Vektoranzeige=aus", "+/- Zeit-Schritt=24 h"}},
      {"a new selection, the list one row shorter than the old one's",
       {9, 8},
       {"2. Objekt: Venus", "Entfernung Venus zu :"},
       {"2. Objekt: Merkur", "3. Objekt:"}},
      {"the view turned: the axis cross's letters stay out",
       {'7', '4'},
       {"7 9 +/- W1=9°", "4 6 +/- W2=9°"},
       {"7 9 +/- W1=0°"}},
      {"the Kepler test running",
       {9, 9, 9, 'f'},
       {"Test 2.Keplersche Gesetz", "F Stop Kreisausschnitt", "4. Objekt: Erde"},
       {"Esc Ende", "</> Zoom="}},
      {"demo mode: the panel column is empty", {'d'}, {}, {"Datum:", "1. Objekt:", "Esc Ende"}},
      {"back from demo mode", {'d', 'd'}, {"1. Objekt: Sonne", "Esc Ende"}, {}},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithCopy({"planet=9", "fps=0"});
    Passes(2);
    for (const uint8_t key : c.keys) {
      PostKey(key);
      Passes(1);
    }
    Passes(3);
    const std::vector<CopyRow> rows = PanelCopy();
    ExpectCopyMatchesPicture(rows);
    ExpectRows(rows, c.shown, c.absent);
    if (mode.activity != Activity::kDemo) {
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.front().text.rfind("Datum: ", 0), 0u) << rows.front().text;
    } else {
      EXPECT_TRUE(rows.empty());
    }
  }
}

// While the program waits for a key after the test, the copy has the result and the request.
TEST(WebPanelText, TheKeplerResultIsInTheCopyWhileTheProgramWaits) {
  StartWithCopy({"planet=9", "fps=0"});
  for (const uint8_t key : std::vector<uint8_t>{9, 9, 9, 'f'}) {
    PostKey(key);
    Passes(1);
  }
  Passes(20);
  std::vector<CopyRow> waiting;
  HeadlessWhenWaiting([&] {
    waiting = PanelCopy();
    PostKey(' ');
  });
  PostKey('f');
  Passes(1);
  ASSERT_NE(mode.activity, Activity::kKeplerTest);
  ExpectRows(waiting, {"Drücken Sie eine Taste um", "fortzufahren.", "Test 2.Keplersche Gesetz"},
             {"F Stop Kreisausschnitt"});
  const auto area = std::find_if(waiting.begin(), waiting.end(), [](const CopyRow& row) {
    return row.text.rfind("Fläche A : ", 0) == 0;
  });
  ASSERT_NE(area, waiting.end());
  EXPECT_GT(area->text.size(), std::string("Fläche A : ").size()) << "the area's figure";
  // Back in the control panel's place.
  const std::vector<CopyRow> after = PanelCopy();
  ExpectCopyMatchesPicture(after);
  ExpectRows(after, {"Esc Ende"}, {"Drücken Sie", "Test 2.Keplersche"});
}

// Texts drawn over each other, again in their place, in black, partly outside the column, and
// erased by a bar.
TEST(WebPanelText, CellsFollowWhatIsDrawnAndErased) {
  ResetEverything();
  PanelTextClear();
  for (auto& row : framebuffer) std::fill(std::begin(row), std::end(row), uint8_t{0});
  HeadlessWhenTextDrawn(PanelTextDrawn);
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  SetDrawColour(15);
  DrawText(435, 100, "abc   def");
  SetSolidFill(0);
  FillBar(435 + 8, 100, 435 + 15, 107);
  DrawText(435 + 8, 100, "X");  // in the place of the b
  DrawText(420, 200, "ghij");   // g and h left of the column
  DrawText(435, 300, "klm");
  SetDrawColour(0);
  DrawText(435, 300, "k");  // erased by black
  SetDrawColour(15);
  DrawText(435, 400, "nop");
  FillBar(435 + 8, 400, 435 + 15, 407);  // the o wiped by a bar
  DrawText(435, 450, "rst");
  FillBar(435 + 16, 450, 435 + 23, 457);
  DrawText(435, 450, "rsu");  // drawn again in its place, its last letter changed
  SetDrawColour(14);
  DrawText(435, 450, "r");  // the same letter in another colour
  SetDrawColour(15);
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
  DrawText(600, 50, "Q");  // a centred label: no line of text
  const std::vector<CopyRow> rows = PanelCopy();
  ExpectCopyMatchesPicture(rows);
  std::vector<std::string> texts;
  for (const CopyRow& row : rows) texts.push_back(std::to_string(row.x) + " " + row.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"435 aXc   def", "436 ij", "443 lm", "435 n p", "435 rsu"}));
}

}  // namespace
