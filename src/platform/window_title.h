#pragma once
// The window's title: the program's name, and whether it is paused and whether it records.
#include "texts/catalogue.h"

inline TextName WindowTitle(bool paused, bool recording) {
  if (recording)
    return paused ? TextName::kWindowTitlePausedRecording : TextName::kWindowTitleRecording;
  return paused ? TextName::kWindowTitlePaused : TextName::kWindowTitle;
}
