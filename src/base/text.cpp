#include "base/text.h"

#include <cstring>

Text& Text::Append(std::string_view cp437) {
  const std::size_t room = kCapacity - length;
  const std::size_t n = cp437.size() < room ? cp437.size() : room;
  // An empty view may have no data at all, and memcpy must not be handed a null pointer.
  if (n > 0) std::memcpy(chars + length, cp437.data(), n);
  length = static_cast<uint8_t>(length + n);
  return *this;
}

bool operator==(const Text& a, const Text& b) { return a.View() == b.View(); }

namespace {

// Code page 437, bytes 0x7F to 0xFF, with one change: 0xFC, the superscript n, which the
// program never shows, is the superscript 3 beside the 2 at 0xFD (as code page 850 has
// them), so that T²/a³ can be written and the terminal gets ³ back.
// clang-format off
constexpr char32_t kUpperHalf[129] = {
    U'\u2302',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'³', U'²', U'■', U'\u00A0',
};
// clang-format on

uint8_t CodePointToCp437(char32_t cp) {
  if (cp < 0x7F) return static_cast<uint8_t>(cp);
  // DEL (0x7F) also comes here and, absent from the table, ends as '?'.
  for (int i = 0; i < 129; ++i) {
    if (kUpperHalf[i] == cp) return static_cast<uint8_t>(0x7F + i);
  }
  if (cp == U'β') return 0xE1;  // the German sharp s and beta share one glyph
  return '?';
}

}  // namespace

char32_t Cp437ToCodePoint(uint8_t byte) {
  if (byte < 0x7F) return byte;
  return kUpperHalf[byte - 0x7F];
}

Text Cp437(std::string_view utf8) {
  Text text;
  std::size_t i = 0;
  while (i < utf8.size() && text.length < Text::kCapacity) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
      extra = 3;
      cp = lead & 0x07;
    } else if (lead >= 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0x80) {
      extra = -1;
    }
    // The sign test must come first: a stray continuation byte has extra -1. The bound keeps every
    // utf8[i + k] below inside the input.
    bool valid = extra >= 0 && i + extra < utf8.size();
    // Each continuation byte adds six bits: E2 88 99 goes 0x2, 0x88, 0x2219, which the table maps
    // to 0xF9.
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      if ((next & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      text.Append('?');
      // Skipping just one byte lets decoding resume at the next; a cut-off E2 88 gives two '?'.
      ++i;
      continue;
    }
    text.Append(static_cast<char>(CodePointToCp437(cp)));
    i += 1 + extra;
  }
  return text;
}

std::size_t Cp437ToUtf8(std::string_view cp437, char* out, std::size_t capacity) {
  std::size_t n = 0;
  for (const char c : cp437) {
    const char32_t cp = Cp437ToCodePoint(static_cast<uint8_t>(c));
    // Three bytes suffice, since every table entry lies below 0x10000.
    char buf[3];
    std::size_t len;
    if (cp < 0x80) {
      buf[0] = static_cast<char>(cp);
      len = 1;
    } else if (cp < 0x800) {
      buf[0] = static_cast<char>(0xC0 | (cp >> 6));
      buf[1] = static_cast<char>(0x80 | (cp & 0x3F));
      len = 2;
    } else {
      buf[0] = static_cast<char>(0xE0 | (cp >> 12));
      buf[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      buf[2] = static_cast<char>(0x80 | (cp & 0x3F));
      len = 3;
    }
    // Stops before a character that would be split: two 3-byte characters with capacity 4 yield 3
    // bytes.
    if (n + len > capacity) break;
    std::memcpy(out + n, buf, len);
    n += len;
  }
  return n;
}
