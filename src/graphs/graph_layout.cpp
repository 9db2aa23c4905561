/*
 * Turns the layout's constants into plot frames and places the title and the notes as texts in the
 * shared figure.
 */
#include "graphs/graph_layout.h"

#include "graphs/figure.h"
#include "view/screen_layout.h"

namespace {

constexpr Real kRoomBelowFrame = 28;  // the ticks' numbers and the axis's name
constexpr Real kRoomAboveFrame = 14;  // the quantity's name over the frame

}  // namespace

PlotBox StackedBox(int16_t k, int16_t count) {
  const Real height = (kGraphNotesY - kGraphTopY) / count;
  PlotBox box;
  box.left = kGraphLeft;
  box.right = kGraphRight;
  // For two frames the height is 200: the first runs from 40 to 212, the second from 254 to 412.
  // The first needs no extra room above, as kGraphTopY already leaves it.
  box.top = kGraphTopY + k * height + (k == 0 ? 0 : kRoomAboveFrame);
  box.bottom = kGraphTopY + (k + 1) * height - kRoomBelowFrame;
  return box;
}

void AddGraphTitle(const Text& title) {
  figure.title = title;
  AddFigureText((kSceneRight + 1) / 2.0, kGraphTitleY, HorizontalAlign::Centre, VerticalAlign::Top,
                15, title);
}

void AddGraphNote(int16_t k, const Text& text, uint8_t colour) {
  AddFigureText(kGraphLeft, kGraphNotesY + k * kGraphLineHeight, HorizontalAlign::Left,
                VerticalAlign::Top, colour, text);
}
