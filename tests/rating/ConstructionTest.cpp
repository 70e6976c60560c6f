/*
 * Checks the rating window as the splash's timer builds it: its size, which controls show, which
 * buttons are enabled, empty fields, pop-up rows and the application's starting values. Further
 * tests check that each accessor returns the control at its own place in Controls() and the right
 * parent, that resizing or maximizing leaves the size unchanged, and the Tab order once the form
 * is entered. MissingPicturesTest sets the missing pictures first and only then advances the
 * clock, so the window is built without them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "app/Credits.h"
#include "tests/rating/RatingFixture.h"

using namespace testing_support;

namespace {

class ConstructionTest : public RatingTest {};

TEST_F(ConstructionTest, OpensWithTheFormClosed) {
  // The splash's timer built the window; asking again finds that one.
  ovra::ControlWnd* built = fw::OpenInstance<ovra::ControlWnd>();
  ASSERT_NE(built, nullptr);
  // Instance() returns the window the timer built rather than building a second one.
  EXPECT_EQ(&ovra::ControlWnd::Instance(), built);
  EXPECT_EQ(window().Title(), "OVRA");
  EXPECT_EQ(window().Width(), 520);
  EXPECT_EQ(window().Height(), 500);
  // Only these seven show while the form is closed; the box with its fields and check boxes, the
  // pop-ups, the name field and the arrows are not among them.
  EXPECT_EQ(VisibleControls(), (std::vector<std::string>{"KEZtitle", "EnterBtn", "NewBtn", "CalculateBtn",
                                                         "copyright", "Rectangle1", "PCbtn"}));
  EXPECT_TRUE(window().EnterBtn().Enabled());
  EXPECT_FALSE(window().NewBtn().Enabled());
  EXPECT_FALSE(window().CalculateBtn().Enabled());
  // All eight check boxes start unticked and without captions.
  for (int k = 1; k <= 8; ++k) {
    auto& box = window().ControlAs<fw::CheckBox>(Box(k));
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(box.Caption(), "");
  }
  EXPECT_EQ(window().sitFld().Text(), "");
  EXPECT_EQ(window().qFld().Text(), "");
  EXPECT_EQ(window().NameFld().Text(), "");
  EXPECT_EQ(window().copyright().Text(), ovra::kRatingCredit);
  EXPECT_EQ(window().total().Text(), "Untitled");
  EXPECT_EQ(window().total().Props().textColor, (fw::Color{0, 0, 128}));

  // The pop-ups got their rows when the window opened, but no selection.
  EXPECT_EQ(window().SexPopupMenu().ListCount(), 2);
  EXPECT_EQ(window().SexPopupMenu().List(1), "Female");
  EXPECT_EQ(window().AgePopupMenu().ListCount(), 13);
  EXPECT_EQ(window().AgePopupMenu().List(0), "5");
  EXPECT_EQ(window().AgePopupMenu().List(12), "17");
  // An index of -1 means the pop-up has rows but no row is chosen.
  EXPECT_EQ(window().SexPopupMenu().ListIndex(), -1);
  EXPECT_EQ(window().AgePopupMenu().ListIndex(), -1);
  EXPECT_EQ(app().sex, 99);
  EXPECT_EQ(app().age, 0);
  EXPECT_EQ(app().p, 0);
  EXPECT_EQ(app().qpoint(29, 2), 156);  // the tables were loaded
}

TEST_F(ConstructionTest, TheWindowKeepsItsSizeWithItsMenuBar) {
  QWidget* top = window().Widget();
  const QSize size = top->size();
  EXPECT_EQ(size.width(), 520);
  // Height() counts only the content, 500; the top widget also holds the menu bar, so it is
  // taller.
  EXPECT_GT(size.height(), 500);  // the content and the menu bar above it
  top->resize(900, 800);
  ProcessEvents();
  EXPECT_EQ(top->size(), size);
  // Maximizing, like the resize before it, is undone, and the content stays 520 by 500.
  top->setWindowState(Qt::WindowMaximized);
  ProcessEvents();
  EXPECT_EQ(top->size(), size);
  EXPECT_EQ(window().Width(), 520);
  EXPECT_EQ(window().Height(), 500);
}

TEST_F(ConstructionTest, EveryAccessorFindsItsControlInCreationOrder) {
  const std::vector<fw::Control*> accessors = {
      &window().box(),          &window().sitFld(),     &window().qFld(),         &window().CheckBox1(),
      &window().CheckBox2(),    &window().CheckBox3(),  &window().CheckBox4(),    &window().CheckBox5(),
      &window().CheckBox6(),    &window().CheckBox7(),  &window().CheckBox8(),    &window().KEZtitle(),
      &window().EnterBtn(),     &window().NewBtn(),     &window().CalculateBtn(), &window().copyright(),
      &window().total(),        &window().Rectangle1(), &window().SexText(),      &window().SexPopupMenu(),
      &window().AgePopupMenu(), &window().AgeText(),    &window().UpBtn(),        &window().DownBtn(),
      &window().NameFld(),      &window().NameText(),   &window().PCbtn(),        &window().stopCanvas()};
  const auto& controls = window().Controls();
  ASSERT_EQ(controls.size(), accessors.size());
  // A mismatch reports the index, so a control created out of order shows where it sits.
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(accessors[i], controls[i].get()) << i;
  // Indexes 1, 2, 3 and 10 are sitFld, qFld, CheckBox1 and CheckBox8, all inside box.
  for (fw::Control* child : {accessors[1], accessors[2], accessors[3], accessors[10]})
    EXPECT_EQ(child->Parent(), &window().box());
  // With every picture present, the backdrops and icons load; MissingPicturesTest checks the null
  // side.
  EXPECT_NE(window().KEZtitle().Backdrop(), nullptr);
  EXPECT_NE(window().UpBtn().Icon(), nullptr);
  EXPECT_NE(window().DownBtn().Icon(), nullptr);
  EXPECT_NE(window().stopCanvas().Backdrop(), nullptr);
}

TEST_F(ConstructionTest, KeyboardOrderPutsTheNameFieldAfterBothPopUps) {
  // The form is entered first, so its fields are shown and can take the focus.
  PressButton(window(), "EnterBtn");
  window().sitFld().Widget()->setFocus(Qt::TabFocusReason);
  std::vector<std::string> order;
  // Fifteen steps cover the fourteen stops and one more, which must land on sitFld again and so
  // shows that the order wraps.
  for (int i = 0; i < 15; ++i) {
    for (const auto& control : window().Controls())
      if (control->Widget() == QApplication::focusWidget()) order.push_back(control->Name());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"sitFld", "qFld", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox5", "CheckBox6", "EnterBtn", "NewBtn", "CalculateBtn",
                                      "SexPopupMenu", "AgePopupMenu", "NameFld", "sitFld"}));
}

class MissingPicturesTest : public ProgramTest {};

TEST_F(MissingPicturesTest, WindowOpensAndTheArrowsStillWork) {
  // Set before the clock reaches 4000 ms, because that is when the window is built and loads its
  // pictures.
  services().pictures->missing = {"OVRAbig.png", "Up32.png", "Down32.png", "Stop.png"};
  AdvanceClock(4000);
  auto& window = ovra::ControlWnd::Instance();
  EXPECT_EQ(window.KEZtitle().Backdrop(), nullptr);
  EXPECT_EQ(window.UpBtn().Icon(), nullptr);
  PressButton(window, "EnterBtn");
  // The bevel buttons still respond with null icons.
  PressBevelButton(window, "UpBtn");
  EXPECT_EQ(ovra::App::Instance().p, 29);
  PressBevelButton(window, "DownBtn");
  EXPECT_EQ(ovra::App::Instance().p, 1);
  EXPECT_TRUE(window.stopCanvas().Visible());
}

}  // namespace
