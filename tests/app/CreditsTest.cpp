#include <gtest/gtest.h>

#include <string>

#include "app/Credits.h"

namespace {

const std::string kCopyrightSign = "\xC2\xA9";

// Characters of a UTF-8 text: every byte that does not continue a sequence starts one.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

TEST(Credits, CopyrightLineIs53CharactersLedByTheCopyrightSign) {
  const std::string line = ovra::kCopyrightLine;
  EXPECT_EQ(line.size(), 54u);
  EXPECT_EQ(CharacterCount(line), 53u);
  EXPECT_EQ(line.substr(0, 2), kCopyrightSign);
  for (size_t i = 2; i < line.size(); ++i) {
    EXPECT_TRUE(line[i] >= 0x20 && line[i] <= 0x7E) << "byte " << i;
  }
}

TEST(Credits, NoticeAndCreditAreSingleLinesNamingTheHolder) {
  for (const std::string text : {ovra::kCopyrightNotice, ovra::kRatingCredit}) {
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("The OVRA Development Team"), std::string::npos) << text;
  }
  EXPECT_EQ(std::string(ovra::kCopyrightNotice).substr(0, 2), kCopyrightSign);
  // The credit sits on a one-line 8-point label 460 pixels wide.
  EXPECT_LT(CharacterCount(ovra::kRatingCredit), 90u);
}

}  // namespace
