/*
 * Turns group values into three situtype T-scores. SumSitutypes adds the values of each situtype's
 * groups, and LookUpSitutypes reads each sum in that situtype's table on the application object.
 * Results keep the order of Situtypes.
 */
#include "scoring/Situtype.h"

#include <algorithm>

namespace ovra::scoring {

const std::array<Situtype, 3>& Situtypes() {
  static const std::array<Situtype, 3> situtypes = {{
      {"Peers                          ", {8, 18, 19, 21, 22, 23, 24}, &App::situpeers},
      {"Academic                       ", {9, 10, 11, 12, 13, 14, 15, 16}, &App::situacad},
      {"Teacher                        ", {1, 4, 5, 6, 7}, &App::situteach},
  }};
  return situtypes;
}

SitutypeValues SumSitutypes(const GroupValues& groups) {
  SitutypeValues sums{};
  for (size_t s = 0; s < Situtypes().size(); ++s)
    for (int64_t group : Situtypes()[s].groups) sums[s] += groups(group);
  return sums;
}

SitutypeValues LookUpSitutypes(const App& app, const SitutypeValues& sums) {
  SitutypeValues tscores{};
  for (size_t s = 0; s < Situtypes().size(); ++s)
    tscores[s] = SitutypeTScore(app.*Situtypes()[s].table, sums[s]);
  return tscores;
}

int64_t SitutypeTScore(const fw::Array1<int64_t>& table, int64_t sum) {
  // Only the upper end is capped, and the sum is otherwise used as the index directly.
  return table(std::min(sum, table.Ubound()));
}

}  // namespace ovra::scoring
