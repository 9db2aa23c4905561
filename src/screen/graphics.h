#pragma once
// The graphics surface the program draws on: a 640 x 480, 16-colour screen. Coordinates
// are relative to the current viewport and every primitive is clipped to it. Drawing a
// primitive again with the same arguments in colour 0 clears exactly the pixels it set;
// the scene erases its last picture that way.
#include <cstdint>
#include <string_view>

enum class HorizontalAlign : uint8_t { Left, Centre, Right };
enum class VerticalAlign : uint8_t { Top, Centre, Bottom };

struct ScreenPoint {
  int16_t x;
  int16_t y;

  bool operator==(const ScreenPoint&) const = default;
};

constexpr int kMaxPolygonPoints = 10000;

// Opens the window (or the headless screen): black, viewport the whole screen with
// clipping, text left/top, drawing colour 15, solid fill 15. There is one screen, 640 x 480
// in 16 colours, and no driver files: the codes and the directory change nothing. They
// stay because they are the start-up's record of the screen it asks for (9 the VGA
// adapter, 2 its 640 x 480 mode), kept in the driver's state like its other settings.
void OpenGraphics(int16_t driverCode, int16_t modeCode, std::string_view driverDirectory);
void CloseGraphics();
void ClearScreen();  // the whole screen black; the viewport stays

// Later coordinates are relative to (x1, y1). With clip set, drawing stays inside the
// rectangle; without it, inside the screen.
void SetClipViewport(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip);
int16_t ScreenMaxX();                              // 639
int16_t ScreenMaxY();                              // 479
void PixelAspect(uint16_t& xAsp, uint16_t& yAsp);  // square pixels: equal

void SetDrawColour(uint8_t colour);  // lines, outlines, text
void SetSolidFill(uint8_t colour);   // bars, ellipses, polygons
// 8 x 8 pattern, one byte a row from the top, high bit leftmost, aligned to the screen:
// set bits in the colour, clear bits black.
void SetPatternFill(const uint8_t pattern[8], uint8_t colour);

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // both ends included
void SetPixel(int16_t x, int16_t y, uint8_t colour);
void FillBar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // both corners included
// Interior in the fill, outline in the drawing colour; a radius of 0 is the centre pixel.
void DrawFilledEllipse(int16_t x, int16_t y, int16_t rx, int16_t ry);
// Closed polygon of up to kMaxPolygonPoints points: interior in the fill (non-zero
// winding), outline in the drawing colour.
void FillPolygon(int16_t count, const ScreenPoint* points);

// Code page 437 text in the 8 x 8 font: only the set pixels of each glyph, in the
// drawing colour, placed by the alignment.
void DrawText(int16_t x, int16_t y, std::string_view text);
void SetTextAlign(HorizontalAlign horizontal, VerticalAlign vertical);
int16_t MeasureTextWidth(std::string_view text);
int16_t MeasureTextHeight(std::string_view text);
