// The browser's terminal: the page's text screen, drawn in the program's own font, and its
// line input.
#include <cstring>

#include "base/text.h"
#include "platform/web/web_page.h"
#include "screen/backend.h"
#include "screen/font.h"

namespace {

uint8_t glyphRows[256][kGlyphHeight];
uint32_t codePoints[256];
bool fontShared = false;

// The text screen looks like the graphics screen's text: the page gets the font before
// the first character.
void ShareFont() {
  if (fontShared) return;
  for (int code = 0; code < 256; ++code) {
    std::memcpy(glyphRows[code], GlyphRows(static_cast<uint8_t>(code)), kGlyphHeight);
    codePoints[code] = Cp437ToCodePoint(static_cast<uint8_t>(code));
  }
  UmlaufwerkWebSetFont(&glyphRows[0][0], codePoints);
  fontShared = true;
}

}  // namespace

// A page has no descriptors to mend.
void PlatformStartProcess() {}

// The page's text screen follows the cursor sequences, as a terminal does: 80 columns,
// and it echoes the answer typed in its line input, line end included.
bool TerminalIsInteractive() { return true; }

bool TerminalSize(int16_t& columns, int16_t& rows) {
  columns = 80;
  rows = 25;
  return true;
}

bool TerminalEchoesInput() { return true; }

// Nothing written to the page is lost.
bool TerminalOutputFailed() { return false; }
bool TerminalOutputDropped() { return false; }

void TerminalWrite(std::string_view utf8) {
  ShareFont();
  UmlaufwerkWebWrite(utf8.data(), static_cast<int>(utf8.size()));
}

void TerminalWriteError(std::string_view utf8) {
  ShareFont();
  UmlaufwerkWebWriteError(utf8.data(), static_cast<int>(utf8.size()));
}

// A page has no end of input: the line input waits for as long as it takes.
bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length) {
  ShareFont();
  const int limit = capacity < 0x7FFFFFFF ? static_cast<int>(capacity) : 0x7FFFFFFF;
  length = static_cast<std::size_t>(UmlaufwerkWebReadLine(out, limit));
  return true;
}

int32_t PlatformLocalOffsetMinutes(int64_t unixSeconds) {
  return UmlaufwerkWebLocalOffsetMinutes(static_cast<double>(unixSeconds));
}

// The page chose its language from the browser's by the program's rule: the program takes
// the page's, so that both speak the same.
std::string_view PlatformPreferredLanguages() {
  static char list[64];
  static int length = -1;
  if (length < 0) length = UmlaufwerkWebPageLanguage(list, sizeof list);
  return std::string_view(list, static_cast<std::size_t>(length));
}
