#pragma once
// Program text: code page 437 bytes in a fixed-capacity record (a length and 255
// characters, like the program's own strings), so that nothing allocates.
#include <cstddef>
#include <cstdint>
#include <string_view>

struct Text {
  static constexpr std::size_t kCapacity = 255;

  uint8_t length = 0;
  char chars[kCapacity] = {};

  std::string_view View() const { return {chars, length}; }
  operator std::string_view() const { return View(); }

  // Appends code page 437 bytes; what does not fit in 255 characters is dropped.
  Text& Append(std::string_view cp437);
  Text& Append(const Text& other) { return Append(other.View()); }
  Text& Append(char c) { return Append(std::string_view(&c, 1)); }

  static Text FromBytes(std::string_view cp437) { return Text().Append(cp437); }
};

bool operator==(const Text& a, const Text& b);
inline bool operator==(const Text& a, std::string_view b) { return a.View() == b; }

// UTF-8 (as the source and the terminal write it) to code page 437. A character that
// code page 437 lacks becomes '?'; malformed UTF-8 bytes become '?' one by one.
Text Cp437(std::string_view utf8);

// The Unicode code point that a code page 437 byte shows. Bytes below 0x20 are the
// control characters themselves (the console passes line ends through).
char32_t Cp437ToCodePoint(uint8_t byte);

// Writes the UTF-8 form of cp437 into out (at most capacity bytes, never cut inside a
// character) and returns the number of bytes written.
std::size_t Cp437ToUtf8(std::string_view cp437, char* out, std::size_t capacity);
