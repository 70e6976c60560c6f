/*
 * Checks how the sex and age popups and the name field write straight into the App case, and how
 * "New" asks before erasing it. EnterACase fills every field and marks two items, and the New
 * tests compare App and the form against those values. Answer 6 to the erase question clears the
 * case, while any other answer leaves everything as it was.
 */
#include <gtest/gtest.h>

#include "tests/rating/RatingFixture.h"

using namespace testing_support;

namespace {

class PupilDataTest : public RatingTest {
 protected:
  // A case with every field filled and marks in two situations.
  void EnterACase() {
    ShowSituation(1);
    PickRow(window(), "SexPopupMenu", 1);
    PickRow(window(), "AgePopupMenu", 12);
    TypeText(window(), "NameFld", "Sam Pupil");
    ClickCheckBox(window(), "CheckBox1");
    // This step leaves the form on situation 2, so p is 2. Situation 2 starts at item 7, so box 5
    // is item 11, and later checks expect it still ticked.
    PressBevelButton(window(), "DownBtn");
    ClickCheckBox(window(), "CheckBox5");  // item 11
  }
};

TEST_F(PupilDataTest, ChoicesAndTypingGoStraightIntoTheCase) {
  PressButton(window(), "EnterBtn");
  struct Pick {
    const char* menu;
    int64_t row;
    // A pointer to an App member lets one loop check either sex or age.
    int64_t ovra::App::*field;
    int64_t stored;
  };
  using ovra::App;
  // The sex row is stored as it is, while age is stored as row plus 5. So row 0 gives 5, row 6
  // gives 11 and row 12 gives 17.
  for (const Pick& pick : {Pick{"SexPopupMenu", 1, &App::sex, 1}, Pick{"SexPopupMenu", 0, &App::sex, 0},
                           Pick{"AgePopupMenu", 0, &App::age, 5}, Pick{"AgePopupMenu", 12, &App::age, 17},
                           Pick{"AgePopupMenu", 6, &App::age, 11}}) {
    PickRow(window(), pick.menu, pick.row);
    EXPECT_EQ(app().*pick.field, pick.stored) << pick.menu << " row " << pick.row;
  }
  // The name is stored after each keystroke, so typing "x" after "Al " gives "Al x".
  TypeText(window(), "NameFld", "Al ");
  EXPECT_EQ(app().name, "Al ");
  TypeText(window(), "NameFld", "x");
  EXPECT_EQ(app().name, "Al x");
  ClearText(window(), "NameFld");
  EXPECT_EQ(app().name, "");
}

TEST_F(PupilDataTest, NewEraseOnlyOnYes) {
  // Both 7 and 0 count as not Yes. The fixture is torn down and set up again so that each answer
  // starts from a fresh case.
  for (int64_t answer : {7, 0}) {
    SCOPED_TRACE(answer);
    TearDown();
    SetUp();
    EnterACase();
    const auto visible = VisibleControls();
    services().messages->answers = {answer};
    PressButton(window(), "NewBtn");
    ASSERT_EQ(services().messages->shown.size(), 1u);
    const auto& asked = services().messages->shown[0];
    EXPECT_EQ(asked.kind, "question");
    EXPECT_EQ(asked.text, "Erase all current information?");
    EXPECT_EQ(asked.style, 36);
    EXPECT_EQ(asked.title, "");
    EXPECT_EQ(app().sex, 1);
    EXPECT_EQ(app().age, 17);
    EXPECT_EQ(app().name, "Sam Pupil");
    EXPECT_EQ(app().p, 2);
    EXPECT_EQ(MarkedItems(), 2);
    // A refused erase must also leave the same controls visible.
    EXPECT_EQ(VisibleControls(), visible);
    EXPECT_TRUE(window().CheckBox5().Value());
    EXPECT_TRUE(window().NewBtn().Enabled());
  }
}

TEST_F(PupilDataTest, NewOnYesErasesTheCaseAndClosesTheForm) {
  EnterACase();
  services().messages->answers = {6};
  PressButton(window(), "NewBtn");
  EXPECT_EQ(MarkedItems(), 0);
  EXPECT_EQ(app().name, "");
  EXPECT_EQ(app().sex, -1);  // the cleared choices count as none
  // Age 4 is the +5 offset applied to a cleared index of -1, just as sex -1 is the cleared index
  // itself.
  EXPECT_EQ(app().age, 4);
  // p keeps its value until "Enter Data" sets it back to 1.
  EXPECT_EQ(app().p, 2);
  EXPECT_EQ(VisibleControls(), (std::vector<std::string>{"KEZtitle", "EnterBtn", "NewBtn", "CalculateBtn",
                                                         "copyright", "Rectangle1", "PCbtn"}));
  EXPECT_FALSE(window().NewBtn().Enabled());
  EXPECT_FALSE(window().CalculateBtn().Enabled());
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(window().ControlAs<fw::CheckBox>(Box(k)).Value()) << k;
  // Erasing clears the choice but keeps both sex rows in the popup.
  EXPECT_EQ(window().SexPopupMenu().ListCount(), 2);

  PressButton(window(), "EnterBtn");
  EXPECT_EQ(app().p, 1);
  EXPECT_EQ(window().SexPopupMenu().ListIndex(), -1);
  EXPECT_EQ(window().AgePopupMenu().ListIndex(), -1);
  EXPECT_EQ(window().NameFld().Text(), "");
  EXPECT_FALSE(window().CheckBox1().Value());
  EXPECT_TRUE(window().NewBtn().Enabled());
}

// Unlike the case above, with no row ever picked, New leaves sex at 99 and age at 0 rather than -1
// and 4. The name is still cleared, even one the field never showed.
TEST_F(PupilDataTest, NewWithNothingChosenLeavesTheNoChoiceValues) {
  ShowSituation(1);
  app().name = "Previous Pupil";  // a name the field never showed
  services().messages->answers = {6};
  PressButton(window(), "NewBtn");
  EXPECT_EQ(app().sex, 99);
  EXPECT_EQ(app().age, 0);
  EXPECT_EQ(app().name, "");
}

}  // namespace
