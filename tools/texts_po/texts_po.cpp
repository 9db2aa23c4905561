// The program's texts in the translators' .po form and back, so that a language can be
// edited with the usual tools (poedit, Lokalize, Weblate) without the program reading any
// file at run time:
//   umlaufwerk_texts_po export CODE          the language's texts as a .po file on standard
//                                            output: the German text as msgid, the
//                                            language's as msgstr, each text's name as
//                                            msgctxt and where it stands and its room as a
//                                            comment
//   umlaufwerk_texts_po import NAME FILE.po  the language file src/texts/<name>.cpp (its
//                                            catalogue kNAMETexts) on standard output
//   umlaufwerk_texts_po languages            the program's languages, a line each: the
//                                            code and the name ("de German")
// Exit code 0 on success; 1 with a line on standard error when a code is unknown, the file
// cannot be read, or a text is missing, unknown or too long for its room.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "base/text.h"
#include "texts/catalogue.h"

namespace {

const char* WhereName(Shown where) {
  switch (where) {
    case Shown::kPanel: return "the graphics screen";
    case Shown::kTextScreen: return "the text screen";
    case Shown::kOutside: return "standard error or the window title";
  }
  return "";
}

// A C string literal and a .po string share their escapes for what the texts hold.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The text of a quoted .po string ("…" with \" and \\), false when it is no such string.
bool Unquoted(std::string_view quoted, std::string& text) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  text.clear();
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) {
      ++i;
      if (quoted[i] == 'n') {
        text += '\n';
        continue;
      }
    }
    text += quoted[i];
  }
  return true;
}

int Export(std::string_view code) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    if (LanguageCode(language) != code) continue;
    std::cout << "# Umlaufwerk's texts, msgid the program's own German.\n"
              << "msgid \"\"\nmsgstr \"\"\n"
              << "\"Project-Id-Version: Umlaufwerk\\n\"\n"
              << "\"MIME-Version: 1.0\\n\"\n"
              << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
              << "\"Content-Transfer-Encoding: 8bit\\n\"\n"
              << "\"Language: " << code << "\\n\"\n";
    for (const TextInfo& info : kTextInfo) {
      std::cout << "\n#. " << WhereName(info.where) << ", at most " << info.cells << " characters\n"
                << "msgctxt \"" << info.id << "\"\n"
                << "msgid " << Quoted(SayIn(Language::kGerman, info.name)) << "\n"
                << "msgstr " << Quoted(SayIn(language, info.name)) << "\n";
    }
    return 0;
  }
  std::cerr << "texts_po: no language \"" << code << "\"\n";
  return 1;
}

// The msgctxt and msgstr of each entry; continued strings ("…" on the next lines) joined.
bool ReadPo(const char* path, std::map<std::string, std::string>& texts) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line, context, field, value, part;
  auto finish = [&] {
    if (field == "msgstr" && !context.empty()) texts[context] = value;
    if (field == "msgstr") context.clear();
  };
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '"') {
      if (Unquoted(line, part)) value += part;
      if (field == "msgctxt") context = value;
      continue;
    }
    finish();
    const std::size_t blank = line.find(' ');
    field = line.substr(0, blank);
    if (blank == std::string::npos || !Unquoted(line.substr(blank + 1), value)) value.clear();
    if (field == "msgctxt") context = value;
  }
  finish();
  return true;
}

int Import(std::string_view name, const char* path) {
  std::map<std::string, std::string> texts;
  if (!ReadPo(path, texts)) {
    std::cerr << "texts_po: cannot read " << path << "\n";
    return 1;
  }
  int faults = 0;
  std::string body;
  for (const TextInfo& info : kTextInfo) {
    const auto found = texts.find(info.id);
    if (found == texts.end()) {
      std::cerr << "texts_po: " << info.id << " has no text\n";
      ++faults;
      continue;
    }
    const Text cp437 = Cp437(found->second);
    if (info.where != Shown::kOutside && cp437.length > info.cells) {
      std::cerr << "texts_po: " << info.id << " takes " << int(cp437.length) << " of its "
                << info.cells << " characters\n";
      ++faults;
    }
    body += "  t[TextName::" + std::string(info.id) + "] = " + Quoted(found->second) + ";\n";
    texts.erase(found);
  }
  for (const auto& [context, text] : texts) {
    std::cerr << "texts_po: " << context << " is no text of the program\n";
    ++faults;
  }
  if (faults > 0) return 1;
  const std::string catalogue = "k" + std::string(name) + "Texts";
  std::cout << "// " << name << ": made from its .po file by tools/texts_po.\n"
            << "#include \"texts/catalogue.h\"\n\n"
            << "// clang-format off\n"
            << "constexpr Catalogue " << catalogue << " = [] {\n"
            << "  Catalogue t;\n\n"
            << body << "\n  return t;\n}();\n"
            << "// clang-format on\n"
            << "static_assert(Complete(" << catalogue << "), \"every text needs its words\");\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "export" && argc == 3) return Export(argv[2]);
  if (mode == "import" && argc == 4) return Import(argv[2], argv[3]);
  if (mode == "languages" && argc == 2) {
    for (const LanguageInfo& language : Languages()) {
      std::cout << language.code << ' ' << language.name << '\n';
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: umlaufwerk_texts_po export CODE | import NAME FILE.po | languages\n");
  return 2;
}
