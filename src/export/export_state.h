#pragma once
// What the tables and recordings the program writes keep between steps. Both are written in the
// step, right after the drawing, so that their figures are those the screen shows.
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

// The recording of the picture as an animated GIF (G, S): a frame a step.
struct AnimationState {
  bool recording = false;       // a file is open and takes the picture of each step
  bool sceneOnly = false;       // the scene's width alone, else the whole screen
  FileName file;                // its name, for the line at its end
  int16_t framesPerSecond = 0;  // the pace the frames' delays follow; 0: none
  int64_t steps = 0;            // steps drawn since it began, the first picture step 0
  int64_t frameStep = 0;        // the step of the last frame written
  int64_t bytes = 0;            // written to the file so far
  int32_t frames = 0;           // frames written so far

  bool operator==(const AnimationState& other) const {
    return recording == other.recording && sceneOnly == other.sceneOnly &&
           file.View() == other.file.View() && framesPerSecond == other.framesPerSecond &&
           steps == other.steps && frameStep == other.frameStep && bytes == other.bytes &&
           frames == other.frames;
  }
};

extern AnimationState animation;
