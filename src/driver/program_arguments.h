#pragma once
// The words the program was started with, as main received them. The command line reads
// them once; nothing else does.
#include <cstdint>
#include <string_view>

void StoreProgramArguments(int argc, char** argv);  // argv[0], the program's name, is skipped
int16_t ArgumentCount();
std::string_view Argument(int16_t i);  // 1 .. ArgumentCount()
