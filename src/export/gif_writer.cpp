#include "export/gif_writer.h"

#include "export/gif_lzw.h"
#include "screen/palette.h"

void PutGifStart(GifBytes& out, int width, int height) {
  for (const char c : std::string_view("GIF89a")) out.Put(static_cast<uint8_t>(c));
  out.PutWord(width);
  out.PutWord(height);
  // A global palette of 1 << kGifColourBits entries (the field holds its log2 - 1), 8 bits
  // a channel.
  out.Put(static_cast<uint8_t>(0x80 | ((8 - 1) << 4) | (kGifColourBits - 1)));
  out.Put(0);  // the background: black
  out.Put(0);  // square pixels
  for (const auto& rgb : kPaletteRgb) {
    for (const uint8_t channel : rgb) out.Put(channel);
  }
  // The application extension that names the number of plays: 0, without end.
  out.Put(0x21);
  out.Put(0xFF);
  out.Put(11);
  for (const char c : std::string_view("NETSCAPE2.0")) out.Put(static_cast<uint8_t>(c));
  out.Put(3);
  out.Put(1);
  out.PutWord(0);
  out.Put(0);
}

void PutGifComment(GifBytes& out, std::string_view text) {
  out.Put(0x21);
  out.Put(0xFE);
  while (!text.empty()) {
    const std::string_view block = text.substr(0, 255);
    out.Put(static_cast<uint8_t>(block.size()));
    for (const char c : block) out.Put(static_cast<uint8_t>(c));
    text.remove_prefix(block.size());
  }
  out.Put(0);
}

void PutGifImage(GifBytes& out, const GifImage& image) {
  // The graphic control extension: the image stays (disposal 1), its delay, its
  // transparent index.
  out.Put(0x21);
  out.Put(0xF9);
  out.Put(4);
  const bool transparent = image.transparent >= 0;
  out.Put(static_cast<uint8_t>((1 << 2) | (transparent ? 1 : 0)));
  out.PutWord(image.delay);
  out.Put(static_cast<uint8_t>(transparent ? image.transparent : 0));
  out.Put(0);
  // The image descriptor: its place and size, no palette of its own, not interlaced.
  out.Put(0x2C);
  out.PutWord(image.x);
  out.PutWord(image.y);
  out.PutWord(image.width);
  out.PutWord(image.height);
  out.Put(0);
  PutGifLzw(out, image.pixels, image.stride, image.width, image.height);
}

void PutGifEnd(GifBytes& out) { out.Put(0x3B); }
