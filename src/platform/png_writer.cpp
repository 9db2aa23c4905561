#include "platform/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "screen/framebuffer.h"
#include "screen/look.h"

namespace {

// Bounds the row buffer at three bytes a pixel. EncodeFramebuffer does not check it: callers must
// keep width times scale within it.
constexpr int kMaxPngWidth = 4096;
uint8_t rowRgb[kMaxPngWidth * 3];

struct PngRegion {
  int x, y, width, height;  // in framebuffer pixels, inside the screen
  int scale;                // each pixel repeated this often across and down
  std::string_view words;   // the moment's, in a text chunk; empty: none
};

// A text chunk's keyword and text, which libpng takes as C strings.
char keyword[kMomentKeyword.size() + 1];
char wordsText[1024];

// libpng reports errors by longjmp, so nothing here may need a destructor.
bool EncodeFramebuffer(FILE* file, const PngRegion& region) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  const int scale = region.scale;
  png_set_IHDR(png, info, region.width * scale, region.height * scale, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!region.words.empty()) {
    const std::size_t length = region.words.copy(wordsText, sizeof wordsText - 1);
    wordsText[length] = '\0';
    kMomentKeyword.copy(keyword, kMomentKeyword.size());
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = keyword;
    text.text = wordsText;
    text.text_length = length;
    png_set_text(png, info, &text, 1);
  }
  png_write_info(png, info);
  for (int y = 0; y < region.height; ++y) {
    const uint8_t* source = framebuffer[region.y + y] + region.x;
    for (int x = 0; x < region.width * scale; ++x) {
      const uint8_t* rgb = ShownColour(source[x / scale]);
      rowRgb[3 * x] = rgb[0];
      rowRgb[3 * x + 1] = rgb[1];
      rowRgb[3 * x + 2] = rgb[2];
    }
    for (int repeat = 0; repeat < scale; ++repeat) png_write_row(png, rowRgb);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WritePng(const std::string& path, const PngRegion& region) {
  // O_EXCL: an existing file, even one made a moment ago by someone else, stays as it is.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  FILE* file = fdopen(fd, "wb");
  // Until fdopen succeeds the descriptor must be closed here; afterwards fclose closes it too.
  if (file == nullptr) {
    close(fd);
    unlink(path.c_str());
    return false;
  }
  const bool encoded = EncodeFramebuffer(file, region);
  // Buffered bytes may reach the disk only now, so a full disk can first show in this result.
  const bool closed = std::fclose(file) == 0;
  if (encoded && closed) return true;
  unlink(path.c_str());  // no half-written picture under the name
  return false;
}

}  // namespace

bool WriteFramebufferPng(const std::string& path, std::string_view words) {
  return WritePng(path, PngRegion{0, 0, kScreenWidth, kScreenHeight, 1, words});
}

bool WriteFramebufferRegionPng(const std::string& path, int x, int y, int width, int height,
                               int scale) {
  const bool inside = x >= 0 && y >= 0 && width > 0 && height > 0 && x <= kScreenWidth - width &&
                      y <= kScreenHeight - height;
  if (!inside || scale < 1 || scale > kMaxPngWidth / width) return false;
  return WritePng(path, PngRegion{x, y, width, height, scale, {}});
}

std::string WriteNextScreenshot(std::string_view words) {
  for (int number = 1; number <= 9999; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "umlaufwerk-%04d.png", number);
    if (WriteFramebufferPng(name, words)) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}
