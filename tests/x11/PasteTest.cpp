#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "info/DescriptionWnd.h"
#include "rating/ControlWnd.h"
#include "results/ResultsWnd.h"
#include "tests/support/Case.h"
#include "tests/support/Driver.h"

using namespace testing_support;

namespace {

// Runs on a real X server: its clipboard, unlike the headless one, reports no
// formats at all while nobody owns it.
class PasteTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    AdvanceClock(4000);
  }
  void TearDown() override {
    Hold(Held::Nothing);
    ProgramTest::TearDown();
  }

  enum class Held { Nothing, Text, Image };

  // Both the clipboard and the X selection. Cleared, they have no owner.
  static void Hold(Held held) {
    QClipboard* clipboard = QApplication::clipboard();
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
      if (held == Held::Nothing) clipboard->clear(mode);
      if (held == Held::Text) clipboard->setText(QStringLiteral("pasted"), mode);
      if (held == Held::Image) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        clipboard->setImage(image, mode);
      }
    }
  }

  struct Way {
    const char* name;
    bool replacesSelection;  // a middle click inserts where it clicks instead
    std::function<void(QWidget*)> paste;
  };

  static std::vector<Way> Ways() {
    return {
        {"Ctrl+V", true, [](QWidget* w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", true, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Edit > Paste", true, [](QWidget*) { ChooseMenu("EditPaste"); }},
        {"middle click", false,
         [](QWidget* w) {
           auto* area = qobject_cast<QAbstractScrollArea*>(w);
           QTest::mouseClick(area != nullptr ? area->viewport() : w, Qt::MiddleButton, Qt::NoModifier,
                             QPoint(8, 8));
         }},
    };
  }

  static QString Contents(QWidget* w) {
    if (auto* area = qobject_cast<QTextEdit*>(w)) return area->toPlainText();
    return qobject_cast<QLineEdit*>(w)->text();
  }

  static void SetContents(QWidget* w, const QString& text) {
    if (auto* area = qobject_cast<QTextEdit*>(w)) return area->setPlainText(text);
    qobject_cast<QLineEdit*>(w)->setText(text);
  }

  // Every way of pasting, with every kind of clipboard, into the control
  // with all its text selected.
  void ExpectPasteWorks(fw::Window& window, const fw::Control& control) {
    QWidget* widget = control.Widget();
    const QString original = Contents(widget);
    for (const Way& way : Ways()) {
      for (Held held : {Held::Nothing, Held::Image, Held::Text}) {
        SCOPED_TRACE(std::string(way.name) + (held == Held::Nothing ? ", empty clipboard"
                                              : held == Held::Image ? ", image only"
                                                                    : ", text"));
        ActivateByUser(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget(), 30000));
        widget->setFocus(Qt::MouseFocusReason);
        SetContents(widget, original);
        QMetaObject::invokeMethod(widget, "selectAll");
        Hold(held);
        way.paste(widget);
        ProcessEvents();
        const QString after = Contents(widget);
        if (held != Held::Text) {
          EXPECT_EQ(after, original);
        } else if (way.replacesSelection) {
          EXPECT_EQ(after, QStringLiteral("pasted"));
        } else {
          EXPECT_EQ(after.size(), original.size() + 6);
          EXPECT_EQ(QString(after).remove(after.indexOf(QStringLiteral("pasted")), 6), original);
        }
      }
    }
    SetContents(widget, original);
  }

  ovra::ControlWnd& rating() { return ovra::ControlWnd::Instance(); }
};

}  // namespace

TEST_F(PasteTest, TheDescriptionsTextTakesPlainTextOnly) {
  PressButton(rating(), "PCbtn");
  ovra::DescriptionWnd& description = ovra::DescriptionWnd::Instance();
  ExpectPasteWorks(description, description.DescribeFld2());
}

TEST_F(PasteTest, TheReportTakesPlainTextOnly) {
  RunCase({1, 9, "Robin Paste", {3, 40, 77}});
  ovra::ResultsWnd* results = fw::OpenInstance<ovra::ResultsWnd>();
  ASSERT_NE(results, nullptr);
  ExpectPasteWorks(*results, results->ResultsFld());
}

TEST_F(PasteTest, TheNameFieldTakesPlainTextOnly) {
  PressButton(rating(), "EnterBtn");
  TypeText(rating(), "NameFld", "Sam");
  ExpectPasteWorks(rating(), rating().NameFld());
}
