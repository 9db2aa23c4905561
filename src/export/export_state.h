#pragma once
// What the tables the program writes keep between steps. Both are written in the step,
// right after the drawing, so that their figures are those the screen shows.
#include "base/real.h"
#include "base/text.h"
#include "screen/backend.h"

struct ExportState {
  bool tableWanted = false;  // T was pressed: the next step writes the table of the moment
  bool recording = false;    // M: a file is open and takes a row each step
  Text recordedName;         // the body recorded, found by name in every step
  Real recordedTime = 0;     // s, simulated since the recording began
  FileName recordingFile;    // its name, for the line at its end

  bool operator==(const ExportState& other) const {
    return tableWanted == other.tableWanted && recording == other.recording &&
           recordedName == other.recordedName && recordedTime == other.recordedTime &&
           recordingFile.View() == other.recordingFile.View();
  }
};

extern ExportState exports;
