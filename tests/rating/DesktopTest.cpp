/*
 * Runs the rating window against desktop behaviour: a pasted name of 40,000 characters, the
 * desktop's own message boxes, and colours under a dark theme. UseRealMessageBoxes swaps in only
 * the real message service and leaves the other services scripted. AnswerNextBox must be called
 * before the action that opens a box: its zero-delay timer runs inside the box's modal loop, notes
 * the box in seen and clicks the chosen button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "framework/Seams.h"
#include "results/ResultsWnd.h"
#include "tests/rating/RatingFixture.h"

using namespace testing_support;

namespace {

// Records what one real message box showed, so tests can check it after the box is gone.
struct SeenBox {
  std::string title;
  std::string text;
  bool plainText = false;
  bool questionIcon = false;
};

class DesktopTest : public RatingTest {
 protected:
  // The desktop's own message boxes in place of the scripted ones; the
  // other services stay scripted.
  void UseRealMessageBoxes() {
    // The scripted set is copied first because InstallRealServices replaces every service; the
    // copy is then restored with only messages taken from the real set.
    fw::Services scripted = fw::CurrentServices();
    fw::InstallRealServices();
    auto real = fw::CurrentServices().messages;
    fw::CurrentServices() = scripted;
    fw::CurrentServices().messages = real;
  }

  // Answers the next message box that opens with the given button, as the
  // user would click it, and notes what it showed.
  void AnswerNextBox(QMessageBox::StandardButton button) {
    // A zero-delay timer fires only once an event loop runs, here the modal loop of the box the
    // next press opens.
    QTimer::singleShot(0, qApp, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no modal box open, the test fails instead of clicking nothing.
      if (box == nullptr) {
        ADD_FAILURE() << "no message box is open";
        return;
      }
      seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                      box->textFormat() == Qt::PlainText, box->icon() == QMessageBox::Question});
      QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
  }

  std::vector<SeenBox> seen;
};

}  // namespace

TEST_F(DesktopTest, TheNameFieldTakesANameOfAnyLength) {
  PressButton(window(), "EnterBtn");
  // 40,000 pasted characters plus the typed "!" give the 40,001 checked below.
  const std::string name(40000, 'n');
  QApplication::clipboard()->setText(QString::fromStdString(name));
  QWidget* field = window().NameFld().Widget();
  field->setFocus(Qt::MouseFocusReason);
  // Ctrl+V pastes at the cursor, so the "!" typed next lands after the whole name.
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  TypeText(window(), "NameFld", "!");
  EXPECT_EQ(app().name, name + "!");
  EXPECT_EQ(window().NameFld().Text().size(), 40001u);
}

TEST_F(DesktopTest, MessageBoxesShowTheProgramsNameAndGiveTheFocusBack) {
  UseRealMessageBoxes();
  PressButton(window(), "EnterBtn");
  ActivateByUser(window());
  TypeText(window(), "NameFld", "Kim");
  QWidget* button = window().CalculateBtn().Widget();

  // No sex chosen: a notice.
  AnswerNextBox(QMessageBox::Ok);
  PressButton(window(), "CalculateBtn");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "OVRA Zorevodav");
  EXPECT_EQ(seen[0].text, "Please select the sex of the student before proceeding.");
  EXPECT_TRUE(seen[0].plainText);
  // Once the box closes, the focus returns to the button that opened it.
  EXPECT_EQ(QApplication::focusWidget(), button);

  // No item marked: a question, answered No.
  PickRow(window(), "SexPopupMenu", 1);
  PickRow(window(), "AgePopupMenu", 3);
  AnswerNextBox(QMessageBox::No);
  PressButton(window(), "CalculateBtn");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].title, "OVRA Zorevodav");
  EXPECT_EQ(seen[1].text, "Zero items endorsed. Is this a correct score?");
  EXPECT_TRUE(seen[1].questionIcon);
  // Answering No opens no results window and leaves the typed name as it was.
  EXPECT_EQ(fw::OpenInstance<ovra::ResultsWnd>(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(app().name, "Kim");
}

TEST_F(DesktopTest, TheFormKeepsItsColoursUnderADarkTheme) {
  DarkTheme dark;
  ShowSituation(3);
  TypeText(window(), "NameFld", "Robin");
  // Black on white, as the controls' properties and the window give them.
  for (const char* name : {"SexText", "NameText", "sitFld", "NameFld", "CheckBox1"}) {
    SCOPED_TRACE(name);
    // Each control must show a light ground, above 240, and dark text even though the theme is
    // dark.
    Look look = LookOf(*window().ControlByName(name));
    EXPECT_GT(look.groundLightness, 240);
    EXPECT_TRUE(look.hasDark);
  }
}
