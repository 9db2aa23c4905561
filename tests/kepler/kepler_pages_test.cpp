// The pages of Kepler's first and third law in the running program: what they show against
// calculations of their own, the ellipse in the scene, and how it goes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "base/format_real.h"
#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "kepler/orbit_picture.h"
#include "kepler/osculating_orbit.h"
#include "kepler/periods.h"
#include "panels/control_page.h"
#include "panels/panel_hit.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "support/screen_text.h"
#include "support/scripted_input.h"
#include "view/projection.h"
#include "view/view_settings.h"

namespace {

constexpr double kPiD = std::numbers::pi;
constexpr double kYear = 365.25 * 86400;

std::string PageRowText(int row, int cells = 25) {
  return ReadFramebufferText(435, 290 + row * 11, cells);
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Utf8(const Text& text) {
  char out[1024];
  const std::size_t n = Cp437ToUtf8(text.View(), out, sizeof out);
  return std::string(out, n);
}

struct Vec {
  double x, y, z;
};
Vec Of(Vec3 v) { return {v.x, v.y, v.z}; }
Vec Minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The textbook values of an ellipse from the offset and the motion relative to the centre,
// by other formulas than the page's: vis-viva for a, the angular momentum for e. The
// velocity taken half a step on, as the kick-then-drift step leaves it half a step behind
// the place.
struct Textbook {
  double a, b, e, q, Q, T;
};
Textbook TextbookOrbit(Vec r, Vec v, double mu) {
  const double rl = std::sqrt(Dot(r, r));
  const double kick = -mu / (rl * rl * rl) * sim.timeStep / 2;
  v = {v.x + kick * r.x, v.y + kick * r.y, v.z + kick * r.z};
  const double a = 1 / (2 / rl - Dot(v, v) / mu);
  const Vec h = Cross(r, v);
  const double e = std::sqrt(1 - Dot(h, h) / (mu * a));
  return {a,           a * std::sqrt(1 - e * e),
          e,           a * (1 - e),
          a * (1 + e), 2 * kPiD * std::sqrt(a * a * a / mu)};
}

int16_t Named(const char* name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (std::strcmp(table.bodies[k].name.chars, name) == 0) return k;
  }
  return 0;
}

// Body k about the Sun (body 1); the Moon about the Earth; the Earth by the barycentre of
// the Earth and the Moon.
Textbook TextbookOrbit(int16_t k) {
  const Body& sun = table.bodies[1];
  const Body& body = table.bodies[k];
  const int16_t earth = Named("Erde"), moon = Named("Mond");
  if (k == moon) {
    const Body& centre = table.bodies[earth];
    return TextbookOrbit(Minus(Of(body.position), Of(centre.position)),
                         Minus(Of(body.velocity), Of(centre.velocity)),
                         sim.gravConst * (centre.mass + body.mass));
  }
  if (k == earth && moon != 0) {
    const Body& m = table.bodies[moon];
    const double total = body.mass + m.mass;
    const auto weighed = [&](Vec3 e, Vec3 l) {
      return Vec{(body.mass * e.x + m.mass * l.x) / total, (body.mass * e.y + m.mass * l.y) / total,
                 (body.mass * e.z + m.mass * l.z) / total};
    };
    return TextbookOrbit(Minus(weighed(body.position, m.position), Of(sun.position)),
                         Minus(weighed(body.velocity, m.velocity), Of(sun.velocity)),
                         sim.gravConst * (sun.mass + total));
  }
  return TextbookOrbit(Minus(Of(body.position), Of(sun.position)),
                       Minus(Of(body.velocity), Of(sun.velocity)),
                       sim.gravConst * (sun.mass + body.mass));
}

// A length as the page shows it: four significant figures below 0.1 AE.
std::string Length(double au) {
  const int decimals = au >= 0.1 ? 4 : (au >= 0.01 ? 5 : 6);
  return Utf8(FormatReal(Real(au), 8, static_cast<int16_t>(decimals))) + " AE";
}

std::string Number(double value, int width, int decimals) {
  return Utf8(FormatReal(Real(value), static_cast<int16_t>(width), static_cast<int16_t>(decimals)));
}

// Every body of the fourteen-planet system, each selected in its turn at the start of the
// program: the page shows its ellipse's a, b, e, q, Q and T as the textbook has them, the
// body it goes round, and for the Earth that it is described with the Moon.
TEST(FirstLawPage, ShowsEachBodysEllipseAtTheStart) {
  for (int16_t k = 2; k <= 16; ++k) {
    StartProgram({"planet=14"});
    view.selectedBody = k;
    CarryOutCommand('K');
    const Textbook t = TextbookOrbit(k);
    SimulationStep();  // draws the state before its step
    const double au = units.astroUnit;
    const std::string name = Utf8(table.bodies[k].name);
    SCOPED_TRACE(name);
    EXPECT_EQ(Trimmed(PageRowText(0)), "1. Keplersches Gesetz");
    EXPECT_EQ(Trimmed(PageRowText(1)), "Bahn von " + name);
    EXPECT_EQ(Trimmed(PageRowText(2)), name == "Mond" ? "um Erde" : "um Sonne");
    EXPECT_EQ(PageRowText(3, 23), "Halbachse a=" + Length(t.a / au));
    EXPECT_EQ(PageRowText(4, 23), "Halbachse b=" + Length(t.b / au));
    EXPECT_EQ(PageRowText(5, 20), "Exzentr.  e=" + Number(t.e, 8, 5));
    EXPECT_EQ(PageRowText(6, 23), "Perihel   q=" + Length(t.q / au));
    EXPECT_EQ(PageRowText(7, 23), "Aphel     Q=" + Length(t.Q / au));
    EXPECT_EQ(PageRowText(8, 25), "Umlauf    T=" + Number(t.T / kYear, 7, 3) + " Jahre");
    EXPECT_EQ(Trimmed(PageRowText(9)), name == "Erde" ? "(Schwerpunkt mit Mond)" : "");
  }
}

// The English labels spell their words out and run into the figures' blanks: each row keeps
// the German one's figures and its unit within the column, for every body (the Moon's
// 0.002570 AU and Halley's 35 AU aphelion the widest figures) and for a path thrown far
// open, whose eccentricity keeps six figures.
TEST(FirstLawPage, TheEnglishWordsKeepEveryFigure) {
  struct Row {
    int row;
    const char* german;  // the labels
    const char* english;
    const char* unit;  // the units
    const char* englishUnit;
  };
  const Row rows[] = {{3, "Halbachse a=", "semi-major a=", " AE", " AU"},
                      {4, "Halbachse b=", "semi-minor b=", " AE", " AU"},
                      {5, "Exzentr.  e=", "eccentricity e=", "", ""},
                      {6, "Perihel   q=", "perihelion q=", " AE", " AU"},
                      {7, "Aphel     Q=", "aphelion   Q=", " AE", " AU"},
                      {8, "Umlauf    T=", "period    T=", " Jahre", " years"}};
  // Row by row, the figures after the label, and whether the row ends in its unit.
  const auto figuresOf = [](const Row& r, bool english) {
    const std::string text = Trimmed(PageRowText(r.row));
    const std::string label = english ? r.english : r.german;
    const std::string unit = english ? r.englishUnit : r.unit;
    if (text.rfind(label, 0) != 0 || text.size() < label.size() + unit.size() ||
        text.compare(text.size() - unit.size(), unit.size(), unit) != 0) {
      return "not \"" + label + "…" + unit + "\": " + text;
    }
    const std::string figures = text.substr(label.size(), text.size() - label.size() - unit.size());
    return figures.substr(figures.find_first_not_of(' '));
  };
  for (int16_t k = 2; k <= 16; ++k) {
    std::vector<std::string> german;
    for (const char* language : {"lang=de", "lang=en"}) {
      StartProgram({"planet=14", "comet", language});
      view.selectedBody = k;
      CarryOutCommand('K');
      SimulationStep();
      SCOPED_TRACE(Utf8(table.bodies[k].name));
      for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string figures = figuresOf(rows[i], language[5] == 'e');
        if (language[5] == 'd') {
          german.push_back(figures);
        } else {
          EXPECT_EQ(figures, german[i]) << "row " << rows[i].row;
        }
      }
    }
  }
  // Mars thrown out at forty times its speed.
  for (const char* language : {"lang=de", "lang=en"}) {
    StartProgram({"planet=4", language});
    view.selectedBody = 5;
    Body& mars = table.bodies[5];
    mars.velocity = {mars.velocity.x * 40, mars.velocity.y * 40, mars.velocity.z * 40};
    CarryOutCommand('K');
    SimulationStep();
    const std::string e = figuresOf(rows[2], language[5] == 'e');
    EXPECT_EQ(e.size(), 7u) << e;
    EXPECT_GT(std::stod(e), 100) << e;
  }
}

// The Earth's numbers, described by the barycentre with the Moon, no longer swing with the
// Moon's month (a through 18 units of its last shown digit, e through 90): they move only
// with the planets' slow pull, as Mars's do. Over a year, within any month a moves by at
// most one unit of its last digit and e by at most five, and no step changes either by
// more than one.
TEST(FirstLawPage, NumbersStandStillFromStepToStep) {
  for (const char* body : {"Erde", "Mars"}) {
    StartProgram({"planet=9", "fps=0"});
    view.selectedBody = Named(body);
    CarryOutCommand('K');
    SCOPED_TRACE(body);
    std::vector<long> a, e;  // in units of the last shown digit
    for (int i = 0; i < 365; ++i) {
      SimulationStep();
      const std::string aRow = PageRowText(3, 23), eRow = PageRowText(5, 20);
      ASSERT_EQ(aRow.substr(0, 12), "Halbachse a=");
      ASSERT_EQ(eRow.substr(0, 12), "Exzentr.  e=");
      a.push_back(std::lround(std::stod(aRow.substr(12, 8)) * 1e4));
      e.push_back(std::lround(std::stod(eRow.substr(12, 8)) * 1e5));
    }
    for (std::size_t i = 1; i < a.size(); ++i) {
      EXPECT_LE(std::abs(a[i] - a[i - 1]), 1) << i;
      EXPECT_LE(std::abs(e[i] - e[i - 1]), 1) << i;
    }
    long monthA = 0, monthE = 0;
    for (std::size_t i = 0; i + 30 <= a.size(); ++i) {
      const auto [aLow, aHigh] = std::minmax_element(a.begin() + i, a.begin() + i + 30);
      const auto [eLow, eHigh] = std::minmax_element(e.begin() + i, e.begin() + i + 30);
      monthA = std::max(monthA, *aHigh - *aLow);
      monthE = std::max(monthE, *eHigh - *eLow);
    }
    EXPECT_LE(monthA, 1);
    EXPECT_LE(monthE, 5);
  }
}

// The real sky's step leaves place and velocity at one moment: the page reads the true
// eccentricities (the Earth's 0.0167, Mars's 0.0934, each moving by a few 1e-5 a year), not
// the ones of a velocity kicked half a step too far.
TEST(FirstLawPage, TheRealSkysEccentricitiesThroughAYear) {
  const struct {
    const char* body;
    double low, high;
  } cases[] = {{"Erde", 0.0166, 0.0168}, {"Mars", 0.0932, 0.0936}};
  for (const auto& c : cases) {
    StartProgram({"date=2027-01-05", "planet=9", "fps=0"});
    view.selectedBody = Named(c.body);
    CarryOutCommand('K');
    SCOPED_TRACE(c.body);
    double low = 1, high = 0;
    for (int i = 0; i < 366; ++i) {
      SimulationStep();
      const std::string eRow = PageRowText(5, 20);
      ASSERT_EQ(eRow.substr(0, 12), "Exzentr.  e=");
      const double e = std::stod(eRow.substr(12, 8));
      low = std::min(low, e);
      high = std::max(high, e);
    }
    EXPECT_GE(low, c.low);
    EXPECT_LE(high, c.high);
  }
}

TEST(FirstLawPage, TheSunAndOpenPaths) {
  StartProgram({"planet=3"});
  CarryOutCommand('K');
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(3)), "Für eine Bahn bitte einen");
  EXPECT_EQ(Trimmed(PageRowText(4)), "anderen Körper wählen.");
  for (const int row : {2, 5, 9}) EXPECT_EQ(Trimmed(PageRowText(row)), "") << row;

  // The Earth thrown out at 1.5 times its speed: a hyperbola, no axes, no period. Then
  // back to the Sun: the rows of the numbers go.
  CarryOutCommand(9);
  CarryOutCommand(9);
  CarryOutCommand(9);  // Erde
  Body& earth = table.bodies[4];
  earth.velocity = {earth.velocity.x * 1.5, earth.velocity.y * 1.5, earth.velocity.z * 1.5};
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(3)), "Hyperbelbahn: der Körper");
  EXPECT_EQ(Trimmed(PageRowText(4)), "kommt nicht wieder.");
  EXPECT_EQ(PageRowText(5, 12), "Exzentr.  e=");
  EXPECT_EQ(PageRowText(6, 12), "Perihel   q=");
  EXPECT_EQ(Trimmed(PageRowText(7)), "");
  EXPECT_EQ(Trimmed(PageRowText(8)), "");
  EXPECT_EQ(orbitPicture.drawn, false) << "no ellipse for an open path";

  CarryOutCommand(9);  // the Moon, 5
  CarryOutCommand(9);  // the Sun again
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(3)), "Für eine Bahn bitte einen");
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(Trimmed(PageRowText(row)), "") << row;
}

// The body gone round is found by what the bodies are: without the Sun the planets are
// described about Jupiter, the heaviest left (not about the new body 1); Jupiter itself
// asks for another body; the last body left has nothing to go round and no other to choose.
TEST(FirstLawPage, TheCentreAfterTheSunIsDeletedAndTheLastBodyLeft) {
  StartProgram({"planet=5", "fps=0"});  // the Sun, Merkur .. Jupiter, the Moon
  CarryOutCommand('K');
  view.selectedBody = 1;
  CarryOutCommand(8);  // Del: the Sun goes
  view.selectedBody = Named("Erde");
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(1)), "Bahn von Erde");
  EXPECT_EQ(Trimmed(PageRowText(2)), "um Jupiter");
  EXPECT_EQ(Trimmed(PageRowText(3)), "Hyperbelbahn: der Körper");
  EXPECT_EQ(Trimmed(PageRowText(9)), "(Schwerpunkt mit Mond)");

  view.selectedBody = Named("Jupiter");
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(2)), "");
  EXPECT_EQ(Trimmed(PageRowText(3)), "Für eine Bahn bitte einen");
  EXPECT_EQ(PageRowText(10, 18), "TAB anderer Körper");

  while (table.bodyCount > 1) CarryOutCommand(8);
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(3)), "Nichts mehr im Umlauf");
  for (const int row : {2, 4, 5, 9, 10}) EXPECT_EQ(Trimmed(PageRowText(row)), "") << row;
  EXPECT_EQ(Trimmed(PageRowText(11)), "  K Umlaufzeiten");
  EXPECT_FALSE(orbitPicture.drawn);
}

// A step far too large for the orbits throws the numbers into infinities and NaN: the page
// says in one line that the motion can no longer be computed, and draws no ellipse.
TEST(FirstLawPage, ABlownUpSimulation) {
  StartProgram({"planet=9", "speed=2000", "fps=0"});
  view.selectedBody = Named("Erde");
  CarryOutCommand('K');
  for (int i = 0; i < 5000 && MotionComputable(OrbitingBodyOf(view.selectedBody)); ++i) {
    SimulationStep();
  }
  ASSERT_FALSE(MotionComputable(OrbitingBodyOf(view.selectedBody)));
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(1)), "Bahn von Erde");
  EXPECT_EQ(Trimmed(PageRowText(3)), "Bahnen nicht berechenbar");
  for (int row = 4; row <= 8; ++row) EXPECT_EQ(Trimmed(PageRowText(row)), "") << row;
  EXPECT_FALSE(orbitPicture.drawn);
}

int CountColour(uint8_t colour, int x1 = 0, int x2 = 430) {
  int n = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = x1; x <= x2; ++x) n += framebuffer[y][x] == colour ? 1 : 0;
  }
  return n;
}

// Points of the selected body's ellipse by the polar equation r = p / (1 + e cos nu), on the
// screen through the bodies' own projection: how many of those in the scene lie on a pixel
// of the ellipse's colour (or within one pixel of one).
double ShareOnTheDrawnEllipse(int16_t k) {
  const TwoBodyOrbit orbit = OsculatingOrbit(OrbitingBodyOf(k), sim.timeStep);
  const double p = orbit.semiMajorAxis * (1 - orbit.eccentricity * orbit.eccentricity);
  int inside = 0, onIt = 0;
  for (int i = 0; i < 72; ++i) {
    const double nu = 2 * kPiD * i / 72;
    const double r = p / (1 + orbit.eccentricity * std::cos(nu));
    const Vec3 P = orbit.towardsPerihelion, Q = orbit.alongMotion, S = table.bodies[1].position;
    const Vec3 world{S.x + r * (std::cos(nu) * P.x + std::sin(nu) * Q.x),
                     S.y + r * (std::cos(nu) * P.y + std::sin(nu) * Q.y),
                     S.z + r * (std::cos(nu) * P.z + std::sin(nu) * Q.z)};
    int16_t x = 0, y = 0;
    PlaceOnScreen(world, x, y);
    if (x < 2 || x > 428 || y < 2 || y > 477) continue;
    ++inside;
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) found = found || framebuffer[y + dy][x + dx] == 8;
    }
    onIt += found ? 1 : 0;
  }
  return inside == 0 ? 0 : static_cast<double>(onIt) / inside;
}

// Drawn through the bodies' view transform, turned with it, and painted over without a
// trace: after the page is left, the screen is the one of a run that never showed it.
TEST(OrbitPicture, DrawnTurnedAndErasedWithoutATrace) {
  auto run = [](bool page) {
    StartProgram({"planet=9"});
    CarryOutCommand('B');   // no trails: they would be cut where the ellipse lay
    view.selectedBody = 2;  // Merkur, whose ellipse lies in the scene
    if (page) CarryOutCommand('K');
    for (int i = 0; i < 40; ++i) SimulationStep();
    if (page) {
      EXPECT_GT(CountColour(8), 300);
      EXPECT_GT(ShareOnTheDrawnEllipse(2), 0.9);
      // The empty focus: a white cross 2ae from the Sun, opposite the perihelion.
      const TwoBodyOrbit orbit = OsculatingOrbit(OrbitingBodyOf(2), sim.timeStep);
      Vec3 focus = table.bodies[1].position;
      focus = {focus.x + orbit.emptyFocus.x, focus.y + orbit.emptyFocus.y,
               focus.z + orbit.emptyFocus.z};
      int16_t fx = 0, fy = 0;
      PlaceOnScreen(focus, fx, fy);
      SimulationStep();
      EXPECT_EQ(framebuffer[fy][fx + 2], 15);
      EXPECT_EQ(framebuffer[fy + 2][fx], 15);
      // Turned: the main loop wipes the scene, the ellipse comes back in the new view.
      PostKey('7');
      PostKey('4');
      ReadPassInput();
      ReadPassInput();
      for (int i = 0; i < 3; ++i) SimulationStep();
      EXPECT_GT(ShareOnTheDrawnEllipse(2), 0.9);
      CarryOutCommand('K');
      CarryOutCommand('K');  // the legend
    } else {
      SimulationStep();
      PostKey('7');
      PostKey('4');
      ReadPassInput();
      ReadPassInput();
      for (int i = 0; i < 3; ++i) SimulationStep();
    }
    SimulationStep();
    return std::vector<uint8_t>(&framebuffer[0][0], &framebuffer[0][0] + 640 * 480);
  };
  const std::vector<uint8_t> withPage = run(true);
  EXPECT_EQ(CountColour(8), 0);
  const std::vector<uint8_t> without = run(false);
  EXPECT_TRUE(withPage == without);
}

// The third law from the recorded places: each body's angle in the plane of its first
// angular momentum, unwrapped step by step, the first whole turn interpolated in time, and
// half the sum of the nearest and farthest recorded distances in that turn.
struct Recorded {
  std::vector<Vec> offsets;
};

struct Measured {
  double T = 0, a = 0;  // of the last whole turn
  int turns = 0;
};

Measured Turns(const std::vector<Vec>& offsets, double dt) {
  const Vec r0 = offsets[0];
  const Vec h = Cross(r0, Minus(offsets[1], offsets[0]));
  const double hl = std::sqrt(Dot(h, h));
  const Vec n{h.x / hl, h.y / hl, h.z / hl};
  const double r0l = std::sqrt(Dot(r0, r0));
  const Vec ex{r0.x / r0l, r0.y / r0l, r0.z / r0l};
  const Vec ey = Cross(n, ex);
  Measured m;
  double previous = 0, unwrapped = 0, nearest = r0l, farthest = r0l, turnStart = 0;
  for (std::size_t i = 1; i < offsets.size(); ++i) {
    const double angle = std::atan2(Dot(offsets[i], ey), Dot(offsets[i], ex));
    double step = angle - previous;
    if (step < -kPiD) step += 2 * kPiD;
    if (step > kPiD) step -= 2 * kPiD;
    previous = angle;
    const double before = unwrapped;
    unwrapped += step;
    const double d = std::sqrt(Dot(offsets[i], offsets[i]));
    if (unwrapped >= 2 * kPiD * (m.turns + 1)) {
      const double f = (2 * kPiD * (m.turns + 1) - before) / step;
      const double dPrev = std::sqrt(Dot(offsets[i - 1], offsets[i - 1]));
      const double dCross = dPrev + f * (d - dPrev);
      const double crossing = ((i - 1) + f) * dt;
      m.T = crossing - turnStart;
      m.a = (std::min(nearest, dCross) + std::max(farthest, dCross)) / 2;
      ++m.turns;
      turnStart = crossing;
      nearest = farthest = dCross;
    }
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
  }
  return m;
}

TEST(ThirdLawPage, MeasuredPeriodsAgreeWithTheRecordedPlacesAndGiveOneConstant) {
  for (const char* speed : {"speed=12", "speed=5", "speed=30"}) {
    StartProgram({"planet=14", speed});
    const double dt = sim.timeStep;
    const int steps = static_cast<int>(4500 * 86400 / dt);  // Jupiter goes round once
    std::vector<std::vector<Vec>> offsets(17);
    auto record = [&] {
      for (int16_t k = 2; k <= table.bodyCount; ++k) {
        const int16_t centre = std::strcmp(table.bodies[k].name.chars, "Mond") == 0 ? 4 : 1;
        offsets[k].push_back(
            Minus(Of(table.bodies[k].position), Of(table.bodies[centre].position)));
      }
    };
    record();
    for (int i = 0; i < steps; ++i) {
      SnapshotAndIntegrate();
      record();
    }
    SCOPED_TRACE(speed);
    std::vector<double> ratios;
    for (int16_t k = 2; k <= table.bodyCount; ++k) {
      const Measured m = Turns(offsets[k], dt);
      const PeriodCount& count = periods.entries[k].count;
      SCOPED_TRACE(Utf8(table.bodies[k].name));
      ASSERT_EQ(m.turns, count.turns);
      if (m.turns == 0) continue;
      EXPECT_NEAR(count.period / m.T, 1, 1e-6);
      EXPECT_NEAR(count.semiMajorAxis / m.a, 1, 1e-6);
      if (k == 16) {  // the Moon, about the Earth
        EXPECT_EQ(Utf8(periods.entries[k].centreName), "Erde");
        // Its month in few steps is the integration's own (28.2 days in one-day steps,
        // 34 in 60-hour ones); in ten-hour steps it is the real one.
        if (dt <= 36000) {
          EXPECT_NEAR(m.T / 86400, 27.3, 0.5);
          EXPECT_NEAR(m.a / 3.844e8, 1, 0.05);
        }
        continue;
      }
      const double t = m.T / kYear, a = m.a / units.astroUnit;
      ratios.push_back(t * t / (a * a * a));
    }
    ASSERT_GE(ratios.size(), 10u);  // Merkur .. Jupiter and the five minor planets
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    EXPECT_LT(*high / *low - 1, 0.01);
  }
}

// Later turns: the page shows the latest one, and T stays the period.
TEST(ThirdLawPage, RowsOfThePage) {
  StartProgram({"planet=9", "fps=0"});
  CarryOutCommand('K');
  CarryOutCommand('K');
  for (int i = 0; i < 60; ++i) SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(0)), "3. Gesetz (AE, Jahre)");
  EXPECT_EQ(Trimmed(PageRowText(1)), "            a    T T²/a³");
  // Merkur is round in 96 days; 60 of them have passed, since its perihelion, where it is
  // fastest.
  const std::string row = Trimmed(PageRowText(2));
  ASSERT_EQ(row.substr(0, 8), "Merkur  ");
  ASSERT_EQ(row.substr(row.size() - 2), " %");
  const int percent = std::stoi(row.substr(8, row.size() - 10));
  EXPECT_GT(percent, 62);
  EXPECT_LT(percent, 75);
  for (int i = 0; i < 500; ++i) SimulationStep();
  const PeriodCount& merkur = periods.entries[2].count;
  EXPECT_GE(merkur.turns, 5);
  EXPECT_NEAR(merkur.period / 86400, 96, 1.5);
  const double t = merkur.period / kYear, a = merkur.semiMajorAxis / units.astroUnit;
  EXPECT_EQ(PageRowText(2), "Merkur  " + Number(a, 5, 3) + " " + Number(t, 5, 3) + " " +
                                Number(t * t / (a * a * a), 5, 3));
  // The Moon, about the Earth, on two lines: its a and T with four figures, enough to work
  // its T²/a³ out again to the figures shown.
  EXPECT_EQ(Trimmed(PageRowText(11)), "Mond (Erde)");
  std::istringstream numbers(PageRowText(12));
  std::string aShown, tShown, ratioShown;
  numbers >> aShown >> tShown >> ratioShown;
  EXPECT_EQ(aShown.size(), 8u) << aShown;  // 0.00dddd
  EXPECT_EQ(aShown.substr(0, 4), "0.00");
  EXPECT_EQ(tShown.size(), 7u) << tShown;  // 0.0dddd
  const std::size_t dot = ratioShown.find("∙10^");
  ASSERT_NE(dot, std::string::npos) << ratioShown;
  const double ratio =
      std::stod(ratioShown.substr(0, dot)) * std::pow(10, std::stoi(ratioShown.substr(dot + 6)));
  const double aMoon = std::stod(aShown), tMoon = std::stod(tShown);
  EXPECT_NEAR(tMoon * tMoon / (aMoon * aMoon * aMoon) / ratio, 1, 0.05 / 3.2);
  EXPECT_EQ(PageRowText(16, 11), "  K Legende");
}

// Time running backwards: the bodies go round the other way, and their periods are the
// same durations as forwards.
TEST(ThirdLawPage, BackwardsTimeGivesTheSamePositivePeriods) {
  std::vector<std::string> forwards;
  for (const char* speed : {"speed=12", "speed=-12"}) {
    StartProgram({"planet=9", "fps=0", speed});
    CarryOutCommand('K');
    CarryOutCommand('K');
    for (int i = 0; i < 700; ++i) SimulationStep();
    SCOPED_TRACE(speed);
    for (int row = 2; row <= 6; ++row) {  // Merkur .. Jupiter
      const std::string shown = PageRowText(row);
      EXPECT_EQ(shown.find('-'), std::string::npos) << shown;
      if (speed[6] != '-') {
        forwards.push_back(shown);
        continue;
      }
      // Merkur, Venus and the Earth are round: T as forwards, to its last digit or one off.
      if (row <= 4) {
        EXPECT_EQ(shown.substr(0, 8), forwards[row - 2].substr(0, 8));
        EXPECT_NEAR(std::stod(shown.substr(14, 5)), std::stod(forwards[row - 2].substr(14, 5)),
                    0.0015)
            << shown << " / " << forwards[row - 2];
      }
    }
    EXPECT_GE(periods.entries[2].count.turns, 6);
    EXPECT_GT(periods.entries[2].count.period, 0);
  }
}

// Del on the Sun: the bodies go round the heaviest one left, Jupiter, counted from there;
// with one body left the page says that nothing goes round.
TEST(ThirdLawPage, AfterTheSunIsDeletedAndWithOneBodyLeft) {
  StartProgram({"planet=5", "fps=0"});  // the Sun, Merkur .. Jupiter, the Moon
  CarryOutCommand('K');
  CarryOutCommand('K');
  for (int i = 0; i < 200; ++i) SimulationStep();
  ASSERT_GE(periods.entries[2].count.turns, 2);
  const int64_t moonTurns = periods.entries[table.bodyCount].count.turns;
  ASSERT_GE(moonTurns, 6);
  view.selectedBody = 1;
  CarryOutCommand(8);  // Del
  for (int i = 0; i < 3; ++i) SimulationStep();
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const PeriodEntry& entry = periods.entries[k];
    SCOPED_TRACE(Utf8(entry.name));
    if (Utf8(entry.name) == "Jupiter") {
      EXPECT_FALSE(entry.count.started) << "the centre of the others";
    } else {
      EXPECT_EQ(Utf8(entry.centreName), Utf8(entry.name) == "Mond" ? "Erde" : "Jupiter");
      // The Moon keeps its count about the Earth; the others count anew.
      EXPECT_EQ(entry.count.turns, Utf8(entry.name) == "Mond" ? moonTurns : 0);
    }
  }
  EXPECT_EQ(PageRowText(2, 8), "Merkur  ");
  EXPECT_EQ(Trimmed(PageRowText(2)).back(), '%');
  EXPECT_EQ(Trimmed(PageRowText(6)), "Mond (Erde)");
  while (table.bodyCount > 1) {
    view.selectedBody = 1;
    CarryOutCommand(8);
  }
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(2)), "Nichts mehr im Umlauf");
  for (int row = 3; row < 16; ++row) EXPECT_EQ(Trimmed(PageRowText(row)), "") << row;
  EXPECT_EQ(PageRowText(16, 11), "  K Legende");
}

// A step far too long throws the bodies out of every number: the page says so in one line
// instead of showing NaN.
TEST(ThirdLawPage, ABlownUpRunShowsOneLine) {
  StartProgram({"planet=9", "fps=0", "speed=200"});
  CarryOutCommand('K');
  CarryOutCommand('K');
  for (int i = 0; i < 100000 && MotionComputable(); ++i) SimulationStep();
  ASSERT_FALSE(MotionComputable());
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(2)), "Bahnen nicht berechenbar");
  for (int row = 0; row < 17; ++row) {
    EXPECT_EQ(PageRowText(row).find("NaN"), std::string::npos) << row;
    if (row > 2 && row < 16) {
      EXPECT_EQ(Trimmed(PageRowText(row)), "") << row;
    }
  }
}

}  // namespace

namespace {

// A click on a page's key row is its command's key while the page shows that row; a row
// the page left empty, or gave to the bodies, is none.
TEST(KeplerPages, AKeyRowIsItsKeyForAClickWhileThePageShowsIt) {
  StartProgram({"planet=14", "fps=0"});
  const auto keyAt = [](int16_t row) {
    return LegendKeyAt(440, static_cast<int16_t>(290 + row * 11 + 3), PointerButton::kLeft);
  };
  CarryOutCommand('K');
  EXPECT_EQ(keyAt(kFirstLawKRow), 'K') << "asked for, not drawn yet: as it will be";
  SimulationStep();
  EXPECT_EQ(keyAt(kFirstLawTabRow), 9);
  EXPECT_EQ(keyAt(kFirstLawKRow), 'K');
  EXPECT_EQ(keyAt(kFirstLawKRow + 1), 0);
  CarryOutCommand('K');
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(kThirdLawKRow - 1)), "Mond (Erde)");
  EXPECT_EQ(keyAt(kThirdLawKRow), 0) << "the Moon's numbers on the last row";
  while (table.bodyCount > 1) {
    view.selectedBody = 1;
    CarryOutCommand(8);
  }
  SimulationStep();
  EXPECT_EQ(PageRowText(kThirdLawKRow, 11), "  K Legende");
  EXPECT_EQ(keyAt(kThirdLawKRow), 'K');
  CarryOutCommand('K');
  CarryOutCommand('K');
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(kFirstLawTabRow)), "") << "alone: no other body to choose";
  EXPECT_EQ(keyAt(kFirstLawTabRow), 0);
  EXPECT_EQ(keyAt(kFirstLawKRow), 'K');
}

// While a page shows, the keys work as with the legend: Tab changes the body it describes,
// F starts the swept-area test, which takes the rectangle, and the page comes back after it.
TEST(FirstLawPage, TabAndTheSweptAreaTestWhileItShows) {
  StartProgram({"planet=9", "fps=0"});
  view.selectedBody = 3;
  CarryOutCommand('K');
  SimulationStep();
  EXPECT_EQ(Trimmed(PageRowText(1)), "Bahn von Venus");
  PostKey('\t');
  MainLoopPass();
  EXPECT_EQ(Trimmed(PageRowText(1)), "Bahn von Erde");
  PostKey('F');
  for (int i = 0; i < 30; ++i) MainLoopPass();
  EXPECT_EQ(Trimmed(PageRowText(0)), "Test 2.Keplersche Gesetz");
  EXPECT_TRUE(orbitPicture.drawn) << "the ellipse stays in the scene during the test";
  PostKey('F');
  PostKey(' ');
  MainLoopPass();  // the sector, the key it waits for, and the next step
  EXPECT_EQ(mode.page, ControlPage::kFirstLaw);
  EXPECT_EQ(Trimmed(PageRowText(0)), "1. Keplersches Gesetz");
  EXPECT_EQ(Trimmed(PageRowText(1)), "Bahn von Erde");
  EXPECT_EQ(PageRowText(3, 12), "Halbachse a=");
}

}  // namespace
