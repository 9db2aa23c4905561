// Every picture knows its moment: a screenshot carries the words of the moment it shows, a
// recording those of its first frame, and a picture named at start opens that moment.
#include "driver/picture_moments.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "driver/moment.h"
#include "driver/state_copies.h"
#include "export/animation_recording.h"
#include "export/picture_words.h"
#include "platform/png_writer.h"
#include "sim/sim_settings.h"
#include "support/gif_reading.h"
#include "support/png_image.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A screenshot of the picture now as F12 writes it, with the words the backend was told
// to ask for; its bytes.
std::string Screenshot() {
  char folder[] = "/tmp/umlaufwerk-moment-XXXXXX";
  EXPECT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/shot.png";
  EXPECT_TRUE(WriteFramebufferPng(path, HeadlessMomentWords()));
  std::string bytes = FileBytes(path);
  std::filesystem::remove_all(folder);
  return bytes;
}

// The start from main's words, the picture's name among them; the file is the one given.
void StartFromCommandLine(const std::vector<std::string>& words, std::string_view name = "",
                          std::string_view bytes = "") {
  ResetEverything();
  if (!name.empty()) HeadlessSetReadableFile(name, bytes);
  std::vector<char*> argv{const_cast<char*>("umlaufwerk")};
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  StartUp(ParseStartOptions(static_cast<int>(argv.size()), argv.data()));
}

// The picture a PNG shows, as palette indices.
std::vector<uint8_t> PictureOfPng(const std::string& bytes) {
  char path[] = "/tmp/umlaufwerk-png-XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  const std::optional<RgbImage> rgb = ReadPng(path);
  std::remove(path);
  if (!rgb) return {};
  const std::optional<IndexedImage> indices = ToPaletteIndices(*rgb);
  return indices ? indices->index : std::vector<uint8_t>{};
}

// A person zooms, turns, selects and lets it run, then takes a screenshot; the program started
// with the screenshot's name draws its picture, pixel for pixel.
TEST(PictureMoments, AScreenshotOpensItsPicture) {
  // Without orbit lines, which the moment's words cannot give back once the view moved.
  StartProgram({"planet=9", "fps=0", "seed=5", "speed=3", "on=V"});
  for (const uint8_t key : {'<', '7', '\t'}) {
    PostKey(key);
    for (int pass = 0; pass < 12; ++pass) MainLoopPass();
  }
  const std::string words = HeadlessMomentWords();
  EXPECT_EQ(words, std::string(MomentWords().View()));
  const std::string shot = Screenshot();
  char found[1024];
  EXPECT_EQ(std::string_view(found, PictureWords(shot, found, sizeof found)), words);
  const std::vector<uint8_t> shown = PictureOfPng(shot);
  ASSERT_EQ(shown, Screen());

  EXPECT_EQ(HeadlessPictureMoment(shot), words);  // as a page reads a picture dropped on it
  StartFromCommandLine({"shot.png", "fps=0"}, "shot.png", shot);
  EXPECT_EQ(HeadlessConsoleErrors(), "");
  EXPECT_EQ(sim.timeStep, 3 * 7200);
  EXPECT_TRUE(Screen() == shown);
}

// A recording opens the moment of its first frame.
TEST(PictureMoments, ARecordingOpensItsFirstFrame) {
  StartProgram({"planet=6", "fps=0", "seed=2", "on=B"});
  for (int pass = 0; pass < 20; ++pass) MainLoopPass();
  PostKey('G');
  for (int pass = 0; pass < 10; ++pass) MainLoopPass();
  PostKey('G');
  MainLoopPass();
  const std::string recording = HeadlessFiles().back().bytes;
  const std::optional<ReadGif> gif = DecodeGif(recording);
  ASSERT_TRUE(gif.has_value());

  StartFromCommandLine({"fps=0", "run.GIF"}, "run.GIF", recording);
  EXPECT_EQ(HeadlessConsoleErrors(), "");
  EXPECT_TRUE(Screen() == gif->pictureAfterFirst);
}

// Pictures the program cannot open are named in one line, and it starts as the other
// words say.
TEST(PictureMoments, APictureWithoutAMomentItCanReadIsNamed) {
  StartProgram({"planet=3", "fps=0"});
  const std::string plain = [] {
    char folder[] = "/tmp/umlaufwerk-moment-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/plain.png";
    EXPECT_TRUE(WriteFramebufferPng(path));
    std::string bytes = FileBytes(path);
    std::filesystem::remove_all(folder);
    return bytes;
  }();
  // A screenshot whose words a later version wrote: one this version does not know.
  char words[64];
  const std::size_t length = PictureComment("planet=4 wobble=3", words, sizeof words);
  std::string future = "GIF89a";
  future += std::string("\x10\x00\x10\x00\x00\x00\x00", 7);
  future += "\x21\xFE";
  future += static_cast<char>(length);
  future += std::string(words, length);
  future += std::string("\x00\x3B", 2);
  struct Case {
    const char* what;
    std::string name;
    std::string bytes;  // none: no such file
  };
  const Case cases[] = {
      {"no such file", "gone.png", ""},
      {"no words", "plain.png", plain},
      {"words it cannot read", "future.gif", future},
      {"no picture at all", "text.png", "planet=4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFromCommandLine({"lang=en", "planet=3", c.name, "fps=0"}, c.bytes.empty() ? "" : c.name,
                         c.bytes);
    EXPECT_EQ(HeadlessConsoleErrors(), "No moment it can read in: " + c.name + "\n");
    EXPECT_EQ(sim.planetCount, 3);
    // A page given the picture finds no moment either.
    EXPECT_EQ(HeadlessPictureMoment(c.bytes), "");
  }
}

// The words in the files' bytes: the text chunk among the others before the picture, the
// comment among the extensions, and nothing from what only looks like them.
TEST(PictureWords, AreFoundBeforeThePictureAndNowhereElse) {
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8);
  const auto chunk = [](std::string type, std::string data) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[3 - i] = static_cast<char>(data.size() >> (8 * i));
    return bytes + type + data + "CRC!";
  };
  const std::string ihdr = chunk("IHDR", std::string(13, '\1'));
  const std::string mark = std::string("Umlaufwerk\0", 11);
  const std::string gifStart = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) +
                               std::string(6, '\0');  // a palette of 2
  const std::string longWords(300, 'w');
  std::string twoBlocks = "\x21\xFE";
  const std::string comment = "Umlaufwerk " + longWords;
  twoBlocks += static_cast<char>(255) + comment.substr(0, 255);
  twoBlocks += static_cast<char>(comment.size() - 255) + comment.substr(255);
  twoBlocks += '\0';
  struct Case {
    const char* what;
    std::string bytes;
    std::string words;
  };
  const Case cases[] = {
      {"a screenshot", png + ihdr + chunk("tEXt", mark + "planet=4 seed=1"), "planet=4 seed=1"},
      {"after another text",
       png + ihdr + chunk("tEXt", std::string("Title\0x", 7)) + chunk("tEXt", mark + "planet=2"),
       "planet=2"},
      {"after the picture", png + ihdr + chunk("IDAT", "xx") + chunk("tEXt", mark + "planet=2"),
       ""},
      {"another keyword", png + ihdr + chunk("tEXt", std::string("Umlaufwerks\0planet=2", 20)), ""},
      {"a chunk longer than the file", png + std::string("\x7f\xff\xff\xfftEXt", 8) + mark, ""},
      {"a recording's comment in two blocks", gifStart + twoBlocks + "\x3B", longWords},
      {"a comment of another program", gifStart + std::string("\x21\xFE\x05hello\x00\x3B", 10), ""},
      {"a comment cut off", gifStart + std::string("\x21\xFE\x40Umlaufwerk planet=1", 22), ""},
      {"no picture", "Umlaufwerk planet=4", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char out[1024];
    EXPECT_EQ(std::string(out, PictureWords(c.bytes, out, sizeof out)), c.words);
  }
  for (const char* name : {"a.png", "B.GIF", "dir/x.Png"}) EXPECT_TRUE(NamesPicture(name)) << name;
  for (const char* name : {".png", "png", "a.jpeg", "planet=4"}) EXPECT_FALSE(NamesPicture(name));
}

}  // namespace
