#pragma once
// What the control panel's rectangle (from y 290) shows: the key legend, or one of the
// two pages of Kepler's laws that K cycles through. The pages are drawn row by row; a row
// is drawn again only when its text changed, so a page that updates every step costs
// only the rows that moved.
#include <cstdint>

#include "base/text.h"

enum class ControlPage : uint8_t {
  kLegend,    // the keys and the settings
  kFirstLaw,  // the selected body's ellipse about the Sun
  kThirdLaw,  // the measured periods
};

constexpr int16_t kPageRows = 17;        // rows 0..16 fit below y 290
constexpr int16_t kFirstLawTabRow = 10;  // the first-law page's key rows: TAB, another body
constexpr int16_t kFirstLawKRow = 11;    // K, the next page

struct ControlPageState {
  ControlPage current = ControlPage::kLegend;  // what the rectangle shows
  bool stale = false;                          // the page must be drawn in full next time
  Text rows[kPageRows] = {};                   // what each page row shows now
  // For each row, a key made from the values its text was made from, so that a row whose
  // values did not change is not formatted again; kNoRowKey: none yet.
  int64_t rowKeys[kPageRows] = {};

  bool operator==(const ControlPageState&) const = default;
};

extern ControlPageState pages;

// K: legend -> first-law page -> third-law page -> legend. Back at the legend it is
// drawn at once; a page is drawn in full at its next drawing.
void NextControlPage();

// The page on the screen no longer matches (the rectangle was cleared or borrowed): its
// next drawing is a full one.
void RequestFullPage();

// Starts a page's drawing: in full (the rectangle cleared) when one was asked for.
void BeginPage();

constexpr int64_t kNoRowKey = INT64_MIN;

// Whether row row was last made from values of the same key; if not, the key is noted and
// the caller makes and shows the row.
bool SameRowKey(int16_t row, int64_t key);

// Row row of the page: text at column 0 in colour, or a yellow key at column 0 and white
// text at column 4. Drawn only when it differs from what the row shows.
void PageRow(int16_t row, const Text& text, uint8_t colour);
void PageKeyRow(int16_t row, const Text& key, const Text& text);
