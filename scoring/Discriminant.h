#pragma once
#include <cstdint>
#include <string>

#include "scoring/Scores.h"

namespace ovra::scoring {

struct DiscriminantScores {
  double normal;
  double sed;
};
// Each score rounds after every multiplication and addition, in a fixed
// order: which side of a tie a case falls on depends on it.
DiscriminantScores ComputeDiscriminantScores(const CoreTScores& core);
// "SED" only when the SED score is strictly the greater.
std::string Classify(const DiscriminantScores& scores);

struct NotesDue {
  bool delinquent;
  bool lethargic;
};
// From the Delinquent and Lethargic percentile texts, truncated to whole numbers.
NotesDue DueNotes(int64_t sex, int64_t age, const std::string& delinquentPercentile,
                  const std::string& lethargicPercentile);

}  // namespace ovra::scoring
