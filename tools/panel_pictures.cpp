// Pictures of the panels to look at: the program started headless with all fourteen
// planets, run through the main loop's own steps and keys, and the screen written as a
// PNG at the moments worth seeing (start, another selection, a Kepler test from its run
// to its end, a whole turn of Mars and of Halley's comet in slices of equal time, the
// longest asteroid names, the axis cross turned), and the pages of Kepler's first and
// third law with the ellipse in the scene, Halley's comet among them, and the orbit lines
// before and after the first-law page; in German and again in English.
//   umlaufwerk_panel_pictures FOLDER   writes FOLDER/start.png, merkur.png, ... and the
//                                      English en-start.png, en-merkur.png, ... (FOLDER is
//                                      made when missing)
// Exit code 0 when every picture was written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/random.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "kepler/kepler_sector.h"
#include "kepler/kepler_state.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "platform/headless/headless.h"
#include "platform/png_writer.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "view/view_settings.h"

namespace {

std::string folder;
std::string prefix;  // "en-" for the English pictures
bool allWritten = true;
bool english = false;

void Picture(const char* name) {
  const std::string path = folder + "/" + prefix + name + ".png";
  std::error_code error;
  std::filesystem::remove(path, error);  // the PNG writer never overwrites a file
  const bool written = WriteFramebufferPng(path);
  std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
  allWritten = allWritten && written;
}

void Steps(int count) {
  for (int i = 0; i < count; ++i) SimulationStep();
}

// The program as start-up leaves it: fourteen planets (or planetWord's count), no pace, a
// repeatable sequence for the asteroids.
void StartProgram(bool comet = false, const char* planetWord = "planet=14") {
  static char program[] = "umlaufwerk";
  static char planets[16];
  std::snprintf(planets, sizeof planets, "%s", planetWord);
  static char fast[] = "fps=0";
  static char cometWord[] = "comet";
  static char language[] = "lang=en";
  static char* argv[6] = {};  // five words at most and the end
  int count = 0;
  for (char* word : {program, planets, fast}) argv[count++] = word;
  if (comet) argv[count++] = cometWord;
  if (english) argv[count++] = language;
  argv[count] = nullptr;
  HeadlessReset();
  ResetInput();
  StartUp(ParseStartOptions(count, argv));
  SeedRandom(1);
}

// Carries out a key as the main loop does between steps.
void Key(uint8_t code) { CarryOutCommand(code); }

// The swept-area test on body k over one whole turn, begun once the periods table has
// measured the body's period (so that its slices are twelfths of it), with the view zoomed
// out by zoomOuts first; the picture is taken while the filled sector waits for its key.
void SlicesOfOneTurn(int16_t k, int zoomOuts, const char* name) {
  view.selectedBody = k;
  for (int i = 0; i < zoomOuts; ++i) Key('>');
  for (int i = 0; i < 100000 && periods.entries[k].count.period == 0; ++i) SimulationStep();
  Key('N');  // the scene afresh
  StartKeplerTest();
  HeadlessWhenWaiting([name] {
    Picture(name);
    PostInput(KeyInput(' '));
  });
  for (int i = 0; i < 100000 && mode.activity == Activity::kKeplerTest; ++i) SimulationStep();
}

// Every picture, in the language StartProgram starts in.
void Pictures() {
  StartProgram();
  Steps(1);
  Picture("start");

  StartProgram();
  Steps(50);
  SelectNextBody();  // Merkur, Mercury
  Steps(300);
  Picture("merkur");

  StartProgram();
  view.selectedBody = 5;  // Mars
  Steps(20);
  StartKeplerTest();
  Steps(300);
  Picture("kepler-running");
  ShowKeplerSector(KeplerTurnComplete());
  Picture("kepler-filled");
  PostInput(KeyInput(' '));
  KeplerFinish();
  Picture("kepler-finished");
  Steps(20);
  Picture("kepler-after");
  // A whole turn in twelve slices of equal time: Mars, and Halley's comet far out.
  StartProgram();
  SlicesOfOneTurn(5, 0, "mars-slices");
  StartProgram(true, "planet=9");
  SlicesOfOneTurn(table.bodyCount, 5, "halley-slices");

  // Four asteroids numbered 9 to 12 in place of the last bodies: the longest names.
  StartProgram();
  while (table.bodyCount > 11) RemoveBody(table.bodyCount);
  table.asteroidSerial = 8;
  for (int i = 0; i < 4; ++i) AddAsteroid();
  Steps(1);
  Picture("asteroids");

  const Real step = 0.15707963267948966;  // the angle keys' 9 degrees
  const struct {
    const char* name;
    int w1, w2, w3;
  } views[] = {{"cross-0-0-0", 0, 0, 0}, {"cross-0-10-0", 0, 10, 0}, {"cross-3-2-1", 3, 2, 1}};
  for (const auto& v : views) {
    view.angleW1 = Real(v.w1 * step);
    view.angleW2 = Real(v.w2 * step);
    view.angleW3 = Real(v.w3 * step);
    ControlPanel();
    Picture(v.name);
  }
  // The first law: the Earth's ellipse, then Mercury's with the view turned, the Sun's
  // line; the third law after the outer planets went round (a Pluto year of steps).
  StartProgram();
  view.selectedBody = 4;  // Erde, Earth
  Key('K');
  Steps(30);
  Picture("first-law");
  Key(9);  // Mars
  Key('<');
  Steps(30);
  Picture("first-law-zoom");
  Key('7');
  Key('4');
  Key('4');
  Steps(30);
  Picture("first-law-turned");
  view.selectedBody = 1;
  Steps(2);
  Picture("first-law-sun");
  Key('K');
  Steps(2);
  Picture("third-law-start");
  Steps(91000);
  Picture("third-law");

  // The orbit lines before the first-law page of the Earth, and after it showed for eight
  // seconds at the default pace (with it) and went again (K K K): its ellipse put back what
  // it lay on.
  StartProgram();
  view.selectedBody = 4;  // Erde, Earth
  Steps(200);
  Picture("orbit-lines-before");
  Key('K');
  Steps(480);
  Picture("orbit-lines-page");
  Key('K');
  Key('K');
  Steps(1);
  Picture("orbit-lines-after");

  // Halley's comet, its ellipse on the first-law page (at zoom 800), before and at its
  // perihelion.
  StartProgram(true);
  view.selectedBody = table.bodyCount;
  Key('K');
  Key('>');
  Key('>');
  Key('>');
  Steps(30);
  Picture("comet-start");
  Key('<');
  Key('<');
  Key('<');
  Key('<');
  Steps(4060);
  Picture("comet-perihelion");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: umlaufwerk_panel_pictures FOLDER\n");
    return 2;
  }
  folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  for (const bool inEnglish : {false, true}) {
    english = inEnglish;
    prefix = inEnglish ? "en-" : "";
    Pictures();
  }
  return allWritten ? 0 : 1;
}
