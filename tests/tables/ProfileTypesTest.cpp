/*
 * Checks the 22 profile types loaded into the app. For each type it checks the title and the six
 * column means, both as the comma-separated text typemean holds and as the numbers gArray returns;
 * these must agree with each other and with kTypes. A second test ties type 1 to row 0 of six norm
 * tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/tables/LoadedTables.h"

namespace tables_test {
namespace {

// Title and mean profile of types 1..22, columns Attention, SA Provocative,
// SA Impulsive, Oppositional, Diffident, Avoidant.
struct TypeCase {
  const char* title;
  // One value per column in the order named above; means[k] is checked against gArray column k +
  // 1.
  std::array<int64_t, 6> means;
};
const std::vector<TypeCase> kTypes = {
    {"Good adjustment", {39, 45, 47, 43, 40, 42}},
    {"Adequate adjustment with inhibition", {39, 45, 47, 43, 58, 42}},
    {"Adequate adjustment with disruptiveness", {55, 45, 47, 43, 40, 42}},
    {"Adequate adjustment with apprehension", {55, 45, 47, 43, 58, 42}},
    {"Adequate adjustment with indifference", {39, 45, 47, 43, 40, 58}},
    {"Marginal adjustment with withdrawal", {39, 45, 47, 44, 61, 61}},
    {"Marginal adjustment with motivational deficits", {54, 45, 47, 43, 61, 62}},
    {"Marginal adjustment with avoidance", {56, 45, 47, 62, 59, 62}},
    {"Marginal adjustment with attention seeking", {57, 45, 47, 62, 40, 45}},
    {"Marginal adjustment with moodiness", {39, 45, 47, 60, 51, 49}},
    {"Marginal adjustment with nonparticipation", {56, 45, 47, 44, 40, 60}},
    {"Marginal adjustment with dependency", {56, 45, 47, 62, 58, 42}},
    {"Undersocialized aggressive", {60, 68, 47, 64, 52, 62}},
    {"Oppositional", {61, 68, 47, 63, 45, 42}},
    {"Provocative, attention seeking", {57, 67, 47, 43, 45, 43}},
    {"Provocative, manipulative", {45, 67, 47, 47, 59, 52}},
    {"Impulsive aggressive", {59, 45, 69, 52, 52, 53}},
    {"Attention-Deficit hyperactive", {63, 67, 69, 44, 44, 49}},
    {"Instrumental aggressive", {63, 71, 73, 69, 52, 64}},
    {"Defiant aggressive", {69, 70, 72, 67, 43, 44}},
    {"Avoidant", {48, 45, 54, 43, 99, 47}},
    {"Schizoid with depressed mood", {57, 53, 54, 64, 49, 99}},
};

using ProfileTypes = LoadedTables;

TEST_F(ProfileTypes, HoldTheirTitlesAndMeans) {
  for (int64_t t = 1; t <= 22; ++t) {
    SCOPED_TRACE("type " + std::to_string(t));
    // Types are numbered from 1, so type t sits at kTypes[t - 1].
    const TypeCase& expected = kTypes[static_cast<size_t>(t - 1)];
    EXPECT_EQ(app().gTitle(t), expected.title);
    // Six two-digit fields, each followed by a comma.
    const std::string& text = app().typemean(t);
    // 18 characters is six fields of three (two digits and a comma). The ASSERT ends the test
    // before substr can read past a shorter text.
    ASSERT_EQ(text.size(), 18u) << text;
    for (size_t k = 0; k < 6; ++k) {
      // Field k spans characters 3k to 3k + 2: for k = 2, the digits sit at 6 and 7 and the comma
      // at 8.
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[3 * k])) &&
                  std::isdigit(static_cast<unsigned char>(text[3 * k + 1])) && text[3 * k + 2] == ',')
          << text;
      const auto column = static_cast<int64_t>(k + 1);
      // The two digits parsed as a number must equal the stored value, so the text and the numbers
      // cannot drift apart.
      EXPECT_EQ(app().gArray(t, column), std::stoll(text.substr(3 * k, 2))) << "column " << column;
      EXPECT_EQ(app().gArray(t, column), expected.means[k]) << "column " << column;
    }
  }
}

// A pupil with no marked item matches type 1 exactly.
TEST_F(ProfileTypes, FirstTypeIsTheRawScoreZeroProfile) {
  // Listed in column order, so column k reads core[k - 1]. Type 1's means 39, 45, 47, 43, 40 and
  // 42 are the row 0 T-scores fixed for these tables in the norm tests.
  const std::array<fw::Array2<std::string> ovra::App::*, 6> core = {
      &ovra::App::adh, &ovra::App::sap, &ovra::App::sai, &ovra::App::opd, &ovra::App::dif, &ovra::App::avo};
  for (int64_t k = 1; k <= 6; ++k)
    EXPECT_EQ(app().gArray(1, k), std::stoll((app().*core[static_cast<size_t>(k - 1)])(0, 1)))
        << "column " << k;
}

}  // namespace
}  // namespace tables_test
