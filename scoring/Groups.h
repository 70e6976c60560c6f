#pragma once
#include <cstdint>
#include <vector>

#include "app/App.h"

namespace ovra::scoring {

// A situational group: some items of one situation and the value the group
// takes by how many of them are marked. ladder[c] is the value for c marked
// items; the last rung also holds for every higher count.
struct Group {
  int64_t number;
  std::vector<int64_t> items;
  std::vector<int64_t> ladder;
};
const std::vector<Group>& Groups();

int64_t GroupValue(const Group& group, int64_t count);

// Element k: the value of group k; numbers without a group stay 0.
using GroupValues = fw::Array1<int64_t>;
GroupValues EvaluateGroups(const App& app);

}  // namespace ovra::scoring
