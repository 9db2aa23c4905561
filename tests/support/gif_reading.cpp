/*
 * Feeds GIF bytes held in memory to giflib through a read callback, then flattens what giflib
 * decoded into plain vectors. DecodeGif keeps a cursor over the bytes on its own stack, so the
 * callback has no global state. Images are laid over one index buffer in file order, and
 * everything is copied out before the giflib handle is closed.
 */
#include "support/gif_reading.h"

#include <gif_lib.h>

#include <cstring>

namespace {

struct Source {
  std::string_view bytes;
  std::size_t at = 0;
};

// Near the end of the input this returns fewer bytes than wanted, possibly 0, which giflib treats
// as a failed read. Clamping to the remainder keeps `at` from passing the size, so the subtraction
// cannot wrap.
int ReadBytes(GifFileType* gif, GifByteType* out, int wanted) {
  auto* source = static_cast<Source*>(gif->UserData);
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(wanted), source->bytes.size() - source->at);
  std::memcpy(out, source->bytes.data() + source->at, count);
  source->at += count;
  return static_cast<int>(count);
}

}  // namespace

std::optional<ReadGif> DecodeGif(std::string_view bytes) {
  Source source{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadBytes, &error);
  if (gif == nullptr) return std::nullopt;
  ReadGif read;
  read.ended = DGifSlurp(gif) == GIF_OK;
  read.width = gif->SWidth;
  read.height = gif->SHeight;
  if (gif->SColorMap != nullptr) {
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType colour = gif->SColorMap->Colors[i];
      read.palette.insert(read.palette.end(), {colour.Red, colour.Green, colour.Blue});
    }
  }
  read.picture.assign(static_cast<std::size_t>(read.width) * read.height, 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == COMMENT_EXT_FUNC_CODE) {
        read.comment.append(reinterpret_cast<const char*>(block.Bytes),
                            static_cast<std::size_t>(block.ByteCount));
      }
    }
    GraphicsControlBlock control{};
    // giflib sets its defaults first, so an image without a graphics control block gets
    // transparent index -1, which no raster byte equals.
    DGifSavedExtensionToGCB(gif, i, &control);
    const GifImageDesc& d = image.ImageDesc;
    read.frames.push_back({d.Left, d.Top, d.Width, d.Height, control.DelayTime,
                           control.TransparentColor, control.DisposalMode});
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const int index = image.RasterBits[y * d.Width + x];
        if (index == control.TransparentColor) continue;
        const int px = d.Left + x, py = d.Top + y;
        // Clips to the screen: on one 12 wide, an image with Left 10 and Width 4 keeps columns 0
        // and 1.
        if (px < read.width && py < read.height) {
          read.picture[static_cast<std::size_t>(py) * read.width + px] =
              static_cast<uint8_t>(index);
        }
      }
    }
    if (i == 0) read.pictureAfterFirst = read.picture;
  }
  DGifCloseFile(gif, &error);
  return read;
}
