// The lists of the man pages and the README, written from the rows the program reads (the
// start words and the table of commands) and each language's catalogue, so that no page
// keeps a list of its own:
//   umlaufwerk_usage_pages write ROOT    rewrites the written parts of ROOT's README.md and
//                                        of each language's man page (packaging/umlaufwerk.1
//                                        for German, packaging/CODE/umlaufwerk.1 for others)
//   umlaufwerk_usage_pages check ROOT    exit code 1, naming each file whose written parts
//                                        differ from what write would write now
//   umlaufwerk_usage_pages columns CODE  each line's words or keys as --help shows them in
//                                        that language, a line each
// A written part stands between two marker lines, "BEGIN name" and "END name" in a comment
// of the file's kind, and the tool writes nothing outside them. The parts: in a man page
// "synopsis", "words" and "keys"; in the README "words" and "keys", a table each with a
// column per language.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/start_options.h"
#include "driver/usage.h"
#include "texts/catalogue.h"

namespace {

std::string Utf8(const Text& cp437) {
  char bytes[4 * Text::kCapacity];
  return std::string(bytes, Cp437ToUtf8(cp437.View(), bytes, sizeof bytes));
}

// A man page's text: backslashes and minus signs as troff wants them, no line that troff
// would take for a request.
std::string Troff(std::string_view text, bool minusSigns) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && minusSigns) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// A README table's cell: a '|' would end it.
std::string Cell(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

std::string ManPart(std::string_view part) {
  std::ostringstream out;
  if (part == "synopsis") {
    out << ".B umlaufwerk\n";
    for (const UsageEntry& entry : WordUsage()) {
      out << ".RB [ \"" << Troff(Utf8(entry.column), true) << "\" ]\n";
    }
    return out.str();
  }
  const std::vector<UsageEntry> entries = part == "words" ? WordUsage() : KeyUsage();
  bool first = true;
  for (const UsageEntry& entry : entries) {
    out << (first ? ".TP 16\n" : ".TP\n") << ".B \"" << Troff(Utf8(entry.column), true) << "\"\n"
        << Troff(Utf8(entry.description), false) << "\n";
    first = false;
  }
  return out.str();
}

// The README is English: its first column is as the English --help writes it.
std::string ReadmePart(std::string_view part) {
  const bool words = part == "words";
  std::vector<std::vector<UsageEntry>> languages;
  for (const LanguageInfo& language : Languages()) {
    texts.language = language.language;
    languages.push_back(words ? WordUsage() : KeyUsage());
  }
  texts.language = Language::kEnglish;
  const std::vector<UsageEntry> english = words ? WordUsage() : KeyUsage();
  std::ostringstream out;
  out << (words ? "| word |" : "| key |");
  for (const LanguageInfo& language : Languages()) out << ' ' << language.ownName << " |";
  out << "\n|---|";
  for (std::size_t i = 0; i < Languages().size(); ++i) out << "---|";
  out << '\n';
  for (std::size_t row = 0; row < english.size(); ++row) {
    out << "| `" << Cell(Utf8(english[row].column)) << "` |";
    for (const std::vector<UsageEntry>& entries : languages) {
      out << ' ' << Cell(Utf8(entries[row].description)) << " |";
    }
    out << '\n';
  }
  return out.str();
}

bool Read(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return true;
}

// text with the part between its marker lines replaced; false when a marker is missing.
bool ReplacePart(std::string& text, std::string_view part, const std::string& written) {
  const std::string begin = "BEGIN " + std::string(part);
  const std::string end = "END " + std::string(part);
  const std::size_t beginAt = text.find(begin);
  if (beginAt == std::string::npos) return false;
  const std::size_t bodyAt = text.find('\n', beginAt);
  const std::size_t endAt = text.find(end, bodyAt);
  if (bodyAt == std::string::npos || endAt == std::string::npos) return false;
  const std::size_t endLine = text.rfind('\n', endAt);
  text.replace(bodyAt + 1, endLine + 1 - (bodyAt + 1), written);
  return true;
}

struct Page {
  std::string path;
  Language language;
  bool readme;
};

std::vector<Page> Pages(const std::string& root) {
  std::vector<Page> pages = {{root + "/README.md", Language::kEnglish, true}};
  for (const LanguageInfo& language : Languages()) {
    const std::string folder =
        language.language == Language::kGerman ? "" : std::string(language.code) + "/";
    pages.push_back({root + "/packaging/" + folder + "umlaufwerk.1", language.language, false});
  }
  return pages;
}

// Each page as it should be; false with a line on standard error when one cannot be read
// or lacks a marker.
bool Written(const Page& page, std::string& text) {
  if (!Read(page.path, text)) {
    std::cerr << "usage_pages: cannot read " << page.path << "\n";
    return false;
  }
  const std::vector<std::string_view> parts =
      page.readme ? std::vector<std::string_view>{"words", "keys"}
                  : std::vector<std::string_view>{"synopsis", "words", "keys"};
  for (const std::string_view part : parts) {
    texts.language = page.language;
    const std::string written = page.readme ? ReadmePart(part) : ManPart(part);
    if (!ReplacePart(text, part, written)) {
      std::cerr << "usage_pages: " << page.path << " has no part \"" << part << "\"\n";
      return false;
    }
  }
  return true;
}

int WriteOrCheck(const std::string& root, bool write) {
  int differing = 0;
  for (const Page& page : Pages(root)) {
    std::string now;
    std::string written;
    if (!Read(page.path, now) || !Written(page, written)) return 1;
    if (now == written) continue;
    if (write) {
      std::ofstream(page.path, std::ios::binary) << written;
    } else {
      std::cerr << "usage_pages: " << page.path
                << " differs from the rows: run umlaufwerk_usage_pages write on the sources\n";
      ++differing;
    }
  }
  return differing == 0 ? 0 : 1;
}

int Columns(std::string_view code) {
  for (const LanguageInfo& language : Languages()) {
    if (language.code != code) continue;
    texts.language = language.language;
    for (const UsageEntry& entry : WordUsage()) std::cout << Utf8(entry.column) << '\n';
    for (const UsageEntry& entry : KeyUsage()) std::cout << Utf8(entry.column) << '\n';
    return 0;
  }
  std::cerr << "usage_pages: no language \"" << code << "\"\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode == "write") return WriteOrCheck(argv[2], true);
  if (mode == "check") return WriteOrCheck(argv[2], false);
  if (mode == "columns") return Columns(argv[2]);
  std::cerr << "usage: umlaufwerk_usage_pages write ROOT | check ROOT | columns CODE\n";
  return 2;
}
