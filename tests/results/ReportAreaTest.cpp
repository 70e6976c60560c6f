/*
 * Exercises the results window's report text area after a case has been run through the program.
 * The tests check that undo reaches only the user's own typing, and that the area keeps a light
 * ground with dark text under a dark theme. They also check that printing on three paper sizes
 * puts every report line on the page once, that focus comes back after a menu is dismissed, and
 * that a desktop close request is ignored. Each test starts from RunCase, which returns the report
 * shown, and then drives the window through the ProgramTest helpers. The checks read the area's
 * text, the menus, the clipboard, the message log and the printed PDF.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/App.h"
#include "rating/ControlWnd.h"
#include "results/ResultsWnd.h"
#include "scoring/Report.h"
#include "tests/support/Case.h"
#include "tests/support/Driver.h"
#include "tests/support/Pdf.h"

using namespace testing_support;
using ovra::ResultsWnd;

namespace {

constexpr const char* kDate = "12/14/26";  // the scripted date service's short form

// Marks all 156 items for a boy of 12, which gives the longest report and a printout of several
// pages.
CaseInput EveryItemMarked() {
  CaseInput input{0, 12, "Alex Every", {}};
  for (int64_t item = 1; item <= 156; ++item) input.items.push_back(item);
  return input;
}

// The lines of a text with their counts, blanks collapsed: the printed text
// keeps the words of a line, not its exact spacing.
std::map<std::string, int> LineCounts(const std::string& text) {
  // Duplicate lines are counted rather than merged, so a line printed twice changes its count from
  // 1 to 2.
  std::map<std::string, int> counts;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    std::string collapsed;
    // Rejoins the words with single blanks, so "  Date:   x" and "Date: x" count as the same line.
    for (const std::string& word : Words(line)) collapsed += (collapsed.empty() ? "" : " ") + word;
    // Blank lines are dropped, because page breaks may add or remove them.
    if (!collapsed.empty()) ++counts[collapsed];
  }
  return counts;
}

class ReportAreaTest : public ProgramTest {
 protected:
  // Dereferences the open instance, so it may only be called while the results window is open.
  ResultsWnd& results() { return *fw::OpenInstance<ResultsWnd>(); }
  fw::TextArea& area() { return results().ResultsFld(); }
  // Activates the window as a user would and then focuses the widget; ProcessEvents lets the focus
  // change settle before any key clicks are sent.
  void FocusArea() {
    ActivateByUser(results());
    area().Widget()->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
  }
};

}  // namespace

TEST_F(ReportAreaTest, UndoTakesBackOnlyWhatTheUserTyped) {
  const std::string report = RunCase(EveryItemMarked());
  FocusArea();
  // The report filled in by Show Results is not an undo step, so sixty Ctrl+Z presses before any
  // typing leave it untouched.
  EXPECT_FALSE(MenuEnabled("EditUndo"));  // nothing typed yet
  for (int i = 0; i < 60; ++i) QTest::keyClick(area().Widget(), Qt::Key_Z, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_EQ(area().Text(), report);

  // Ctrl+End puts the caret after the last character, so the typed text is appended to the report.
  QTest::keyClick(area().Widget(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(area().Widget(), "seen");
  ProcessEvents();
  EXPECT_EQ(area().Text(), report + "seen");
  ASSERT_TRUE(MenuEnabled("EditUndo"));
  ChooseMenu("EditUndo");
  EXPECT_EQ(area().Text(), report);
  // One undo removes the whole typed word, after which Undo is disabled again.
  EXPECT_FALSE(MenuEnabled("EditUndo"));
  for (int i = 0; i < 60; ++i) QTest::keyClick(area().Widget(), Qt::Key_Z, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_EQ(area().Text(), report);
}

TEST_F(ReportAreaTest, ReadsBlackOnWhiteUnderADarkTheme) {
  RunCase(EveryItemMarked());
  {
    // The theme is switched inside this block while the window is already showing, which is the
    // first of the two cases.
    DarkTheme dark;  // the theme changes while the report is open
    Look look = LookOf(area());
    EXPECT_GT(look.groundLightness, 240);
    EXPECT_TRUE(look.hasDark);
  }
  // The report is unprinted, so Close asks first; answer 6 goes ahead with the close.
  services().messages->answers.push_back(6);
  PressButton(results(), "CloseBtn");
  DarkTheme dark;  // and a report opened under it
  // Show Results with the same case opens a fresh window, this time under the dark theme.
  PressButton(ovra::ControlWnd::Instance(), "CalculateBtn");
  Look look = LookOf(area());
  EXPECT_GT(look.groundLightness, 240);
  EXPECT_TRUE(look.hasDark);
}

TEST_F(ReportAreaTest, EveryLineIsPrintedExactlyOnceOnTheChosenPaper) {
  const std::string report = RunCase(EveryItemMarked());
  // The expected lines come from the report composer with the scripted date, so this test does not
  // repeat the report's wording.
  ASSERT_EQ(report, ovra::scoring::ComposeReport(kDate));
  std::string lines = report;
  // The report separates lines with \r; turning them into \n lets getline in LineCounts split
  // them.
  std::replace(lines.begin(), lines.end(), '\r', '\n');
  const std::map<std::string, int> expected = LineCounts(lines);
  struct Paper {
    const char* name;
    const char* size;
  };
  // A5 is smaller than the printed block: the block is scaled down, not cut.
  for (const Paper& paper :
       {Paper{"Letter", "612 x 792"}, Paper{"A4", "595 x 842"}, Paper{"A5", "420 x 595"}}) {
    SCOPED_TRACE(paper.name);
    // A successful print sets dirty to "no", after which Print would only say there is nothing to
    // print, so each paper size starts unprinted.
    ovra::App::Instance().dirty = "yes";  // print the same report again
    services().printing->paper = paper.name;
    services().printing->pdfPath = TempPdfPath("every-line");
    PressButton(results(), "PrintBtn");
    PdfFacts pdf = ReadPdf(services().printing->pdfPath);
    std::filesystem::remove(services().printing->pdfPath);
    EXPECT_NE(pdf.pageSize.find(paper.size), std::string::npos) << pdf.pageSize;
    // The full report needs at least three pages even on the largest paper.
    EXPECT_GE(pdf.pages, 3);
    std::string printed;
    for (const auto& page : pdf.pageText) {
      EXPECT_NE(page.find_first_not_of(" \n"), std::string::npos);  // no empty page
      printed += page + "\n";
    }
    // Equal counts mean no line was lost at a page break and none was repeated on the next page.
    EXPECT_EQ(LineCounts(printed), expected);
    ASSERT_FALSE(pdf.words.empty());
    // Scaling keeps every word inside the page, even on A5.
    EXPECT_EQ(WordsOffThePage(pdf), 0u);
    EXPECT_EQ(ovra::App::Instance().dirty, "no");
  }
}

TEST_F(ReportAreaTest, FocusComesBackAfterAMenuIsDismissed) {
  const std::string report = RunCase(EveryItemMarked());
  FocusArea();
  // Ctrl+A selects the whole report, which is what enables Copy later.
  QTest::keyClick(area().Widget(), Qt::Key_A, Qt::ControlModifier);
  ProcessEvents();
  // Focus and selection must both survive the menu being opened and dismissed, or the shortcut
  // below would copy nothing.
  OpenMenuAndDismiss(results(), "Edit");
  EXPECT_EQ(QApplication::focusWidget(), area().Widget());
  ASSERT_TRUE(MenuEnabled("EditCopy"));
  QApplication::clipboard()->clear();
  PressShortcut('C');
  std::string expected = report;
  // The clipboard gets \n where the report has \r.
  std::replace(expected.begin(), expected.end(), '\r', '\n');
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
}

TEST_F(ReportAreaTest, ACloseRequestFromTheDesktopLeavesTheReportOpen) {
  const std::string report = RunCase(EveryItemMarked());
  // The window has no close button: a close request from the desktop does nothing.
  CloseByTitleBar(results());
  ASSERT_NE(fw::OpenInstance<ResultsWnd>(), nullptr);
  EXPECT_TRUE(results().Visible());
  EXPECT_EQ(area().Text(), report);
  // No "close and lose text" question is asked, even though the report is unprinted.
  EXPECT_TRUE(services().messages->shown.empty());
}
