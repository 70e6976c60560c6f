#include "scoring/Scores.h"

#include "framework/Text.h"
#include "scoring/Scales.h"

namespace ovra::scoring {

RawScores CountRawScores(const App& app) {
  RawScores raw(kScaleRows);
  for (int64_t i = 1; i <= 156; ++i) {
    if (app.score(i) == 0) continue;
    // An item holds at most one code, so it counts on at most one scale.
    if (int64_t row = SyndromeRowOf(app.factor(i))) raw(row) += 1;
  }
  for (const auto& composite : Composites()) {
    int64_t sum = 0;
    for (ScaleRow part : composite.parts) sum += raw(part);
    raw(composite.row) = sum;
  }
  return raw;
}

ResultTable ConvertNorms(const App& app, const RawScores& raw) {
  ResultTable result(kScaleRows, 2);
  for (const auto& syndrome : kSyndromes) {
    const auto& norms = app.*syndrome.norms;
    for (int64_t c = 1; c <= 2; ++c) result(syndrome.row, c) = norms(raw(syndrome.row), c);
  }
  // The composites' tables end at their limit; higher sums take the top texts.
  for (const auto& composite : Composites()) {
    int64_t score = raw(composite.row);
    if (score < composite.limit) {
      const auto& norms = app.*composite.norms;
      result(composite.row, 1) = norms(score, 1);
      result(composite.row, 2) = norms(score, 2);
    } else {
      result(composite.row, 1) = kTopTScore;
      result(composite.row, 2) = kTopPercentile;
    }
  }
  return result;
}

CoreTScores DeriveCoreTScores(const ResultTable& result) {
  CoreTScores core(kCoreScales);
  for (int64_t k = 1; k <= kCoreScales; ++k)
    core(k) = static_cast<int64_t>(fw::Val(result(k, 1)));  // truncates toward zero
  return core;
}

}  // namespace ovra::scoring
