/*
 * Tests the first scoring steps. CountRawScores counts marked items under each scale code.
 * ConvertNorms turns raw scores into T-score and percentile strings from the norm tables.
 * DeriveCoreTScores turns those strings into whole-number core scores. It also checks that the
 * endorsed-item lists in the report agree with the two composite raw scores.
 */
#include <gtest/gtest.h>

#include "scoring/Report.h"
#include "scoring/Scales.h"
#include "scoring/Scores.h"
#include "tests/scoring/Fixture.h"

namespace scoring_test {
namespace {

using namespace ovra::scoring;

// Raw scores are one-based rows 1 to kScaleRows, so they are read in the order the Case comment
// below gives.
std::vector<int64_t> RawOf(const ovra::App& app) {
  RawScores raw = CountRawScores(app);
  std::vector<int64_t> values;
  for (int64_t k = 1; k <= kScaleRows; ++k) values.push_back(raw(k));
  return values;
}

TEST(RawScores, CountMarkedItemsByCode) {
  struct Case {
    std::vector<int64_t> marked;
    // Attention .. Lethargic, Overactivity, Underactivity
    std::vector<int64_t> raw;
  };
  // Item 5 counts for both Attention and Overactivity, so one item can add to a core scale and a
  // composite. In the last case, items 5, 6, 153 and 154 make Overactivity 4, and items 2 and 4
  // make Underactivity 2.
  for (const Case& k : std::vector<Case>{
           {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
           {{5}, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
           {{107}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
           {{17}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
           {{1, 7, 14, 155, 156}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // items without a code
           {{2, 4, 5, 6, 153, 154}, {1, 1, 1, 1, 1, 1, 0, 0, 4, 2}},
       }) {
    ReferenceCase c;
    c.Mark(k.marked);
    EXPECT_EQ(RawOf(c.app()), k.raw) << testing::PrintToString(k.marked);
  }
  ReferenceCase all;
  all.MarkAll();
  // With all 156 items marked, each scale counts its whole item set. These totals fix the size of
  // each scale.
  EXPECT_EQ(RawOf(all.app()), (std::vector<int64_t>{19, 13, 9, 12, 13, 10, 10, 11, 53, 23}));
}

// Returns the text from the start of `from` up to, but not including, the first `to` after it. It
// returns "" if either is missing.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  auto start = text.find(from);
  auto end = text.find(to, start);
  return start == std::string::npos || end == std::string::npos ? "" : text.substr(start, end - start);
}

TEST(EndorsedLists, ItemOrderAcrossCodesAndTrailingBlank) {
  ReferenceCase c;
  // The items are marked out of order on purpose. Each list must come out in ascending item
  // number. Items 107, 17 and 1 carry no composite code, so neither list shows them. The
  // Underactivity list ends with two empty lines before the rule.
  c.Mark({153, 6, 5, 4, 2, 107, 17, 1});
  EXPECT_EQ(Between(ComposeReport("x"), " Overactivity items endorsed:", " –"),
            ReportLines({" Overactivity items endorsed:", "    Wording of item 5", "    Wording of item 6",
                         "    Wording of item 153 ", "", " Underactivity items endorsed:",
                         "    Wording of item 2", "    Wording of item 4", "", ""}));
}

// Counts line starts that carry the four-space item indent. The first item follows the heading's
// '\r', so it counts too.
int64_t CountItemLines(const std::string& list) {
  int64_t count = 0;
  for (auto pos = list.find("\r    "); pos != std::string::npos; pos = list.find("\r    ", pos + 1)) ++count;
  return count;
}

TEST(EndorsedLists, LengthEqualsTheCompositeRawScore) {
  std::vector<int64_t> everyThird, every;
  // everyThird holds 1, 4, 7, …, 154, which mixes items with and without composite codes.
  for (int64_t i = 1; i <= 156; ++i) {
    every.push_back(i);
    if (i % 3 == 1) everyThird.push_back(i);
  }
  for (const auto& marked :
       {std::vector<int64_t>{}, std::vector<int64_t>{5, 6, 2, 4, 153}, everyThird, every}) {
    ReferenceCase c;
    c.Mark(marked);
    RawScores raw = CountRawScores(c.app());
    std::string report = ComposeReport("x");
    // Stops at the first empty line, which ends each list, so only that list's item lines are
    // counted.
    EXPECT_EQ(CountItemLines(Between(report, "Overactivity items", "\r\r")), raw(kOveractivity));
    EXPECT_EQ(CountItemLines(Between(report, "Underactivity items", "\r\r")), raw(kUnderactivity));
  }
}

TEST(NormConversion, CompositeLimits) {
  struct Case {
    ScaleRow row;
    int64_t raw;
    const char* tscore;
    const char* percentile;
  };
  ReferenceCase c;
  // Rows at and past the limits must never be read.
  c.app().ovr(36, 1) = "77", c.app().ovr(36, 2) = "77.7";
  c.app().unr(19, 1) = "77", c.app().unr(19, 2) = "77.7";
  c.app().ovr(35, 1) = "98", c.app().ovr(35, 2) = "99.95";
  c.app().unr(18, 1) = "97", c.app().unr(18, 2) = "99.90";
  // Raw 35 still reads ovr row 35 and gives 98/99.95. Raw 36 and above skip the table and give
  // 99/99.999. The same holds for Underactivity at 18 and at 19 and above.
  for (const Case& k : std::vector<Case>{{kOveractivity, 35, "98", "99.95"},
                                         {kOveractivity, 36, "99", "99.999"},
                                         {kOveractivity, 53, "99", "99.999"},
                                         {kUnderactivity, 18, "97", "99.90"},
                                         {kUnderactivity, 19, "99", "99.999"},
                                         {kUnderactivity, 23, "99", "99.999"}}) {
    // Only the scale under test is set; every other raw score stays 0.
    RawScores raw(kScaleRows);
    raw(k.row) = k.raw;
    ResultTable result = ConvertNorms(c.app(), raw);
    EXPECT_EQ(result(k.row, 1), k.tscore) << k.row << " raw " << k.raw;
    EXPECT_EQ(result(k.row, 2), k.percentile) << k.row << " raw " << k.raw;
  }
}

TEST(NormConversion, SyndromesReadTheirRowAndCoreScoresTruncate) {
  ReferenceCase c;
  RawScores raw(kScaleRows);
  raw(kImpulsive) = 9;  // the last filled row of its table
  raw(kDelinquent) = 1;
  // With raw Attention at 0, its T-score comes from adh row 0. Setting that to "59.9" shows that
  // core(1) becomes 59, so the value is cut, not rounded.
  c.app().adh(0, 1) = "59.9";
  ResultTable result = ConvertNorms(c.app(), raw);
  EXPECT_EQ(result(kImpulsive, 1), "99");
  EXPECT_EQ(result(kImpulsive, 2), "99.999");
  EXPECT_EQ(result(kDelinquent, 2), "97.1");
  CoreTScores core = DeriveCoreTScores(result);
  EXPECT_EQ(core(1), 59);
  // core(3) is SA Impulsive, whose raw score of 9 gave T 99 above.
  EXPECT_EQ(core(3), 99);
}

}  // namespace
}  // namespace scoring_test
