#pragma once
#include <cstdint>
#include <string>

#include "app/App.h"

namespace ovra::scoring {

// Element k: the raw score of result-table row k (1..10).
using RawScores = fw::Array1<int64_t>;
// Rows 1..10: column 1 the T-score text, column 2 the percentile text.
using ResultTable = fw::Array2<std::string>;
// Elements 1..6: the core T-scores, Attention to Avoidant.
using CoreTScores = fw::Array1<int64_t>;

// The eight syndrome counts from the marks, then the two composite sums.
RawScores CountRawScores(const App& app);
// Each raw score through its scale's norm table.
ResultTable ConvertNorms(const App& app, const RawScores& raw);
CoreTScores DeriveCoreTScores(const ResultTable& result);

}  // namespace ovra::scoring
