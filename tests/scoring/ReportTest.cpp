/*
 * Checks the full text that ComposeReport builds for the reference case, where every line ends in
 * '\r'. One test compares a whole report with no marks line by line. The others look for key
 * lines, found after a '\r', to check the header, the sex- and age-dependent Delinquent and
 * Lethargic rows, the note pair and the report with every item marked. ReportLines and RuleLine
 * build the expected text the same way the report does.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "scoring/Report.h"
#include "tests/scoring/Fixture.h"

namespace scoring_test {
namespace {

using ovra::scoring::ComposeReport;

// Splits on '\r', the report's line end. A final '\r' adds no empty entry, so "a\rb\r" gives {"a",
// "b"}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line, '\r')) lines.push_back(line);
  return lines;
}

// Line by line first, so a failure names the line; then byte for byte.
void ExpectReport(const std::string& actual, const std::string& expected) {
  auto got = SplitLines(actual);
  auto want = SplitLines(expected);
  // Compares only the lines both sides have, so a missing or extra line shows up in the size check
  // and not as an out-of-range read.
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
  // The byte check catches what splitting hides. For example, "a" and "a\r" both split to {"a"}.
  EXPECT_EQ(actual, expected);
}

// ReferenceCase gives sex 0 and age 10 and leaves the name empty, so only the name is set here.
// The date argument shows up as it is in the Date line. The GDS rows follow the same order and
// scores that ProfileTest expects for no marks.
TEST(Report, NoMarksForABoyOfTen) {
  ReferenceCase c;
  c.app().name = "Robin Example";
  const std::string R = RuleLine();
  ExpectReport(ComposeReport("12/14/26"), ReportLines({
                                              "OVRA Zorevodav by the OVRA development team",
                                              "",
                                              "",
                                              " Student name: Robin Example",
                                              " Sex of student: Male",
                                              " Age of student: 10",
                                              " Date: 12/14/26",
                                              "",
                                              " Overactivity items endorsed:",
                                              "",
                                              " Underactivity items endorsed:",
                                              "",
                                              "",
                                              R,
                                              " Scale               Raw Score     T-Score     Percentile",
                                              R,
                                              " Attention               0           39           13.5",
                                              " SA Provocative          0           45           30.8",
                                              " SA Impulsive            0           47           38.2",
                                              " Oppositional            0           43           24.1",
                                              " Diffident               0           40           15.8",
                                              " Avoidant                0           42           21.1",
                                              " Overactivity            0           39           13.5",
                                              " Underactivity           0           38           0.01",
                                              " Delinquent              0           45           30.8",
                                              " Lethargic               0           44           27.4",
                                              R,
                                              "",
                                              "",
                                              "",
                                              "",
                                              R,
                                              " Syndromic Profile Analysis",
                                              R,
                                              " GDS Score     Title",
                                              "      0        Good adjustment",
                                              "    256        Adequate adjustment with disruptiveness",
                                              "    256        Adequate adjustment with indifference",
                                              "    324        Adequate adjustment with inhibition",
                                              "    459        Marginal adjustment with moodiness",
                                              "    580        Adequate adjustment with apprehension",
                                              "    614        Marginal adjustment with nonparticipation",
                                              "    694        Marginal adjustment with attention seeking",
                                              "    803        Marginal adjustment with withdrawal",
                                              "    834        Provocative, attention seeking",
                                              "    974        Marginal adjustment with dependency",
                                              "    997        Provocative, manipulative",
                                              "   1066        Marginal adjustment with motivational deficits",
                                              "   1230        Impulsive aggressive",
                                              "   1411        Marginal adjustment with avoidance",
                                              "   1438        Oppositional",
                                              "   1610        Attention-Deficit hyperactive",
                                              "   1955        Undersocialized aggressive",
                                              "   2739        Defiant aggressive",
                                              "   3232        Instrumental aggressive",
                                              "   3636        Avoidant",
                                              "   4208        Schizoid with depressed mood",
                                              R,
                                              "",
                                              "",
                                              "",
                                              "",
                                              R,
                                              " Discriminant Classification",
                                              R,
                                              " Normal discriminant score = 25.4056",
                                              " SED discriminant score = 23.3593",
                                              " Classification: Normal",
                                              R,
                                              "",
                                              "",
                                              "",
                                              "",
                                              R,
                                              " Situtype                     T-Score",
                                              R,
                                              " Peers                          42",
                                              " Academic                       40",
                                              " Teacher                        38",
                                              R,
                                          }));
}

// The leading '\r' means the match must start a line after the first one. A word in the middle of
// a line, or in the report's first line, never counts.
bool HasLineStarting(const std::string& report, const std::string& start) {
  return report.find("\r" + start) != std::string::npos;
}

// The cases show the rule the report keeps: boys get the Delinquent row at every age tested, but
// girls only from 12. Both sexes get the Lethargic row at 11 and under, but not at 12 and over.
// When both rows show, Delinquent comes before Lethargic.
TEST(Report, SupplementaryRowsAndHeaderBySexAndAge) {
  struct Case {
    int64_t sex, age;
    const char* sexText;
    bool delinquent, lethargic;
  };
  for (const Case& k : std::vector<Case>{{0, 5, "Male", true, true},
                                         {0, 11, "Male", true, true},
                                         {0, 12, "Male", true, false},
                                         {1, 11, "Female", false, true},
                                         {1, 12, "Female", true, false},
                                         {1, 17, "Female", true, false}}) {
    SCOPED_TRACE(testing::Message() << "sex " << k.sex << " age " << k.age);
    ReferenceCase c;
    c.app().sex = k.sex;
    c.app().age = k.age;
    std::string report = ComposeReport("1/2/27");
    EXPECT_TRUE(HasLineStarting(report, " Sex of student: " + std::string(k.sexText) + "\r"));
    // The trailing '\r' ends the match at the line end, so age 1 would not match a line for age
    // 11.
    EXPECT_TRUE(HasLineStarting(report, " Age of student: " + std::to_string(k.age) + "\r"));
    EXPECT_EQ(HasLineStarting(report, " Delinquent "), k.delinquent);
    EXPECT_EQ(HasLineStarting(report, " Lethargic "), k.lethargic);
    if (k.delinquent && k.lethargic) {
      EXPECT_LT(report.find("\r Delinquent "), report.find("\r Lethargic "));
    }
  }
}

TEST(Report, EmptyNameKeepsTheLabelBlank) {
  ReferenceCase c;
  // The line ends right after the label's trailing space when the name is empty.
  EXPECT_TRUE(HasLineStarting(ComposeReport("x"), " Student name: \r"));
}

TEST(Report, NotePairStandsAfterTheProfileAndAfterTheClassification) {
  ReferenceCase c;
  // A boy of 12 gets the Delinquent row but not the Lethargic row, yet the Lethargic note still
  // appears once item 17 is marked.
  c.app().age = 12;
  c.Mark({107, 17});  // one Delinquent and one Lethargic item
  std::string report = ComposeReport("x");
  const std::string R = RuleLine();
  const std::string notes = ReportLines({" *Note: several Delinquent items endorsed", "", "",
                                         " *Note: several Lethargic items endorsed", "", ""});
  EXPECT_NE(report.find(ReportLines({"   4208        Schizoid with depressed mood", R})), std::string::npos)
      << "profile unchanged by supplementary items";
  // The note pair comes right after the profile's closing rule and before four blank lines and the
  // next section's rule. It appears again in the same place after the classification, as the next
  // check shows.
  EXPECT_NE(report.find("mood\r" + R + "\r" + notes + "\r\r\r\r" + R + "\r Discriminant"), std::string::npos);
  EXPECT_NE(report.find(" Classification: Normal\r" + R + "\r" + notes + "\r\r\r\r" + R + "\r Situtype"),
            std::string::npos);
}

TEST(Report, EveryItemMarked) {
  ReferenceCase c;
  // Marking every item gives composite raw scores of 53 and 23. Both are past the ends of their
  // tables, so both print T 99 and percentile 99.999.
  c.app().age = 14;
  c.MarkAll();
  std::string report = ComposeReport("x");
  const std::string R = RuleLine();
  EXPECT_NE(report.find(" Overactivity           53           99         99.999\r"), std::string::npos);
  EXPECT_NE(report.find(" Underactivity          23           99         99.999\r"), std::string::npos);
  EXPECT_NE(report.find(" Classification: SED\r"), std::string::npos);
  // The Situtype sums pass every table's end and take its last T-score.
  std::string ending =
      ReportLines({" Peers                          87", " Academic                       86",
                   " Teacher                        85", R});
  // Guards the substr below, which would throw std::out_of_range if the report were shorter than
  // the expected ending.
  ASSERT_GE(report.size(), ending.size());
  // The report must end exactly with the Situtype rows and their closing rule, with nothing after
  // them.
  EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

}  // namespace
}  // namespace scoring_test
