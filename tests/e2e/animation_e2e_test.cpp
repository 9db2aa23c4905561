// The real program's recording: G records the window's picture into a GIF whose frames are
// in the file while it runs, so that a killed program leaves them readable.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "e2e/e2e_pictures.h"
#include "support/gif_reading.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AnimationE2eTest : public RunningProgramTest {};

TEST_F(AnimationE2eTest, AKilledRecordingLeavesItsFramesAndTheTitleMarkedIt) {
  StartWithWindow({"planet=9", "seed=2"});
  ASSERT_TRUE(session.Keys({"g"}));
  const std::string path = session.WorkFolder() + "/umlaufwerk-0001.gif";
  // Some frames at the program's pace, each in the file as it is written.
  const auto deadline = std::chrono::steady_clock::now() + kSessionTimeout;
  std::optional<ReadGif> gif;
  while (std::chrono::steady_clock::now() < deadline) {
    gif = DecodeGif(FileBytes(path));
    if (gif && gif->frames.size() >= 20) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(session.WindowTitle(), "Umlaufwerk – Aufnahme");
  ASSERT_TRUE(session.Signal(SIGKILL));
  EXPECT_EQ(session.WaitForStatus(), 128 + SIGKILL);
  gif = DecodeGif(FileBytes(path));
  ASSERT_TRUE(gif.has_value());
  EXPECT_FALSE(gif->ended);
  EXPECT_GE(gif->frames.size(), 20u);
  EXPECT_EQ(gif->comment.rfind("Umlaufwerk lang=de planet=9 seed=2 body=1 ", 0), 0u)
      << gif->comment;
}

}  // namespace
