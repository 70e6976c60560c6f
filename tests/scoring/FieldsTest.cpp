/*
 * Checks that RightField with AppendPiece and LeftField agree with the framework's Right and Left.
 * The check runs over a grid of texts, pads and widths, including empty, long and multibyte texts
 * and a negative width.
 */
#include <gtest/gtest.h>

#include "framework/Text.h"
#include "scoring/ReportText.h"

namespace scoring_test {
namespace {

using ovra::scoring::LeftField;
using ovra::scoring::RightField;

std::string Joined(const RightField& field) {
  // The leading "|" shows that AppendPiece appends to existing text rather than replacing it.
  std::string joined = "|";
  ovra::scoring::AppendPiece(joined, field);
  return joined;
}

// The report's fields must agree with the framework's Left and Right,
// whatever the text's length and characters.
TEST(Fields, AgreeWithLeftAndRightOfThePaddedText) {
  for (std::string text :
       {"", "0", "53", "99.999", "19086", "1234567890123456", "\u00e9t\u00e9", "\u2013ab\u2013"}) {
    for (int64_t pad : {0, 2, 5, 10, 15}) {
      for (int64_t width : {0, 1, 2, 5, 6, 9, 13, 20}) {
        EXPECT_EQ(Joined(RightField{text, pad, width}),
                  "|" + fw::Right(std::string(static_cast<size_t>(pad), ' ') + text, width))
            << "'" << text << "' pad " << pad << " width " << width;
      }
    }
    for (int64_t width : {-1, 0, 1, 2, 3, 20})
      EXPECT_EQ(std::string(LeftField(text, width)), fw::Left(text, width)) << "'" << text << "' " << width;
  }
}

}  // namespace
}  // namespace scoring_test
