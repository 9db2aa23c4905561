#pragma once
// The few routines a backend provides: a window that shows the framebuffer and delivers
// input, the text terminal, and the memory query. Implemented three times, each in its
// folder of platform/: native (the SDL2 window and the terminal), web (the browser's canvas
// and text screen) and headless (the tests and tools); the one chosen is linked in. Input
// reaches the program through PostInput (screen/input.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/program_mode.h"

// Process.

// First thing in main, before anything opens a file or a connection: standard input,
// output and error are open, so that nothing the program opens later lands on them.
void PlatformStartProcess();

// Window.

// Whether a window can open, asked before the program talks to the user: nobody should
// answer the prompt only to learn that no window can open. When none can, writes one
// line saying why on standard error and returns false.
bool PlatformDisplayReady();

// Opens the window showing the framebuffer. When no window can be had, writes one line
// saying why on standard error and ends the program with exit code 1.
void PlatformOpenWindow();
void PlatformCloseWindow();

// Sends the framebuffer's dirty tiles to the window and clears their marks.
void PlatformPresent();

// How many steps of a pace of stepsPerSecond the program takes each time it wakes, the
// last one's picture presented: 1 where every step's picture is shown (the window); the
// page shows fewer pictures than a fast pace has steps, and wakes only for those it shows.
int PlatformStepsAWake(int stepsPerSecond);

// The window's title says whether the program is paused: "Umlaufwerk – angehalten" while
// it is, "Umlaufwerk" otherwise.
void PlatformShowPaused(bool paused);

// The window's title also says while an animation is being recorded: "Umlaufwerk –
// Aufnahme". The mark is outside the picture, so the recording never records it.
void PlatformShowRecording(bool recording);

// The program's mode (screen/program_mode.h), told in every pass of the main loop: for a
// backend that offers the commands as buttons (the page's touch bar), the others ignore it.
// The pause is told at once, by PlatformShowPaused.
void PlatformShowInputMode(const ProgramMode& now);

// A command that the page offers as a button of its touch bar. The button posts the key
// as the keyboard posts it, so that everything follows as for the key.
struct TouchButton {
  std::string_view id = {};     // "vectors": the button is the element "key-vectors"
  std::string_view key = {};    // the key it posts, as the page's key events name it ("v", "Tab")
  bool shift = false;           // with Shift ("Tab" with Shift is Shift-Tab)
  std::string_view shows = {};  // what the button shows: "V", "⇧Tab"
  std::string_view word = {};   // the page's text below it; word + "Name" is its accessible name
  bool asks = false;            // it asks before it posts (the end)
};

// The touch bar's buttons, in their order, told once at start, each with the modes in
// which it acts (program_mode.h); the backends without a touch bar ignore them.
void PlatformOfferTouchButton(const TouchButton& button, ModeSet modes);

// A switch of a touch bar's button (its id) is on or off, told on every pass: the page's
// button says its state; the backends without a touch bar ignore it.
void PlatformShowTouchSwitch(std::string_view id, bool on);

// A key that gives the program a command (its table of commands), told once at start for
// each: a backend that shares the keyboard with others (the browser's page) passes these on
// and leaves the others' keys to them; the other backends ignore it.
void PlatformClaimKey(uint16_t key);  // a KeyCode of screen/input.h

// The key that saves a screenshot, as the help names it: "F12" in the window; a browser
// keeps F12 for its tools, and the page takes F9.
std::string_view PlatformScreenshotKey();

// A line of text was drawn: the top-left corner of its box in screen pixels, its colour (0
// draws it in black, which erases it) and its code page 437 bytes. For a backend that also
// offers the screen's texts as text (the page's copy for screen readers); the others ignore
// it.
void PlatformTextDrawn(int16_t x, int16_t y, uint8_t colour, std::string_view cp437);

// The words of the moment on the screen were asked for (its link): natively one line on
// standard output; the page makes its own address of them, with the page's language, puts
// it into the address bar and on the clipboard, and says so in a short line.
void PlatformShareMoment(std::string_view words);

// Where a screenshot gets the words of its moment: told once at start. The screenshot key
// is the backend's own, so the backend asks for the words when it takes one. words writes
// them into out (at most capacity bytes) and returns their length.
using MomentWordsSource = std::size_t (*)(char* out, std::size_t capacity);
void PlatformTellMomentWords(MomentWordsSource words);

// How a picture's file gives the moment it shows (one dropped on the page): told once at
// start. reader writes the words of the moment in the file's bytes into out (at most
// capacity bytes) when the program understands them all, and returns their length; 0:
// the file names no moment this program can open.
using PictureMomentReader = std::size_t (*)(std::string_view bytes, char* out,
                                            std::size_t capacity);
void PlatformTellPictureMoments(PictureMomentReader reader);

// Whether the program understands a start word alone (the page asks before it starts with
// a word of its own fields, the place): told once at start.
using StartWordCheck = bool (*)(std::string_view word);
void PlatformTellStartWordCheck(StartWordCheck check);
// Files: the tables the program writes (CSV), each under a new name, umlaufwerk-0001.csv
// with the first free number, as the screenshots are named: natively in the current
// folder beside the screenshots, never overwriting a file; in the browser a download
// (numbered on while the page is open); headless kept for the tests.

// A file's name as the program says it.
struct FileName {
  char chars[40] = {};
  std::size_t length = 0;
  std::string_view View() const { return {chars, length}; }
};

// Writes bytes as a new file with the extension ("csv"); false when it could not.
bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name);

// A file written a piece at a time, one in each slot at a time: begun, appended to (without
// allocating: natively straight into the open file, each piece reaching it before the call
// returns; in the browser into a buffer of fixed size, whose bytes become the download when
// the file ends), ended. Once a piece is not taken the file takes no more: what was written
// before stays, whole pieces only.
enum class FileSlot : uint8_t {
  kTable,      // the recording of a body (CSV)
  kAnimation,  // the recording of the picture (GIF)
};
enum class FileAppend : uint8_t {
  kWritten,
  kFull,    // the browser's buffer is full
  kFailed,  // the system refused the write: a full disk, a file-size limit, a lost medium
};
bool PlatformBeginFile(std::string_view extension, FileName& name,
                       FileSlot slot = FileSlot::kTable);
FileAppend PlatformAppendToFile(std::string_view bytes, FileSlot slot = FileSlot::kTable);
// False when the file could not be kept as written: a write had failed, or closing it did.
// A file that got nothing whole is removed.
bool PlatformEndFile(FileSlot slot = FileSlot::kTable);

// Reads at most capacity bytes from the start of the file at path, opened for reading only
// (a picture named on the command line); false when it cannot be read.
bool PlatformReadFileStart(std::string_view path, char* out, std::size_t capacity,
                           std::size_t& length);

// Handles pending window events, posting keys and pointer events. timeoutMs 0 only polls; a
// negative timeout waits until at least one event arrived; a positive one waits at most that long.
void PlatformPumpEvents(int32_t timeoutMs);

// Terminal: standard input and output before and after the window.

// True when standard output is a terminal that understands cursor escape sequences.
bool TerminalIsInteractive();

// The size of the terminal on standard output in character cells; false when unknown.
bool TerminalSize(int16_t& columns, int16_t& rows);

// True when what is typed at standard input is echoed where standard output goes: both
// are the same terminal, echo on. Otherwise the program ends the line of an answer itself.
bool TerminalEchoesInput();

// Standard output and error, flushed. Neither holds the program up: what a descriptor
// cannot take now (a pipe nobody reads) waits in a bounded buffer and goes out as the
// reader takes it; what does not fit there is dropped.
void TerminalWrite(std::string_view utf8);       // standard output
void TerminalWriteError(std::string_view utf8);  // standard error

// True once a write to standard output has failed (a full disk, a closed descriptor, a
// closed terminal) or was dropped: text was lost, which the program reports when it ends.
// Asked at the end: what still waits for a reader gets a moment, then counts as lost.
bool TerminalOutputFailed();

// True when text for standard output began to be dropped (nobody reads it) since the last
// call, once for each run of dropped text, so that the program says so once.
bool TerminalOutputDropped();

// Lines longer than this are no answer to anything: endless input (/dev/zero) must not
// keep the program reading one line for ever.
constexpr std::size_t kLongestTerminalLine = 64 * 1024;

// One line from standard input without its line end, into out (at most capacity bytes;
// the rest of a longer line is read and dropped). False at end of input. A line that runs
// past kLongestTerminalLine bytes comes back empty at that point (no answer); the next
// call drops the rest of it, up to its end, before it reads a line.
bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length);

// The user's preferred languages as the platform knows them, most preferred first,
// separated by ':': natively the values of LANGUAGE (itself such a list), LC_ALL,
// LC_MESSAGES and LANG ("fr:en_GB.UTF-8"), in the browser navigator.languages
// ("en-US:en"). Empty when it knows none. Asked once, at start.
std::string_view PlatformPreferredLanguages();

// The machine's local time ahead of UT, minutes, at the moment unixSeconds (seconds since
// 1970 UT): its zone's offset then, summer time included. Natively the C library's zone,
// in the browser the page's.
int32_t PlatformLocalOffsetMinutes(int64_t unixSeconds);

// System.

// The largest block of memory the program could still allocate, in bytes, clamped to the
// 32-bit range: the memory the system has available.
int32_t LargestFreeBlock();
