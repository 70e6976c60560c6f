/*
 * Checks the discriminant scoring against fixed cases. Six core T-scores go through
 * ComputeDiscriminantScores to give Normal and SED scores, which are checked as Str text and
 * through Classify. The second test checks DueNotes for sex, age and percentile text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Text.h"
#include "scoring/Discriminant.h"

namespace scoring_test {
namespace {

using namespace ovra::scoring;

TEST(Discriminant, ScoresAndClassification) {
  struct Case {
    std::vector<int64_t> core;
    const char* normal;
    const char* sed;
    const char* classification;
    int ulpsSedAbove;  // how far the SED Double lies above the Normal one, when that is the point
  };
  for (const Case& k : std::vector<Case>{
           {{39, 45, 47, 43, 40, 42}, "25.4056", "23.3593", "Normal", -1},
           {{99, 99, 99, 99, 99, 99}, "117.1576", "124.1661", "SED", -1},
           {{39, 68, 47, 67, 54, 57}, "41.0105", "41.0105", "Normal", 0},  // an exact tie
           {{39, 84, 69, 63, 40, 71}, "43.3569", "43.3569", "SED", 2},
           {{54, 84, 81, 43, 78, 99}, "77.554", "77.554", "SED", 1},
       }) {
    SCOPED_TRACE(testing::PrintToString(k.core));
    // CoreTScores is indexed from 1 to 6, while the case's vector is indexed from 0.
    CoreTScores core(6);
    for (int64_t i = 1; i <= 6; ++i) core(i) = k.core[static_cast<size_t>(i - 1)];
    DiscriminantScores scores = ComputeDiscriminantScores(core);
    EXPECT_EQ(fw::Str(scores.normal), k.normal);
    EXPECT_EQ(fw::Str(scores.sed), k.sed);
    EXPECT_EQ(Classify(scores), k.classification);
    // The tie and near-tie cases print the same text for both scores, so the doubles are compared
    // exactly. At 0 ulps the classification is Normal; at 1 or 2 ulps above it is SED.
    if (k.ulpsSedAbove >= 0) {
      double expected = scores.normal;
      // Each nextafter step toward 1000 moves the value up by one representable double.
      for (int u = 0; u < k.ulpsSedAbove; ++u) expected = std::nextafter(expected, 1000.0);
      EXPECT_EQ(scores.sed, expected);
    }
  }
}

TEST(Notes, DueBySexAgeAndTruncatedPercentile) {
  struct Case {
    int64_t sex, age;
    const char* delinquent;
    const char* lethargic;
    bool delinquentNote, lethargicNote;
  };
  for (const Case& k : std::vector<Case>{
           {0, 12, "97.1", "27.4", true, false},
           {0, 11, "97.1", "88.4", false, false},
           {0, 17, "99.999", "88.4", true, true},
           {1, 12, "99.999", "88.4", false, true},
           {1, 11, "99.999", "99.999", false, false},
           {0, 12, "65.9", "65.9", false, false},
           {0, 12, "65", "65", false, false},
           {0, 12, "66", "66.0", true, true},
       }) {
    // The 65.9, 65, 66 and 66.0 cases show that a note is due from 66, checked on the whole-number
    // part of the percentile text.
    NotesDue due = DueNotes(k.sex, k.age, k.delinquent, k.lethargic);
    EXPECT_EQ(due.delinquent, k.delinquentNote) << "sex " << k.sex << " age " << k.age << " " << k.delinquent;
    EXPECT_EQ(due.lethargic, k.lethargicNote) << "sex " << k.sex << " age " << k.age << " " << k.lethargic;
  }
}

}  // namespace
}  // namespace scoring_test
