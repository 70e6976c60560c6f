/*
 * Runs the framework against real Qt widgets. FixedWnd is a fixed-size window whose caption, label
 * and title contain "&" and "[*]". The tests check four things: toggling the box by mouse, Space,
 * Select or the accessibility action reaches MouseDown once and flips it; texts are shown
 * literally and create no mnemonics; the window keeps its size and cannot be maximised; and the
 * text printer splits a document into PDF pages that are read back and checked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "framework/Printing.h"
#include "framework/Window.h"
#include "tests/support/Driver.h"
#include "tests/support/Pdf.h"

using namespace testing_support;

namespace {

// A window of fixed size with a box, a button and a label whose texts hold
// characters that a toolkit may treat specially.
class FixedWnd : public fw::Window {
 public:
  FixedWnd() = default;
  int presses = 0;
  int closes = 0;
  void Event_Close() override { ++closes; }

 protected:
  void Layout() override {
    // Qt can treat "&" and "[*]" in a title specially; Resizeable false asks for a fixed size.
    ApplyProperties({.Width = 300, .Height = 200, .Title = "Salt & Pepper [*]", .Resizeable = false});
  }
  void CreateControls() override {
    auto place = [](int64_t top, const char* text) {
      fw::ControlProps props;
      props.left = 10;
      props.top = top;
      props.width = 200;
      props.height = 22;
      props.text = text;
      return props;
    };
    // Passed to Qt unchanged, the "&" in these captions would mark the next letter as a keyboard
    // shortcut.
    AddControl(fw::ControlKind::CheckBox, "Box").Apply(place(10, "Reads&writes"));
    AddControl(fw::ControlKind::PushButton, "Button").Apply(place(40, "Save&close"));
    AddControl(fw::ControlKind::Label, "Label").Apply(place(70, "Cats & dogs"));
    ControlAs<fw::CheckBox>("Box").MouseDown = [this](int64_t, int64_t) {
      ++presses;
      return false;
    };
  }
};

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallScriptedServices(); }
  void TearDown() override {
    fw::WindowRegistry::DestroyAll();
    ProcessEvents();
  }
  FixedWnd& window() { return fw::ImplicitInstance<FixedWnd>(); }
  // Returns null if the control's widget is not a QCheckBox.
  QCheckBox* box() { return qobject_cast<QCheckBox*>(window().ControlAs<fw::CheckBox>("Box").Widget()); }
};

}  // namespace

TEST_F(DesktopTest, EveryWayOfTogglingABoxRecordsTheMark) {
  struct Way {
    const char* name;
    std::function<void(QCheckBox*)> toggle;
  };
  const Way ways[] = {
      {"mouse", [](QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton); }},
      {"space key", [](QCheckBox* b) { QTest::keyClick(b, Qt::Key_Space); }},
      {"select key", [](QCheckBox* b) { QTest::keyClick(b, Qt::Key_Select); }},
      {"accessibility toggle",
       [](QCheckBox* b) {
         QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(
             QAccessibleActionInterface::toggleAction());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const int before = window().presses;
    const bool ticked = box()->isChecked();
    // Focus is given first so that the key presses go to the box.
    box()->setFocus(Qt::TabFocusReason);
    way.toggle(box());
    // Lets queued handling finish before the presses are counted.
    ProcessEvents();
    EXPECT_EQ(window().presses, before + 1);
    EXPECT_NE(box()->isChecked(), ticked);
  }
  const int before = window().presses;
  window().ControlAs<fw::CheckBox>("Box").SetValue(!box()->isChecked());  // from code: no event
  EXPECT_EQ(window().presses, before);
}

TEST_F(DesktopTest, CaptionsLabelsAndTitlesShowTheirTextLiterally) {
  auto& checkBox = window().ControlAs<fw::CheckBox>("Box");
  auto& button = window().ControlAs<fw::PushButton>("Button");
  // Caption returns the text exactly as given, with no "&" added or removed.
  EXPECT_EQ(checkBox.Caption(), "Reads&writes");
  EXPECT_EQ(button.Caption(), "Save&close");
  EXPECT_EQ(window().ControlAs<fw::Label>("Label").Text(), "Cats & dogs");
  // No letter became a keyboard shortcut, so Alt+W and Alt+C do nothing.
  EXPECT_TRUE(QKeySequence::mnemonic(box()->text()).isEmpty());
  EXPECT_TRUE(QKeySequence::mnemonic(qobject_cast<QPushButton*>(button.Widget())->text()).isEmpty());
  int clicks = 0;
  button.Action = [&clicks] { ++clicks; };
  // Alt+W and Alt+C are the shortcuts that "&w" in "Reads&writes" and "&c" in "Save&close" would
  // have made.
  QTest::keyClick(window().Widget(), Qt::Key_W, Qt::AltModifier);
  QTest::keyClick(window().Widget(), Qt::Key_C, Qt::AltModifier);
  ProcessEvents();
  EXPECT_EQ(window().presses, 0);
  EXPECT_EQ(clicks, 0);
  // The title the desktop gets, placeholder characters and all.
  ASSERT_NE(window().Widget()->windowHandle(), nullptr);
  EXPECT_EQ(window().Widget()->windowHandle()->title().toStdString(), "Salt & Pepper [*]");
}

TEST_F(DesktopTest, AFixedSizeWindowKeepsItsSizeAndCannotBeMaximised) {
  QWidget* top = window().Widget();
  ProcessEvents();
  const QSize size = top->size();
  EXPECT_EQ(window().Width(), 300);
  EXPECT_EQ(window().Height(), 200);
  // Both a resize and a maximise are tried; the size holds because the minimum and maximum sizes
  // are both set to it.
  top->resize(800, 700);
  ProcessEvents();
  EXPECT_EQ(top->size(), size);
  top->setWindowState(Qt::WindowMaximized);
  ProcessEvents();
  EXPECT_FALSE(top->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(top->size(), size);
  EXPECT_EQ(top->minimumSize(), size);
  EXPECT_EQ(top->maximumSize(), size);
  // The window also offers no maximise button.
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(StyledTextPrinter, DrawsEveryLineOnceAndAtLeastOneLinePerBlock) {
  struct Case {
    const char* paper;
    const char* size;
    int lines;
    int64_t blockHeight;
    int pages;
  };
  // A block lower than any line still takes one; otherwise each page takes
  // the lines that fit whole.
  const Case cases[] = {{"Letter", "612 x 792", 3, 1, 3}, {"A4", "595 x 842", 100, 720, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    std::string path = TempPdfPath("printer");
    QString text;
    for (int i = 1; i <= c.lines; ++i)
      text += QStringLiteral("Line %1 of the text\n").arg(i, 3, 10, QChar('0'));
    int blocks = 0;
    {
      auto page = fw::Graphics::ToPdfFile(path, c.paper);
      QTextDocument document;
      // trimmed drops the final newline, so the document does not end with an empty block.
      document.setPlainText(text.trimmed());
      fw::StyledTextPrinter printer(*page, document, 540);
      // The cap of 200 blocks ends the loop even if the printer never reaches Eof.
      while (!printer.Eof() && blocks < 200) {
        printer.DrawBlock(0, 0, c.blockHeight);
        // NextPage is called only between blocks, so the number of PDF pages equals the number of
        // blocks drawn.
        if (!printer.Eof()) page->NextPage();
        ++blocks;
      }
      // A printer over an empty document is at Eof from the start.
      EXPECT_TRUE(fw::StyledTextPrinter(*page, QTextDocument(), 540).Eof());
    }
    PdfFacts pdf = ReadPdf(path);
    std::filesystem::remove(path);
    EXPECT_NE(pdf.pageSize.find(c.size), std::string::npos) << pdf.pageSize;
    EXPECT_EQ(pdf.pages, blocks);
    if (c.pages > 0) {
      EXPECT_EQ(pdf.pages, c.pages);
    }
    EXPECT_GT(pdf.pages, 1);
    std::string all;
    for (const auto& pageText : pdf.pageText) all += pageText;
    for (int i = 1; i <= c.lines; ++i) {
      std::string line = QStringLiteral("Line %1 of the text").arg(i, 3, 10, QChar('0')).toStdString();
      size_t first = all.find(line);
      ASSERT_NE(first, std::string::npos) << line;
      // Searching again from just after the first match finds any second copy of a line that a
      // page break might have repeated.
      EXPECT_EQ(all.find(line, first + 1), std::string::npos) << line << " printed twice";
    }
  }
}
