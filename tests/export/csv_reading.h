#pragma once
// The tests' reading of the program's CSV files and of the figures the panels show.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using CsvRows = std::vector<std::vector<std::string>>;

// Rows of fields: lines end in "\r\n", fields are split at separator, a quoted field keeps
// what stands between its quotes, a doubled quote inside it one quote.
inline CsvRows ReadCsv(std::string_view bytes, char separator) {
  CsvRows rows(1);
  std::string field;
  bool quoted = false;
  bool inQuotes = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      inQuotes = quoted = true;
    } else if (c == separator) {
      rows.back().push_back(field);
      field.clear();
      quoted = false;
    } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      rows.back().push_back(field);
      field.clear();
      quoted = false;
      rows.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  if (!field.empty() || quoted) rows.back().push_back(field);
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

// A field's number in the file's decimal mark; NaN when it is none.
inline double CsvNumber(std::string field, char decimalMark) {
  for (char& c : field) {
    if (c == decimalMark) c = '.';
  }
  if (field.empty()) return std::nan("");
  std::size_t used = 0;
  try {
    const double value = std::stod(field, &used);
    return used == field.size() ? value : std::nan("");
  } catch (...) {
    return std::nan("");
  }
}

// A number as a panel shows it: fixed point ("29784.123") or the power form
// ("5.975∙10^24"); NaN when the text holds none.
inline double PanelNumber(std::string text) {
  const std::string power = "∙10^";
  const std::size_t at = text.find(power);
  if (at != std::string::npos) text = text.substr(0, at) + "e" + text.substr(at + power.size());
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nan("");
  try {
    return std::stod(text.substr(start));
  } catch (...) {
    return std::nan("");
  }
}

// How far a panel figure shown with that many decimals may lie from the true value.
inline double ShownTolerance(int decimals) { return 0.5 * std::pow(10.0, -decimals) * 1.0001; }
