#pragma once
// The control panel's rectangle (from y 290), when it shows one of the two pages of
// Kepler's laws that K cycles through (mode.page) in place of the key legend. The pages
// are drawn row by row; a row is drawn again only when its text changed, so a page that
// updates every step costs only the rows that moved.
#include <cstdint>

#include "base/text.h"
#include "screen/input.h"
#include "screen/program_mode.h"

constexpr int16_t kPageRows = 17;        // rows 0..16 fit below y 290
constexpr int16_t kFirstLawTabRow = 10;  // the first-law page's key rows: TAB, another body
constexpr int16_t kFirstLawKRow = 11;    // K, the next page
// The sky pages' key rows: TAB, another body; E, the next page (the place's page: the row
// below, and the eclipse's key in this one).
constexpr int16_t kSkyPageTabRow = 14;
constexpr int16_t kSkyPageERow = 15;
// The third-law page's last row: K, back to the legend, when the bodies leave it free.
constexpr int16_t kThirdLawKRow = kPageRows - 1;

struct ControlPageState {
  bool stale = false;         // the page must be drawn in full next time
  Text rows[kPageRows] = {};  // what each page row shows now
  // For each row, a key made from the values its text was made from, so that a row whose
  // values did not change is not formatted again; kNoRowKey: none yet.
  int64_t rowKeys[kPageRows] = {};

  bool operator==(const ControlPageState&) const = default;
};

extern ControlPageState pages;

// The page on the screen no longer matches (the rectangle was cleared or borrowed): its
// next drawing is a full one.
void RequestFullPage();

// Starts a page's drawing: in full (the rectangle cleared) when one was asked for.
void BeginPage();

constexpr int64_t kNoRowKey = INT64_MIN;

// Whether row row was last made from values of the same key; if not, the key is noted and
// the caller makes and shows the row.
bool SameRowKey(int16_t row, int64_t key);

// Row row of the page: text at column 0 in colour. Drawn only when it differs from what
// the row shows.
void PageRow(int16_t row, const Text& text, uint8_t colour);

// Row row of page: the key row the table of commands puts there, the command's key as its
// legend row writes it in yellow at column 0, the page's text in white at column 4. Drawn
// only when it differs from what the row shows.
void PageCommandRow(ControlPage page, int16_t row);

// The key of the command whose key row page shows at row; 0 where the row shows none (left
// empty, given to the bodies). A page asked for and not drawn yet (the K just read) counts
// as showing its key rows.
KeyCode PageCommandKeyAt(ControlPage page, int16_t row);
