#pragma once
// Tables as CSV that a spreadsheet of the program's language opens right: UTF-8 with its
// byte-order mark, the fields separated and the numbers written as the language's
// spreadsheet does (German: ';' and a decimal comma; English: ',' and a decimal point). Written
// into a buffer of fixed size, so that nothing allocates.
#include <cstddef>
#include <string_view>

#include "base/real.h"
#include "base/text.h"
#include "sim/calendar.h"

class CsvWriter {
 public:
  // Rows go into buffer (capacity bytes); the separator and the decimal mark are the
  // language's that the program speaks.
  CsvWriter(char* buffer, std::size_t capacity);

  void ByteOrderMark();
  // A field of UTF-8 text, quoted where it holds the separator, a quote, a line end or a
  // blank at either end (its quotes doubled).
  void Field(std::string_view utf8);
  void Field(const Text& cp437);  // a code page 437 name, written as UTF-8
  // A column's head with its unit in brackets: "x (AE)".
  void FieldWithUnit(std::string_view head, std::string_view unit);
  // A number with twelve significant digits, in the language's decimal mark; no number
  // (NaN, an infinity) is an empty field.
  void Number(Real value);
  // The date and time of day in the language's order, as its spreadsheet reads a date.
  void Date(const SimDate& d);
  void EmptyField();
  void EndRow();

  std::string_view Written() const { return {buffer_, length_}; }
  // Whether everything fitted; what did not is left out.
  bool Complete() const { return !overflow_; }

 private:
  void Put(std::string_view bytes);
  void Separate();

  char* buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
  bool overflow_ = false;
  bool rowStarted_ = false;
  char separator_;
  char decimalMark_;
};
