#include "scoring/Profile.h"

#include "scoring/Scales.h"

namespace ovra::scoring {
namespace {

// Each pass starts above every possible score; a listed type is marked higher
// still, so no later pass takes it again.
constexpr int64_t kPassStart = 999999;
constexpr int64_t kListedMark = 9999990;

}  // namespace

GdsList ComputeGdsScores(const App& app, const CoreTScores& core) {
  GdsList gds(kProfileTypes);
  for (int64_t t = 1; t <= kProfileTypes; ++t) {
    int64_t sum = 0;
    for (int64_t k = 1; k <= kCoreScales; ++k) {
      int64_t d = app.gArray(t, k) - core(k);
      sum += d * d;
    }
    gds(t) = sum;
  }
  return gds;
}

std::vector<int64_t> OrderProfileTypes(GdsList gds) {
  std::vector<int64_t> order;
  for (int64_t pass = 1; pass <= kProfileTypes; ++pass) {
    int64_t best = kPassStart;
    int64_t chosen = 0;
    for (int64_t t = 1; t <= kProfileTypes; ++t)
      if (gds(t) < best) best = gds(t), chosen = t;  // strict: ties keep the lower type
    order.push_back(chosen);
    gds(chosen) = kListedMark;
  }
  return order;
}

}  // namespace ovra::scoring
