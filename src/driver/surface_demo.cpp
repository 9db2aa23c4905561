#include "driver/surface_demo.h"

#include <cstdint>

#include "base/text.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"

namespace {

constexpr int16_t kKeyLineX = 8;
constexpr int16_t kKeyLineY = 466;
constexpr int kKeysShown = 16;

constexpr uint8_t kCheckerboard[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

uint8_t lastKeys[kKeysShown];  // the newest last
int lastKeyCount = 0;

void Write(int16_t x, int16_t y, uint8_t colour, const char* utf8) {
  SetDrawColour(colour);
  DrawText(x, y, Cp437(utf8));
}

void DrawTitle() {
  Write(8, 4, 15, "Umlaufwerk");
  Write(104, 4, 7, "Grafikfläche: Linien, Balken, Punkte, Ellipsen, Vielecke, Schrift");
  SetDrawColour(8);
  DrawLine(0, 15, 639, 15);
}

// All 256 codes in a 32 x 8 grid, each row in its own colour.
void DrawFontGrid() {
  constexpr int16_t left = 8;
  constexpr int16_t top = 24;
  constexpr uint8_t rowColours[8] = {15, 14, 11, 10, 13, 12, 9, 7};
  for (int code = 0; code < 256; ++code) {
    const int column = code % 32;
    const int row = code / 32;
    const char c = static_cast<char>(code);
    SetDrawColour(rowColours[row]);
    DrawText(static_cast<int16_t>(left + column * 12), static_cast<int16_t>(top + row * 12),
             std::string_view(&c, 1));
  }
}

// The 16 colours as bars with their numbers; colour 0 gets a frame so it shows.
void DrawColourBars() {
  constexpr int16_t top = 132;
  for (int colour = 0; colour < 16; ++colour) {
    const int16_t x = static_cast<int16_t>(8 + colour * 24);
    SetSolidFill(static_cast<uint8_t>(colour));
    FillBar(x, top, static_cast<int16_t>(x + 19), top + 15);
    if (colour == 0) {
      SetDrawColour(8);
      DrawLine(x, top, x + 19, top);
      DrawLine(x + 19, top, x + 19, top + 15);
      DrawLine(x + 19, top + 15, x, top + 15);
      DrawLine(x, top + 15, x, top);
    }
    Text number;
    if (colour >= 10) number.Append('1');
    number.Append(static_cast<char>('0' + colour % 10));
    SetDrawColour(7);
    DrawText(x + 2, top + 20, number);
  }
}

// A fan of lines in every colour, and the exact horizontal, vertical and diagonal cases.
void DrawLines() {
  constexpr int16_t cx = 100;
  constexpr int16_t cy = 260;
  for (int i = 0; i < 15; ++i) {
    SetDrawColour(static_cast<uint8_t>(i + 1));
    const int16_t ex = static_cast<int16_t>(cx - 90 + i * 12);
    DrawLine(cx, cy, ex, cy - 80);
    DrawLine(cx, cy, ex, cy + 80);
  }
  SetDrawColour(15);
  DrawLine(200, 180, 260, 180);
  DrawLine(200, 180, 200, 240);
  DrawLine(200, 180, 260, 240);
  DrawLine(260, 180, 200, 240);
}

// Single pixels: a small grid of every colour, one pixel apart.
void DrawPixels() {
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 32; ++column) {
      SetPixel(static_cast<int16_t>(200 + column * 2), static_cast<int16_t>(256 + row * 2),
               static_cast<uint8_t>((row + column) % 15 + 1));
    }
  }
}

void DrawEllipses() {
  struct Disc {
    int16_t x, y, radius;
    uint8_t fill, outline;
  };
  constexpr Disc discs[] = {
      {300, 200, 20, 4, 12}, {350, 200, 14, 2, 10}, {390, 200, 8, 1, 9},
      {420, 200, 3, 6, 14},  {440, 200, 1, 5, 13},  {456, 200, 0, 15, 15},
  };
  for (const Disc& disc : discs) {
    SetSolidFill(disc.fill);
    SetDrawColour(disc.outline);
    DrawFilledEllipse(disc.x, disc.y, disc.radius, disc.radius);
  }
  Write(444, 212, 7, "r=0");

  SetPatternFill(kCheckerboard, 11);
  SetDrawColour(15);
  DrawFilledEllipse(320, 280, 30, 30);
  FillBar(370, 255, 430, 305);
  Write(300, 316, 7, "Muster 55 AA");
}

// A five-pointed star drawn as one closed path: with non-zero winding its centre is
// filled too. Beside it a concave arrow.
void DrawPolygons() {
  constexpr ScreenPoint star[] = {{480, 28}, {504, 98}, {442, 54}, {518, 54}, {456, 98}};
  SetSolidFill(14);
  SetDrawColour(12);
  FillPolygon(5, star);

  constexpr ScreenPoint arrow[] = {{560, 40}, {620, 65}, {560, 90}, {572, 65}};
  SetSolidFill(3);
  SetDrawColour(11);
  FillPolygon(4, arrow);
}

// The reference points of both text alignments, marked by a cross.
void DrawAlignedText() {
  SetDrawColour(8);
  DrawLine(480, 146, 632, 146);
  DrawLine(556, 128, 556, 164);
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
  Write(556, 146, 15, "zentriert");
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  SetDrawColour(8);
  DrawLine(472, 176, 488, 176);
  DrawLine(480, 168, 480, 184);
  Write(480, 176, 15, "links/oben");
}

// A disc larger than its viewport, clipped to it.
void DrawClippedDisc() {
  constexpr int16_t left = 480;
  constexpr int16_t top = 200;
  SetDrawColour(8);
  DrawLine(left - 1, top - 1, left + 100, top - 1);
  DrawLine(left - 1, top + 60, left + 100, top + 60);
  SetClipViewport(left, top, left + 99, top + 59, true);
  SetSolidFill(9);
  SetDrawColour(15);
  DrawFilledEllipse(50, 30, 45, 45);
  SetClipViewport(0, 0, ScreenMaxX(), ScreenMaxY(), true);
  Write(left, top + 66, 7, "abgeschnitten");
}

void DrawHelp() {
  Write(8, 440, 7, "Esc: Ende   F11 oder Alt+Enter: Vollbild   F12: Bildschirmfoto");
}

void AppendNumber(Text& text, int value) {
  char digits[3];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) text.Append(digits[--count]);
}

// Erases the field with a bar, then writes the codes of the last keys.
void DrawKeyLine() {
  SetSolidFill(0);
  FillBar(kKeyLineX, kKeyLineY, ScreenMaxX(), kKeyLineY + 7);
  Text line = Cp437("Tasten:");
  for (int i = 0; i < lastKeyCount; ++i) {
    line.Append(' ');
    AppendNumber(line, lastKeys[i]);
  }
  SetDrawColour(15);
  DrawText(kKeyLineX, kKeyLineY, line);
}

void RememberKey(uint8_t code) {
  if (lastKeyCount == kKeysShown) {
    for (int i = 1; i < kKeysShown; ++i) lastKeys[i - 1] = lastKeys[i];
    --lastKeyCount;
  }
  lastKeys[lastKeyCount++] = code;
}

}  // namespace

int RunSurfaceDemo(int /*argc*/, char** /*argv*/) {
  OpenGraphics(9, 2, "");
  DrawTitle();
  DrawFontGrid();
  DrawColourBars();
  DrawLines();
  DrawPixels();
  DrawEllipses();
  DrawPolygons();
  DrawAlignedText();
  DrawClippedDisc();
  DrawHelp();
  DrawKeyLine();
  for (;;) {
    const uint8_t code = NextKey();
    if (code == 27) break;
    RememberKey(code);
    if (code == 0) RememberKey(NextKey());  // an extended key's scan code is never Esc
    DrawKeyLine();
  }
  CloseGraphics();
  return 0;
}
