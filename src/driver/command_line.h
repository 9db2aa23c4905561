#pragma once
// The words on the command line: "demo", "asteroid=", "speed=", "planet=" and "fps=",
// exact and case-sensitive, taken first to last so that later words override earlier
// ones; a bad number falls back to its default, any other word is ignored. "--help" and
// "--version" print their text and end the program with exit code 0.
void ParseCommandLine();

// The language the program speaks: the last word "lang=de" or "lang=en", else the first
// of the user's preferred languages (as the platform knows them) that the program speaks,
// else German. Chosen before the other words are read, so that --help speaks it too.
void ChooseProgramLanguage();

void WriteUsage();    // the short usage text on standard output
void WriteVersion();  // "Umlaufwerk" and the version number
