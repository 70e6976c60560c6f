/*
 * Tests the BASIC-style text helpers in fw. Str formats numbers independently of LC_NUMERIC, and
 * Val parses the leading number of a text. Chr, Len, Left and Right count characters of UTF-8 text
 * rather than bytes. CountFields and NthField split on a separator and number fields from one.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "framework/Text.h"

using namespace fw;

TEST(Text, StrOfADoubleHasSevenSignificantDigitsWhateverTheLocale) {
  struct Case {
    double value;
    const char* text;
  };
  // Seven significant digits hide binary noise: 25.405599999999993 prints as "25.4056". Where the
  // digits overflow, the exponent form takes over: 123456789 prints as "1.234568e+08". Trailing
  // zeros are dropped, so 50.0 prints as "50".
  const Case cases[] = {
      {25.405599999999993, "25.4056"},
      {117.15760000000002, "117.1576"},
      {0.1 + 0.2, "0.3"},
      {43.356900000000003, "43.3569"},
      {123456789.0, "1.234568e+08"},
      {0.000012345, "1.2345e-05"},
      {-2.5, "-2.5"},
      {50.0, "50"},
  };
  for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    std::setlocale(LC_NUMERIC, locale);  // not every locale exists; "C" always does
    for (const Case& c : cases) EXPECT_EQ(Str(c.value), c.text) << locale;
  }
  // LC_NUMERIC is put back to "C" so that later tests run in a known locale.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(Str(int64_t{-17}), "-17");
  EXPECT_EQ(Str(int64_t{19086}), "19086");
}

TEST(Text, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // Leading spaces are skipped, and a text with no number gives 0. Reading stops at the first
  // character that cannot continue the number, so "39," gives 39 and "2e", with no exponent
  // digits, gives 2.
  const Case cases[] = {{"99.999", 99.999}, {"0.01", 0.01}, {"", 0},   {"abc", 0},
                        {"  12abc", 12},    {"-3.5", -3.5}, {"+4", 4}, {"39,", 39},
                        {"1e3x", 1000},     {".5", 0.5},    {"7.", 7}, {"2e", 2}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
  // Truncated toward zero, the texts of the tables give whole numbers.
  EXPECT_EQ(static_cast<int64_t>(Val("99.999")), 99);
  EXPECT_EQ(static_cast<int64_t>(Val("65.9")), 65);
}

TEST(Text, LeftRightAndLenCountCharactersNotBytes) {
  const std::string dash = "\xE2\x80\x93";  // U+2013
  EXPECT_EQ(Chr(0x2013), dash);
  EXPECT_EQ(Chr(13), "\r");
  EXPECT_EQ(Chr(0xA9), "\xC2\xA9");
  const std::string mixed = "a" + dash + "bc" + dash;
  // mixed holds 5 characters but 9 bytes, since each dash takes three.
  EXPECT_EQ(Len(mixed), 5);
  EXPECT_EQ(Left(mixed, 2), "a" + dash);
  EXPECT_EQ(Right(mixed, 2), "c" + dash);
  EXPECT_EQ(Left(mixed, 0), "");
  EXPECT_EQ(Left(mixed, 99), mixed);
  // Spaces count as characters, and a string shorter than the count is returned whole.
  EXPECT_EQ(Right("     36", 5), "   36");
  EXPECT_EQ(Right("12", 5), "12");
  EXPECT_EQ(Left("Attention                  ", 20), "Attention           ");
}

TEST(Text, FieldsCountFromOne) {
  EXPECT_EQ(CountFields("Male,Female", ","), 2);
  EXPECT_EQ(CountFields("5,6,7,8,9,10,11,12,13,14,15,16,17", ","), 13);
  // A trailing separator counts an empty seventh field, so NthField at 7 gives "". An index past
  // the count, or index 0, also gives "".
  EXPECT_EQ(CountFields("39,45,47,43,40,42,", ","), 7);
  // An empty text has no fields, not one empty field.
  EXPECT_EQ(CountFields("", ","), 0);
  EXPECT_EQ(NthField("39,45,47,43,40,42,", ",", 1), "39");
  EXPECT_EQ(NthField("39,45,47,43,40,42,", ",", 6), "42");
  EXPECT_EQ(NthField("39,45,47,43,40,42,", ",", 7), "");
  EXPECT_EQ(NthField("39,45,47,43,40,42,", ",", 8), "");
  // The separator can be longer than one character.
  EXPECT_EQ(NthField("a::b", "::", 2), "b");
  EXPECT_EQ(NthField("a,b", ",", 0), "");
}
