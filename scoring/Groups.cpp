/*
 * Holds the fixed table of situational groups and turns a case's marks into one value per group.
 * EvaluateGroups adds the scores of each group's items, and GroupValue reads the rung for that
 * count, capped at the last rung.
 */
#include "scoring/Groups.h"

#include <algorithm>

namespace ovra::scoring {

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {1, {2, 3, 4, 5, 6}, {8, 14, 19, 21}},
      {4, {17, 19, 21, 22}, {8, 15, 20, 23}},
      {5, {24, 25, 26, 27, 28}, {8, 14, 18, 22}},
      {6, {29, 30, 31, 33}, {7, 12, 17, 21}},
      {7, {34, 35, 36, 38, 40}, {8, 13, 17, 19, 21}},
      {8, {46, 48, 49}, {9, 17, 20, 24}},
      {9, {42, 43, 44, 45}, {8, 14, 18}},
      {10, {50, 52, 53}, {8, 14, 18, 22}},
      {11, {55, 56, 57, 58}, {8, 13, 17, 20, 22}},
      {12, {59, 60, 62, 63}, {8, 13, 17, 18, 20}},
      {13, {65, 67, 69}, {9, 16, 21, 24}},
      {14, {71, 72, 73, 74, 75, 76, 77}, {8, 14, 17, 19, 20, 21, 21, 22}},
      {15, {78, 79, 80, 82, 83}, {8, 13, 17, 19, 22}},
      {16, {85, 86}, {9, 16, 21}},
      {18, {93, 94, 95, 96}, {9, 18, 21, 23, 25}},
      {19, {98, 99, 100, 101, 102}, {8, 14, 18, 20}},
      {21, {111, 112, 113, 114, 115}, {8, 15, 17, 19, 21, 23}},
      {22, {116, 117, 118, 120}, {9, 16, 21, 25}},
      {23, {122, 123, 124}, {9, 16, 20, 24}},
      {24, {125, 126, 127, 128, 129, 130}, {9, 20, 24, 25, 27, 28}},
  };
  return groups;
}

int64_t GroupValue(const Group& group, int64_t count) {
  auto top = static_cast<int64_t>(group.ladder.size()) - 1;
  // Group 1 has five items but four rungs, so a count of 5 reads rung min(5, 3) = 3, giving 21. A
  // count of 0 gives 8.
  return group.ladder[static_cast<size_t>(std::min(count, top))];
}

GroupValues EvaluateGroups(const App& app) {
  // Indexed by group number, not by position in the table, so the gaps left by numbers 2, 3, 17
  // and 20 keep their index.
  GroupValues values(29);
  for (const auto& group : Groups()) {
    int64_t count = 0;
    for (int64_t item : group.items) count += app.score(item);
    // The table holds one entry per number, so each group sets exactly one element and no element
    // is written twice.
    values(group.number) = GroupValue(group, count);
  }
  return values;
}

}  // namespace ovra::scoring
