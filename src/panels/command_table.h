#pragma once
// The table of commands, the only place a command is written: per command its keys, its
// row in the control panel's legend and the setting that row shows, its key rows on the
// Kepler pages, the routine it runs, the modes in which it acts and its button on the
// page's touch bar. The key switch, the legend, the pages' key rows, their hit tests and
// the touch bar read it. Its routines are the driver's, so the driver defines it
// (driver/command_table.cpp); its shape and lookups stand here, for the panels that draw it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/text.h"
#include "screen/backend.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "texts/text_names.h"

// A command's row in the legend. A row may hold two commands' keys ("+ -", "TAB" for Tab
// and Shift-Tab): the first command draws the row, the second names only its place.
struct LegendRow {
  int8_t row = -1;                // 0..16 from the top of the control panel; -1: not in it
  bool second = false;            // the row's second key, drawn by the row's first command
  std::string_view keyText = {};  // in yellow at column 0: "  V", "TAB", "+ -"
  bool slash = false;             // a white "/" between the two keys: "+/-"
  bool eachGlyph = false;         // each key glyph (columns 0 and 2) is its own key for a click
  TextName text{};                // in white at column 4
  bool (*flag)() = nullptr;       // the switch shown on or off right after the text
  Text (*value)() = nullptr;      // in place of the text: the text with the setting's figure
};

// A command's key row on a Kepler page, which takes the legend's place: the key as the
// command's legend row writes it, and the page's own text beside it.
struct KeplerPageRow {
  ControlPage page = ControlPage::kLegend;  // kLegend: none
  int8_t row = -1;                          // 0..16 from the top of the control panel
  TextName text{};                          // in white at column 4
};

constexpr int kMostKeysOfACommand = 4;

// The Pause key, which no PC code stands for: a name in --help for the pause's row.
constexpr KeyCode kPauseKey = ExtendedKey(0xFF);
constexpr int kMostPageRowsOfACommand = 3;

struct Command {
  // The keys that run it; 0 after the last. A letter is written upper-case: either case
  // runs it. An extended key whose scan code happens to be a character's code is its own
  // key here, and runs only a command that names it.
  KeyCode keys[kMostKeysOfACommand] = {};
  LegendRow legend = {};
  KeplerPageRow pageRows[kMostPageRowsOfACommand] = {};
  void (*run)() = nullptr;  // none: the program itself acts on the key (Esc, the pause's)
  ModeSet modes = 0;        // the modes in which it acts
  TouchButton touch = {};   // its button; an empty id: none
  // Its description in --help, after its keys and those of the commands after it that
  // have none (the second key of a pair: "+ -"). None: named in the line before.
  std::optional<TextName> usage = std::nullopt;
  // Keys the input ring acts on before the table (the pause's), named in --help alone.
  KeyCode ringKeys[2] = {};
};

// Every command in the touch bar's order.
std::span<const Command> Commands();

// Letters a to z in upper case, every other code as it is.
KeyCode UpperCase(KeyCode code);

// The command of a key (either case for a letter); nullptr for a key without one.
const Command* CommandOfKey(KeyCode code);

// The command whose legend row is row, its first key or (second) its second; nullptr
// when there is none.
const Command* CommandOfLegendRow(int row, bool second);

// The command with a key row on page at row, and that row's text; command nullptr when
// there is none.
struct CommandOnPage {
  const Command* command = nullptr;
  TextName text{};
};
CommandOnPage CommandOfPageRow(ControlPage page, int row);
