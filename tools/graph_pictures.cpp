// Pictures of the graphs to look at: the program started headless, run through the main
// loop's own steps, and each graph written as a PNG of the screen and as its SVG file at a
// moment worth seeing: in the built-in start with fourteen planets after Pluto's first turn
// is still far (the third law once Jupiter has turned, the second law over a turn of
// Mars, distance and speed of the Earth, the energy's drift), and in the real sky of
// 2027-01-05 with nine planets and the comet.
//   umlaufwerk_graph_pictures FOLDER   writes FOLDER/builtin-third-law.png and .svg, ...
//                                      (FOLDER is made when missing)
// Exit code 0 when every picture was written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/random.h"
#include "driver/graph_commands.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "platform/headless/headless.h"
#include "platform/png_writer.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "view/view_settings.h"

namespace {

std::string folder;
bool allWritten = true;

void Picture(const std::string& name) {
  const std::string path = folder + "/" + name + ".png";
  std::error_code error;
  std::filesystem::remove(path, error);  // the PNG writer never overwrites a file
  const bool written = WriteFramebufferPng(path);
  std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
  allWritten = allWritten && written;
  // The graph's SVG as X writes it: the headless backend keeps the file.
  const std::size_t before = HeadlessFiles().size();
  SaveGraphFile();
  if (HeadlessFiles().size() == before) {
    allWritten = false;
    return;
  }
  std::ofstream svg(folder + "/" + name + ".svg", std::ios::binary);
  svg << HeadlessFiles().back().bytes;
  allWritten = allWritten && svg.good();
}

void Steps(int count) {
  for (int i = 0; i < count; ++i) SimulationStep();
}

void Start(std::vector<std::string> words) {
  words.insert(words.begin(), "fps=0");
  std::vector<std::string_view> views(words.begin(), words.end());
  HeadlessReset();
  ResetInput();
  StartUp(ParseStartOptions(views));
  SeedRandom(1);
}

void ShowGraph(ScenePicture picture) {
  while (mode.scene != picture) NextScenePicture();
}

void Pictures(const std::string& prefix, const std::vector<std::string>& words, int16_t mars,
              int16_t earth, int steps) {
  Start(words);
  Steps(steps);
  ShowGraph(ScenePicture::kThirdLawGraph);
  Steps(1);
  Picture(prefix + "third-law");

  view.selectedBody = earth;
  ShowGraph(ScenePicture::kOverTimeGraph);
  Steps(1);
  Picture(prefix + "over-time");
  ShowGraph(ScenePicture::kHonestyGraph);
  Steps(1);
  Picture(prefix + "accuracy");
  view.selectedBody = mars;
  ShowGraph(ScenePicture::kFromEarthGraph);
  Steps(1);
  Picture(prefix + "from-earth");

  view.selectedBody = mars;
  ShowGraph(ScenePicture::kSecondLawGraph);
  StartKeplerTest();
  HeadlessWhenWaiting([&prefix] {
    Picture(prefix + "second-law");
    PostInput(KeyInput(' '));
  });
  for (int i = 0; i < 100000 && mode.activity == Activity::kKeplerTest; ++i) SimulationStep();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: umlaufwerk_graph_pictures FOLDER\n");
    return 2;
  }
  folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Fourteen planets: Jupiter's 12 years are measured after some 4 400 daily steps.
  Pictures("builtin-", {"planet=14", "lang=en"}, 5, 4, 4500);
  Pictures("real-sky-", {"planet=9", "comet", "date=2027-01-05", "lang=en"}, 5, 4, 4500);
  // Mars's loop of 2027, from November 2026 to May 2027.
  Start({"planet=9", "date=2026-11-01", "body=5", "graph=4", "lang=en"});
  Steps(200);
  Picture("real-sky-mars-loop-2027");
  Pictures("de-builtin-", {"planet=14", "lang=de"}, 5, 4, 4500);
  return allWritten ? 0 : 1;
}
