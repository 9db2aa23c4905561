// What the program writes, when the process or its output meets trouble: a recording that
// is in its file row by row when the process is killed, a file the system stops taking (a
// file-size limit, a full disk), a reader of standard output that went away or never
// reads, a terminal that hung up. Nothing of it ends the program or holds up its window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_pictures.h"

namespace {

constexpr const char* kBegun = "Aufzeichnung begonnen: umlaufwerk-0001.csv\n";
constexpr const char* kWriteFailed = "Schreibfehler, Aufzeichnung beendet: umlaufwerk-0001.csv\n";
constexpr const char* kLostOutput = "umlaufwerk: Schreibfehler auf der Standardausgabe\n";
constexpr const char* kDropped =
    "umlaufwerk: Die Standardausgabe wird nicht gelesen, Zeilen verworfen\n";

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rows of a recording after its two heading lines; -1 when the file is not whole rows
// (a byte-order mark, the heading, and lines of seven fields, each ended).
int WholeRows(const std::string& text) {
  if (text.rfind("\xEF\xBB\xBF"
                 "Aufzeichnung;Erde\r\n",
                 0) != 0)
    return -1;
  if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return -1;
  int lines = 0;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       start = end + 2, end = text.find("\r\n", start)) {
    ++lines;
    const std::string line = text.substr(start, end - start);
    int fields = 1;
    for (const char c : line) fields += c == ';' ? 1 : 0;
    if (lines >= 3 && fields != 7) return -1;
  }
  return start == text.size() ? lines - 2 : -1;
}

// Polls until the text holds what is asked, or the time is up.
template <typename Check>
bool Within(std::chrono::milliseconds time, Check check) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (!check()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class OutputEdgeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session.Ready()) << "Xvfb did not start"; }

  // The Earth of planet=3 recorded from now on.
  void RecordTheEarth() {
    ASSERT_TRUE(session.Keys({"Tab", "Tab", "Tab", "m"}));
    ASSERT_TRUE(Within(kSessionTimeout, [&] { return Has(session.Errors(), kBegun); }))
        << session.Errors();
  }

  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  std::string Recording() const { return FileText(session.WorkFolder() + "/umlaufwerk-0001.csv"); }

  bool Running() const { return session.Signal(0); }

  XSession session;
};

// Each row is in the file as soon as its step is done: killed a moment after M, the file
// holds the rows of that moment, whole.
TEST_F(OutputEdgeTest, ARecordingIsInItsFileWhenTheProcessIsKilled) {
  ASSERT_TRUE(session.Start({"planet=3"}));
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  RecordTheEarth();
  ASSERT_TRUE(Within(std::chrono::seconds(2), [&] { return WholeRows(Recording()) >= 3; }))
      << "rows wait somewhere: " << Recording().size() << " bytes in the file";
  const int seen = WholeRows(Recording());
  ASSERT_TRUE(session.Signal(SIGKILL));
  EXPECT_EQ(session.WaitForStatus(), 128 + SIGKILL);
  EXPECT_GE(WholeRows(Recording()), seen);
}

// A file-size limit (ulimit -f): the writes are refused instead of SIGXFSZ ending the
// program; the recording ends with whole rows and says so, and the program runs on.
TEST_F(OutputEdgeTest, AFileSizeLimitEndsTheRecordingWithWholeRows) {
  constexpr long kLimit = 6000;
  ASSERT_TRUE(session.Start({"planet=3", "fps=0"}, ProgramStreams{.fileSizeLimit = kLimit}));
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  RecordTheEarth();
  ASSERT_TRUE(Within(kSessionTimeout, [&] { return Has(session.Errors(), kWriteFailed); }))
      << session.Errors();
  const std::string text = Recording();
  EXPECT_LE(static_cast<long>(text.size()), kLimit);
  EXPECT_GT(WholeRows(text), 10) << text.substr(text.size() > 300 ? text.size() - 300 : 0);
  EXPECT_TRUE(Running());
  // The next recording begins in a file of its own, which the limit lets begin.
  ASSERT_TRUE(session.Keys({"m"}));
  ASSERT_TRUE(Within(kSessionTimeout, [&] {
    return Has(session.Errors(), "Aufzeichnung begonnen: umlaufwerk-0002.csv\n");
  })) << session.Errors();
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForStatus(), 0) << session.Errors();
  EXPECT_FALSE(Has(session.Errors(), "\nAufzeichnung beendet: umlaufwerk-0001.csv"))
      << session.Errors();
}

// A full disk (a tmpfs of three pages over the program's folder, for root only): the
// recording ends with whole rows and says so; the next M cannot even write its heading, says
// that it could not write the file, never that it began, and leaves no empty file behind.
TEST_F(OutputEdgeTest, AFullDiskEndsTheRecordingAndTheNextOneDoesNotBegin) {
  const std::string folder = session.WorkFolder();
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=12k") != 0) {
    GTEST_SKIP() << "a small file system needs root: " << std::strerror(errno);
  }
  struct Unmount {
    std::string folder;
    ~Unmount() { umount2(folder.c_str(), MNT_DETACH); }
  } unmount{folder};
  ASSERT_TRUE(session.Start({"planet=3", "fps=0"}));
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  RecordTheEarth();
  ASSERT_TRUE(Within(kSessionTimeout, [&] { return Has(session.Errors(), kWriteFailed); }))
      << session.Errors();
  EXPECT_GT(WholeRows(Recording()), 10);
  ASSERT_TRUE(session.Keys({"m"}));
  ASSERT_TRUE(Within(kSessionTimeout, [&] {
    return Has(session.Errors(), "umlaufwerk: Die Datei konnte nicht geschrieben werden\n");
  })) << session.Errors();
  EXPECT_FALSE(Has(session.Errors(), "umlaufwerk-0002.csv")) << session.Errors();
  EXPECT_FALSE(std::filesystem::exists(folder + "/umlaufwerk-0002.csv"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForStatus(), 0) << session.Errors();
}

// Standard output into a pipe whose reader went away (| head -1): links fail on it
// instead of SIGPIPE ending the program, which runs on and reports the lost output at its
// end.
TEST_F(OutputEdgeTest, AClosedPipeOnStandardOutputEndsNothing) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_TRUE(session.Start({"planet=3"}, ProgramStreams{.outputDescriptor = ends[1]}));
  close(ends[1]);
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  close(ends[0]);
  ASSERT_TRUE(session.Keys({"u", "u", "u"}));
  ASSERT_TRUE(session.Screenshot()) << "the window answers";
  EXPECT_TRUE(Running());
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForStatus(), 1);
  EXPECT_EQ(session.Errors(), kLostOutput);
}

// Standard output into a pipe nobody reads (| sleep 60), a small one: hundreds of links
// fill it and what waits for it, the rest is dropped with one line that says so, and the
// window answers throughout; at the end the program waits a moment for the reader, then
// ends with the lost output reported.
TEST_F(OutputEdgeTest, AnUnreadStandardOutputHoldsNothingUp) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  ASSERT_TRUE(session.Start({"planet=14", "comet", "speed=2", "turn1=0.3", "turn2=0.6"},
                            ProgramStreams{.outputDescriptor = ends[1]}));
  close(ends[1]);
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  const std::vector<std::string> links(800, "u");
  ASSERT_TRUE(session.Keys(links, 4));
  ASSERT_TRUE(session.Screenshot()) << "the window answers";
  EXPECT_TRUE(Within(kSessionTimeout, [&] { return Has(session.Errors(), kDropped); }))
      << session.Errors();
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForStatus(), 1);
  EXPECT_EQ(session.Errors(), std::string(kDropped) + kLostOutput);
  close(ends[0]);
}

// SIGHUP, as a closed terminal sends it: the window is still open and nobody asked the
// program to end, so it runs on until the user ends it there.
TEST_F(OutputEdgeTest, AHangUpLeavesTheWindowRunning) {
  ASSERT_TRUE(session.Start({"planet=3"}));
  ASSERT_TRUE(session.WaitForWindow()) << session.Errors();
  ASSERT_TRUE(session.Signal(SIGHUP));
  ASSERT_TRUE(session.Screenshot()) << "the window answers";
  EXPECT_TRUE(Running());
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForStatus(), 0) << session.Errors();
  EXPECT_TRUE(IsClosingNumber(LastLine(session.Output()))) << session.Output();
}

}  // namespace
