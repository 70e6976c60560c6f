/*
 * Checks the constant description text: its length, that it holds only printable ASCII and
 * carriage returns, how those returns split it into twelve lines, and that the title with the
 * three returns after it fills exactly the first 17 characters, the span the description window
 * makes bold. SplitAtCr turns the text into lines for the line test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "info/DescriptionText.h"

namespace {

// Starts with one empty line, so n returns always give n+1 lines: 11 returns give 12, an empty
// text gives one empty line, and a trailing return gives an empty last line.
std::vector<std::string> SplitAtCr(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TEST(DescriptionText, IsPlainAsciiOf934CharactersWithCrBetweenLines) {
  const std::string text = ovra::kDescriptionText;
  EXPECT_EQ(text.size(), 934u);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = text[i];
    EXPECT_TRUE(c == '\r' || (c >= 0x20 && c <= 0x7E)) << "character " << i << " is " << int(c);
  }
  // Eleven returns and no trailing one give the 12 lines that the next test expects.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 11);
  EXPECT_NE(text.back(), '\r');
}

TEST(DescriptionText, LinesHoldTitleHeadingsAndFourParagraphs) {
  const std::vector<std::string> lines = SplitAtCr(ovra::kDescriptionText);
  ASSERT_EQ(lines.size(), 12u);
  const std::vector<std::pair<size_t, std::string>> fixed = {
      {1, "OVRA Zorevodav"},
      {2, ""},
      {3, ""},
      {5, ""},
      {6, "Complete instructions on use of the OVRA are found in:"},
      {8, ""},
      {9, "Specific information about situtype scoring is found in:"},
      {11, ""},
  };
  for (const auto& [line, text] : fixed) EXPECT_EQ(lines[line - 1], text) << "line " << line;
  // Only the four paragraph lines are free text; they need only be non-empty.
  for (size_t line : {4, 7, 10, 12}) EXPECT_FALSE(lines[line - 1].empty()) << "line " << line;
}

TEST(DescriptionText, BoldTitleSpanEndsWhereFirstParagraphBegins) {
  // The window emboldens the first 17 characters: the title and the three line ends after it.
  const std::string text = ovra::kDescriptionText;
  EXPECT_EQ(text.substr(0, 14), "OVRA Zorevodav");
  EXPECT_EQ(text.substr(14, 3), "\r\r\r");
  // Character 17 starts the first paragraph, with no further return or leading space inside the
  // bold span.
  EXPECT_NE(text[17], '\r');
  EXPECT_NE(text[17], ' ');
}

}  // namespace
