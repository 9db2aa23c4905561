/*
 * Builds CSV rows piece by piece in the caller's buffer. A field first calls Separate, which puts
 * the separator before every field of a row but the first, and then adds its bytes through Put;
 * EndRow makes the next field a first one again. A piece that does not fit sets a flag and the
 * writing goes on, so Complete has to be asked at the end.
 */
#include "export/csv_writer.h"

#include <cmath>
#include <cstdio>

#include "texts/catalogue.h"

CsvWriter::CsvWriter(char* buffer, std::size_t capacity)
    : buffer_(buffer),
      capacity_(capacity),
      separator_(About(texts.language).separator),
      decimalMark_(About(texts.language).decimalMark) {}

void CsvWriter::Put(std::string_view bytes) {
  // A piece goes in whole or not at all. length_ never passes capacity_, so the subtraction cannot
  // wrap; a shorter piece may still fit after one left out.
  if (bytes.size() > capacity_ - length_) {
    overflow_ = true;
    return;
  }
  for (const char c : bytes) buffer_[length_++] = c;
}

void CsvWriter::Separate() {
  if (rowStarted_) Put(std::string_view(&separator_, 1));
  rowStarted_ = true;
}

void CsvWriter::ByteOrderMark() { Put("\xEF\xBB\xBF"); }

void CsvWriter::Field(std::string_view utf8) {
  Separate();
  bool quoted = !utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' ');
  for (const char c : utf8) {
    if (c == separator_ || c == '"' || c == '\n' || c == '\r') quoted = true;
  }
  if (!quoted) {
    Put(utf8);
    return;
  }
  Put("\"");
  // The text a"b is written as "a""b".
  for (const char c : utf8) Put(c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1));
  Put("\"");
}

void CsvWriter::Field(const Text& cp437) {
  // A code page 437 character takes at most three bytes in UTF-8.
  char utf8[Text::kCapacity * 3];
  Field(std::string_view(utf8, Cp437ToUtf8(cp437.View(), utf8, sizeof utf8)));
}

void CsvWriter::FieldWithUnit(std::string_view head, std::string_view unit) {
  char text[64];
  std::size_t length = 0;
  for (const std::string_view part : {head, std::string_view(" ("), unit, std::string_view(")")}) {
    for (const char c : part) {
      if (length < sizeof text) text[length++] = c;
    }
  }
  Field(std::string_view(text, length));
}

void CsvWriter::Number(Real value) {
  Separate();
  // The separator is out already, so the field stays empty and later numbers keep their columns.
  if (!std::isfinite(value)) return;
  char digits[32];
  const int length = std::snprintf(digits, sizeof digits, "%.12G", value);
  if (length <= 0 || length >= static_cast<int>(sizeof digits)) return;
  for (int i = 0; i < length; ++i) {
    if (digits[i] == '.') digits[i] = decimalMark_;
  }
  Put(std::string_view(digits, static_cast<std::size_t>(length)));
}

void CsvWriter::Date(const SimDate& d) {
  const std::string_view pattern = Say(TextName::kCsvDateTime);
  char text[64];
  std::size_t length = 0;
  // The 12 bytes kept free hold the longest 32-bit number, 11 characters with its sign, and the
  // closing zero of snprintf.
  for (std::size_t i = 0; i < pattern.size() && length + 12 < sizeof text; ++i) {
    // Only a letter between braces is replaced, all else is copied: {d}.{m}.{y} gives 03.07.2024
    // for day 3, month 7.
    if (pattern[i] != '{' || i + 2 >= pattern.size() || pattern[i + 2] != '}') {
      text[length++] = pattern[i];
      continue;
    }
    const char field = pattern[i + 1];
    const int32_t value = field == 'y'   ? d.year
                          : field == 'm' ? d.month
                          : field == 'd' ? d.day
                          : field == 'h' ? d.hour
                          : field == 'i' ? d.minute
                                         : d.second;
    const int written = std::snprintf(text + length, sizeof text - length,
                                      field == 'y' ? "%d" : "%02d", static_cast<int>(value));
    if (written > 0) length += static_cast<std::size_t>(written);
    i += 2;
  }
  Field(std::string_view(text, length));
}

void CsvWriter::EmptyField() { Separate(); }

void CsvWriter::EndRow() {
  Put("\r\n");
  rowStarted_ = false;
}
