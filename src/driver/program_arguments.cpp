/*
 * Keeps main's argv pointer itself, not a copy, and reads it by one-based index; an index outside
 * 1..count gives an empty view.
 */
#include "driver/program_arguments.h"

namespace {
int count = 0;
char** words = nullptr;
}  // namespace

void StoreProgramArguments(int argc, char** argv) {
  count = argc > 1 ? argc - 1 : 0;
  words = argv;
}

int16_t ArgumentCount() { return static_cast<int16_t>(count < INT16_MAX ? count : INT16_MAX); }

std::string_view Argument(int16_t i) {
  if (i < 1 || i > count || words == nullptr || words[i] == nullptr) return {};
  return words[i];
}
