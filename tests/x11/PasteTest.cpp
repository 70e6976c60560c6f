#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "info/DescriptionWnd.h"
#include "rating/ControlWnd.h"
#include "results/ResultsWnd.h"
#include "tests/support/Case.h"
#include "tests/support/Driver.h"

using namespace testing_support;

// Failures show the text, its line breaks written out, rather than its bytes.
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"';
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() > 0x7e)
      *out << QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0')).toStdString();
    else
      *out << c.toLatin1();
  }
  *out << '"';
}

namespace {

// What the clipboard (or the X selection) offers, and what the control then
// gains: nothing when it offers no text.
struct Offer {
  enum Kind { Nothing, Text, Image } kind;
  QString text;
  QString inserted;
};

// Every control takes plain text only.
const std::vector<Offer> kPlainTextOnly = {
    {Offer::Nothing, {}, {}}, {Offer::Image, {}, {}}, {Offer::Text, "pasted", "pasted"}};

// Runs on a real X server: its clipboard, unlike the headless one, reports no
// formats at all while nobody owns it.
class PasteTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    AdvanceClock(4000);
  }
  void TearDown() override {
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    QApplication::clipboard()->clear(QClipboard::Selection);
    ProgramTest::TearDown();
  }

  // The offer goes where the way of pasting reads; the other of the
  // clipboard and the X selection is left with no owner, so a way that reads
  // the wrong one pastes nothing.
  static void Hold(const Offer& offer, QClipboard::Mode source) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear(source == QClipboard::Clipboard ? QClipboard::Selection : QClipboard::Clipboard);
    if (offer.kind == Offer::Nothing) clipboard->clear(source);
    if (offer.kind == Offer::Text) clipboard->setText(offer.text, source);
    if (offer.kind == Offer::Image) {
      QImage image(8, 8, QImage::Format_RGB32);
      image.fill(Qt::red);
      clipboard->setImage(image, source);
    }
  }

  static std::string Describe(const Offer& offer) {
    if (offer.kind == Offer::Nothing) return "empty clipboard";
    if (offer.kind == Offer::Image) return "image only";
    return "text " + testing::PrintToString(offer.text);
  }

  // Where a text area takes the mouse and drops.
  static QWidget* Surface(QWidget* w) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    return area != nullptr ? area->viewport() : w;
  }

  // The control's own context menu, opened as a right click opens it, and
  // its Paste item chosen by its mnemonic.
  static void PasteFromOwnMenu(QWidget* w) {
    QWidget* surface = Surface(w);
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(8, 8), surface->mapToGlobal(QPoint(8, 8)));
    QApplication::sendEvent(surface, &open);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      ADD_FAILURE() << "no context menu";
      return;
    }
    QTest::keyClick(menu, Qt::Key_P);
    if (menu != nullptr && menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);  // Paste was disabled
  }

  // Drops what the clipboard offers, as a drag from another program does:
  // the window hands the control an enter, a move to the same spot, and the
  // drop.
  static void DropFromClipboard(QWidget* w, QPoint at) {
    QWidget* surface = Surface(w);
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    QDragEnterEvent enter(at, Qt::CopyAction, offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    if (!enter.isAccepted()) return;  // refused: the drag would not drop here
    QDragMoveEvent move(at, Qt::CopyAction, offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    if (!move.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &drop);
  }

  struct Way {
    const char* name;
    QClipboard::Mode source;
    bool replacesSelection;  // a middle click or a drop inserts where it points instead
    std::function<void(QWidget*)> paste;
  };

  static std::vector<Way> Ways() {
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers) {
      return [k, modifiers](QWidget* w) { QTest::keyClick(w, k, modifiers); };
    };
    return {
        {"Ctrl+V", QClipboard::Clipboard, true, key(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", QClipboard::Clipboard, true, key(Qt::Key_Insert, Qt::ShiftModifier)},
        {"Ctrl+Shift+Insert", QClipboard::Selection, true,
         key(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier)},
        {"Edit > Paste", QClipboard::Clipboard, true, [](QWidget*) { ChooseMenu("EditPaste"); }},
        {"context menu", QClipboard::Clipboard, true, PasteFromOwnMenu},
        {"middle click", QClipboard::Selection, false,
         [](QWidget* w) { QTest::mouseClick(Surface(w), Qt::MiddleButton, Qt::NoModifier, QPoint(8, 8)); }},
        {"drop", QClipboard::Clipboard, false, [](QWidget* w) { DropFromClipboard(w, QPoint(8, 8)); }},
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

  void FocusIn(fw::Window& window, QWidget* widget) {
    ActivateByUser(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget(), 30000));
    widget->setFocus(Qt::MouseFocusReason);
  }

  // Every way of pasting, with every offer, into the control with all its
  // text selected.
  void ExpectPasteWorks(fw::Window& window, const fw::Control& control, const std::vector<Offer>& offers) {
    QWidget* widget = control.Widget();
    const QString original = Contents(widget);
    for (const Way& way : Ways()) {
      for (const Offer& offer : offers) {
        SCOPED_TRACE(std::string(way.name) + ", " + Describe(offer));
        FocusIn(window, widget);
        SetContents(widget, original);
        QMetaObject::invokeMethod(widget, "selectAll");
        Hold(offer, way.source);
        way.paste(widget);
        ProcessEvents();
        const QString after = Contents(widget);
        if (offer.inserted.isEmpty()) {
          EXPECT_EQ(after, original);
        } else if (way.replacesSelection) {
          EXPECT_EQ(after, offer.inserted);
        } else {
          EXPECT_EQ(after.size(), original.size() + offer.inserted.size());
          EXPECT_EQ(QString(after).remove(after.indexOf(offer.inserted), offer.inserted.size()), original);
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
  ExpectPasteWorks(description, description.DescribeFld2(), kPlainTextOnly);
}

TEST_F(PasteTest, TheReportTakesPlainTextOnly) {
  RunCase({1, 9, "Robin Paste", {3, 40, 77}});
  ovra::ResultsWnd* results = fw::OpenInstance<ovra::ResultsWnd>();
  ASSERT_NE(results, nullptr);
  ExpectPasteWorks(*results, results->ResultsFld(), kPlainTextOnly);
}

// A name copied from a terminal ends in a line break; within the field every
// break is a space, and one at the very end is dropped.
TEST_F(PasteTest, TheNameFieldTakesOneLineOfPlainText) {
  PressButton(rating(), "EnterBtn");
  TypeText(rating(), "NameFld", "Sam");
  std::vector<Offer> offers = kPlainTextOnly;
  for (const auto& [text, inserted] : std::vector<std::pair<QString, QString>>{
           {"hello\n", "hello"},
           {"hello\r\n", "hello"},
           {"hello\n\n", "hello "},
           {"a\rb", "a b"},
           {QStringLiteral("a\u2028b\u2029"), "a b"},
           {"a\n\nb", "a  b"},
           {"\n", ""},  // nothing left to insert: the selection stays
           {QStringLiteral("a\vb\fc\u0085d"), "a b c d"},
           {"hello\v", "hello"},
           {"hello\f", "hello"},
           {QStringLiteral("hello\u0085"), "hello"},
           {QStringLiteral("a\r\n\u0085"), "a "},  // CR LF is one break, NEL the last
           {QStringLiteral("a\u0085\r\n"), "a "},  // CR LF is the last break
           {"a\n\r\fb", "a   b"},                  // LF CR is two breaks
       })
    offers.push_back({Offer::Text, text, inserted});
  ExpectPasteWorks(rating(), rating().NameFld(), offers);
}

// The typing before a paste, the paste and the typing after it undo one by one.
TEST_F(PasteTest, APasteIntoTheNameFieldIsOneUndoStep) {
  PressButton(rating(), "EnterBtn");
  QWidget* field = rating().NameFld().Widget();
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    FocusIn(rating(), field);
    SetContents(field, "");  // which also empties the undo history
    Hold({Offer::Text, "hello\n", "hello"}, way.source);
    QTest::keyClicks(field, "Sam");
    const QString typed = Contents(field);
    way.paste(field);
    ProcessEvents();
    const QString pasted = Contents(field);
    ASSERT_EQ(pasted.size(), typed.size() + 5);
    QTest::keyClicks(field, "X");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Contents(field), pasted);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Contents(field), typed);
  }
}

// Typing, then a drop at the cursor: the drag moves the cursor nowhere, yet
// the drop is a step of its own.
TEST_F(PasteTest, ADropAtTheCursorAfterTypingIsItsOwnUndoStep) {
  PressButton(rating(), "EnterBtn");
  QWidget* field = rating().NameFld().Widget();
  FocusIn(rating(), field);
  SetContents(field, "");
  QTest::keyClicks(field, "Sam");
  Hold({Offer::Text, "hello\n", "hello"}, QClipboard::Clipboard);
  DropFromClipboard(field, QPoint(field->width() - 2, field->height() / 2));  // past the text's end
  ProcessEvents();
  ASSERT_EQ(Contents(field), QString("Samhello"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Contents(field), QString("Sam"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Contents(field), QString());
}

// The report shows the name on its own line, whole: no part of it starts a
// line of the report.
TEST_F(PasteTest, APastedNameStaysOnTheReportsNameLine) {
  PressButton(rating(), "EnterBtn");
  FocusIn(rating(), rating().NameFld().Widget());
  Hold({Offer::Text, "hello\n", "hello"}, QClipboard::Clipboard);
  QTest::keyClick(rating().NameFld().Widget(), Qt::Key_V, Qt::ControlModifier);
  TypeText(rating(), "NameFld", " Tail");
  const std::string report = RunCase({1, 9, "", {3, 40, 77}});
  std::vector<std::string> nameLines;
  for (size_t at = 0; at < report.size();) {
    const size_t end = std::min(report.find('\r', at), report.size());
    const std::string line = report.substr(at, end - at);
    const std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (text.rfind("Student name:", 0) == 0) nameLines.push_back(text);
    EXPECT_NE(text.rfind("Tail", 0), 0u) << "a line starts with the name's tail: " << line;
    at = end + 1;
  }
  EXPECT_EQ(nameLines, std::vector<std::string>{"Student name: hello Tail"});
}
