/*
 * Checks the three fixed text tables: item texts, questions and section headings. Entry 0 of each
 * is empty and the real texts start at 1. Beyond a set of exact rows, it checks length bounds,
 * printable ASCII, the question marks, and that no text appears twice except one shared item text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rating/Wording.h"

namespace {

using ovra::kItemTexts;
using ovra::kQuestions;
using ovra::kSectionHeadings;

// Bytes are read as unsigned, so any byte above 0x7E fails the check instead of reading as
// negative. The allowed range runs from space to tilde.
bool PrintableAscii(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

TEST(Wording, ElementZeroIsEmpty) {
  EXPECT_STREQ(kItemTexts[0], "");
  EXPECT_STREQ(kQuestions[0], "");
  EXPECT_STREQ(kSectionHeadings[0], "");
}

TEST(Wording, FixedRowsStandExactly) {
  const struct {
    const char* table;
    size_t index;
    const char* text;
  } rows[] = {
      {"item", 2, "Waits for tchr. to greet first"},
      {"item", 13, "Answers expect when bad mood"},
      {"item", 84, "Takes care of"},
      {"item", 108, "Is a follower"},
      {"item", 120, "Often used as a 'scapegoat'"},
      {"item", 135, "Is a follower"},
      {"item", 137, "Makes sex. offensive gestures"},
      {"item", 144, "Persistant truancy"},
      {"item", 151, "Has made unprovoked attacks teacher"},
      {"item", 153, "Without warning throws "},
      {"question", 3, "Answer questions"},
      {"question", 22, "Stand her ground?"},
      {"question", 29, "Suddent outbursts?"},
      {"heading", 1, "Relationship with Teacher"},
      {"heading", 2, "Coping with School Work"},
      {"heading", 3, "Games and Play"},
      {"heading", 4, "Relationships with Students"},
      {"heading", 5, "Unsocialized Behvior"},
      {"heading", 6, "Other Behaviors of Concern"},
  };
  for (const auto& row : rows) {
    const std::string table = row.table;
    // at() throws on an index past the end, which fails the test instead of reading outside the
    // table.
    const char* actual = table == "item"       ? kItemTexts.at(row.index)
                         : table == "question" ? kQuestions.at(row.index)
                                               : kSectionHeadings.at(row.index);
    EXPECT_STREQ(actual, row.text) << table << " " << row.index;
  }
  // The length of 23 counts the trailing space after "throws".
  EXPECT_EQ(std::string(kItemTexts[153]).size(), 23u);
}

TEST(Wording, LengthsAndCharacters) {
  const struct {
    const char* name;
    // A raw pointer with a count lets tables of different sizes share one loop.
    const char* const* texts;
    size_t count;
    size_t shortest, longest;
  } tables[] = {
      {"item", kItemTexts.data(), kItemTexts.size(), 8, 36},
      {"question", kQuestions.data(), kQuestions.size(), 9, 46},
      {"heading", kSectionHeadings.data(), kSectionHeadings.size(), 14, 27},
  };
  for (const auto& table : tables) {
    // Starts at 1 so that the empty entry 0 is not held to the shortest length.
    for (size_t n = 1; n < table.count; ++n) {
      const std::string text = table.texts[n];
      SCOPED_TRACE(std::string(table.name) + " " + std::to_string(n) + ": \"" + text + "\"");
      EXPECT_GE(text.size(), table.shortest);
      EXPECT_LE(text.size(), table.longest);
      EXPECT_TRUE(PrintableAscii(text));
    }
  }
}

TEST(Wording, EveryQuestionButTheThirdEndsWithQuestionMark) {
  for (size_t s = 1; s < kQuestions.size(); ++s) {
    const std::string text = kQuestions[s];
    // Only question 3 may end without '?'. The next check confirms that it contains none at all.
    EXPECT_EQ(text.back() == '?', s != 3) << s << ": " << text;
  }
  EXPECT_EQ(std::string(kQuestions[3]).find('?'), std::string::npos);
}

TEST(Wording, TextsAreDistinctExceptTheSharedFollowerItem) {
  std::map<std::string, std::vector<std::string>> where;
  for (size_t n = 1; n < kItemTexts.size(); ++n) where[kItemTexts[n]].push_back("item " + std::to_string(n));
  for (size_t n = 1; n < kQuestions.size(); ++n)
    where[kQuestions[n]].push_back("question " + std::to_string(n));
  for (size_t n = 1; n < kSectionHeadings.size(); ++n) {
    where[kSectionHeadings[n]].push_back("heading " + std::to_string(n));
  }
  // 156 items, 29 questions and 6 headings make 191 texts. Items 108 and 135 share one text, which
  // leaves 190 keys.
  EXPECT_EQ(where.size(), 190u);  // 191 texts, one of them twice
  for (const auto& [text, places] : where) {
    if (text == kItemTexts[108]) {
      EXPECT_EQ(places, (std::vector<std::string>{"item 108", "item 135"}));
    } else {
      // If a text is used twice, the first and last places name the two that clash.
      EXPECT_EQ(places.size(), 1u) << "\"" << text << "\" used by " << places.front() << " and "
                                   << places.back();
    }
  }
}

}  // namespace
