/*
 * Scores the six core T-scores against two fixed linear functions, one per class, and picks the
 * class with the higher score. It also decides, from two percentile texts, which notes are due.
 * Both functions share Evaluate, so they sum in the same order.
 */
#include "scoring/Discriminant.h"

#include <array>

#include "framework/Text.h"
#include "scoring/Scales.h"

namespace ovra::scoring {
namespace {

struct DiscriminantFunction {
  std::array<double, kCoreScales> coefficients;  // Attention to Avoidant
  double constant;                               // subtracted from the full sum
};

constexpr DiscriminantFunction kNormal{{0.3787, 0.1454, 0.2616, 0.066, 0.5703, 0.1795}, 41.3909};
constexpr DiscriminantFunction kSed{{0.3919, 0.1355, 0.3186, 0.1516, 0.6057, 0.1611}, 50.5095};

// The sum starts from the first product, not from zero, and adds the rest in order. With all six
// T-scores at 50, Normal gives about 80.075 − 41.3909 = 38.68 and SED about 88.22 − 50.5095 =
// 37.71, so Classify returns Normal.
double Evaluate(const DiscriminantFunction& function, const CoreTScores& core) {
  double sum = static_cast<double>(core(1)) * function.coefficients[0];
  for (int64_t k = 2; k <= kCoreScales; ++k) {
    double product = static_cast<double>(core(k)) * function.coefficients[static_cast<size_t>(k - 1)];
    sum = sum + product;
  }
  return sum - function.constant;
}

constexpr int64_t kNoteAbove = 65;

}  // namespace

DiscriminantScores ComputeDiscriminantScores(const CoreTScores& core) {
  return {Evaluate(kNormal, core), Evaluate(kSed, core)};
}

std::string Classify(const DiscriminantScores& scores) {
  return scores.sed > scores.normal ? "SED" : "Normal";
}

NotesDue DueNotes(int64_t sex, int64_t age, const std::string& delinquentPercentile,
                  const std::string& lethargicPercentile) {
  auto delinquent = static_cast<int64_t>(fw::Val(delinquentPercentile));
  auto lethargic = static_cast<int64_t>(fw::Val(lethargicPercentile));
  // The test is strictly above 65. A percentile of 70.5 reads as 70 and is due, while 65.9 reads
  // as 65 and is not.
  return {sex != 1 && age > 11 && delinquent > kNoteAbove, age > 11 && lethargic > kNoteAbove};
}

}  // namespace ovra::scoring
