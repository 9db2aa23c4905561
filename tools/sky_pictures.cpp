// Pictures of the sky seen from the Earth to look at: the program started headless with
// the words of each picture, run through the main loop's own steps, and the screen written
// as a PNG.
//   umlaufwerk_sky_pictures FOLDER [NAME STEPS WORDS...]
// Without a NAME, the pictures of docs/sky/ are written (umlaufwerk_sky_pictures docs/sky). With
// one, NAME.png after STEPS steps of the program started with WORDS (keys to press after the steps:
// key=E). Exit code 0 when every picture was written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/random.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "platform/headless/headless.h"
#include "platform/png_writer.h"
#include "screen/input.h"

namespace {

std::string folder;
bool allWritten = true;

// Starts with the words (key=X words are pressed after the steps), runs the steps and
// writes the picture.
void Picture(const std::string& name, int steps, const std::vector<std::string>& words) {
  std::vector<std::string_view> startWords = {"fps=0", "seed=1"};
  std::vector<char> keys;
  for (const std::string& word : words) {
    if (word.starts_with("key=") && word.size() == 5) {
      keys.push_back(word[4]);
    } else {
      startWords.emplace_back(word);
    }
  }
  HeadlessReset();
  ResetInput();
  StartUp(ParseStartOptions(startWords));
  SeedRandom(1);
  for (int i = 0; i < steps; ++i) SimulationStep();
  for (const char key : keys) {
    CarryOutCommand(static_cast<uint8_t>(key));
    SimulationStep();
  }
  const std::string path = folder + "/" + name + ".png";
  std::error_code error;
  std::filesystem::remove(path, error);  // the PNG writer never overwrites a file
  const bool written = WriteFramebufferPng(path);
  std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
  allWritten = allWritten && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: umlaufwerk_sky_pictures FOLDER [NAME STEPS WORDS...]\n");
    return 2;
  }
  folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (argc >= 4) {
    Picture(argv[2], std::atoi(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
    return allWritten ? 0 : 1;
  }
  // Mars's loop of 2027 in the strip, from December to its end in April, with the page.
  Picture("strip-mars-2027", 150,
          {"date=2026-12-01", "planet=9", "body=5", "picture=strip", "sky=1"});
  Picture("en-strip-mars-2027", 150,
          {"date=2026-12-01", "planet=9", "body=5", "picture=strip", "sky=1", "lang=en"});
  // The sky above Berlin and above Sydney at 21:00 local time on 5 January 2027.
  Picture("place-berlin", 0,
          {"date=2027-01-05", "speed=0.25", "at=2027-01-05T20:00", "planet=9", "body=5",
           "picture=place", "place=52.52,13.40", "sky=2"});
  Picture("en-place-sydney", 0,
          {"date=2027-01-05", "speed=0.25", "at=2027-01-05T10:00", "planet=9", "body=11",
           "picture=place", "place=-33.87,151.21", "sky=2", "lang=en"});
  // The Moon's page, and the next eclipse run to with J: the total one of 2 August 2027.
  Picture("en-moon-page", 1,
          {"date=2027-01-12", "planet=9", "body=11", "sky=1", "picture=strip", "lang=en"});
  Picture("eclipse-2027-08-02", 1,
          {"date=2027-07-01", "planet=9", "place=52.52,13.40", "sky=2", "key=J"});
  return allWritten ? 0 : 1;
}
