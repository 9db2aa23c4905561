// Each start word's row reads its word and writes it back: the options a word sets, written
// as words and read again, are the same options; a word no link carries is not written.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "driver/start_options.h"
#include "texts/catalogue.h"

namespace {

StartOptions Parse(const std::vector<std::string>& words) {
  std::vector<std::string_view> views(words.begin(), words.end());
  return ParseStartOptions(views);
}

std::vector<std::string> Split(const Text& words) {
  std::vector<std::string> split;
  std::string word;
  for (const char c : words.View()) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      split.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) split.push_back(word);
  return split;
}

TEST(StartWords, EachRowWritesBackWhatItReads) {
  // German, so that lang=en differs from the start without words.
  const StartOptions plain = Parse({"lang=de"});
  for (const StartWord& row : KnownStartWords()) {
    SCOPED_TRACE(std::string(row.word));
    ASSERT_FALSE(row.example.empty()) << "a row needs an example";
    ASSERT_TRUE(row.example.starts_with(row.word)) << row.example;
    const StartOptions read = Parse({"lang=de", std::string(row.example)});
    ASSERT_EQ(read.badWords.length, 0) << std::string(read.badWords.View());
    ASSERT_FALSE(read == plain) << "the example changes nothing: " << row.example;
    const Text written = StartWords(read);
    if (!row.inLink) {
      EXPECT_EQ(row.write, nullptr);
      EXPECT_EQ(written.View(), StartWords(plain).View());
      continue;
    }
    EXPECT_TRUE(Parse(Split(written)) == read) << std::string(written.View());
  }
}

// The page's place field asks the start itself: a word alone, read by its own row.
TEST(StartWords, OneWordIsUnderstoodAsTheStartReadsIt) {
  const struct {
    std::string_view word;
    bool understood;
  } kCases[] = {
      {"place=52.52,13.4", true},
      {"place=-33.87,151.21", true},
      {"place=90,-180", true},
      {"place=-90,180", true},
      {"place=90.01,0", false},
      {"place=0,180.5", false},
      {"place=52.52", false},
      {"place=52.52;13.4", false},
      {"place=a,b", false},
      {"place=", false},
      {"place=,", false},
      {"place=52.5,13.4,1", false},
      {"date=2027-02-30", false},
      {"planet=9", true},
      {"word", false},
  };
  for (const auto& [word, understood] : kCases) {
    EXPECT_EQ(StartWordUnderstood(word), understood) << word;
  }
}

}  // namespace
