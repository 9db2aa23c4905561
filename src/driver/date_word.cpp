#include "driver/date_word.h"

#include <ctime>

#include "sim/real_sky.h"

namespace {

// The digits of text as a number; false when text is empty or holds anything else.
bool Digits(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool ParseDateWord(std::string_view value, CivilDate today, CivilDate& date) {
  CivilDate day = today;
  if (value != "today") {
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') return false;
    if (!Digits(value.substr(0, 4), day.year) || !Digits(value.substr(5, 2), day.month) ||
        !Digits(value.substr(8, 2), day.day)) {
      return false;
    }
  }
  if (!IsSkyDate(day)) return false;
  date = day;
  return true;
}

CivilDate TodayInUniversalTime() {
  const std::time_t now = std::time(nullptr);
  const std::tm* utc = std::gmtime(&now);
  if (utc == nullptr) return {};
  return {utc->tm_year + 1900, utc->tm_mon + 1, utc->tm_mday};
}
