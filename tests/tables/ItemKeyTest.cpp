/*
 * Checks the item key loaded into app().factor against the hard-coded key below, and that each
 * scale's norm table and the two composite arrays match the number of items keyed to them. Each
 * key entry carries a member pointer to its scale's norm table, so one loop covers every scale.
 */
#include <gtest/gtest.h>

#include "tests/tables/LoadedTables.h"

namespace tables_test {
namespace {

using Table = fw::Array2<std::string> ovra::App::*;

// The scoring key, and the norm table of each code's scale.
struct KeyCase {
  const char* code;
  Table norms;
  std::vector<int64_t> items;
};
// Each code with its norm table and the item numbers keyed to it.
const std::vector<KeyCase> kKey = {
    {"hy", &ovra::App::adh, {5, 9, 12, 19, 24, 30, 42, 45, 50, 55, 59, 62, 65, 74, 80, 82, 85, 98, 114}},
    {"ag", &ovra::App::sap, {49, 75, 86, 93, 94, 102, 111, 112, 123, 125, 129, 152, 153}},
    {"im", &ovra::App::sai, {96, 126, 127, 130, 136, 137, 147, 148, 154}},
    {"op", &ovra::App::opd, {6, 10, 13, 28, 33, 40, 52, 53, 95, 101, 115, 117}},
    {"df", &ovra::App::dif, {2, 11, 15, 22, 27, 29, 38, 43, 56, 79, 87, 99, 116}},
    {"av", &ovra::App::avo, {4, 16, 21, 26, 31, 34, 35, 57, 60, 78}},
    {"dl", &ovra::App::del, {107, 132, 133, 134, 135, 138, 139, 140, 141, 143}},
    {"le", &ovra::App::leh, {17, 36, 58, 67, 69, 72, 73, 77, 88, 91, 106}},
};

using ItemKey = LoadedTables;

TEST_F(ItemKey, CodesExactlyTheKeyedItems) {
  // Indices 0 to 156; every index no code lists, index 0 included, must have the empty code.
  std::vector<std::string> expected(157);
  for (const auto& kc : kKey)
    for (int64_t item : kc.items) expected[static_cast<size_t>(item)] = kc.code;
  for (int64_t i = 0; i <= 156; ++i)
    EXPECT_EQ(app().factor(i), expected[static_cast<size_t>(i)]) << "item " << i;
}

// A raw score can reach every filled row of its table and none beyond.
TEST_F(ItemKey, CountsMatchTheLastFilledNormRow) {
  for (const auto& kc : kKey) {
    // The member pointer picks this scale's norm table from the application object.
    const auto& norms = app().*kc.norms;
    int64_t count = 0;
    // Counts the items keyed to this code; e.g. "im" has 9, so row 9 must be filled and row 10
    // empty.
    for (int64_t i = 1; i <= 156; ++i) count += app().factor(i) == kc.code;
    EXPECT_NE(norms(count, 1), "") << kc.code;
    // The row after the count is checked only where the table has one.
    if (count < norms.Ubound(1)) {
      EXPECT_EQ(norms(count + 1, 1), "") << kc.code;
    }
  }
}

// The composites are declared to the number of items they sum.
TEST_F(ItemKey, CompositesSpanTheirCodes) {
  int64_t over = 0, under = 0;
  for (int64_t i = 1; i <= 156; ++i) {
    const std::string& code = app().factor(i);
    // Comparisons add as 0 or 1, counting the items of the four codes summed into ovr and the two
    // summed into unr.
    over += code == "hy" || code == "ag" || code == "im" || code == "op";
    under += code == "df" || code == "av";
  }
  EXPECT_EQ(over, app().ovr.Ubound(1));
  EXPECT_EQ(under, app().unr.Ubound(1));
}

}  // namespace
}  // namespace tables_test
