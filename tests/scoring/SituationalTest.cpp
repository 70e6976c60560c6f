/*
 * Tests the situational part of scoring. EvaluateGroups gives each numbered group a value from the
 * marked items. SumSitutypes adds the group values into three sums, for Peers, Academic and
 * Teacher. SitutypeTScore, through LookUpSitutypes, reads each sum's T-score from situpeers,
 * situacad or situteach. The tests check group floors and ceilings, the values as marks grow, the
 * group membership and the table lookups at and past each table's end, and they confirm the report
 * prints the same T-scores.
 */
#include <gtest/gtest.h>

#include <set>

#include "scoring/Report.h"
#include "scoring/Situtype.h"
#include "tests/scoring/Fixture.h"

namespace scoring_test {
namespace {

using namespace ovra::scoring;

// The group numbers in use. 2, 3, 17 and 20 are not among them.
const std::vector<int64_t> kGroupNumbers = {1,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            13, 14, 15, 16, 18, 19, 21, 22, 23, 24};

TEST(Groups, SmallestWithNoMarksLargestWithAll) {
  // group -> (smallest, largest)
  const std::map<int64_t, std::pair<int64_t, int64_t>> range = {
      {1, {8, 21}},  {4, {8, 23}},  {5, {8, 22}},  {6, {7, 21}},  {7, {8, 21}},  {8, {9, 24}},  {9, {8, 18}},
      {10, {8, 22}}, {11, {8, 22}}, {12, {8, 20}}, {13, {9, 24}}, {14, {8, 22}}, {15, {8, 22}}, {16, {9, 21}},
      {18, {9, 25}}, {19, {8, 20}}, {21, {8, 23}}, {22, {9, 25}}, {23, {9, 24}}, {24, {9, 28}}};
  ReferenceCase none, all, outside;
  all.MarkAll();
  // None of these items belongs to any group, so marking them must leave every group at its floor.
  std::vector<int64_t> noGroup = {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 41, 87, 88, 89, 90, 91};
  for (int64_t i = 103; i <= 109; ++i) noGroup.push_back(i);
  for (int64_t i = 131; i <= 156; ++i) noGroup.push_back(i);
  outside.Mark(noGroup);
  GroupValues least = EvaluateGroups(none.app());
  GroupValues most = EvaluateGroups(all.app());
  GroupValues unchanged = EvaluateGroups(outside.app());
  for (int64_t g : kGroupNumbers) {
    EXPECT_EQ(least(g), range.at(g).first) << "group " << g;
    EXPECT_EQ(unchanged(g), range.at(g).first) << "group " << g;
    EXPECT_EQ(most(g), range.at(g).second) << "group " << g;
  }
}

TEST(Groups, LaddersByMarkedItems) {
  struct Case {
    std::vector<int64_t> marked;
    int64_t group;
    int64_t value;
  };
  // Group values climb in uneven steps and then stop. In group 1, item 2 gives 14, adding 3 gives
  // 19, adding 4 gives 21, and more items stay at 21. In group 14, five and six items both give
  // 21, and a seventh gives 22.
  for (const Case& k : std::vector<Case>{
           {{2}, 1, 14},
           {{2, 3}, 1, 19},
           {{2, 3, 4}, 1, 21},
           {{2, 3, 4, 5, 6}, 1, 21},
           {{34, 35, 36}, 7, 19},
           {{46, 48, 49}, 8, 24},
           {{46}, 8, 17},
           {{46}, 9, 8},  // group 8 draws on situation 9 ...
           {{42}, 9, 14},
           {{42}, 8, 9},  // ... and group 9 on situation 8
           {{71, 72, 73, 74, 75}, 14, 21},
           {{71, 72, 73, 74, 75, 76}, 14, 21},
           {{71, 72, 73, 74, 75, 76, 77}, 14, 22},
           {{98, 99, 100}, 19, 20},
           {{98, 99, 100, 101, 102}, 19, 20},
           {{111, 112, 113, 114}, 21, 21},
           {{125, 126, 127, 128}, 24, 27},
       }) {
    ReferenceCase c;
    c.Mark(k.marked);
    EXPECT_EQ(EvaluateGroups(c.app())(k.group), k.value)
        << "group " << k.group << " marked " << testing::PrintToString(k.marked);
  }
}

// Equal counts of distinct and total items, 85 each, mean no item is listed twice, whether within
// a group or across groups.
TEST(Groups, EachItemInOneGroupOnly) {
  std::set<int64_t> items;
  size_t total = 0;
  for (const auto& group : Groups()) {
    items.insert(group.items.begin(), group.items.end());
    total += group.items.size();
  }
  EXPECT_EQ(items.size(), 85u);
  EXPECT_EQ(total, 85u);
}

TEST(Situtype, LookUpAtTheFloorTheLastIndexAndBeyond) {
  ReferenceCase c;
  const auto& app = c.app();
  struct Case {
    const fw::Array1<int64_t>& table;
    int64_t sum;
    int64_t tscore;
  };
  // 61, 66 and 39 are the sums with no marks, and they give the report's 42, 40 and 38. 155, 158
  // and 96 are the last indexes. Any larger sum returns the same last T-score.
  for (const Case& k : std::vector<Case>{{app.situpeers, 61, 42},
                                         {app.situacad, 66, 40},
                                         {app.situteach, 39, 38},
                                         {app.situpeers, 155, 87},
                                         {app.situacad, 158, 86},
                                         {app.situteach, 96, 85},
                                         {app.situpeers, 156, 87},
                                         {app.situacad, 159, 86},
                                         {app.situteach, 97, 85},
                                         {app.situpeers, 169, 87},
                                         {app.situacad, 171, 86},
                                         {app.situteach, 108, 85}})
    EXPECT_EQ(SitutypeTScore(k.table, k.sum), k.tscore) << "sum " << k.sum;
}

TEST(Situtype, FewestMarksPastEachTableEnd) {
  struct Case {
    std::vector<int64_t> marked;
    SitutypeValues sums;
    SitutypeValues tscores;
  };
  // Each case marks the fewest items needed to push one sum to or past its table's end while the
  // other two stay at their no-mark floors. The first case reaches Peers' last index, 155, and the
  // second goes one past it, to 156. The last two go one past the ends for Academic and Teacher.
  for (const Case& k : std::vector<Case>{
           {{46, 48, 49, 93, 94, 98, 99, 111, 112, 113, 116, 117, 118, 122, 123, 124, 125, 126},
            {155, 66, 39},
            {87, 40, 38}},
           {{46, 48, 49, 93, 98, 99, 111, 112, 113, 114, 115, 116, 117, 118, 122, 123, 124, 125, 126},
            {156, 66, 39},
            {87, 40, 38}},
           {{42, 50, 52, 53, 55, 56, 57, 59, 60, 65, 67, 69, 71, 72, 73, 78, 79, 80, 82, 85, 86},
            {61, 159, 39},
            {42, 86, 38}},
           {{2, 17, 19, 21, 24, 25, 26, 29, 30, 31, 34, 35}, {61, 66, 97}, {42, 40, 85}},
       }) {
    SCOPED_TRACE(testing::PrintToString(k.marked));
    ReferenceCase c;
    c.Mark(k.marked);
    SitutypeValues sums = SumSitutypes(EvaluateGroups(c.app()));
    EXPECT_EQ(sums, k.sums);
    EXPECT_EQ(LookUpSitutypes(c.app(), sums), k.tscores);
    // SitutypeValues index from 0 here, in Peers, Academic, Teacher order.
    std::string lines = ReportLines({" Peers                          " + std::to_string(k.tscores[0]),
                                     " Academic                       " + std::to_string(k.tscores[1]),
                                     " Teacher                        " + std::to_string(k.tscores[2])});
    EXPECT_NE(ComposeReport("x").find(lines), std::string::npos);
  }
}

}  // namespace
}  // namespace scoring_test
