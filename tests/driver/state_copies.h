#pragma once
// Copies of the program's whole state, to compare it with later: every record, and the
// picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "driver/program_state.h"
#include "screen/framebuffer.h"

// One check a record, in the order of ForEachStateRecord: the record now equals the copy
// taken here. The driver's pace (when the next step is due) is a time of day, never the
// same twice; it is left out.
inline std::vector<std::function<bool()>> SameAsNow() {
  std::vector<std::function<bool()>> checks;
  ForEachStateRecord([&](auto& record) {
    using Record = std::remove_cvref_t<decltype(record)>;
    auto copy = std::make_shared<Record>(record);
    checks.push_back([copy, &record] {
      Record now = record;
      if constexpr (std::is_same_v<Record, DriverState>) now.nextStep = copy->nextStep;
      return now == *copy;
    });
  });
  return checks;
}

inline std::vector<uint8_t> Screen() {
  return std::vector<uint8_t>(&framebuffer[0][0], &framebuffer[0][0] + 640 * 480);
}
