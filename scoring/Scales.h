#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
  std::string_view code;
  NormTable norms;
};
inline constexpr std::array<Syndrome, 8> kSyndromes = {{
    {kAttention, "hy", &App::adh},
    {kProvocative, "ag", &App::sap},
    {kImpulsive, "im", &App::sai},
    {kOppositional, "op", &App::opd},
    {kDiffident, "df", &App::dif},
    {kAvoidant, "av", &App::avo},
    {kDelinquent, "dl", &App::del},
    {kLethargic, "le", &App::leh},
}};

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

// The syndrome whose code the item's key entry is, or 0 when it is none of
// them. The eight codes differ, so the first that matches is the only one.
inline int64_t SyndromeRowOf(std::string_view factor) {
  // Every code has two letters; comparing them by hand keeps this cheap
  // enough to run for every item.
  if (factor.size() != 2) return 0;
  for (const auto& syndrome : kSyndromes)
    if (factor[0] == syndrome.code[0] && factor[1] == syndrome.code[1]) return syndrome.row;
  return 0;
}
static_assert([] {
  for (const auto& syndrome : kSyndromes)
    if (syndrome.code.size() != 2) return false;
  return true;
}());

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
