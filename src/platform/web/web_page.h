#pragma once
// The page's side of the browser backend, written in JavaScript (web_library.js) and
// linked into the module: the canvas, the text screen with its line input, and the waits
// that hand control back to the browser while the program waits.
#include <cstdint>

extern "C" {

// The canvas shows the picture and the keyboard goes to the program. keyName is where
// the page writes a pressed key's name before it calls UmlaufwerkWebKeyDown; rgba is the
// picture as the canvas gets it, onCanvas the same as the program's palette indices. False when the
// page has no canvas to draw on.
bool UmlaufwerkWebOpenCanvas(char* keyName, int keyNameCapacity, const uint8_t* rgba,
                             const uint8_t* onCanvas);
void UmlaufwerkWebCloseCanvas();

// The page's title (UTF-8), which says whether the program is paused, and the pause button.
void UmlaufwerkWebShowPaused(bool paused, const char* title, int titleLength);

// The browser's time zone ahead of UT, minutes, at the moment unixSeconds.
int UmlaufwerkWebLocalOffsetMinutes(double unixSeconds);

// An animation is being recorded (the page marks its button), or no longer.
void UmlaufwerkWebShowRecording(bool recording);

// The language the page chose (its code), into out (at most capacity bytes): the program
// prefers it, so that page and program speak the same. Returns the length.
int UmlaufwerkWebPageLanguage(char* out, int capacity);

// Which keys act (the Activity of screen/program_mode.h: 0 every command, 1 the Kepler
// test's, 2 demo mode's): the page enables the buttons of its touch bar that act.
void UmlaufwerkWebShowInputMode(int activity);

// One button of the touch bar, in the bar's order (TouchButton of screen/backend.h, its
// texts UTF-8 with their lengths): it posts the key named key (with Shift when shift),
// shows shows and the page's text word, asks first when asks, and acts in the modes of
// the bit set modes (ModeSet of screen/program_mode.h: a bit for each Activity, bit 3
// while paused).
void UmlaufwerkWebOfferTouchButton(const char* id, int idLength, const char* key, int keyLength,
                                   bool shift, const char* shows, int showsLength, const char* word,
                                   int wordLength, bool asks, int modes);

// A switch's button of the touch bar (its id, UTF-8) shows the switch on or off.
void UmlaufwerkWebShowTouchSwitch(const char* id, int idLength, bool on);

// A recording of a body (M) begins or ends: while one runs, the page asks before it is left.
void UmlaufwerkWebShowBodyRecording(bool on);

// Copies the rectangles (x, y, width, height each) of rgba to the canvas.
void UmlaufwerkWebShowRects(const int16_t* rects, int count);

// Calls UmlaufwerkWebShowHeldPicture() after delayMs, unless a picture is shown before
// then (UmlaufwerkWebShowRects). One picture at a time is held back.
void UmlaufwerkWebShowPictureLater(double delayMs);

// Waits until a key arrives or timeoutMs have passed (negative: no time limit; 0: only
// lets the browser draw and deliver events). Screenshots asked for meanwhile are taken
// first, of the picture as presented.
void UmlaufwerkWebWait(int32_t timeoutMs);

// The program's font for the text screen: 8 rows a glyph for each of the 256 code page
// 437 bytes (high bit leftmost), and the Unicode character each byte stands for.
void UmlaufwerkWebSetFont(const uint8_t* glyphRows, const uint32_t* codePoints);

// The text screen: writes UTF-8 with the cursor sequences a terminal understands.
void UmlaufwerkWebWrite(const char* utf8, int length);
// Standard error goes to the text screen too, and the page shows its last line as a notice
// that passes, where the text screen is hidden.
void UmlaufwerkWebWriteError(const char* utf8, int length);

// The words of the moment on the screen (ASCII, blank-separated): the page puts its
// address made of them into the address bar and on the clipboard, and says so.
void UmlaufwerkWebShareMoment(const char* words, int length);

// A file for the user: the page offers bytes as a download under name (a NUL-terminated
// file name), and says in one line that it did.
void UmlaufwerkWebSaveFile(const char* name, const char* bytes, int length);

// Shows the line input at the cursor and waits for Enter; the line (UTF-8, at most
// capacity bytes) goes to out, echoed on the text screen. Returns its length.
int UmlaufwerkWebReadLine(char* out, int capacity);
}
