#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "app/App.h"
#include "scoring/Groups.h"

namespace ovra::scoring {

struct Situtype {
  const char* label;  // padded with blanks to 31 characters
  std::vector<int64_t> groups;
  fw::Array1<int64_t> App::*table;
};
// Peers, Academic, Teacher: the order computed and printed.
const std::array<Situtype, 3>& Situtypes();

using SitutypeValues = std::array<int64_t, 3>;
SitutypeValues SumSitutypes(const GroupValues& groups);
SitutypeValues LookUpSitutypes(const App& app, const SitutypeValues& sums);

// The table's T-score for a summed value. Sums past the table's end, which
// many marks can reach, take its last and highest T-score.
int64_t SitutypeTScore(const fw::Array1<int64_t>& table, int64_t sum);

}  // namespace ovra::scoring
