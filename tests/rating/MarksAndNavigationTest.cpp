/*
 * Checks how the rating form's check boxes record marks and how the up and down arrows move
 * between the 29 situations. Each test starts from the RatingTest fixture and drives the window
 * through helpers such as ClickCheckBox, ToggleCheckBoxByKey and PressBevelButton. It then
 * compares the app's score table with the boxes on screen, usually through ExpectBoxesShowMarks.
 * Marks are stored by item number, so which item a box records depends on the situation p shows
 * when it is ticked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "tests/rating/RatingFixture.h"

using namespace testing_support;

namespace {

class MarksAndNavigationTest : public RatingTest {};

TEST_F(MarksAndNavigationTest, EveryWayOfTickingABoxRecordsTheMarkTheBoxThenShows) {
  ShowSituation(1);
  // Looks up the Qt widget behind box k on each call, so the lambda never holds a widget pointer
  // across steps.
  auto widget = [this](int box) { return window().ControlAs<fw::CheckBox>(Box(box)).Widget(); };
  struct Step {
    const char* how;  // mouse press, space key, select key, or a screen reader's toggle
    int box;
    int64_t item;
    int64_t mark;
  };
  // In situation 1, box k shows item k, so box and item match here. Each box is ticked and then
  // cleared, often by two different ways. For example, "space" on box 5 sets item 5 to 1 and
  // "press" on box 5 sets it back to 0, which is why no marks remain at the end.
  const Step steps[] = {
      {"press", 3, 3, 1}, {"press", 3, 3, 0},  {"space", 5, 5, 1},  {"press", 5, 5, 0},  {"space", 1, 1, 1},
      {"space", 1, 1, 0}, {"select", 2, 2, 1}, {"reader", 2, 2, 0}, {"reader", 4, 4, 1}, {"select", 4, 4, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.how) + " on box " + std::to_string(step.box));
    const std::string how = step.how;
    if (how == "press") {
      ClickCheckBox(window(), Box(step.box));
    } else if (how == "space") {
      ToggleCheckBoxByKey(window(), Box(step.box));
    } else if (how == "select") {
      // The box is given focus before the select key is sent to it, as a keyboard user would reach
      // it.
      widget(step.box)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(widget(step.box), Qt::Key_Select);
    } else {
      // Toggles the box through the accessibility action interface, with no mouse or key event.
      QAccessible::queryAccessibleInterface(widget(step.box))
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::toggleAction());
    }
    // Lets queued events be delivered before the stored mark is read.
    ProcessEvents();
    EXPECT_EQ(app().score(step.item), step.mark);
    ExpectBoxesShowMarks();
  }
  EXPECT_EQ(MarkedItems(), 0);
}

TEST_F(MarksAndNavigationTest, EachBoxRecordsTheItemOfTheSituationOnScreen) {
  ShowSituation(14);
  // Situation 14 holds items 70 to 77, so box 8 is item 77. Situation 16 starts at item 84, so box
  // 3 is 86 and box 1 is 84.
  ClickCheckBox(window(), "CheckBox8");
  ShowSituation(16);
  ClickCheckBox(window(), "CheckBox3");
  ToggleCheckBoxByKey(window(), "CheckBox1");
  EXPECT_EQ(app().score(77), 1);
  EXPECT_EQ(app().score(86), 1);
  EXPECT_EQ(app().score(84), 1);
  EXPECT_EQ(MarkedItems(), 3);
}

TEST_F(MarksAndNavigationTest, MovingAroundShowsTheRecordedMarksAndChangesNone) {
  ShowSituation(1);
  ClickCheckBox(window(), "CheckBox1");  // item 1
  ClickCheckBox(window(), "CheckBox6");  // item 6
  PressBevelButton(window(), "DownBtn");
  ToggleCheckBoxByKey(window(), "CheckBox2");  // item 8
  // Two presses up from situation 2 wrap round to situation 29, whose items start at 151, so box 4
  // is item 154.
  PressBevelButton(window(), "UpBtn");
  PressBevelButton(window(), "UpBtn");
  ClickCheckBox(window(), "CheckBox4");  // item 154
  const std::vector<int64_t> marked = {1, 6, 8, 154};
  // Twice round the whole form in each direction.
  for (const char* arrow : {"DownBtn", "UpBtn"}) {
    // 58 presses make two full rounds of 29 situations, so each direction ends back on situation
    // 29.
    for (int i = 0; i < 58; ++i) {
      PressBevelButton(window(), arrow);
      ExpectBoxesShowMarks();
    }
  }
  EXPECT_EQ(app().p, 29);
  // Back on situation 29, box 4 shows the mark on item 154 again.
  EXPECT_TRUE(window().CheckBox4().Value());
  for (int64_t item : marked) EXPECT_EQ(app().score(item), 1) << item;
  EXPECT_EQ(MarkedItems(), 4);
}

TEST_F(MarksAndNavigationTest, ArrowsWrapAroundAndTheStopSignMarksAWrapDownward) {
  ShowSituation(1);
  PressBevelButton(window(), "UpBtn");
  // Up from situation 1 wraps to 29 without showing the stop sign.
  EXPECT_EQ(app().p, 29);
  EXPECT_FALSE(window().stopCanvas().Visible());
  PressBevelButton(window(), "DownBtn");
  EXPECT_EQ(app().p, 1);
  EXPECT_TRUE(window().stopCanvas().Visible());
  // The up arrow leaves it, whatever it passes.
  for (int i = 0; i < 29; ++i) PressBevelButton(window(), "UpBtn");
  EXPECT_EQ(app().p, 1);
  EXPECT_TRUE(window().stopCanvas().Visible());
  PressBevelButton(window(), "DownBtn");
  EXPECT_EQ(app().p, 2);
  EXPECT_FALSE(window().stopCanvas().Visible());
  // From situation 2, 28 more steps down pass situation 29 and wrap to 1, which brings the stop
  // sign back.
  for (int i = 0; i < 28; ++i) PressBevelButton(window(), "DownBtn");
  EXPECT_EQ(app().p, 1);
  EXPECT_TRUE(window().stopCanvas().Visible());

  // It outlasts "New" and the next "Enter Data".
  services().messages->answers = {6};
  // The queued answer 6 is the one these tests treat as Yes to the erase question, so the case
  // really is erased.
  PressButton(window(), "NewBtn");
  EXPECT_TRUE(window().stopCanvas().Visible());
  PressButton(window(), "EnterBtn");
  EXPECT_TRUE(window().stopCanvas().Visible());
  PressBevelButton(window(), "DownBtn");
  EXPECT_FALSE(window().stopCanvas().Visible());
}

}  // namespace
