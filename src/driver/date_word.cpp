/*
 * Turns the value of date= into a day and second of the real sky, and words the refusal when that
 * fails. ParseDateWord checks length and separators first, hands fixed slices to Digits and
 * TimeOfDay, and lets IsSkyDate judge the day last. BadDateLine fills the catalogue's pattern with
 * the refused value and the two limits of the range.
 */
#include "driver/date_word.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "sim/real_sky.h"
#include "texts/catalogue.h"

namespace {

// The digits of text as a number; false when text is empty or holds anything else.
bool Digits(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // There is no overflow check: the callers pass slices of two or four digits, so 9999 is the
    // largest value.
    value = value * 10 + (c - '0');
  }
  return true;
}

// The day as the word writes it.
std::string IsoDate(CivilDate day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(day.year),
                static_cast<int>(day.month), static_cast<int>(day.day));
  return text;
}

// pattern with every {name} replaced by its value.
std::string Filled(std::string_view pattern, std::string_view name, std::string_view value) {
  std::string text(pattern);
  std::string field(1, '{');
  field.append(name).push_back('}');
  for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at)) {
    text.replace(at, field.size(), value);
    // Going on behind the inserted value keeps a value that itself holds the field, such as {v}
    // for v, from being replaced for ever.
    at += value.size();
  }
  return text;
}

}  // namespace

namespace {

// "hh:mm" or "hh:mm:ss" into seconds since 0h.
bool TimeOfDay(std::string_view text, int32_t& second) {
  int32_t hour = 0, minute = 0, seconds = 0;
  if ((text.size() != 5 && text.size() != 8) || text[2] != ':') return false;
  if (!Digits(text.substr(0, 2), hour) || !Digits(text.substr(3, 2), minute)) return false;
  if (text.size() == 8 && (text[5] != ':' || !Digits(text.substr(6, 2), seconds))) return false;
  if (hour > 23 || minute > 59 || seconds > 59) return false;
  second = (hour * 60 + minute) * 60 + seconds;
  return true;
}

}  // namespace

bool ParseDateWord(std::string_view value, SkyMoment now, SkyMoment& start) {
  SkyMoment moment{now.day, 0};
  if (value == "now") {
    moment = now;
  } else if (value != "today") {
    // At least ten characters, so that the reads at 4 and 7 stay inside the value.
    if (value.size() < 10 || value[4] != '-' || value[7] != '-') return false;
    if (!Digits(value.substr(0, 4), moment.day.year) ||
        !Digits(value.substr(5, 2), moment.day.month) ||
        !Digits(value.substr(8, 2), moment.day.day)) {
      return false;
    }
    if (value.size() > 10 && (value[10] != 'T' || !TimeOfDay(value.substr(11), moment.second))) {
      return false;
    }
  }
  if (!IsSkyDate(moment.day)) return false;
  start = moment;
  return true;
}

SkyMoment NowInUniversalTime() {
  const std::time_t now = std::time(nullptr);
  const std::tm* utc = std::gmtime(&now);
  if (utc == nullptr) return {};
  // tm counts years from 1900 and months from 0; a leap second, 60, becomes 59, which keeps second
  // at 86399 or less.
  return {{utc->tm_year + 1900, utc->tm_mon + 1, utc->tm_mday},
          (utc->tm_hour * 60 + utc->tm_min) * 60 + std::min(utc->tm_sec, 59)};
}

std::string BadDateLine(std::string_view value) {
  std::string line = Filled(Say(TextName::kErrorBadDate), "v", value);
  line = Filled(line, "a", IsoDate(kFirstSkyDate));
  return Filled(line, "b", IsoDate(kLastSkyDate));
}
