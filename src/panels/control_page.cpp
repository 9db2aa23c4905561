/*
 * Keeps a record of what each row of the page shows and draws a row only when its new record
 * differs. BeginPage has to run before a page's rows: after RequestFullPage it clears the
 * rectangle and empties the records, so that they match the blank screen. PageCommandKeyAt reads
 * the same records to tell which key rows are showing.
 */
#include "panels/control_page.h"

#include "panels/command_table.h"
#include "panels/panel_layout.h"
#include "screen/graphics.h"
#include "screen/palette.h"
#include "screen/program_mode.h"
#include "texts/catalogue.h"

namespace {

constexpr char kKeySeparator = '\x01';  // between key and text in a row's record

void ClearRow(int16_t row) {
  const int16_t y = PanelRowY(kControlPanelTop, row);
  SetSolidFill(0);
  FillBar(kPanelLeft, y, ScreenMaxX(), static_cast<int16_t>(y + metrics.lineHeight - 1));
}

// What a key row holds, as pages.rows records it: the key, the separator, the text.
Text KeyRowRecord(const Text& key, const Text& text) {
  // Without the separator, key "A" with text "BC" and key "AB" with text "C" would give the same
  // record.
  return Text(key).Append(kKeySeparator).Append(text);
}

Text KeyOf(const CommandOnPage& on) { return Text::FromBytes(on.command->legend.keyText); }
Text TextOf(const CommandOnPage& on) { return Cp437(Say(on.text)); }

bool Unchanged(int16_t row, const Text& now) {
  // A row outside the page counts as unchanged, so callers draw nothing there.
  if (row < 0 || row >= kPageRows) return true;
  if (pages.rows[row] == now) return true;
  if (pages.rows[row].length > 0) ClearRow(row);
  pages.rows[row] = now;
  return false;
}

}  // namespace

void RequestFullPage() { pages.stale = true; }

void BeginPage() {
  if (!pages.stale) return;
  pages.stale = false;
  SetSolidFill(0);
  FillBar(kPanelLeft, kControlPanelTop, ScreenMaxX(), ScreenMaxY());
  for (Text& row : pages.rows) row = Text{};
  // A key left over would make SameRowKey report a match, and its caller would leave the cleared
  // row blank.
  for (int64_t& key : pages.rowKeys) key = kNoRowKey;
}

bool SameRowKey(int16_t row, int64_t key) {
  if (row < 0 || row >= kPageRows) return true;
  if (pages.rowKeys[row] == key) return true;
  // Noted before anything is drawn: a caller that gets false and skips the drawing is not told
  // again for this key.
  pages.rowKeys[row] = key;
  return false;
}

void PageRow(int16_t row, const Text& text, uint8_t colour) {
  if (Unchanged(row, text)) return;
  SetDrawColour(colour);
  DrawText(PanelColumnX(0), PanelRowY(kControlPanelTop, row), text);
}

void PageCommandRow(ControlPage page, int16_t row) {
  const CommandOnPage on = CommandOfPageRow(page, row);
  if (on.command == nullptr) return;
  const Text key = KeyOf(on);
  const Text text = TextOf(on);
  if (Unchanged(row, KeyRowRecord(key, text))) return;
  SetDrawColour(kYellow);
  DrawText(PanelColumnX(0), PanelRowY(kControlPanelTop, row), key);
  SetDrawColour(kWhite);
  DrawText(PanelColumnX(4), PanelRowY(kControlPanelTop, row), text);
}

KeyCode PageCommandKeyAt(ControlPage page, int16_t row) {
  const CommandOnPage on = CommandOfPageRow(page, row);
  if (on.command == nullptr || row >= kPageRows) return 0;
  // Text that PageRow has put on this row replaced the record, so the comparison fails and the row
  // gives no key.
  const bool shown = pages.rows[row] == KeyRowRecord(KeyOf(on), TextOf(on));
  return pages.stale || shown ? on.command->keys[0] : 0;
}
