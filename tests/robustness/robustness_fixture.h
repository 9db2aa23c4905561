#pragma once
// What must hold after every pass of the main loop, whatever keys came before: the
// selection inside the table, the tables within their sixteen slots, the sector outline
// within its 10000 points, the zoom's divisor positive, a real calendar date.
#include <gtest/gtest.h>

#include <cstdint>

#include "kepler/kepler_state.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "view/view_settings.h"

// The sanitizer build runs the long tests shorter: a step costs it six times as much.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

// February has 29 days in every fourth year, the centuries included.
inline int32_t DaysInMonth(int32_t month, int32_t year) {
  constexpr int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : kLengths[month - 1];
}

inline ::testing::AssertionResult DateIsValid(const SimDate& d) {
  const bool valid = d.month >= 1 && d.month <= 12 && d.day >= 1 &&
                     d.day <= DaysInMonth(d.month, d.year) && d.hour >= 0 && d.hour <= 23 &&
                     d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59;
  if (valid) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "date " << d.day << "." << d.month << "." << d.year << " "
                                       << d.hour << ":" << d.minute << ":" << d.second;
}

inline ::testing::AssertionResult StateIsSound() {
  if (!(1 <= view.selectedBody && view.selectedBody <= table.bodyCount &&
        table.bodyCount <= kMaxBodies)) {
    return ::testing::AssertionFailure()
           << "selectedBody " << view.selectedBody << ", bodyCount " << table.bodyCount;
  }
  if (table.savedBodyCount < 0 || table.savedBodyCount > kMaxBodies) {
    return ::testing::AssertionFailure() << "savedBodyCount " << table.savedBodyCount;
  }
  if (kepler.keplerPointCount < 0 || kepler.keplerPointCount > kMaxKeplerPoints) {
    return ::testing::AssertionFailure() << "keplerPointCount " << kepler.keplerPointCount;
  }
  if (view.sizeDivisor < 1)
    return ::testing::AssertionFailure() << "sizeDivisor " << view.sizeDivisor;
  return DateIsValid(date);
}
