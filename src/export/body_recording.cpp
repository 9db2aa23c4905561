/*
 * Writes one body's motion to an open CSV file, a row each simulation step. ToggleRecording opens
 * the file, fills the shared state in exports and writes the heading; RecordStep then looks the
 * body up and has Row append its figures. Every end goes through StopRecording, which closes the
 * file and clears that state, so callers copy the file's name before they call it.
 */
#include "export/body_recording.h"

#include "export/csv_writer.h"
#include "export/export_state.h"
#include "export/file_lines.h"
#include "panels/body_figures.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr Real kMetresPerKm = 1000;
constexpr std::size_t kRowBytes = 512;  // a row, or the heading of a file

// Ends the file; false when it could not be kept as written.
bool StopRecording() {
  const bool kept = PlatformEndFile();
  exports.recording = false;
  exports.recordedName = Text{};
  exports.recordedTime = 0;
  exports.recordingFile = FileName{};
  return kept;
}

// The index of the first body that bears the recorded name, searched anew each step, so that a
// changed order in the table does no harm. Bodies count from 1, which leaves 0 to mean that the
// body is gone.
int16_t RecordedBody() {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == exports.recordedName) return k;
  }
  return 0;
}

void Row(int16_t k) {
  char bytes[kRowBytes];
  CsvWriter csv(bytes, sizeof bytes);
  const Body& body = table.bodies[k];
  const BodyFigures figures = FiguresOf(k);
  csv.Date(date);
  csv.Number(Real(Ext(exports.recordedTime) / kSecondsPerDay));
  const Vec3 place = sim.figuresFrame(body.position);
  for (const Real metres : {place.x, place.y, place.z}) {
    csv.Number(Real(Ext(metres) / units.astroUnit));
  }
  csv.Number(figures.sunDistance);
  csv.Number(Real(Ext(figures.speed) / kMetresPerKm));
  csv.EndRow();
  const FileAppend appended = PlatformAppendToFile(csv.Written());
  if (appended != FileAppend::kWritten) {
    // StopRecording empties exports.recordingFile, and the line below still needs the name.
    const FileName file = exports.recordingFile;
    const bool kept = StopRecording();
    // The file counts as full only if it also closed well; otherwise the line reports a failed
    // write.
    SayFileLine(appended == FileAppend::kFull && kept ? TextName::kRecordingFull
                                                      : TextName::kRecordingWriteFailed,
                file);
  }
}

bool Heading() {
  char bytes[kRowBytes];
  CsvWriter csv(bytes, sizeof bytes);
  csv.ByteOrderMark();
  csv.Field(Say(TextName::kCsvRecording));
  csv.Field(exports.recordedName);
  csv.EndRow();
  csv.Field(Say(TextName::kCsvDate));
  csv.Field(Say(TextName::kCsvDays));
  for (const std::string_view axis : {"x", "y", "z", "r"}) {
    csv.FieldWithUnit(axis, Say(TextName::kCsvUnitAu));
  }
  csv.Field("v (km/s)");
  csv.EndRow();
  return PlatformAppendToFile(csv.Written()) == FileAppend::kWritten;
}

}  // namespace

void ToggleRecording() {
  if (exports.recording) {
    EndRecording();
    return;
  }
  FileName file;
  if (!PlatformBeginFile("csv", file)) {
    SayFileFailed();
    return;
  }
  // The state must stand before Heading runs, which writes recordedName.
  exports.recording = true;
  exports.recordedName = table.bodies[view.selectedBody].name;
  exports.recordedTime = 0;
  exports.recordingFile = file;
  if (!Heading()) {
    StopRecording();
    SayFileFailed();
    return;
  }
  SayFileLine(TextName::kRecordingBegun, exports.recordingFile);
}

void RecordStep(Real dt) {
  if (!exports.recording) return;
  const int16_t k = RecordedBody();
  if (k == 0) {
    EndRecording();
    return;
  }
  Row(k);
  // Counted after the row, so that the first row stands at time 0: with steps of half a day the
  // rows read 0, 0.5, 1.
  exports.recordedTime = Real(Ext(exports.recordedTime) + dt);
}

void EndRecording() {
  if (!exports.recording) return;
  const FileName file = exports.recordingFile;
  SayFileLine(StopRecording() ? TextName::kRecordingEnded : TextName::kRecordingWriteFailed, file);
}
