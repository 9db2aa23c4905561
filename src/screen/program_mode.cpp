#include "screen/program_mode.h"

ProgramMode mode;

ModeSet PresentModeBit() { return mode.paused ? kWhilePaused : InActivity(mode.activity); }
