#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/App.h"

namespace ovra::scoring {

// Rows of the result table, one per scale; the first six are the core
// syndromes, in the column order of the profile types' means.
enum ScaleRow : int64_t {
  kAttention = 1,
  kProvocative,
  kImpulsive,
  kOppositional,
  kDiffident,
  kAvoidant,
  kDelinquent,
  kLethargic,
  kOveractivity,
  kUnderactivity,
};
inline constexpr int64_t kScaleRows = 10;
inline constexpr int64_t kCoreScales = 6;

using NormTable = fw::Array2<std::string> App::*;

// A scale counted directly from the items that carry its code.
struct Syndrome {
  ScaleRow row;
  const char* code;
  NormTable norms;
};
const std::vector<Syndrome>& Syndromes();

// A scale summed from syndromes. From `limit` up its norm table is not read
// and the scale takes the top texts.
struct Composite {
  ScaleRow row;
  std::vector<ScaleRow> parts;
  NormTable norms;
  int64_t limit;
  const char* endorsedHeading;
};
const std::vector<Composite>& Composites();
inline constexpr const char* kTopTScore = "99";
inline constexpr const char* kTopPercentile = "99.999";

// The code of syndrome row `row`.
const char* CodeOf(ScaleRow row);

// Rows of the printed scale table, in the order printed.
enum class Shown { kAlways, kUnlessGirlUnder12, kOnlyUnder12 };
struct PrintedScale {
  const char* label;  // the label padded with blanks; the row shows its first 20 characters
  ScaleRow row;
  Shown shown;
};
const std::vector<PrintedScale>& PrintedScales();
bool IsShown(Shown shown, int64_t sex, int64_t age);

}  // namespace ovra::scoring
