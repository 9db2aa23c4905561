/*
 * Turns the global figure, which must be filled beforehand, into an SVG text in a buffer the
 * caller owns. WriteFigureSvg writes the head, the title, the description and the black ground,
 * then has the figure's bars, lines, marks and texts written in that order; SVG paints in document
 * order, so the words end up on top. Everything passes through one Writer whose failure sticks, so
 * the functions between need no checks and the outcome is read once at the end.
 */
#include "graphs/graph_svg.h"

#include <cmath>

#include "base/real.h"
#include "base/text.h"
#include "graphs/figure.h"
#include "screen/palette.h"
#include "view/screen_layout.h"

namespace {

// The edge is the last pixel's coordinate, so the size is one more: an edge at 99 gives a width of
// 100.
constexpr int kWidth = kSceneRight + 1;
constexpr int kHeight = kSceneBottom + 1;
constexpr Real kFontSize = 10;  // about the 8 x 8 font's height with its line gap

// Appends to a buffer of fixed size; once something did not fit, it stays failed.
struct Writer {
  char* out;
  std::size_t capacity;
  std::size_t length = 0;
  bool failed = false;

  // A piece goes in whole or not at all, and after one refusal even a shorter piece is refused, so
  // no text with a gap can pass for complete. The subtraction cannot wrap, since length never
  // exceeds capacity.
  void Put(std::string_view text) {
    if (failed || text.size() > capacity - length) {
      failed = true;
      return;
    }
    for (const char c : text) out[length++] = c;
  }

  // A number with two decimals, without the locale's help: "-12.25".
  void Number(Real value) {
    // NaN and infinity have no spelling as an SVG number; 0 keeps the attribute readable.
    if (!std::isfinite(value)) value = 0;
    const int32_t hundredths = RoundToInt32Saturated(Ext(value) * 100);
    // Widened before the sign is turned, because the smallest 32-bit value has no positive
    // counterpart in 32 bits.
    const int64_t magnitude = hundredths < 0 ? -int64_t{hundredths} : hundredths;
    char digits[24];
    int n = 0;
    int64_t rest = magnitude;
    // Digits come out last one first, and at least three of them, so that one always stands before
    // the point: 5 hundredths become 5, 0, 0 and print as "0.05".
    do {
      digits[n++] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0 || n < 3);
    if (hundredths < 0) Put("-");
    // From index 2 up lies the whole part; zeros at the end of the decimals are dropped, so 1250
    // gives "12.5" and 1200 gives "12".
    for (int k = n - 1; k >= 2; --k) Put(std::string_view(&digits[k], 1));
    if (digits[1] != '0' || digits[0] != '0') {
      Put(".");
      Put(std::string_view(&digits[1], 1));
      if (digits[0] != '0') Put(std::string_view(&digits[0], 1));
    }
  }

  void Colour(uint8_t index) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const uint8_t* rgb = kPaletteRgb[index & 15];
    char text[8] = {'#'};
    // Each byte gives two hex digits, high half first; after the "#" they fill places 1 to 6.
    for (int k = 0; k < 3; ++k) {
      text[1 + 2 * k] = kHex[rgb[k] >> 4];
      text[2 + 2 * k] = kHex[rgb[k] & 15];
    }
    Put(std::string_view(text, 7));
  }

  // Code page 437 text as UTF-8, with XML's special characters escaped.
  void Escaped(std::string_view cp437) {
    for (const char c : cp437) {
      switch (c) {
        case '&': Put("&amp;"); break;
        case '<': Put("&lt;"); break;
        case '>': Put("&gt;"); break;
        case '"': Put("&quot;"); break;
        default: {
          char utf8[4];
          // Converted byte by byte; a character of code page 437 takes at most three bytes in
          // UTF-8, so four are enough.
          const std::size_t n = Cp437ToUtf8(std::string_view(&c, 1), utf8, sizeof utf8);
          // Control bytes have no place in XML text.
          if (n == 1 && static_cast<uint8_t>(utf8[0]) < 0x20) break;
          Put(std::string_view(utf8, n));
        }
      }
    }
  }

  void Escaped(const Text& text) { Escaped(text.View()); }
};

// The font's pixels fill the cell from its top: a pixel at y covers y..y+1, so a line
// through pixel centres lies half a unit further on.
constexpr Real kPixelCentre = 0.5;

void Lines(Writer& w) {
  for (int16_t k = 0; k < figure.lineCount; ++k) {
    const FigureLine& line = figure.lines[k];
    // A line begun but given fewer than two points has no stretch to stroke.
    if (line.count < 2) continue;
    w.Put("<polyline fill=\"none\" stroke-width=\"1\" stroke=\"");
    w.Colour(line.colour);
    w.Put("\" points=\"");
    for (int16_t i = 0; i < line.count; ++i) {
      // All lines share one array of points; a line is a first index and a count.
      const FigurePoint& p = figure.points[line.first + i];
      if (i > 0) w.Put(" ");
      w.Number(p.x + kPixelCentre);
      w.Put(",");
      w.Number(p.y + kPixelCentre);
    }
    w.Put("\"/>\n");
  }
}

void Bars(Writer& w) {
  for (int16_t k = 0; k < figure.barCount; ++k) {
    const FigureBar& bar = figure.bars[k];
    w.Put("<rect x=\"");
    // The corners may come in either order, but SVG allows no negative width or height, hence the
    // smaller corner and the absolute difference.
    w.Number(std::fmin(bar.x1, bar.x2));
    w.Put("\" y=\"");
    w.Number(std::fmin(bar.y1, bar.y2));
    w.Put("\" width=\"");
    // Both corner pixels belong to the bar: from 10 to 14 is a width of 5. For the same reason the
    // bar gets no shift to the pixel centres.
    w.Number(std::fabs(bar.x2 - bar.x1) + 1);
    w.Put("\" height=\"");
    w.Number(std::fabs(bar.y2 - bar.y1) + 1);
    w.Put("\" fill=\"");
    w.Colour(bar.colour);
    w.Put("\"><title>");
    w.Escaped(bar.title);
    w.Put("</title></rect>\n");
  }
}

void Marks(Writer& w) {
  for (int16_t k = 0; k < figure.markCount; ++k) {
    const FigureMark& mark = figure.marks[k];
    w.Put("<circle r=\"3\" cx=\"");
    w.Number(mark.at.x + kPixelCentre);
    w.Put("\" cy=\"");
    w.Number(mark.at.y + kPixelCentre);
    w.Put("\" stroke=\"");
    w.Colour(mark.colour);
    w.Put("\" fill=\"");
    if (mark.ring) {
      w.Put("none");
    } else {
      w.Colour(mark.colour);
    }
    w.Put("\"><title>");
    w.Escaped(mark.title);
    w.Put("</title></circle>\n");
  }
}

void Texts(Writer& w) {
  for (int16_t k = 0; k < figure.textCount; ++k) {
    const FigureText& text = figure.texts[k];
    // The cell's baseline: the raster puts the 8-pixel cell's top, middle or bottom at y.
    const Real top = text.vertical == VerticalAlign::Top      ? text.at.y
                     : text.vertical == VerticalAlign::Centre ? text.at.y - 4
                                                              : text.at.y - 8;
    w.Put("<text x=\"");
    w.Number(text.at.x);
    w.Put("\" y=\"");
    // SVG places text by its baseline. With y at 100, Top gives 108, Centre 104 and Bottom 100.
    w.Number(top + 8);
    w.Put("\" text-anchor=\"");
    w.Put(text.horizontal == HorizontalAlign::Left     ? "start"
          : text.horizontal == HorizontalAlign::Centre ? "middle"
                                                       : "end");
    w.Put("\" fill=\"");
    w.Colour(text.colour);
    w.Put("\">");
    w.Escaped(text.text);
    w.Put("</text>\n");
  }
}

}  // namespace

// The text in out gets no closing zero; the returned length alone marks its end. After a 0, out
// may still hold the beginning of a document.
std::size_t WriteFigureSvg(std::string_view momentWords, char* out, std::size_t capacity) {
  Writer w{out, capacity};
  w.Put("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
  w.Put(
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
      "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
  w.Put("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  // Only the nominal size is doubled; the viewBox keeps the scene's units, so all coordinates go
  // in unscaled.
  w.Number(2 * kWidth);
  w.Put("\" height=\"");
  w.Number(2 * kHeight);
  w.Put("\" viewBox=\"0 0 ");
  w.Number(kWidth);
  w.Put(" ");
  w.Number(kHeight);
  w.Put("\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"");
  w.Number(kFontSize);
  w.Put("\">\n<title>");
  w.Escaped(figure.title);
  w.Put("</title>\n<desc>");
  w.Escaped(momentWords);
  w.Put("</desc>\n<rect x=\"0\" y=\"0\" width=\"");
  w.Number(kWidth);
  w.Put("\" height=\"");
  w.Number(kHeight);
  w.Put("\" fill=\"#000000\"/>\n");
  Bars(w);
  Lines(w);
  Marks(w);
  Texts(w);
  w.Put("</svg>\n");
  return w.failed ? 0 : w.length;
}
