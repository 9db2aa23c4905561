#pragma once
// --help, made from the rows: each start word's and each command's line, its words or keys
// in a column and its description from the catalogue, in the program's language. The man
// pages' and the README's lists are made from the same lines (tools/usage_pages).
#include <vector>

#include "base/text.h"
#include "screen/input.h"

// One line of --help: what is typed (the words, the keys, as a key cap reads) and what it
// does, code page 437.
struct UsageEntry {
  Text column;
  Text description;
};

std::vector<UsageEntry> WordUsage();  // every start word, in the rows' order
std::vector<UsageEntry> KeyUsage();   // every command's keys, then the window's own keys

// A key as --help names it: "V", "Tab", "Shift+F3", "Strg+F5" (in German), "F12".
Text KeyName(KeyCode code);

// "  column      description": the column in 14 cells after two blanks, a longer one
// followed by two blanks.
Text UsageLine(const UsageEntry& entry);

void WriteUsage();  // the short usage text on standard output, one line an entry
