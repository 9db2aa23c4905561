// The graphs in the running program, read back from the SVG files the key X writes: their
// points against the measurements they plot, the picture in the scene's place, the key
// that cycles them and the word that keeps one in the link.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/graph_commands.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/moment.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_state.h"
#include "kepler/kepler_state.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "platform/headless/headless.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "sky/view_from_earth.h"
#include "support/screen_text.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

// What the SVG of a graph says, read with patterns of the elements it writes.
struct SvgText {
  double x, y;
  std::string text;
};
struct SvgMark {
  double x, y;
  std::string title;
};
struct Svg {
  std::string source;
  std::string desc;
  std::vector<SvgText> texts;
  std::vector<SvgMark> marks;
  std::vector<std::string> barTitles;
  std::vector<std::vector<std::pair<double, double>>> lines;
};

Svg ReadSvg(const std::string& source) {
  Svg svg;
  svg.source = source;
  std::smatch m;
  if (std::regex_search(source, m, std::regex("<desc>([^<]*)</desc>"))) svg.desc = m[1];
  const std::regex text("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), text);
       it != std::sregex_iterator(); ++it) {
    svg.texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  }
  const std::regex mark(
      "<circle r=\"3\" cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"[^>]*><title>([^<]*)</title>");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), mark);
       it != std::sregex_iterator(); ++it) {
    svg.marks.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  }
  const std::regex bar("<rect [^>]*><title>([^<]*)</title>");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), bar);
       it != std::sregex_iterator(); ++it) {
    svg.barTitles.push_back((*it)[1]);
  }
  const std::regex line("<polyline [^>]* points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), line);
       it != std::sregex_iterator(); ++it) {
    std::vector<std::pair<double, double>> points;
    const std::string list = (*it)[1];
    const std::regex point("([-0-9.]+),([-0-9.]+)");
    for (auto p = std::sregex_iterator(list.begin(), list.end(), point);
         p != std::sregex_iterator(); ++p) {
      points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    }
    svg.lines.push_back(points);
  }
  return svg;
}

// The SVG that X writes of the graph shown.
Svg SaveAndRead() {
  const std::size_t before = HeadlessFiles().size();
  SaveGraphFile();
  EXPECT_EQ(HeadlessFiles().size(), before + 1);
  if (HeadlessFiles().size() == before) return {};
  EXPECT_TRUE(HeadlessFiles().back().name.ends_with(".svg")) << HeadlessFiles().back().name;
  return ReadSvg(HeadlessFiles().back().bytes);
}

double Number(const std::string& text, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(name + "=([-0-9.]+)"))) return NAN;
  return std::stod(m[1]);
}

// A linear axis of the SVG from its tick numbers: the numbers right of x = 64 - 3 along
// the left edge (y) give value = a + b * pixel.
struct Axis {
  double a = 0, b = 0;
};
Axis FitAxis(const std::vector<std::pair<double, double>>& pixelValue) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const auto& [p, v] : pixelValue) n += 1, sx += p, sy += v, sxx += p * p, sxy += p * v;
  Axis axis;
  axis.b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  axis.a = (sy - axis.b * sx) / n;
  return axis;
}

// The y axis of the frame between top and bottom: its ticks' numbers (ending at x 61) and
// their heights (a number's baseline lies 4 below its tick).
Axis LeftAxisBetween(const Svg& svg, double top, double bottom) {
  std::vector<std::pair<double, double>> ticks;
  for (const SvgText& t : svg.texts) {
    if (t.x != 61 || t.y - 4 < top - 1 || t.y - 4 > bottom + 1) continue;
    ticks.emplace_back(t.y - 4, std::stod(t.text));
  }
  EXPECT_GE(ticks.size(), 2u);
  return FitAxis(ticks);
}

// The first line of the SVG with more points than a frame's outline or a tick: a curve.
std::vector<std::pair<double, double>> FirstCurve(const Svg& svg) {
  for (const auto& line : svg.lines) {
    if (line.size() > 100) return line;
  }
  return {};
}

void Steps(int count) {
  for (int i = 0; i < count; ++i) SimulationStep();
}

void Show(ScenePicture picture) {
  for (int i = 0; i < 6 && mode.scene != picture; ++i) NextScenePicture();
  ASSERT_EQ(mode.scene, picture);
}

TEST(Graphs, PCyclesThePicturesAndTheSceneComesBackOnTheSameKey) {
  StartProgram({"planet=4", "fps=0", "lang=en"});
  Steps(3);
  const ScenePicture order[] = {ScenePicture::kThirdLawGraph, ScenePicture::kSecondLawGraph,
                                ScenePicture::kOverTimeGraph, ScenePicture::kFromEarthGraph,
                                ScenePicture::kHonestyGraph,  ScenePicture::kBodies};
  for (const ScenePicture picture : order) {
    PostInput(KeyInput('P'));
    MainLoopPass();
    EXPECT_EQ(mode.scene, picture);
  }
  // Back at the bodies, the scene draws them again: the Sun's disc at the scene's centre.
  Steps(2);
  EXPECT_NE(framebuffer[240][kSceneCentreX], 0);
  // X writes nothing while the bodies show.
  const std::size_t files = HeadlessFiles().size();
  SaveGraphFile();
  EXPECT_EQ(HeadlessFiles().size(), files);
}

TEST(Graphs, TheGraphWordIsKeptInTheLinkAndGivesThePictureAgain) {
  StartProgram({"planet=9", "seed=3", "fps=0", "lang=de"});
  Steps(40);
  Show(ScenePicture::kOverTimeGraph);
  Steps(5);
  const std::string words(MomentWords().View());
  EXPECT_NE(words.find(" graph=3"), std::string::npos) << words;
  std::vector<uint8_t> picture(&framebuffer[0][0],
                               &framebuffer[0][0] + kScreenWidth * kScreenHeight);

  std::vector<std::string> again;
  std::string word;
  for (std::istringstream in(words); in >> word;) again.push_back(word);
  again.push_back("fps=0");
  StartProgram(again);
  RunToMomentDate();
  EXPECT_EQ(mode.scene, ScenePicture::kOverTimeGraph);
  int differing = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      differing += framebuffer[y][x] != picture[y * kScreenWidth + x];
  }
  EXPECT_EQ(differing, 0);
}

TEST(Graphs, BadGraphWordsAreNamed) {
  for (const char* bad : {"graph=0", "graph=6", "graph=", "graph=1x"}) {
    const StartOptions options = ParseStartOptions(std::vector<std::string_view>{bad});
    EXPECT_EQ(options.graph, 0) << bad;
    EXPECT_EQ(std::string(options.badWords.View()), bad);
  }
}

// Fourteen planets and the Moon, each after its first turn: their points lie on the line
// of slope 3/2, the moon's apart, each where its figures put it.
TEST(Graphs, ThirdLawSlopeOfTheFourteenBodiesIsThreeHalves) {
  StartProgram({"planet=14", "fps=0", "speed=24", "lang=en"});
  for (int i = 0; i < 200000; ++i) {
    bool all = periods.entryCount == 15;
    for (int16_t k = 1; k <= periods.entryCount && all; ++k) {
      all = !periods.entries[k].count.started || periods.entries[k].count.turns > 0;
    }
    if (all && i > 10) break;
    SnapshotAndIntegrate();
  }
  Show(ScenePicture::kThirdLawGraph);
  const Svg svg = SaveAndRead();
  ASSERT_EQ(svg.marks.size(), 15u);  // 14 planets and minor planets about the Sun, the Moon

  // The points about the Sun: log T over log a from the marks' own figures, and their
  // places, which must follow the same two logarithmic axes.
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  std::vector<std::pair<double, double>> xs, ys;
  for (const SvgMark& mark : svg.marks) {
    const double a = Number(mark.title, "a"), t = Number(mark.title, "T");
    ASSERT_TRUE(a > 0 && t > 0) << mark.title;
    xs.emplace_back(mark.x, std::log10(a));
    ys.emplace_back(mark.y, std::log10(t));
    if (mark.title.starts_with("Moon")) continue;
    const double x = std::log10(a), y = std::log10(t);
    n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
  }
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  EXPECT_NEAR(slope, 1.5, 0.005);
  const Axis xAxis = FitAxis(xs), yAxis = FitAxis(ys);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    EXPECT_NEAR(xAxis.a + xAxis.b * xs[k].first, xs[k].second, 0.01) << svg.marks[k].title;
    EXPECT_NEAR(yAxis.a + yAxis.b * ys[k].first, ys[k].second, 0.01) << svg.marks[k].title;
  }
  // The slope the graph writes beside is the fit of the same points.
  EXPECT_NEAR(FitThirdLaw().slope, slope, 1e-3);
  EXPECT_NE(svg.source.find("1.50"), std::string::npos);
}

// Halley's comet through one whole turn in twelve slices of equal time: bars of equal
// height, each the area the test measured, with their spread below 2 %.
TEST(Graphs, SecondLawBarsOfHalleyAreEqual) {
  StartProgram({"planet=9", "comet", "fps=0", "lang=en"});
  const int16_t halley = table.bodyCount;
  ASSERT_EQ(std::string(table.bodies[halley].name.View()), "Halley");
  view.selectedBody = halley;
  for (int i = 0; i < 40000 && periods.entries[halley].count.turns == 0; ++i)
    SnapshotAndIntegrate();
  ASSERT_GT(periods.entries[halley].count.turns, 0);
  Show(ScenePicture::kSecondLawGraph);
  StartKeplerTest();
  Svg svg;
  HeadlessWhenWaiting([&svg] {
    svg = SaveAndRead();
    PostInput(KeyInput(' '));
  });
  for (int i = 0; i < 40000 && mode.activity == Activity::kKeplerTest; ++i) SimulationStep();
  ASSERT_EQ(svg.barTitles.size(), 12u);
  double low = INFINITY, high = 0, sum = 0;
  for (int k = 0; k < 12; ++k) {
    const double area = std::stod(svg.barTitles[k].substr(2));  // "A=5.193∙10^23 m²"
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg.barTitles[k], m, std::regex("10\\^([0-9]+)")));
    const double value = area * std::pow(10.0, std::stod(m[1]));
    EXPECT_NEAR(value / kepler.keplerSlices[k + 1].area, 1, 1e-3);
    low = std::fmin(low, value), high = std::fmax(high, value), sum += value;
  }
  EXPECT_LT((high - low) / (sum / 12) * 100, 2);
  EXPECT_LT(SpreadOfSlices().percent, 2);
}

// The Earth's distance from the Sun over a little more than one orbit: the curve read
// back through its axis ends at the distance of the moment drawn.
TEST(Graphs, OverTimeCurveEndsAtTheDistanceNowAndSpansAnOrbit) {
  StartProgram({"planet=4", "fps=0", "lang=en"});
  view.selectedBody = 4;  // the Earth
  Steps(500);
  Show(ScenePicture::kOverTimeGraph);
  const Body& earth = table.savedBodies[4];
  const Body& sun = table.savedBodies[1];
  const double distance =
      std::hypot(earth.position.x - sun.position.x, earth.position.y - sun.position.y,
                 earth.position.z - sun.position.z) /
      units.astroUnit;
  const Svg svg = SaveAndRead();
  // The frames' outlines come first, then the curves; the first curve is the distance's.
  const std::vector<std::pair<double, double>> curve = FirstCurve(svg);
  ASSERT_FALSE(curve.empty());
  const Axis axis = LeftAxisBetween(svg, 40, 200);
  const double last = axis.a + axis.b * (curve.back().second - 0.5);
  EXPECT_NEAR(last, distance, 5e-4);
  // 500 daily samples: the graph shows every one of them, the latest at the frame's right.
  EXPECT_EQ(curve.size(), 500u);
  EXPECT_NEAR(curve.back().first, 420.5, 0.01);

  // After more than a year the ring holds at least one whole orbit of it; so it does at a
  // step ten times as short, its samples spaced anew.
  Steps(800);
  EXPECT_GE(graphs.bodySeries[4].count * graphs.bodySeries[4].stride, 366);
  sim.timeStep /= 10;
  Steps(6000);
  EXPECT_GE(graphs.bodySeries[4].count * graphs.bodySeries[4].stride / 10.0, 366);
}

// Mars's loop of 2027 in the real sky, read back from the longitude's curve: the longitude
// grows, turns back for some 15 to 20 degrees from about 10 January to 1 April, and grows
// again; its last point is the longitude the page from the Earth shows.
TEST(Graphs, FromEarthLongitudeShowsMarssLoopOf2027) {
  StartProgram({"planet=9", "date=2026-11-01", "body=5", "fps=0", "lang=en"});
  Steps(199);                                       // to 2027-05-20
  const double drawn = ViewFromEarth(5).longitude;  // of the moment the next step draws
  Steps(1);
  Show(ScenePicture::kFromEarthGraph);
  const Svg svg = SaveAndRead();
  const std::vector<std::pair<double, double>> curve = FirstCurve(svg);
  ASSERT_EQ(curve.size(), 200u);
  // The longitude's numbers are within 0..360: unwrap them along the frame's ticks.
  std::vector<std::pair<double, double>> ticks;
  for (const SvgText& t : svg.texts) {
    if (t.x == 61 && t.y - 4 < 180) ticks.emplace_back(t.y - 4, std::stod(t.text));
  }
  ASSERT_GE(ticks.size(), 2u);
  for (std::size_t k = 1; k < ticks.size(); ++k) {
    while (ticks[k].second > ticks[k - 1].second + 180) ticks[k].second -= 360;
    while (ticks[k].second < ticks[k - 1].second - 180) ticks[k].second += 360;
  }
  const Axis axis = FitAxis(ticks);
  std::vector<double> longitude;
  for (const auto& [x, y] : curve) longitude.push_back(axis.a + axis.b * (y - 0.5));
  std::size_t first = 0, second = 0;  // the stations: the longitude's largest, then smallest
  for (std::size_t k = 1; k < longitude.size(); ++k) {
    if (longitude[k] > longitude[first]) first = k;
  }
  for (std::size_t k = first; k < longitude.size(); ++k) {
    if (longitude[k] < longitude[second] || second < first) second = k;
  }
  // Days since 2026-11-01: 10 January is day 70, 1 April day 151.
  EXPECT_NEAR(static_cast<double>(first), 70, 4);
  EXPECT_NEAR(static_cast<double>(second), 151, 4);
  EXPECT_GT(longitude[first] - longitude[second], 14);
  EXPECT_LT(longitude[first] - longitude[second], 22);
  const double shown = std::fmod(longitude.back() + 720, 360);
  EXPECT_NEAR(shown, drawn, 0.05);
}

// The energy drifts by far less with the real sky's fourth-order step than with the
// built-in first-order one over the same ten years.
TEST(Graphs, AccuracyGraphShowsTheStepsOrder) {
  double drift[2] = {};
  int run = 0;
  for (const char* date : {"", "date=2027-01-05"}) {
    std::vector<std::string> words = {"planet=9", "fps=0", "lang=en"};
    if (*date) words.push_back(date);
    StartProgram(words);
    Steps(3653);
    for (int16_t k = 0; k < graphs.system.count; ++k) {
      drift[run] = std::fmax(drift[run], std::fabs(graphs.system.samples[k].energyChange));
    }
    Show(ScenePicture::kHonestyGraph);
    const Svg svg = SaveAndRead();
    EXPECT_NE(svg.source.find(*date ? "fourth-order" : "first-order"), std::string::npos);
    ++run;
  }
  EXPECT_GT(drift[0], 0);
  EXPECT_LT(drift[1] * 100, drift[0]);
}

// The file: SVG 1.1 that the standard's own DTD accepts, the moment's words in <desc>.
TEST(Graphs, TheSvgIsValidAndNamesItsMoment) {
  StartProgram({"planet=9", "fps=0", "lang=de", "seed=5"});
  Steps(30);
  for (const ScenePicture picture :
       {ScenePicture::kThirdLawGraph, ScenePicture::kSecondLawGraph, ScenePicture::kOverTimeGraph,
        ScenePicture::kFromEarthGraph, ScenePicture::kHonestyGraph}) {
    Show(picture);
    const Svg svg = SaveAndRead();
    EXPECT_EQ(svg.desc, std::string(MomentWords().View()));
    const char* dtd = "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd";
    if (!std::ifstream(dtd)) GTEST_SKIP() << "no SVG 1.1 DTD (w3c-sgml-lib)";
    const std::string path = testing::TempDir() + "graph.svg";
    std::ofstream(path, std::ios::binary) << svg.source;
    const std::string command =
        std::string("xmllint --noout --nonet --dtdvalid ") + dtd + " " + path + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << svg.source.substr(0, 400);
  }
}

}  // namespace
