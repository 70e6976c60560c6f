/*
 * Walks through all 29 situations of the rating form. For each one it checks that the heading, the
 * question and one captioned, unticked box per item come from the Wording tables. kSituations
 * gives each situation's first and last item and its section, which the test uses to predict which
 * of the eight boxes are visible. The second test checks that "Enter Data" returns to situation 1
 * without touching the case.
 */
#include <gtest/gtest.h>

#include "rating/Wording.h"
#include "tests/rating/RatingFixture.h"

using namespace testing_support;

namespace {

class SituationDisplayTest : public RatingTest {};

struct Situation {
  int number;
  int firstItem;
  int lastItem;
  int section;
};

// Each situation's run of items and its section, as the form has them.
const Situation kSituations[] = {
    {1, 1, 6, 1},      {2, 7, 11, 1},     {3, 12, 16, 1},    {4, 17, 22, 1},    {5, 23, 28, 1},
    {6, 29, 33, 1},    {7, 34, 40, 1},    {8, 41, 45, 1},    {9, 46, 49, 1},    {10, 50, 53, 1},
    {11, 54, 58, 2},   {12, 59, 63, 2},   {13, 64, 69, 2},   {14, 70, 77, 2},   {15, 78, 83, 2},
    {16, 84, 86, 2},   {17, 87, 91, 3},   {18, 92, 96, 3},   {19, 97, 102, 3},  {20, 103, 109, 4},
    {21, 110, 115, 4}, {22, 116, 120, 4}, {23, 121, 124, 4}, {24, 125, 131, 5}, {25, 132, 136, 5},
    {26, 137, 141, 5}, {27, 142, 145, 6}, {28, 146, 150, 6}, {29, 151, 156, 6},
};

TEST_F(SituationDisplayTest, EachSituationShowsItsHeadingQuestionAndOneCaptionedBoxPerItem) {
  PressButton(window(), "EnterBtn");
  // Situation 1 has six items, so only CheckBox1 to CheckBox6 appear, along with the form's other
  // controls.
  EXPECT_EQ(VisibleControls(),
            (std::vector<std::string>{"box",       "sitFld",       "qFld",         "CheckBox1", "CheckBox2",
                                      "CheckBox3", "CheckBox4",    "CheckBox5",    "CheckBox6", "KEZtitle",
                                      "EnterBtn",  "NewBtn",       "CalculateBtn", "copyright", "Rectangle1",
                                      "SexText",   "SexPopupMenu", "AgePopupMenu", "AgeText",   "UpBtn",
                                      "DownBtn",   "NameFld",      "NameText",     "PCbtn"}));
  EXPECT_TRUE(window().NewBtn().Enabled());
  EXPECT_TRUE(window().CalculateBtn().Enabled());
  for (const Situation& s : kSituations) {
    SCOPED_TRACE("situation " + std::to_string(s.number));
    if (s.number > 1) PressBevelButton(window(), "DownBtn");
    ASSERT_EQ(app().p, s.number);
    // The heading is indexed by section, the question by situation number and each caption by item
    // number. Index 0 of each table is unused.
    EXPECT_EQ(window().sitFld().Text(), ovra::kSectionHeadings[static_cast<size_t>(s.section)]);
    EXPECT_EQ(window().qFld().Text(), ovra::kQuestions[static_cast<size_t>(s.number)]);
    for (int k = 1; k <= 8; ++k) {
      auto& box = window().ControlAs<fw::CheckBox>(Box(k));
      const int item = s.firstItem + k - 1;
      // For example, situation 9 holds items 46 to 49. So boxes 1 to 4 are shown, and boxes 5 to 8
      // are hidden and skipped.
      const bool shown = item <= s.lastItem;
      EXPECT_EQ(box.Widget()->isVisible(), shown) << "box " << k;
      if (!shown) continue;
      EXPECT_TRUE(box.Enabled());
      EXPECT_EQ(box.Caption(), ovra::kItemTexts[static_cast<size_t>(item)]) << "box " << k;
      EXPECT_FALSE(box.Value());
    }
  }
  EXPECT_FALSE(window().total().Visible());
}

TEST_F(SituationDisplayTest, EnterDataReturnsToSituationOneAndKeepsTheCase) {
  PressButton(window(), "EnterBtn");
  PickRow(window(), "SexPopupMenu", 0);
  // Age row 3 is stored as 8.
  PickRow(window(), "AgePopupMenu", 3);
  TypeText(window(), "NameFld", "Robin");
  ClickCheckBox(window(), "CheckBox2");  // item 2
  // Six steps down reach situation 7, which holds items 34 to 40, so box 7 is item 40.
  for (int i = 1; i < 7; ++i) PressBevelButton(window(), "DownBtn");
  ClickCheckBox(window(), "CheckBox7");  // item 40
  // Pressing "Enter Data" twice shows that repeating it keeps the case as well.
  for (int twice = 0; twice < 2; ++twice) {
    PressButton(window(), "EnterBtn");
    EXPECT_EQ(app().p, 1);
    EXPECT_TRUE(window().CheckBox2().Value());
    // Situation 1 has only six items, so box 7 is hidden there.
    EXPECT_FALSE(window().CheckBox7().Visible());
    ExpectBoxesShowMarks();
  }
  EXPECT_EQ(MarkedItems(), 2);
  EXPECT_EQ(app().score(40), 1);
  EXPECT_EQ(app().sex, 0);
  EXPECT_EQ(app().age, 8);
  EXPECT_EQ(app().name, "Robin");
  EXPECT_EQ(window().SexPopupMenu().ListIndex(), 0);
  EXPECT_EQ(window().NameFld().Text(), "Robin");
  for (int i = 1; i < 7; ++i) PressBevelButton(window(), "DownBtn");
  // Back on situation 7, box 7 shows the mark on item 40 again.
  EXPECT_TRUE(window().CheckBox7().Value());
}

}  // namespace
