#pragma once
// Framebuffer regions as ASCII art, so that raster tests compare readable pictures:
// one character a pixel, '.' for colour 0 and a hex digit (1-9, A-F) for the others.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/headless/headless.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "support/scripted_input.h"

inline char PixelArtChar(uint8_t colour) { return ".123456789ABCDEF"[colour & 15]; }

// The screen rectangle from (x, y), width by height pixels, one line a row.
inline std::string ScreenRegion(int x, int y, int width, int height) {
  std::string art;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      art += PixelArtChar(framebuffer[row][column]);
    }
    art += '\n';
  }
  return art;
}

inline std::string Picture(std::initializer_list<const char*> rows) {
  std::string art;
  for (const char* row : rows) {
    art += row;
    art += '\n';
  }
  return art;
}

// A freshly opened headless screen for every test.
class GraphicsTest : public testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ResetInput();
    OpenGraphics(9, 2, "");
  }
  void TearDown() override { CloseGraphics(); }
};
