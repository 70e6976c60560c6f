#include <gtest/gtest.h>

#include "app/App.h"
#include "info/AboutWnd.h"
#include "info/DescriptionWnd.h"
#include "rating/ControlWnd.h"
#include "tests/support/Driver.h"

using namespace testing_support;
using ovra::AboutWnd;
using ovra::ControlWnd;

class AboutWndTest : public ProgramTest {
 protected:
  AboutWnd& about() { return AboutWnd::Instance(); }
  ControlWnd* rating() { return fw::OpenInstance<ControlWnd>(); }
};

TEST_F(AboutWndTest, SplashAloneForFourSecondsThenTheRatingWindow) {
  EXPECT_EQ(about().Width(), 325);
  EXPECT_EQ(about().Height(), 200);
  EXPECT_EQ(about().StaticText5().Text().size(), 54u);  // 53 characters, the first two bytes
  AdvanceClock(3999);
  EXPECT_EQ(rating(), nullptr);
  EXPECT_TRUE(about().Visible());
  AdvanceClock(1);
  ASSERT_NE(rating(), nullptr);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), rating());
  EXPECT_FALSE(about().Visible());
  EXPECT_EQ(ovra::App::Instance().sit(1), "Relationship with Teacher");
}

TEST_F(AboutWndTest, KeyOrClickHandsOverAtOnceAndTheTimerStillFires) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "key" : "click");
    TearDown();
    SetUp();
    if (way == 0)
      PressKeyIn(about(), 'z');
    else
      ClickIn(about(), 300, 10);
    ASSERT_NE(rating(), nullptr);
    EXPECT_FALSE(about().Visible());
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), rating());

    // The about window shown again from the menu: the timer's hand-over
    // brings the rating window forward and that hides it again.
    ChooseMenu("AboutMenuItem");
    EXPECT_TRUE(about().Visible());
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), &about());
    AdvanceClock(4000);
    EXPECT_FALSE(about().Visible());
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), rating());
  }
}

TEST_F(AboutWndTest, ShowingItAgainCreatesNothingAndTheTimerNeverRefires) {
  AdvanceClock(4000);
  AboutWnd* first = &about();
  ChooseMenu("AboutKEZ");
  EXPECT_EQ(&about(), first);
  EXPECT_TRUE(about().Visible());
  // Its own About handler, though the menu greys the item while it is in
  // front (no menu-enabling of its own).
  EXPECT_FALSE(MenuEnabled("AboutMenuItem"));
  EXPECT_FALSE(about().AboutMenuItem_Action());
  EXPECT_TRUE(about().Visible());
  EXPECT_EQ(fw::WindowRegistry::OpenWindows().size(), 2u);
  AdvanceClock(10000);
  EXPECT_TRUE(about().Visible());  // stays until a key, a click or the rating window
  ActivateByUser(*rating());
  EXPECT_FALSE(about().Visible());
}

TEST_F(AboutWndTest, DismissalBringsTheRatingWindowInFrontOfTheDescription) {
  AdvanceClock(4000);
  ChooseMenu("DescriptionMenuItem");
  ChooseMenu("AboutMenuItem");
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), &about());
  PressKeyIn(about(), ' ');
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), rating());
  EXPECT_NE(fw::OpenInstance<ovra::DescriptionWnd>(), nullptr);
}

TEST_F(AboutWndTest, ClosingTheRatingWindowQuits) {
  AdvanceClock(4000);
  CloseByTitleBar(*rating());
  EXPECT_EQ(services().quit->statuses, (std::vector<int64_t>{0}));
}
