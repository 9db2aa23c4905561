#pragma once
// The words on the command line: "demo", "asteroid=", "speed=", "planet=" and "fps=",
// exact and case-sensitive, taken first to last so that later words override earlier
// ones; a bad number falls back to its default, any other word is ignored. "--help" and
// "--version" print their text and end the program with exit code 0.

void ParseCommandLine();

void WriteUsage();    // the short German usage text on standard output
void WriteVersion();  // "Umlaufwerk" and the version number
