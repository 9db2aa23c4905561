// The browser's terminal: the page's text screen and its line input.
#include "platform/web_page.h"
#include "screen/backend.h"

// The page's text screen follows the cursor sequences, as a terminal does.
bool TerminalIsInteractive() { return true; }

void TerminalWrite(std::string_view utf8) {
  UmlaufwerkWebWrite(utf8.data(), static_cast<int>(utf8.size()));
}

void TerminalWriteError(std::string_view utf8) {
  UmlaufwerkWebWriteError(utf8.data(), static_cast<int>(utf8.size()));
}

// A page has no end of input: the line input waits for as long as it takes.
bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length) {
  const int limit = capacity < 0x7FFFFFFF ? static_cast<int>(capacity) : 0x7FFFFFFF;
  length = static_cast<std::size_t>(UmlaufwerkWebReadLine(out, limit));
  return true;
}
