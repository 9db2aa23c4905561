#include "export/gif_lzw.h"

#include <cstring>

namespace {

constexpr int kSymbols = 1 << kGifColourBits;
constexpr int kClearCode = kSymbols;
constexpr int kEndCode = kSymbols + 1;
constexpr int kFirstFreeCode = kSymbols + 2;
constexpr int kMostCodes = 4096;  // codes are at most 12 bits wide
constexpr int kMostCodeBits = 12;

// The dictionary as a tree: the code of a string followed by a pixel, 0 when that string
// has no code yet (0 is a pixel's own code, never one made here).
uint16_t following[kMostCodes][kSymbols];

// The codes as a stream of bits, least significant first, cut into data blocks.
struct CodeStream {
  GifBytes& out;
  uint32_t bits = 0;
  int bitCount = 0;
  std::size_t blockStart = 0;  // where the length byte of the block being filled stands
  int blockFill = 0;

  void OpenBlock() {
    blockStart = out.length;
    out.Put(0);
    blockFill = 0;
  }
  void Byte(uint8_t byte) {
    if (blockFill == 255) {
      if (!out.full) out.bytes[blockStart] = 255;
      OpenBlock();
    }
    out.Put(byte);
    ++blockFill;
  }
  void Code(int code, int width) {
    bits |= static_cast<uint32_t>(code) << bitCount;
    bitCount += width;
    while (bitCount >= 8) {
      Byte(static_cast<uint8_t>(bits & 0xFF));
      bits >>= 8;
      bitCount -= 8;
    }
  }
  void Close() {
    if (bitCount > 0) Byte(static_cast<uint8_t>(bits & 0xFF));
    if (out.full) return;
    if (blockFill > 0) {
      out.bytes[blockStart] = static_cast<uint8_t>(blockFill);
      out.Put(0);
    } else {
      // The block opened last is empty: its length byte is the terminator.
    }
  }
};

void ForgetCodes() { std::memset(following, 0, sizeof following[0] * kSymbols); }

}  // namespace

void PutGifLzw(GifBytes& out, const uint8_t* pixels, int stride, int width, int height) {
  out.Put(kGifColourBits);
  CodeStream stream{out};
  stream.OpenBlock();
  int codeWidth = kGifColourBits + 1;
  int nextCode = kFirstFreeCode;
  stream.Code(kClearCode, codeWidth);
  ForgetCodes();
  int prefix = -1;  // the code of the pixels read and not yet written
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      const int pixel = row[x] & (kSymbols - 1);
      if (prefix < 0) {
        prefix = pixel;
        continue;
      }
      const int longer = following[prefix][pixel];
      if (longer != 0) {
        prefix = longer;
        continue;
      }
      stream.Code(prefix, codeWidth);
      std::memset(following[nextCode], 0, sizeof following[0]);
      following[prefix][pixel] = static_cast<uint16_t>(nextCode);
      ++nextCode;
      // The reader learns each code one code later than the writer makes it, so a code is
      // written as wide as the largest code the reader may meet next.
      if (nextCode > (1 << codeWidth) && codeWidth < kMostCodeBits) ++codeWidth;
      if (nextCode == kMostCodes) {
        stream.Code(kClearCode, codeWidth);
        ForgetCodes();
        codeWidth = kGifColourBits + 1;
        nextCode = kFirstFreeCode;
      }
      prefix = pixel;
    }
  }
  if (prefix >= 0) {
    stream.Code(prefix, codeWidth);
    // The reader adds a code on reading that last one too: the end code is as wide as then.
    if (nextCode + 1 > (1 << codeWidth) && codeWidth < kMostCodeBits) ++codeWidth;
  }
  stream.Code(kEndCode, codeWidth);
  stream.Close();
}
