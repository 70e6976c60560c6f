#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The rating scale's constant reference data, one declaration per table. The
// loader copies it into the application object; nothing else reads it.
namespace ovra::tables {

// The items that count on one scale.
struct ScaleItems {
  std::string_view code;
  std::vector<int64_t> items;
};
// Grouped by code in the order hy, ag, im, op, df, av, dl, le; items ascending.
extern const std::array<ScaleItems, 8> kItemKey;

// Row r of a norm table: the texts for raw score r.
struct NormRow {
  std::string_view tScore;
  std::string_view percentile;
};
extern const std::vector<NormRow> kOvr;
extern const std::vector<NormRow> kUnr;
extern const std::vector<NormRow> kAdh;
extern const std::vector<NormRow> kSap;
extern const std::vector<NormRow> kSai;
extern const std::vector<NormRow> kOpd;
extern const std::vector<NormRow> kDif;
extern const std::vector<NormRow> kAvo;
extern const std::vector<NormRow> kDel;
extern const std::vector<NormRow> kLeh;

// Indices first..last, both included, all holding one value.
struct ConstantRun {
  int64_t first;
  int64_t last;
  int64_t value;
};
// A situational table as its four runs, from index 1 up to its highest index.
struct SituationalTable {
  ConstantRun floor;
  std::vector<int64_t> rising;  // indices floor.last + 1 .. plateau.first - 1
  ConstantRun plateau;
  std::vector<int64_t> top;  // indices plateau.last + 1 .. highest index
};
extern const SituationalTable kSituPeers;
extern const SituationalTable kSituTeach;
extern const SituationalTable kSituAcad;

inline constexpr int64_t kProfileTypes = 22;
inline constexpr int64_t kProfileColumns = 6;
// Titles of the profile types 1..22.
extern const std::array<std::string_view, kProfileTypes> kTypeTitles;
// Mean profiles of types 1..22: six two-digit T-scores, each followed by a comma,
// in the order Attention, SA Provocative, SA Impulsive, Oppositional, Diffident, Avoidant.
extern const std::array<std::string_view, kProfileTypes> kTypeMeans;

struct Span {
  int64_t first;
  int64_t last;
};
// Situations of sections 1..6.
extern const std::array<Span, 6> kSectionSituations;
// First and last item of situations 1..29.
extern const std::array<Span, 29> kSituationItems;

}  // namespace ovra::tables
