/*
 * Checks what "Calculate" does before it shows results. It requires a sex first, then an age, and
 * it asks whether a case with zero marked items is correct. Results appear only when every check
 * passes or the zero question is answered with 6. Each case resets the fixture and queues the
 * message box answers in advance. It then compares the texts shown and confirms that the sex, age
 * and marks are left as they were. The second test repeats the checks with a report already open
 * and checks whether that report window is replaced.
 */
#include <gtest/gtest.h>

#include <functional>

#include "results/ResultsWnd.h"
#include "tests/rating/RatingFixture.h"

using namespace testing_support;

namespace {

class ResultsRequestTest : public RatingTest {
 protected:
  // Is true only when a results window exists and is visible.
  bool ResultsShown() {
    auto* results = fw::OpenInstance<ovra::ResultsWnd>();
    return results != nullptr && results->Visible();
  }
};

// The exact texts that are expected, in the order they are shown.
constexpr const char* kNoSex = "Please select the sex of the student before proceeding.";
constexpr const char* kNoAge = "Please select the age of the student before proceeding.";
constexpr const char* kZero = "Zero items endorsed. Is this a correct score?";
constexpr const char* kClose = "Close window and lose all text?";

TEST_F(ResultsRequestTest, ChecksSexThenAgeThenAsksAboutZeroItems) {
  struct Case {
    const char* what;
    bool erasedFirst;  // a case erased with "New" after choosing both
    int64_t sexRow;    // -1: none chosen
    int64_t ageRow;
    int marks;  // 2: one box ticked and cleared again
    std::vector<int64_t> answers;
    std::vector<std::string> messages;
    bool results;
  };
  // Sex is checked before age, so "only an age" still gets the sex notice. Marks set to 2 tick box
  // 2 and clear it again, which leaves zero items just as 0 does. Answer 6 continues past the zero
  // question and 7 stops.
  const Case cases[] = {
      {"nothing chosen", false, -1, -1, 1, {}, {kNoSex}, false},
      {"only an age", false, -1, 0, 1, {}, {kNoSex}, false},
      {"only a sex", false, 0, -1, 1, {}, {kNoAge}, false},
      {"after New, nothing chosen", true, -1, -1, 1, {}, {kNoSex}, false},
      {"after New, only a sex", true, 1, -1, 1, {}, {kNoAge}, false},
      {"male, age 5, one mark", false, 0, 0, 1, {}, {}, true},
      {"female, age 17, one mark", false, 1, 12, 1, {}, {}, true},
      {"no mark, Yes", false, 1, 12, 0, {6}, {kZero}, true},
      {"no mark, No", false, 0, 5, 0, {7}, {kZero}, false},
      {"a mark cleared again, No", false, 0, 5, 2, {7}, {kZero}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ShowSituation(1);
    // Picks both popups, erases the case with Yes, and then drops that question from the record.
    // The checks then run against the cleared choices.
    if (c.erasedFirst) {
      PickRow(window(), "SexPopupMenu", 0);
      PickRow(window(), "AgePopupMenu", 0);
      services().messages->answers = {6};
      PressButton(window(), "NewBtn");
      services().messages->shown.clear();
      PressButton(window(), "EnterBtn");
    }
    if (c.sexRow >= 0) PickRow(window(), "SexPopupMenu", c.sexRow);
    if (c.ageRow >= 0) PickRow(window(), "AgePopupMenu", c.ageRow);
    for (int i = 0; i < c.marks; ++i) ClickCheckBox(window(), "CheckBox2");
    // These snapshots prove that Calculate changes none of the case, whether it succeeds or stops.
    const int64_t sex = app().sex;
    const int64_t age = app().age;
    const int64_t marked = MarkedItems();
    services().messages->answers.assign(c.answers.begin(), c.answers.end());

    PressButton(window(), "CalculateBtn");
    std::vector<std::string> texts;
    for (const auto& shown : services().messages->shown) {
      texts.push_back(shown.text);
      // Questions must carry style 36 and an empty title. Anything else shown must be a notice.
      if (shown.kind == "question") {
        EXPECT_EQ(shown.style, 36);
        EXPECT_EQ(shown.title, "");
      } else {
        EXPECT_EQ(shown.kind, "notice");
      }
    }
    EXPECT_EQ(texts, c.messages);
    EXPECT_EQ(ResultsShown(), c.results);
    EXPECT_EQ(app().sex, sex);
    EXPECT_EQ(app().age, age);
    EXPECT_EQ(MarkedItems(), marked);
  }
}

// With a report open, a changed case goes through the same checks before
// anything happens to that report.
TEST_F(ResultsRequestTest, AnOpenReportIsReplacedOnlyAfterTheChecks) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<int64_t> answers;
    std::vector<std::string> messages;
    bool replaced;
  };
  auto erase = [this] {
    services().messages->answers = {6};
    PressButton(window(), "NewBtn");
    PressButton(window(), "EnterBtn");
  };
  const Case cases[] = {
      {"erased", erase, {}, {kNoSex}, false},
      {"erased, then a sex",
       [&] {
         erase();
         PickRow(window(), "SexPopupMenu", 1);
       },
       {},
       {kNoAge},
       false},
      {"no mark left, No", [this] { ClickCheckBox(window(), "CheckBox1"); }, {7}, {kZero}, false},
      {"no mark left, Yes", [this] { ClickCheckBox(window(), "CheckBox1"); }, {6, 6}, {kZero, kClose}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ShowSituation(1);
    // The first report is built from sex row 0, age row 4 and item 1 marked.
    PickRow(window(), "SexPopupMenu", 0);
    PickRow(window(), "AgePopupMenu", 4);
    ClickCheckBox(window(), "CheckBox1");
    PressButton(window(), "CalculateBtn");
    ovra::ResultsWnd* first = fw::OpenInstance<ovra::ResultsWnd>();
    ASSERT_NE(first, nullptr);
    const std::string report = first->ResultsFld().Text();
    ActivateByUser(window());
    c.change();
    // The record is cleared after the change, so questions asked by erase are not counted with
    // those from the second Calculate.
    services().messages->shown.clear();
    services().messages->answers.assign(c.answers.begin(), c.answers.end());

    PressButton(window(), "CalculateBtn");
    std::vector<std::string> texts;
    for (const auto& shown : services().messages->shown) texts.push_back(shown.text);
    EXPECT_EQ(texts, c.messages);
    ovra::ResultsWnd* now = fw::OpenInstance<ovra::ResultsWnd>();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now != first, c.replaced);
    if (c.replaced) {
      EXPECT_EQ(fw::WindowRegistry::Frontmost(), now);
    } else {
      // When the report is not replaced, it keeps its text and the rating window stays frontmost.
      EXPECT_EQ(now->ResultsFld().Text(), report);
      EXPECT_EQ(fw::WindowRegistry::Frontmost(), &window());
    }
  }
}

}  // namespace
