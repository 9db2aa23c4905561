#pragma once
// The headless backend for tests: no window, a console whose input is scripted and
// whose output is kept. Keys and the pointer are scripted through PostInput
// (screen/input.h). When the
// program waits for a key and none is scripted, the backend acts as if the window had
// been closed, so a test can never hang.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"

void HeadlessReset();         // forget console input and output, not interactive, window closed
void HeadlessResetDisplay();  // the window part of HeadlessReset

// Console: lines that TerminalReadLine hands out one by one, then end of input.
void HeadlessFeedLine(std::string_view utf8);
const std::string& HeadlessConsoleOutput();  // everything written to standard output
const std::string& HeadlessConsoleErrors();  // everything written to standard error
// Interactive: input and output are one terminal of 80 x 25 that understands cursor
// sequences and echoes what is typed. Not (after a reset): both redirected to files.
void HeadlessSetInteractive(bool interactive);
void HeadlessSetTerminalSize(int16_t columns, int16_t rows);  // 0 x 0: unknown
void HeadlessSetEcho(bool echoes);
// Standard output fails from now on: nothing written reaches it.
void HeadlessSetOutputFails(bool fails);
// Standard output is not read from now on: what is written to it is dropped, and
// TerminalOutputDropped says so once for the run.
void HeadlessSetOutputUnread(bool unread);

// With a missing display PlatformDisplayReady says so and fails (until the next reset).
void HeadlessSetDisplayMissing(bool missing);
bool HeadlessWindowOpen();
int HeadlessPresentCount();             // PlatformPresent calls since the reset
int HeadlessTimedWaits();               // waits for events with a time limit since the reset
void HeadlessSetStepsAWake(int steps);  // PlatformStepsAWake's answer (1 after the reset)
bool HeadlessInputExhausted();          // the program waited for a key that was never scripted
bool HeadlessShowsPaused();             // the title says "angehalten"
ProgramMode HeadlessShownInputMode();   // the last PlatformShowInputMode
// The title the window was last given by PlatformShowPaused; empty after a reset.
std::string_view HeadlessWindowTitle();
// The user's preferred languages that PlatformPreferredLanguages gives, as a native or
// browser backend would ("fr:en_GB.UTF-8", "en-US:en"); none after a reset.
void HeadlessSetPreferredLanguages(std::string_view list);
// The local time's offset from UT that PlatformLocalOffsetMinutes gives, minutes; 0 after a
// reset.
void HeadlessSetLocalOffsetMinutes(int32_t minutes);
// The next wait for an event (the program sleeping on the window) runs action instead of
// acting as a closed window: what a user does meanwhile, e.g. a key posted. One a wait, in turn.
void HeadlessWhenWaiting(std::function<void()> action);

// Every line of text the program draws (PlatformTextDrawn) goes to the listener too, until
// the next reset; the tests of the page's copy of the panel texts use it.
using HeadlessTextListener =
    std::function<void(int16_t x, int16_t y, uint8_t colour, std::string_view cp437)>;
void HeadlessWhenTextDrawn(HeadlessTextListener listener);

// The files the program wrote (PlatformSaveFile, PlatformBeginFile), in order; the one
// written piece by piece holds what was appended so far.
struct HeadlessFile {
  std::string name;  // umlaufwerk-0001.csv, numbered as the native backend numbers them
  std::string bytes;
};
const std::vector<HeadlessFile>& HeadlessFiles();
// A file is being written piece by piece in the slot.
bool HeadlessFileOpen(FileSlot slot = FileSlot::kTable);
// From now on no file can be written (a full disk, a folder without write permission).
void HeadlessSetFilesFail(bool fail);
// A file written piece by piece takes at most this many bytes (after a reset 1 MiB).
void HeadlessSetFileCapacity(std::size_t bytes);
// The file PlatformReadFileStart finds at path, until the next reset.
void HeadlessSetReadableFile(std::string_view path, std::string_view bytes);
// From now on a file begins but takes no piece and cannot be closed (a full disk): its
// appends fail with FileAppend::kFailed, its end is false, and an empty one goes.
void HeadlessSetFileWritesFail(bool fail);
void HeadlessResetFiles();  // part of HeadlessReset
// Whether the window's title marks a recording (PlatformShowRecording).
bool HeadlessShowsRecording();
// The words a screenshot taken now would carry (PlatformTellMomentWords); empty: none told.
std::string HeadlessMomentWords();
// The words of the moment a picture's bytes name, as a page would read them from a picture
// dropped on it (PlatformTellPictureMoments); empty: none.
std::string HeadlessPictureMoment(std::string_view bytes);
