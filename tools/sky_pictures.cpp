// Pictures of the sky seen from the Earth to look at: the program started headless with
// the words of each picture, run through the main loop's own steps, and the screen written
// as a PNG.
//   umlaufwerk_sky_pictures FOLDER [NAME STEPS WORDS...]
// Without a NAME, the pictures of docs/sky/ are written. With one, NAME.png after STEPS
// steps of the program started with WORDS (keys to press after the steps: key=E).
// Exit code 0 when every picture was written.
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
  Picture("mars-page", 1, {"date=2027-01-05", "planet=9", "body=5", "sky=1"});
  Picture("moon-page", 1, {"date=2027-01-05", "planet=9", "body=5", "sky=1", "lang=en"});
  return allWritten ? 0 : 1;
}
