/*
 * Checks the ten loaded norm tables against what kNormCases fixes for each and against shared
 * shape rules. Column 1 must hold two-digit T-scores that never fall down the rows and end in a
 * run of 99. Column 2 must hold the percentile text that PercentileOf derives from each T-score.
 * CellsByT gathers every T-score cell across all tables, so one test can pin the exact set of
 * scores used and where a few of them sit. A last test checks PercentileOf on its own against
 * worked values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "tests/tables/LoadedTables.h"

namespace tables_test {
namespace {

using Table = fw::Array2<std::string> ovra::App::*;

// What is fixed of each norm table. Every other cell only has to keep the
// properties checked below.
struct NormCase {
  const char* name;
  // Member pointer, applied to each test's app() to reach this table.
  Table cells;
  int64_t lastRow;                       // last filled row
  int64_t first99;                       // first row holding "99"; every row from it on holds it
  std::map<int64_t, int> fixedT;         // row -> T-score
  std::set<int64_t> equalBelow99;        // r: rows r and r + 1 share a T-score below the "99" rows
  std::vector<const char*> percentiles;  // the whole column where fixed; it fixes the T-scores too
};

// clang-format off
const std::vector<NormCase> kNormCases = {
    {"ovr", &ovra::App::ovr, 36, 36,
     {{0, 39}, {1, 50}, {2, 52}, {15, 68}, {16, 68}, {17, 69}, {18, 69}, {21, 72}, {22, 72},
      {23, 72}, {24, 73}, {25, 73}, {28, 76}, {29, 76}, {30, 77}, {31, 77}, {32, 78}, {33, 78},
      {34, 79}, {35, 81}},
     {15, 17, 21, 22, 24, 28, 30, 32}, {}},
    {"unr", &ovra::App::unr, 19, 19, {{0, 38}, {18, 85}}, {}, {}},
    {"adh", &ovra::App::adh, 19, 17, {{0, 39}, {16, 81}}, {}, {}},
    {"sap", &ovra::App::sap, 13, 13, {{0, 45}, {12, 84}}, {}, {}},
    {"sai", &ovra::App::sai, 9, 7, {{0, 47}, {2, 72}, {6, 81}}, {}, {}},
    {"opd", &ovra::App::opd, 12, 9, {{0, 43}, {8, 80}}, {}, {}},
    {"dif", &ovra::App::dif, 13, 12, {{0, 40}, {11, 78}}, {}, {}},
    {"avo", &ovra::App::avo, 10, 9, {{0, 42}, {8, 78}}, {}, {}},
    {"del", &ovra::App::del, 10, 7, {}, {},
     {"30.8", "97.1", "98.5", "99.1", "99.3", "99.90", "99.984", "99.999", "99.999", "99.999",
      "99.999"}},
    {"leh", &ovra::App::leh, 11, 11, {}, {6},
     {"27.4", "88.4", "93.3", "97.1", "98.2", "98.5", "99.1", "99.1", "99.5", "99.86", "99.95",
      "99.999"}},
};
// clang-format on

// The percentile text of a T-score: 100 * Phi((T - 50) / 10), cut to one
// decimal up to T 78, two up to 85, three above, with its two exceptions.
std::string PercentileOf(int t) {
  if (t == 72) return "98.5";
  if (t == 38) return "0.01";
  // The digit count grows with T: 78 gives one decimal, 79 to 85 give two, and 86 and above (99
  // included) give three.
  const int decimals = t <= 78 ? 1 : t <= 85 ? 2 : 3;
  // 50 * erfc(-x / sqrt 2) equals 100 * Phi(x) with x = (T - 50) / 10. For T 50 this is erfc(0) =
  // 1, so p = 50 and the text is "50.0".
  const double p = 50.0 * std::erfc(-(t - 50) / (10.0 * std::sqrt(2.0)));
  const auto scale = static_cast<int64_t>(std::pow(10, decimals));
  // Floor cuts the value rather than rounding it: T 79 gives p about 99.813, scale 100, units
  // 9981, and text "99.81".
  const auto units = static_cast<int64_t>(std::floor(p * static_cast<double>(scale)));
  const std::string fraction = std::to_string(units % scale);
  // The fraction is padded with leading zeros to the decimal count, so a remainder of 7 at two
  // decimals reads ".07".
  return std::to_string(units / scale) + "." +
         std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
}

// Only exactly two ASCII digits pass, so a blank, a sign or a three-digit cell fails before
// std::stoi reads it.
bool IsTwoDigits(const std::string& s) {
  return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::isdigit(static_cast<unsigned char>(s[1]));
}

using NormTables = LoadedTables;

TEST_F(NormTables, FollowTheirShapeAndFixedCells) {
  for (const auto& nc : kNormCases) {
    SCOPED_TRACE(nc.name);
    const auto& table = app().*nc.cells;
    std::set<int64_t> equalBelow99;
    for (int64_t r = 0; r <= nc.lastRow; ++r) {
      const std::string& t = table(r, 1);
      // ASSERT ends the whole test at the first malformed cell, so the stoi calls below never see
      // it.
      ASSERT_TRUE(IsTwoDigits(t)) << "row " << r << ": \"" << t << "\"";
      const int value = std::stoi(t);
      // This holds in both directions: 99 appears only from first99 on, and every row from there
      // on is 99. For adh, rows 17 to 19 must hold 99 and rows 0 to 16 must not.
      EXPECT_EQ(value == 99, r >= nc.first99) << "row " << r;
      EXPECT_TRUE(value == 99 || value <= 86) << "row " << r;
      if (r > 0) {
        // T-scores may repeat but never fall from one row to the next.
        EXPECT_LE(std::stoi(table(r - 1, 1)), value) << "row " << r;
      }
      // Records r only when r + 1 is still below first99, so ties inside the 99 run are not
      // counted. The set must equal nc.equalBelow99 exactly, so an unlisted tie fails as well.
      if (r < nc.first99 - 1 && table(r + 1, 1) == t) equalBelow99.insert(r);
      EXPECT_EQ(table(r, 2), PercentileOf(value)) << "row " << r << ", T " << t;
      if (auto fixed = nc.fixedT.find(r); fixed != nc.fixedT.end()) {
        EXPECT_EQ(value, fixed->second) << "row " << r;
      }
      if (!nc.percentiles.empty()) {
        // .at throws if the listed column is shorter than lastRow + 1; each list here has exactly
        // lastRow + 1 entries.
        EXPECT_EQ(table(r, 2), nc.percentiles.at(static_cast<size_t>(r))) << "row " << r;
      }
    }
    EXPECT_EQ(equalBelow99, nc.equalBelow99);
  }
}

// Cells, as (table, row), holding each T-score across all ten tables.
std::map<int, std::set<std::pair<std::string, int64_t>>> CellsByT(const ovra::App& app) {
  // Keyed by T-score, with each set naming every (table, row) cell that holds it; std::map keeps
  // the scores sorted.
  std::map<int, std::set<std::pair<std::string, int64_t>>> cells;
  for (const auto& nc : kNormCases)
    for (int64_t r = 0; r <= nc.lastRow; ++r) cells[std::stoi((app.*nc.cells)(r, 1))].insert({nc.name, r});
  return cells;
}

TEST_F(NormTables, UseTheFixedSetOfTScores) {
  const auto cells = CellsByT(app());
  std::set<int> expected = {38, 39, 40, 42, 43, 44, 45, 47, 50, 51, 52, 54, 83, 84, 85, 86, 99};
  // Every score from 56 to 81 must be used; outside that range, only the listed scores may appear.
  for (int t = 56; t <= 81; ++t) expected.insert(t);
  std::set<int> used;
  for (const auto& [t, where] : cells) used.insert(t);
  EXPECT_EQ(used, expected);

  using Cells = std::set<std::pair<std::string, int64_t>>;
  // T 72 must sit in exactly these six cells across all ten tables, and in no others.
  EXPECT_EQ(cells.at(72), (Cells{{"ovr", 21}, {"ovr", 22}, {"ovr", 23}, {"sai", 2}, {"del", 2}, {"leh", 5}}));
  EXPECT_EQ(cells.at(38), (Cells{{"unr", 0}}));
  EXPECT_EQ(cells.at(86), (Cells{{"del", 6}}));
}

TEST(NormPercentileRule, MatchesItsWorkedExamples) {
  const std::vector<std::pair<int, std::string>> examples = {
      {39, "13.5"},  {45, "30.8"},  {50, "50.0"},  {51, "53.9"},   {56, "72.5"},
      {62, "88.4"},  {69, "97.1"},  {75, "99.3"},  {78, "99.7"},   {79, "99.81"},
      {80, "99.86"}, {81, "99.90"}, {85, "99.97"}, {86, "99.984"}, {99, "99.999"}};
  for (const auto& [t, text] : examples) EXPECT_EQ(PercentileOf(t), text) << "T " << t;
}

}  // namespace
}  // namespace tables_test
