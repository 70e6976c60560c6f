#pragma once
#include <cstdint>
#include <vector>

#include "app/App.h"
#include "scoring/Scores.h"

namespace ovra::scoring {

inline constexpr int64_t kProfileTypes = 22;

// Element t (1..22): the distance of the core T-scores from the mean profile
// of type t, the plain sum of the six squared differences.
using GdsList = fw::Array1<int64_t>;
GdsList ComputeGdsScores(const App& app, const CoreTScores& core);

// The types in the order listed: ascending score, equal scores by type number.
std::vector<int64_t> OrderProfileTypes(const GdsList& gds);

}  // namespace ovra::scoring
