/*
 * Defines the one mode object, starting with its members' default values.
 */
#include "screen/program_mode.h"

ProgramMode mode;
