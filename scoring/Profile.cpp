#include "scoring/Profile.h"

#include <array>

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

std::vector<int64_t> OrderProfileTypes(const GdsList& gds) {
  std::array<int64_t, kProfileTypes + 1> left{};  // entry t: type t's score until it is listed
  for (int64_t t = 1; t <= kProfileTypes; ++t) left[static_cast<size_t>(t)] = gds(t);
  std::vector<int64_t> order;
  order.reserve(kProfileTypes);
  for (int64_t pass = 1; pass <= kProfileTypes; ++pass) {
    int64_t best = kPassStart;
    size_t chosen = 0;
    for (size_t t = 1; t <= kProfileTypes; ++t)
      if (left[t] < best) best = left[t], chosen = t;  // strict: ties keep the lower type
    order.push_back(static_cast<int64_t>(chosen));
    left[chosen] = kListedMark;
  }
  return order;
}

}  // namespace ovra::scoring
