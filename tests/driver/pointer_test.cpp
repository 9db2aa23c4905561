// The pointer through the headless backend: presses, drags, releases and wheel notches
// posted as a window would post them, in framebuffer pixels; the results read off the
// settings and, after a step, off the panels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/pointer_input.h"
#include "kepler/kepler_state.h"
#include "panels/control_page.h"
#include "panels/object_panel.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "support/screen_text.h"
#include "support/scripted_input.h"
#include "view/projection.h"
#include "view/view_settings.h"

namespace {

// Drives the pointer code end to end: a test starts the program, posts presses, motions, releases
// and wheel notches, lets the input passes take them, and reads the result from global state, from
// the text on the panels and from a marker pixel in the scene. A table holds the single gestures,
// and one loop runs the whole table in a fixed order of set-up, marker, events, input passes, step
// and check. Places are looked up from what was last drawn, so a step has to draw the screen
// before a gesture is aimed. Three further tests cover how events queue: their order among keys,
// one gesture per pass, and input before the simulation step.
constexpr PointerButton kLeft = PointerButton::kLeft;
constexpr PointerButton kRight = PointerButton::kRight;
constexpr int kErde = 4;  // with planet=9: Sonne, Merkur, Venus, Erde, ..., Pluto, Mond
constexpr int kMond = 11;

// Plain int, so that sums and places off the screen such as -300 can be written without casts; the
// helpers narrow to int16_t when they post.
struct Point {
  int x, y;
};

// Posts the two events only. Nothing is selected or switched until an input pass takes them, so
// several clicks posted in a row are aimed at the screen as it was before the first of them acted.
void Click(Point at, PointerButton button = kLeft) {
  PostPointerPress(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), button);
  PostPointerRelease(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), button);
}

// Notches of the wheel with the pointer at a place, the middle of the scene unless said.
void Wheel(int notches, Point at = {215, 240}) {
  // A positive count is away from the user, which zooms in. The count travels in a single event,
  // so Wheel(3) is taken in one pass while three calls of Wheel(1) are three events.
  PostWheel(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), static_cast<int16_t>(notches));
}

// A drag by (dx, dy) in a few motions, as a hand moves.
void Drag(Point from, int dx, int dy, PointerButton button = kLeft) {
  PostPointerPress(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y), button);
  // Multiplying before dividing makes the last motion land exactly on the release place: for dx =
  // 73 the motions are at 18, 36, 54 and 73. Dividing first would stop at 72.
  for (int part = 1; part <= 4; ++part) {
    PostPointerMotion(static_cast<int16_t>(from.x + dx * part / 4),
                      static_cast<int16_t>(from.y + dy * part / 4));
  }
  PostPointerRelease(static_cast<int16_t>(from.x + dx), static_cast<int16_t>(from.y + dy), button);
}

// The passes of the input, without a simulation step between them (keys and pointer come
// first). True when a pass ended the loop.
bool TakeInput() {
  // Goes on until nothing waits, since one pass takes one key or one gesture. When a pass ends the
  // loop, whatever was posted after it stays unread.
  while (InputWaiting()) {
    ReadPassInput();
    if (PassEnds()) return true;
  }
  return false;
}

// Where body i is on the screen: the centre of its disc as last drawn.
Point BodyOnScreen(int i) {
  int16_t x = 0, y = 0;
  // Takes the saved positions and the projection of the last drawing, so it needs a SimulationStep
  // before it, and after moving a body by hand it needs another.
  PlaceOnScreenPrevious(table.savedBodies[static_cast<int16_t>(i)].position, x, y);
  return Point{x, y};
}

// A point inside the first place where the text is shown, dx pixels into it.
Point TextOnScreen(const char* utf8, int dx = 3) {
  const std::optional<std::pair<int, int>> at = FindText(FramebufferPixelLit, utf8);
  if (!at) {
    // Marks the test as failed but lets it run on, because a function with a return value cannot
    // use a fatal assertion. The point given back lies off the screen, so the click that follows
    // hits no row.
    ADD_FAILURE() << "not on the screen: " << utf8;
    return Point{-100, -100};
  }
  // Three pixels in and three down lie inside the first letter, clear of the edges of its cell and
  // row.
  return Point{at->first + dx, at->second + 3};
}

// The cell of column c of the row where the text is shown (the key glyphs of a legend row).
Point GlyphOfRow(const char* rowText, int column) {
  const Point row = TextOnScreen(rowText);
  // The legend's text starts at x 435 in cells 8 pixels wide: column 0 gives 438 and column 2
  // gives 454. In a two-key row these are the left and the right key glyph. Only the row's height
  // comes from the text.
  return Point{435 + 8 * column + 3, row.y};
}

// Searches the whole framebuffer, not one panel, and sees only what has been drawn: a setting
// changed since the last drawing still shows its old text.
bool Shows(const char* utf8) { return FindText(FramebufferPixelLit, utf8).has_value(); }

// The scene area's marker: a wipe takes it.
void SetSceneMarker() { SetPixel(2, 470, 5); }
// The framebuffer is indexed row first, so this is the pixel that SetPixel(2, 470, 5) lights. An
// unlit pixel reads as wiped too, so the marker has to be set before the gesture or the answer
// means nothing.
bool SceneWiped() { return framebuffer[470][2] == 0; }

// Two bodies at the same place on the screen, the second in front (larger rotated z) when
// secondInFront, else behind.
void OverlapBodies(bool secondInFront) {
  // The depth is the only difference between the two bodies. The view is not turned in these
  // cases, so z stays the depth and does not shift the place on the screen.
  const Real z = secondInFront ? 1e10 : -1e10;
  // At 1.1e9 to the pixel this is 100 pixels right of the scene's centre, away from the Sun's
  // disc.
  table.bodies[2].position = Vec3{1.1e11, 0, 0};
  table.bodies[3].position = Vec3{1.1e11, 0, z};
  // Draws both bodies at their new place; BodyOnScreen would otherwise still give the old one.
  SimulationStep();
}

// One row of the table. The three functions run at different times: before prepares the state,
// post runs once the screen is drawn and so may look up places, and check runs after the input has
// been taken and, unless the program ended, after one more step.
struct PointerCase {
  const char* name;
  std::vector<std::string> words;
  std::function<void()> before;  // after the first step, which drew the scene and panels
  std::function<void()> post;    // the pointer events, posted when their places are known
  std::function<void()> check;
  bool ends = false;
};

// Fills a slot of the table that has no work to do; calling an empty std::function would throw
// instead.
void Nothing() {}

// Built once, at the first call, and kept for the whole run, so the reference stays valid. The
// lambdas capture nothing and work on the global state, which the test resets by a fresh start
// before each case.
const std::vector<PointerCase>& PointerCases() {
  static const std::vector<PointerCase> cases = {
      // The wheel.
      {"a notch away from the user zooms in as <",
       {"planet=9"},
       Nothing,
       [] { Wheel(1); },
       [] {
         // The start is 1.1e9 to the pixel and a notch halves it; the legend shows the same ratio
         // as a percentage of the start, hence 50.
         EXPECT_DOUBLE_EQ(frame.viewScale, 5.5e8);
         EXPECT_TRUE(SceneWiped());
         EXPECT_TRUE(Shows("Zoom=50"));
       }},
      {"a notch towards the user zooms out as >",
       {"planet=9"},
       Nothing,
       [] { Wheel(-1); },
       [] {
         EXPECT_DOUBLE_EQ(frame.viewScale, 2.2e9);
         EXPECT_EQ(view.sizeDivisor, 2);
         EXPECT_TRUE(Shows("Zoom=200"));
       }},
      {"three notches at once zoom three times",
       {"planet=9"},
       Nothing,
       [] { Wheel(3); },
       [] { EXPECT_DOUBLE_EQ(frame.viewScale, 1.375e8); }},
      {"at the zoom limit a notch in does nothing, not even a wipe",
       {"planet=9"},
       [] {
         // Seven halvings lead from 1.1e9 to 1.1e9 / 128 = 8593750, the closest view.
         for (int i = 0; i < 7; ++i) CarryOutCommand('<');
         SimulationStep();
         SetSceneMarker();
       },
       [] { Wheel(1); },
       [] {
         EXPECT_DOUBLE_EQ(frame.viewScale, 8593750);
         EXPECT_FALSE(SceneWiped());
       }},
      {"at the widest zoom a notch out does nothing, a notch in comes back",
       {"planet=9"},
       [] {
         // Far more doublings than a double could hold from 1.1e9, which would overflow after
         // about a thousand. The loop therefore ends at the limit and not merely near it.
         for (int i = 0; i < 2000; ++i) CarryOutCommand('>');
         SimulationStep();
       },
       [] {
         const Real widest = frame.viewScale;
         Wheel(-1);
         // The notch out has to be taken here, inside the posting, so that the scale can be
         // compared before the notch in changes it.
         EXPECT_FALSE(TakeInput());
         EXPECT_EQ(frame.viewScale, widest);
         Wheel(1);
       },
       [] {
         // One notch in halves the widest scale, so doubling it gives the widest back, which must
         // still be a finite number.
         EXPECT_TRUE(std::isfinite(frame.viewScale * 2)) << "one notch back in from the widest";
       }},
      {"the wheel zooms over the whole scene, to its last column beside the separator",
       {"planet=9"},
       Nothing,
       [] {
         // Three places at the scene's edges, two notches in and one out: if all three count, one
         // halving is left and the zoom reads 50. Column 430 is the last one that belongs to the
         // scene.
         Wheel(1, {0, 0});
         Wheel(1, {430, 479});
         Wheel(-1, {0, 479});
       },
       [] { EXPECT_TRUE(Shows("Zoom=50")); }},
      {"the wheel over the separator, the panels or the black border does nothing",
       {"planet=9"},
       Nothing,
       [] {
         // One column further than the last place where the wheel still zooms.
         Wheel(1, {431, 240});             // the separator line
         Wheel(1, TextOnScreen("Zoom="));  // the legend's zoom row
         Wheel(-1, TextOnScreen("Erde"));  // the distance list
         Wheel(1, {500, 20});              // the object panel
         // One pixel beyond the four edges of the 640 by 480 picture, and a place far outside.
         // Negative values must not be taken for the scene's first column or row.
         for (const Point border : {Point{-1, 240}, Point{215, -1}, Point{215, 480},
                                    Point{640, 240}, Point{-300, -200}}) {
           Wheel(1, border);
         }
       },
       [] {
         // Scale, marker and text are checked together, since a notch in and a notch out could
         // cancel each other in the scale alone, while the wipe would still show.
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         EXPECT_FALSE(SceneWiped());
         EXPECT_TRUE(Shows("Zoom=100"));
       }},
      {"at the zoom limit a notch out comes back",
       {"planet=9"},
       [] {
         for (int i = 0; i < 7; ++i) CarryOutCommand('<');
         // Draws the scene at the closest zoom before the notch out is posted; the expected
         // 17187500 is twice the limit of 8593750.
         SimulationStep();
       },
       [] { Wheel(-1); },
       [] { EXPECT_DOUBLE_EQ(frame.viewScale, 17187500); }},

      // Drags in the scene.
      {"a drag to the right turns the third angle up, one step per 21 pixels",
       {"planet=9"},
       Nothing,
       [] {
         // 3 * 21 + 10 = 73 pixels hold three whole steps of 9 degrees, so the angle is 27. The 10
         // pixels left over turn nothing and are not rounded up.
         Drag({100, 240}, 3 * kDragStepPixels + 10, 0);
       },
       [] {
         EXPECT_TRUE(Shows("+/- W3=27°"));
         EXPECT_TRUE(Shows("+/- W2=0°"));
         EXPECT_TRUE(Shows("+/- W1=0°"));
         EXPECT_TRUE(SceneWiped());
       }},
      {"a drag to the left turns it down",
       {"planet=9"},
       Nothing,
       [] {
         Drag({300, 240}, -2 * kDragStepPixels, 0);
       },
       [] { EXPECT_TRUE(Shows("+/- W3=-18°")); }},
      {"a drag down tilts by the second angle up, a drag up down",
       {"planet=9"},
       Nothing,
       [] {
         // Four steps down and one up leave three, 27 degrees. The second drag adds to the angle
         // the first one left and does not start from zero.
         Drag({200, 100}, 0, 4 * kDragStepPixels);
         Drag({200, 300}, 0, -kDragStepPixels);
       },
       [] {
         EXPECT_TRUE(Shows("+/- W2=27°"));
         EXPECT_TRUE(Shows("+/- W3=0°"));
       }},
      {"a diagonal drag turns both",
       {"planet=9"},
       Nothing,
       [] {
         // The two directions are counted apart: two steps across and two down give 18 degrees on
         // each angle.
         Drag({100, 100}, 2 * kDragStepPixels, 2 * kDragStepPixels);
       },
       [] {
         EXPECT_TRUE(Shows("+/- W2=18°"));
         EXPECT_TRUE(Shows("+/- W3=18°"));
       }},
      {"a drag across the scene turns it about 180 degrees",
       {"planet=9"},
       Nothing,
       [] {
         // 430 / 21 gives 20 whole steps, and 20 * 9 = 180 degrees. The half turn has to read as
         // 180, not as -180.
         Drag({0, 240}, 430, 0);
       },
       [] { EXPECT_TRUE(Shows("+/- W3=180°")); }},
      {"a drag out and back gives its steps back",
       {"planet=9"},
       Nothing,
       [] {
         // Posted by hand because Drag only moves one way. Three steps out and two back leave one:
         // the steps follow the distance from the press, not the length of the path.
         PostPointerPress(200, 200, kLeft);
         PostPointerMotion(200 + 3 * kDragStepPixels, 200);
         PostPointerMotion(200 + kDragStepPixels, 200);
         PostPointerRelease(200 + kDragStepPixels, 200, kLeft);
       },
       [] { EXPECT_TRUE(Shows("+/- W3=9°")); }},
      {"with the right button a drag to the right turns the first angle down",
       {"planet=9"},
       Nothing,
       [] {
         // The 50 pixels down would be two steps with the left button. They show that the right
         // button ignores the vertical part.
         Drag({100, 240}, 2 * kDragStepPixels, 50, kRight);
       },
       [] {
         EXPECT_TRUE(Shows("+/- W1=-18°"));
         EXPECT_TRUE(Shows("+/- W2=0°")) << "the right button turns about the first axis only";
         EXPECT_TRUE(Shows("+/- W3=0°"));
       }},
      {"a drag that starts on the panels turns nothing, nor is it a click",
       {"planet=9"},
       Nothing,
       [] { Drag(TextOnScreen("Vektoranzeige"), -200, 0); },
       [] {
         // The press is on the Vectors row and the release 200 pixels to the left, in the scene.
         // The place of the press decides, and having moved too far it is no click on the row
         // either.
         EXPECT_EQ(view.angleW3, 0);
         EXPECT_FALSE(view.showVectors);
       }},
      {"a move of a few pixels is still a click: on empty space, nothing",
       {"planet=9"},
       [] { SetSceneMarker(); },
       [] {
         // The farthest move that still counts as a click, in both directions at once; the place
         // is empty, so the click has nothing to select.
         Drag({20, 20}, kClickSlop, -kClickSlop);
       },
       [] {
         EXPECT_EQ(view.angleW3, 0);
         EXPECT_EQ(view.angleW2, 0);
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_FALSE(SceneWiped());
       }},

      {"a cancelled press is no click, and a cancelled drag turns no further",
       {"planet=9"},
       Nothing,
       [] {
         const Point erde = BodyOnScreen(kErde);
         // Aimed at the Erde's disc, so that the release would select it if the cancel did not
         // forget the press.
         PostPointerPress(static_cast<int16_t>(erde.x + 5), static_cast<int16_t>(erde.y), kLeft);
         PostPointerCancel();
         PostPointerRelease(static_cast<int16_t>(erde.x + 5), static_cast<int16_t>(erde.y), kLeft);
         PostPointerPress(100, 240, kLeft);
         // Two steps are turned before the cancel. The motion to five steps after it would give 45
         // degrees if the drag still went on.
         PostPointerMotion(100 + 2 * kDragStepPixels, 240);
         PostPointerCancel();
         PostPointerMotion(100 + 5 * kDragStepPixels, 240);
         PostPointerRelease(100 + 5 * kDragStepPixels, 240, kLeft);
       },
       [] {
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_TRUE(Shows("+/- W3=18°")) << "the steps before the cancel stay";
       }},

      // Clicks in the scene.
      {"a click on the Erde's disc selects it, as Tab would",
       {"planet=9"},
       Nothing,
       [] {
         const Point erde = BodyOnScreen(kErde);
         Click({erde.x + 5, erde.y});  // beside the Mond, which sits on the Erde at this zoom
       },
       [] {
         EXPECT_EQ(view.selectedBody, kErde);
         // The panel remembers the body it last drew, so this tells that the new selection was
         // drawn and not only stored.
         EXPECT_EQ(objectPanel.previousBody, kErde) << "the step drew the new selection";
         EXPECT_TRUE(Shows("4. Objekt: Erde"));
         EXPECT_TRUE(Shows("Entfernung Erde zu :"));
       }},
      {"a click within a few pixels of a small disc's centre selects it",
       {"planet=9"},
       Nothing,
       [] {
         const Point merkur = BodyOnScreen(2);
         // 3 across and 2 up is about 3.6 pixels from the centre, outside the radius of 3, so only
         // the margin around small discs can make this a hit.
         Click({merkur.x + 3, merkur.y - 2});  // off its disc of radius 3
       },
       [] { EXPECT_TRUE(Shows("2. Objekt: Merkur")); }},
      {"where discs overlap the one in front wins",
       {"planet=9"},
       [] { OverlapBodies(true); },
       [] { Click(BodyOnScreen(2)); },
       [] { EXPECT_EQ(view.selectedBody, 3); }},
      {"and the other way round",
       {"planet=9"},
       [] { OverlapBodies(false); },
       [] { Click(BodyOnScreen(3)); },
       [] { EXPECT_EQ(view.selectedBody, 2); }},
      {"a click with centring on selects and wipes the scene",
       {"planet=9"},
       [] {
         // With centring on, a new selection moves the scene's centre. The step draws the centred
         // scene first, and the marker goes in after it.
         CarryOutCommand('Z');
         SimulationStep();
         SetSceneMarker();
       },
       [] {
         // Looked up after the centring step, since the Erde's place depends on the centre in use.
         const Point erde = BodyOnScreen(kErde);
         Click({erde.x + 5, erde.y});
       },
       [] {
         EXPECT_EQ(view.selectedBody, kErde);
         EXPECT_TRUE(SceneWiped()) << "the picture moves as a whole to the new centre";
         EXPECT_TRUE(Shows("4. Objekt: Erde"));
       }},
      {"a click on the selected body does nothing",
       {"planet=9"},
       [] {
         // Centring is on here because that is when a selection wipes the scene: clicking the body
         // already selected must not count as a new one.
         CarryOutCommand('Z');
         SimulationStep();
         SetSceneMarker();
       },
       [] { Click(BodyOnScreen(1)); },
       [] {
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_EQ(objectPanel.previousBody, 1);
         EXPECT_FALSE(SceneWiped()) << "centred, yet nothing to wipe";
       }},
      {"a click on empty space does nothing",
       {"planet=9"},
       [] { SetSceneMarker(); },
       [] {
         Click({10, 10});
       },
       [] {
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_FALSE(SceneWiped());
       }},
      {"a click on the black border beside a disc does nothing",
       {"planet=9"},
       [] {
         // The scene's centre is at column 215, so 215 pixels to the left put Merkur's centre on
         // column 0 and half its disc beyond the edge.
         table.bodies[2].position = Vec3{-215 * 1.1e9, 0, 0};  // centred on x 0
         SimulationStep();
       },
       [] {
         const Point merkur = BodyOnScreen(2);
         EXPECT_EQ(merkur.x, 0);
         // One and two pixels from the centre, near enough to hit if only the distance counted;
         // being off the picture rules them out.
         Click({-2, merkur.y});
         Click({-1, merkur.y}, kRight);
       },
       [] { EXPECT_EQ(view.selectedBody, 1); }},
      {"a click on the border right of the panels does nothing",
       {"planet=9"},
       Nothing,
       [] {
         // Column 640 is the first one right of the picture. The heights are those of rows that do
         // act, so only the column can make these clicks miss.
         Click({640, TextOnScreen("Vektoranzeige").y});
         Click({700, TextOnScreen("Erde").y});
       },
       [] {
         EXPECT_FALSE(view.showVectors);
         EXPECT_EQ(view.selectedBody, 1);
       }},

      // The distance list.
      {"a click on a row of the distance list selects that body",
       {"planet=9"},
       Nothing,
       [] { Click(TextOnScreen("Erde")); },
       [] {
         EXPECT_EQ(view.selectedBody, kErde);
         EXPECT_TRUE(Shows("Entfernung Erde zu :"));
       }},
      {"rows below the selected body's place shift by one",
       {"planet=9"},
       [] {
         // 9 is Tab: from the Sun over Merkur to Venus, body 3. The list leaves out the selected
         // body, so its third row is body 4, the Erde; from that row on the body is the row's
         // number plus one.
         CarryOutCommand(9);
         CarryOutCommand(9);
         SimulationStep();  // Venus selected: the list skips it
       },
       [] {
         Click(TextOnScreen("Erde", 30));  // right of the name, on the row
       },
       [] { EXPECT_TRUE(Shows("4. Objekt: Erde")) << "the row after Venus's place, not Mars"; }},
      {"a second click on the list before it is drawn anew does nothing",
       {"planet=9"},
       Nothing,
       [] {
         // Both places are looked up and both clicks posted before either is taken. The first
         // changes the selection, and until the list is drawn for it a row on the screen no longer
         // tells which body is meant.
         Click(TextOnScreen("Erde"));
         Click(TextOnScreen("Mars"));  // still the Sun's list on the screen: Mars is not there
       },
       [] { EXPECT_EQ(view.selectedBody, kErde); }},
      {"the last row of the list is the Mond",
       {"planet=9"},
       Nothing,
       [] { Click(TextOnScreen("Mond")); },
       [] { EXPECT_EQ(view.selectedBody, kMond); }},
      {"below the list nothing",
       {"planet=9"},
       Nothing,
       [] {
         const Point mond = TextOnScreen("Mond");
         // Rows are 11 pixels high, so this is the same column one row below the last entry.
         Click({mond.x, mond.y + 11});
       },
       [] { EXPECT_EQ(view.selectedBody, 1); }},

      // The legend.
      {"the legend rows are their keys",
       {"planet=9"},
       Nothing,
       [] {
         // Four clicks on four different rows, so that no switch undoes another; they are read
         // together after one step.
         Click(TextOnScreen("Vektoranzeige"));
         Click(TextOnScreen("Zentrierung"), kRight);  // either button on a one-key row
         Click(TextOnScreen("Lichthorizont"));
         Click(TextOnScreen("Bahnlinien", 60));
       },
       [] {
         EXPECT_TRUE(Shows("Vektoranzeige=an"));
         EXPECT_TRUE(Shows("Zentrierung=an"));
         EXPECT_TRUE(Shows("Lichthorizont=an"));
         EXPECT_TRUE(Shows("Bahnlinien=aus")) << "on at the start";
       }},
      {"the key glyph of a one-key row too",
       {"planet=9"},
       Nothing,
       [] { Click(GlyphOfRow("Vektoranzeige", 2)); },
       [] { EXPECT_TRUE(view.showVectors); }},
      {"A adds an asteroid, Del deletes the selected body",
       {"planet=9"},
       Nothing,
       [] {
         Click(TextOnScreen("Asteroid"));
         Click(TextOnScreen("Planet löschen"));
       },
       [] {
         // Eleven bodies, plus the asteroid, less the Sun. The bodies behind the Sun move up by
         // one, so Merkur is now body 1 and the asteroid, added as number 12, is number 11.
         EXPECT_EQ(table.bodyCount, 11);
         EXPECT_EQ(table.bodies[1].name, "Merkur") << "the Sun went";
         EXPECT_EQ(table.bodies[11].name, "Asteroid 1");
       }},
      {"N redraws the screen",
       {"planet=9"},
       [] { SetPixel(630, 285, 5); },  // between the panels, where nothing is drawn
       [] { Click(TextOnScreen("Bild Neuaufbau")); },
       [] { EXPECT_EQ(framebuffer[285][630], 0); }},
      {"F starts the Kepler test on the selected body",
       {"planet=9"},
       [] { SelectBody(kErde); },
       [] { Click(TextOnScreen("Fläche pro Zeit")); },
       [] {
         EXPECT_EQ(mode.activity, Activity::kKeplerTest);
         EXPECT_TRUE(Shows("Test 2.Keplersche Gesetz"));
       }},
      {"D enters demo mode",
       {"planet=9"},
       Nothing,
       [] { Click(TextOnScreen("Demomodus")); },
       [] { EXPECT_EQ(mode.activity, Activity::kDemo); }},
      {"Esc ends the program",
       {"planet=9"},
       Nothing,
       [] { Click(TextOnScreen("Ende")); },
       Nothing,
       true},
      // The row between Esc and the angles is K; on the first-law page its own K row
      // leads on to the third-law page, whose free last row leads back.
      {"the Kepler row and the pages' K rows are K",
       {"planet=9"},
       [] { SetSceneMarker(); },
       [] {
         const Point ende = TextOnScreen("Ende");
         // One row below the Esc row, found by its distance because its own text is not looked
         // for.
         Click({ende.x, ende.y + 11});
         // Row 11 of the panel, counted from 0 at height 290, and 3 pixels into it. It is posted
         // while the legend still shows, and works because a click is matched with the page in
         // force when it is taken, not when it was posted.
         Click({ende.x, 290 + 11 * 11 + 3});
       },
       [] {
         EXPECT_FALSE(SceneWiped());
         EXPECT_EQ(mode.page, ControlPage::kThirdLaw);
         EXPECT_TRUE(Shows("3. Gesetz (AE, Jahre)"));
         // Row 16, the last one, at height 469. It can only be clicked here, once the two earlier
         // clicks have led to the third-law page, and so the check has to take the input itself.
         Click({440, 290 + 16 * 11 + 3});
         TakeInput();
         EXPECT_EQ(mode.page, ControlPage::kLegend);
         EXPECT_TRUE(Shows("+/- W1=0°"));
       }},

      // The two-key rows: each glyph its key, the text the first key (left) or the second
      // (right).
      {"+ and - glyphs, and the row's text",
       {"planet=9"},
       Nothing,
       [] {
         // Three times + and four times - in all, each worth 2 hours: 24 + 6 - 8 = 22. Seven
         // clicks with an uneven sum show a wrong button or glyph, where an even one could hide
         // it.
         Click(GlyphOfRow("Zeit-Schritt", 0));          // +
         Click(GlyphOfRow("Zeit-Schritt", 0));          // +
         Click(GlyphOfRow("Zeit-Schritt", 2));          // -
         Click(TextOnScreen("Zeit-Schritt"));           // +
         Click(TextOnScreen("Zeit-Schritt"), kRight);   // -
         Click(TextOnScreen("Zeit-Schritt"), kRight);   // -
         Click(GlyphOfRow("Zeit-Schritt", 2), kRight);  // - (a glyph is its key)
       },
       [] { EXPECT_TRUE(Shows("Zeit-Schritt=22 h")); }},
      {"TAB's row: Tab with the left button",
       {"planet=9"},
       Nothing,
       [] { Click(TextOnScreen("Planetwechsel")); },
       [] { EXPECT_TRUE(Shows("2. Objekt: Merkur")); }},
      {"TAB's row: Shift-Tab with the right button",
       {"planet=9"},
       Nothing,
       [] { Click(TextOnScreen("Planetwechsel"), kRight); },
       [] { EXPECT_TRUE(Shows("11. Objekt: Mond")); }},
      {"< and > glyphs, and the row's text",
       {"planet=9"},
       Nothing,
       [] {
         // Three zooms in and three out end at the start, 100 percent.
         Click(GlyphOfRow("Zoom=", 0));         // <
         Click(GlyphOfRow("Zoom=", 0));         // <
         Click(GlyphOfRow("Zoom=", 2));         // >
         Click(TextOnScreen("Zoom="), kRight);  // >
         Click(TextOnScreen("Zoom="), kRight);  // >
         Click(TextOnScreen("Zoom="));          // <
       },
       [] { EXPECT_TRUE(Shows("Zoom=100")); }},
      {"7 and 9 glyphs, and the row's text",
       {"planet=9"},
       Nothing,
       [] {
         // Four turns up and three down leave one step, 9 degrees.
         Click(GlyphOfRow("+/- W1", 0));         // 7
         Click(GlyphOfRow("+/- W1", 0));         // 7
         Click(GlyphOfRow("+/- W1", 0));         // 7
         Click(GlyphOfRow("+/- W1", 2));         // 9
         Click(TextOnScreen("+/- W1"));          // 7
         Click(TextOnScreen("+/- W1"), kRight);  // 9
         Click(TextOnScreen("+/- W1"), kRight);  // 9
       },
       [] { EXPECT_TRUE(Shows("+/- W1=9°")); }},
      {"4 and 6 glyphs",
       {"planet=9"},
       Nothing,
       [] {
         // Three times 6 turns down and 4 once up: -27 + 9 = -18 degrees.
         Click(GlyphOfRow("+/- W2", 2));         // 6
         Click(GlyphOfRow("+/- W2", 2));         // 6
         Click(GlyphOfRow("+/- W2", 0));         // 4
         Click(TextOnScreen("+/- W2"), kRight);  // 6
       },
       [] { EXPECT_TRUE(Shows("+/- W2=-18°")); }},
      {"1 and 3 glyphs",
       {"planet=9"},
       Nothing,
       [] {
         // Three times 1 turns up and 3 once down: 27 - 9 = 18 degrees.
         Click(GlyphOfRow("+/- W3", 0));  // 1
         Click(GlyphOfRow("+/- W3", 0));  // 1
         Click(GlyphOfRow("+/- W3", 2));  // 3
         Click(TextOnScreen("+/- W3"));   // 1
       },
       [] { EXPECT_TRUE(Shows("+/- W3=18°")); }},

      // The Kepler test: only its F row acts.
      {"in the Kepler test the wheel, drags and clicks on bodies, list and legend do nothing",
       {"planet=9"},
       [] {
         // The test runs on the selected body, so the Erde has to be selected before F. The step
         // then draws the test's panel, where the places below are looked up.
         SelectBody(kErde);
         CarryOutCommand('F');
         SimulationStep();
         SetSceneMarker();
       },
       [] {
         Wheel(1);
         Wheel(-1);
         Drag({100, 240}, 100, 100);
         Click(BodyOnScreen(1));
         Click(TextOnScreen("Merkur"));
         Click(TextOnScreen("Test 2.Keplersche"));
         // Height 470 lies in row 16, which runs from 466 to 476.
         Click({440, 470});  // where the legend's angle rows were
       },
       [] {
         EXPECT_EQ(mode.activity, Activity::kKeplerTest);
         EXPECT_EQ(view.selectedBody, kErde);
         // Everything the seven gestures could have changed keeps its value from before: activity,
         // selection, scale, both angles and the marker.
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         EXPECT_EQ(view.angleW2, 0);
         EXPECT_EQ(view.angleW3, 0);
         EXPECT_FALSE(SceneWiped());
       }},
      {"in the Kepler test a click on its F row stops it; the wait takes a click",
       {"planet=9"},
       [] {
         SelectBody(kErde);
         CarryOutCommand('F');
         SimulationStep();
         // Waiting on "Drücken Sie eine Taste": the wheel and a drag are not the key, a
         // click is.
         HeadlessWhenWaiting([] {
           // The handlers are set up before the click that leads to the wait and are called in
           // turn, one each time the program finds nothing to read while it waits. This first one
           // also shows that the wait was reached.
           EXPECT_TRUE(Shows("Drücken Sie eine Taste um"));
           Wheel(1);
         });
         HeadlessWhenWaiting([] { Drag({100, 100}, 80, 0); });
         HeadlessWhenWaiting([] {
           // A press that is cancelled before its release, so the release belongs to no press and
           // must not pass for the click that ends the wait.
           PostPointerPress(100, 100, kLeft);
           PostPointerCancel();
           PostPointerRelease(100, 100, kLeft);
         });
         HeadlessWhenWaiting([] {
           EXPECT_EQ(mode.activity, Activity::kKeplerTest)
               << "the wheel, the drag and the cancelled press did not "
                  "end the wait";
           Click({100, 100});
         });
       },
       [] { Click(TextOnScreen("Stop Kreisausschnitt")); },
       [] {
         EXPECT_NE(mode.activity, Activity::kKeplerTest);
         // The last handler's click has to be what ended the wait; running out of prepared input
         // would end it too and hide a click that was not taken.
         EXPECT_FALSE(HeadlessInputExhausted()) << "the click ended the wait";
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         // The drag of 80 pixels would be three steps, and the notch a halving. Neither may be
         // saved up during the wait and carried out once the control panel is back.
         EXPECT_EQ(view.angleW3, 0);
         EXPECT_TRUE(Shows("Fläche pro Zeit")) << "the control panel is back";
       }},
      {"the Kepler wait takes a key as before",
       {"planet=9"},
       [] {
         SelectBody(kErde);
         CarryOutCommand('F');
         SimulationStep();
         // One handler is enough: the key must end the wait the first time it is offered.
         HeadlessWhenWaiting([] { PostKey('x'); });
       },
       [] { Click(TextOnScreen("Stop Kreisausschnitt", 40)); },
       [] {
         EXPECT_NE(mode.activity, Activity::kKeplerTest);
         EXPECT_FALSE(HeadlessInputExhausted());
       }},

      // In English the same rows and the same places act: the legend's rows, the list, the
      // Kepler test's F row.
      {"in English a click on the Vectors row switches them",
       {"planet=9", "lang=en"},
       Nothing,
       [] { Click(TextOnScreen("Vectors=off")); },
       [] {
         EXPECT_TRUE(view.showVectors);
         EXPECT_TRUE(Shows("Vectors=on"));
       }},
      {"in English a click on a pair's left key and on its right key",
       {"planet=9", "lang=en"},
       Nothing,
       [] {
         // Left glyph of the time row, which is +, and right glyph of the third angle's row, which
         // turns down. The English rows have texts of other lengths but keep the glyphs in the
         // same columns.
         Click(GlyphOfRow("Time step=24 h", 0));
         Click(GlyphOfRow("Turn 3=0", 2));
       },
       [] {
         EXPECT_TRUE(Shows("Time step=26 h"));
         EXPECT_TRUE(Shows("Turn 3=-9°"));
       }},
      {"in English a click on a row of the distance list selects that body",
       {"planet=9", "lang=en"},
       Nothing,
       [] { Click(TextOnScreen("Earth")); },
       [] {
         EXPECT_EQ(view.selectedBody, kErde);
         EXPECT_TRUE(Shows("4. Body: Earth"));
         EXPECT_TRUE(Shows("From Earth to:"));
       }},
      {"in English the Kepler test's F row stops it",
       {"planet=9", "lang=en"},
       [] {
         SelectBody(kErde);
         CarryOutCommand('F');
         SimulationStep();
         // Set before the click on the F row, because the wait begins while that click is being
         // taken.
         HeadlessWhenWaiting([] {
           EXPECT_TRUE(Shows("Press any key to go on."));
           Click({100, 100});
         });
       },
       [] { Click(TextOnScreen("Stop, show sector")); },
       [] {
         EXPECT_NE(mode.activity, Activity::kKeplerTest);
         EXPECT_FALSE(HeadlessInputExhausted()) << "the click ended the wait";
         EXPECT_TRUE(Shows("Area per time")) << "the control panel is back";
       }},

      // Demo mode: a mouse brushed by accident must not end the program.
      {"in demo mode the pointer does nothing",
       {"demo"},
       Nothing,
       [] {
         // A notch, a drag, a click on a body and clicks with both buttons where the panels would
         // be: a sample of the gestures that act outside the demo.
         Wheel(1);
         Drag({100, 240}, 200, 50);
         Click(BodyOnScreen(1));
         Click({500, 300}, kRight);
         Click({450, 100});
       },
       [] {
         EXPECT_EQ(mode.activity, Activity::kDemo);
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         EXPECT_EQ(view.angleW3, 0);
       }},
  };
  return cases;
}

// Runs the table. A fresh start for each case keeps one case's settings out of the next, and the
// name in the trace tells which one failed.
TEST(Pointer, EachGestureDoesWhatItsKeyOrItsClickSays) {
  for (const PointerCase& c : PointerCases()) {
    SCOPED_TRACE(c.name);
    StartProgram(c.words);
    // Draws the scene and the panels for the first time; without it no text and no body could be
    // found.
    SimulationStep();
    c.before();
    // Set after the preparation, so that a wipe caused by it is not put down to the gesture.
    SetSceneMarker();
    c.post();
    const bool ended = TakeInput();
    EXPECT_EQ(ended, c.ends);
    // Left out when the pass ended the program, which then has no next step to draw.
    if (!ended) SimulationStep();  // the panels show the result
    c.check();
  }
}

// Keys typed after a gesture come after its keys; a click selects in its turn among them.
TEST(Pointer, KeysAndPointerEventsAreTakenInTheOrderTheyCame) {
  // All input is posted first and then read pass by pass. A key, a click or a whole drag takes one
  // pass, so the state after a pass tells which of them was taken.
  StartProgram({"planet=9"});
  SimulationStep();
  const Point erde = BodyOnScreen(kErde);
  PostKey(9);                            // Tab: Merkur
  Click({erde.x + 5, erde.y});           // Erde
  PostKey(9);                            // Tab: Mars
  Drag({100, 100}, kDragStepPixels, 0);  // 1
  PostKey('3');                          // back
  PostKey('3');
  ReadPassInput();
  EXPECT_EQ(view.selectedBody, 2);
  ReadPassInput();
  EXPECT_EQ(view.selectedBody, kErde);
  EXPECT_EQ(driver.lastKey, 0) << "a click is no key";
  ReadPassInput();
  // Tab goes on from the clicked Erde, body 4, to Mars, body 5. Had the click been taken late,
  // this would still be Venus.
  EXPECT_EQ(view.selectedBody, 5);
  ReadPassInput();
  // One step of 9 degrees in radians, made by the whole drag in a single pass. The two 3 keys
  // behind it then lead over 0 to minus one step.
  EXPECT_DOUBLE_EQ(view.angleW3, 0.15707963267948966);
  EXPECT_FALSE(TakeInput());
  EXPECT_DOUBLE_EQ(view.angleW3, -0.15707963267948966);
}

// A gesture runs its commands in its own pass, each with the redraws of its key, and puts
// no key into the ring that a later pass or a key typed after it would read.
TEST(Pointer, AGestureRunsItsCommandsAtOnceAndLeavesNoKeyBehind) {
  StartProgram({"planet=9"});
  SimulationStep();
  // One event of three notches with a key typed after it, so that anything the wheel put into the
  // key ring would show up next to the +.
  Wheel(3);
  PostKey('+');
  SetSceneMarker();
  ReadPassInput();
  EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9 / 8) << "three notches, three zooms";
  EXPECT_TRUE(SceneWiped()) << "as by <";
  EXPECT_TRUE(objectPanel.clearPending);
  // The gesture's commands leave the same trace as a typed key, although none was read from the
  // ring.
  EXPECT_EQ(driver.lastKey, '<');
  // Fatal if nothing waits, since reading the next key would then have no meaning.
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(NextKey(), '+') << "the next thing to read is the key typed after the wheel";
  EXPECT_FALSE(InputWaiting());

  // The same for a drag: two steps, 18 degrees, and nothing left to read afterwards.
  Drag({100, 240}, 2 * kDragStepPixels, 0);
  EXPECT_FALSE(TakeInput());
  EXPECT_DOUBLE_EQ(view.angleW3, 2 * 0.15707963267948966);
  EXPECT_FALSE(InputWaiting());
}

// A pointer event waiting keeps the step back, as a key does.
TEST(Pointer, AWaitingPointerEventComesBeforeTheStep) {
  StartProgram({"planet=9"});
  // Two separate events, not one of two notches, so that one is still waiting after the first
  // pass.
  Wheel(1);
  Wheel(1);
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(date.day, 19) << "no step while a notch waits";
  // This pass takes the last notch, finds nothing else waiting and makes the step: with the time
  // step of 24 hours the date moves from the 19th to the 20th.
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(date.day, 20);
  // Both notches counted, 1.1e9 / 4, although only one step was made.
  EXPECT_DOUBLE_EQ(frame.viewScale, 2.75e8);
}

}  // namespace
