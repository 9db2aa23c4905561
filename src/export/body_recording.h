#pragma once
// The recording of the selected body (M): from the key on, a row each step with the date,
// the days since the recording began, the body's place x, y, z in AE, its distance r from
// the Sun and its speed v, into a file written row by row, until M again; so that r(t) and
// v(t) can be plotted. The body is the one selected at the key; the recording ends when
// that body goes, when the file takes no more, at R and at the program's end. A file the
// system refuses to take (a full disk, a file-size limit) ends it with a line that says so,
// the rows before in the file, whole.
#include <cstdint>

#include "base/real.h"

// M: begins the recording of the selected body, or ends the one that runs; one line on
// standard error names the file.
void ToggleRecording();

// In each simulation step, after the drawing: the row of the moment drawn. dt is the step
// that follows, counted into the next row's time.
void RecordStep(Real dt);

// Ends a recording that runs (R, the end of the program).
void EndRecording();
