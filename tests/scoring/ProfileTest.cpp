/*
 * Checks the order in which the syndromic profile lists its 22 types. Each test turns six core
 * T-scores into GDS scores and lists the types as OrderProfileTypes gives them. The order is by
 * score, lowest first, and a tie goes to the lower type number.
 */
#include <gtest/gtest.h>

#include "scoring/Profile.h"
#include "tests/scoring/Fixture.h"

namespace scoring_test {
namespace {

using namespace ovra::scoring;

// Fills the one-based core scores from a zero-based list, so values[0] lands in core(1).
CoreTScores Core(const std::vector<int64_t>& values) {
  CoreTScores core(6);
  for (int64_t k = 1; k <= 6; ++k) core(k) = values[static_cast<size_t>(k - 1)];
  return core;
}

// Pairs each type with its GDS score in the order OrderProfileTypes returns, so both the order and
// the scores can be checked at once.
std::vector<std::pair<int64_t, int64_t>> Listed(const ovra::App& app, const CoreTScores& core) {
  GdsList gds = ComputeGdsScores(app, core);
  std::vector<std::pair<int64_t, int64_t>> listed;  // (type, score)
  for (int64_t type : OrderProfileTypes(gds)) listed.emplace_back(type, gds(type));
  return listed;
}

// These six T-scores are the ones the report prints for Attention through Avoidant when nothing is
// marked. Types 3 and 5 tie at 256, and 3 comes first.
TEST(ProfileAnalysis, NoMarksListsTypeOneFirstAndTiesByTypeNumber) {
  ReferenceCase c;
  std::vector<std::pair<int64_t, int64_t>> expected = {
      {1, 0},     {3, 256},   {5, 256},   {2, 324},   {10, 459},  {4, 580},   {11, 614}, {9, 694},
      {6, 803},   {15, 834},  {12, 974},  {16, 997},  {7, 1066},  {17, 1230}, {8, 1411}, {14, 1438},
      {18, 1610}, {13, 1955}, {20, 2739}, {19, 3232}, {21, 3636}, {22, 4208}};
  EXPECT_EQ(Listed(c.app(), Core({39, 45, 47, 43, 40, 42})), expected);
}

TEST(ProfileAnalysis, HighestScoresStillListEveryTypeOnce) {
  ReferenceCase c;
  auto listed = Listed(c.app(), Core({99, 99, 99, 99, 99, 99}));
  ASSERT_EQ(listed.size(), 22u);
  EXPECT_EQ(listed.front(), std::make_pair(int64_t{19}, int64_t{7090}));
  EXPECT_EQ(listed.back(), std::make_pair(int64_t{1}, int64_t{19086}));
  // Sized 23 so that type numbers 1 to 22 index it directly. A repeated type fails the first
  // check, and a drop in score fails the second.
  std::vector<bool> seen(23, false);
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_FALSE(seen[static_cast<size_t>(listed[i].first)]);
    seen[static_cast<size_t>(listed[i].first)] = true;
    if (i > 0) {
      EXPECT_LE(listed[i - 1].second, listed[i].second);
    }
  }
}

TEST(ProfileAnalysis, EqualScoresAtZeroTakeTheLowerType) {
  ReferenceCase c;
  // Makes row 7 of gArray a copy of row 4, so types 4 and 7 get the same score. With these core
  // scores both come to 0, and the lower type, 4, must be listed first.
  for (int64_t k = 1; k <= 6; ++k) c.app().gArray(7, k) = c.app().gArray(4, k);
  auto listed = Listed(c.app(), Core({55, 45, 47, 43, 58, 42}));
  EXPECT_EQ(listed[0], std::make_pair(int64_t{4}, int64_t{0}));
  EXPECT_EQ(listed[1], std::make_pair(int64_t{7}, int64_t{0}));
}

}  // namespace
}  // namespace scoring_test
