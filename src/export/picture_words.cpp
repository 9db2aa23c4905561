/*
 * Finds the words a PNG or GIF file carries and builds the comment text that a GIF is recognised
 * by. PictureWords picks the format by the file's first bytes, not its name, and both readers walk
 * the file block by block from the front, giving up with no words where a length runs past the
 * bytes at hand. Nothing is allocated: results go into the caller's buffer, cut at its capacity.
 */
#include "export/picture_words.h"

#include <cstdint>

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngChunkHead = 8;  // length and type
constexpr std::size_t kPngChunkCrc = 4;

uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  // Without the cast a byte from 0x80 up could be negative where char is signed, and its sign bits
  // would overwrite the higher bytes.
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The chunks one after the other up to the picture's data; the text chunk "Umlaufwerk\0words".
std::string_view PngWords(std::string_view bytes) {
  std::size_t at = kPngSignature.size();
  // at never passes the end, so the unsigned difference cannot wrap: the caller has matched the
  // signature, and each step on is checked first.
  while (bytes.size() - at >= kPngChunkHead) {
    const uint32_t length = BigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::size_t data = at + kPngChunkHead;
    // Compared with what is left rather than added to data, so that a huge length cannot overflow.
    if (length > bytes.size() - data) return {};
    const std::string_view content = bytes.substr(data, length);
    if (type == "tEXt" && content.size() > kPictureWordsMark.size() &&
        content.starts_with(kPictureWordsMark) && content[kPictureWordsMark.size()] == '\0') {
      return content.substr(kPictureWordsMark.size() + 1);
    }
    if (type == "IDAT" || type == "IEND") return {};
    if (bytes.size() - data - length < kPngChunkCrc) return {};
    at = data + length + kPngChunkCrc;
  }
  return {};
}

// The comment among the extensions before the first image: "Umlaufwerk words", its data
// blocks one after the other.
std::size_t GifWords(std::string_view bytes, char* out, std::size_t capacity) {
  constexpr std::size_t kScreenDescriptorEnd = 13;
  if (bytes.size() < kScreenDescriptorEnd) return 0;
  const auto flags = static_cast<uint8_t>(bytes[10]);
  std::size_t at = kScreenDescriptorEnd;
  // The low three bits n give a colour table of 2^(n+1) entries of three bytes: n = 7 gives 256
  // entries, 768 bytes, and the blocks begin at 781.
  if ((flags & 0x80) != 0) at += 3 * (std::size_t{2} << (flags & 7));
  while (at + 2 < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0x21) {
    const bool comment = static_cast<uint8_t>(bytes[at + 1]) == 0xFE;
    at += 2;
    std::size_t length = 0;
    while (at < bytes.size() && bytes[at] != 0) {
      const std::size_t block = static_cast<uint8_t>(bytes[at]);
      if (block > bytes.size() - at - 1) return 0;
      for (std::size_t i = 0; comment && i < block; ++i) {
        // A full buffer only stops the copying; the walk goes on to the extension's end.
        if (length < capacity) out[length++] = bytes[at + 1 + i];
      }
      at += 1 + block;
    }
    if (at >= bytes.size()) return 0;
    ++at;
    // out first holds the whole comment, mark included, so a capacity of 64 leaves 53 bytes for
    // words, and a return of 0 may leave other text in it.
    const std::string_view text(out, length);
    if (comment && text.size() > kPictureWordsMark.size() && text.starts_with(kPictureWordsMark) &&
        text[kPictureWordsMark.size()] == ' ') {
      const std::size_t words = length - kPictureWordsMark.size() - 1;
      // Moved down in place; going upwards reads each byte before it is overwritten.
      for (std::size_t i = 0; i < words; ++i) out[i] = out[kPictureWordsMark.size() + 1 + i];
      return words;
    }
  }
  return 0;
}

}  // namespace

std::size_t PictureComment(std::string_view words, char* out, std::size_t capacity) {
  std::size_t length = 0;
  const auto put = [&](std::string_view part) {
    for (const char c : part) {
      if (length < capacity) out[length++] = c;
    }
  };
  put(kPictureWordsMark);
  put(" ");
  put(words);
  return length;
}

bool NamesPicture(std::string_view name) {
  // At least one character must stand before the ending: ".png" alone is refused.
  if (name.size() < 5) return false;
  char ending[4];
  for (std::size_t i = 0; i < 4; ++i) ending[i] = Lower(name[name.size() - 4 + i]);
  const std::string_view end(ending, 4);
  return end == ".png" || end == ".gif";
}

std::size_t PictureWords(std::string_view bytes, char* out, std::size_t capacity) {
  if (bytes.starts_with(kPngSignature)) {
    const std::string_view words = PngWords(bytes);
    return words.copy(out, capacity);
  }
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
    return GifWords(bytes, out, capacity);
  }
  return 0;
}
