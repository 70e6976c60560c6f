/*
 * Tests the results window together with the rating window, covering how Show Results composes the
 * report, when it asks before replacing the report, and how Close, Print, Copy and the layout
 * behave. A test usually starts with RunCase and then presses buttons in both windows. It queues
 * answers for the message service (6 goes ahead, 7 keeps things as they are) and reads the
 * service's log of shown messages. The App's dirty string ties the steps together. It is "yes"
 * while the report is unprinted and "no" after a print that produced output. Close and a changed
 * case ask before losing text while it is "yes", and they do not ask after a print. Print writes
 * to the printing service's PDF path, which is read back with ReadPdf and then removed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/App.h"
#include "framework/Menus.h"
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

// A boy of 12 with marks on several scales, a note and a few groups.
CaseInput SampleCase() {
  CaseInput input;
  input.sex = 0;
  input.age = 12;
  input.name = "Sam Example";
  input.items = {2, 4, 5, 6, 17, 46, 48, 49, 107, 132, 153};
  return input;
}

// Whether the report's last line closes the printout: every block was printed.
bool EndsWithTheLastLine(const std::string& report, const PdfFacts& pdf) {
  // Splits the report on \r and keeps the words of its last non-blank line. With last line {"a",
  // "b"} and a last page ending "... a b", the result is true.
  std::vector<std::string> lastLine;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line, '\r');)
    if (!Words(line).empty()) lastLine = Words(line);
  // An empty report or a PDF with no page text never counts as complete.
  if (lastLine.empty() || pdf.pageText.empty()) return false;
  const std::vector<std::string> lastPage = Words(pdf.pageText.back());
  // The size check comes first so that the reverse comparison cannot run past the start of the
  // last page's words.
  return lastPage.size() >= lastLine.size() &&
         std::equal(lastLine.rbegin(), lastLine.rend(), lastPage.rbegin());
}

}  // namespace

class ResultsWndTest : public ProgramTest {
 protected:
  // Returns null once the results window has closed, which several tests check.
  ResultsWnd* results() { return fw::OpenInstance<ResultsWnd>(); }
  ovra::ControlWnd& rating() { return ovra::ControlWnd::Instance(); }
};

TEST_F(ResultsWndTest, ACaseEnteredByHandGivesTheScoringReport) {
  // The second case is a girl of 5 with no name and no marks, so the report must still be composed
  // for an empty case.
  for (const CaseInput& input : {SampleCase(), CaseInput{1, 5, "", {}}}) {
    SCOPED_TRACE(input.name);
    // Restarts the program between cases so that the first case leaves no window or state behind
    // for the second.
    TearDown();
    SetUp();
    std::string shown = RunCase(input);
    EXPECT_EQ(ovra::App::Instance().dirty, "yes");
    EXPECT_EQ(shown, ovra::scoring::ComposeReport(kDate));
    // An rfind from position 0 returning 0 means the report starts with this text.
    EXPECT_EQ(shown.rfind("OVRA Zorevodav ", 0), 0u);
    // The name line ends in \r even when the name is empty, giving " Student name: \r".
    EXPECT_NE(shown.find(" Student name: " + input.name + "\r"), std::string::npos);
    EXPECT_NE(shown.find(" Date: 12/14/26\r"), std::string::npos);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->Title(), "OVRA Results");
    EXPECT_EQ(results()->Width(), 500);
    EXPECT_EQ(results()->Height(), 500);
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), results());
  }
}

TEST_F(ResultsWndTest, AnyChangeOfTheCaseReplacesTheUnprintedReportOnYes) {
  // Each entry changes one part of the case; every one of them must make Show Results ask before
  // replacing the unprinted report.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a mark cleared", [this] { ClickCheckBox(rating(), "CheckBox2"); }},
      {"another name", [this] { TypeText(rating(), "NameFld", "Sam Other"); }},
      {"another age", [this] { PickRow(rating(), "AgePopupMenu", 8); }},
      {"another sex", [this] { PickRow(rating(), "SexPopupMenu", 1); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    TearDown();
    SetUp();
    const std::string first = RunCase(SampleCase());
    ActivateByUser(rating());
    change();
    // Answer 6 accepts the replacement.
    services().messages->answers.push_back(6);
    PressButton(rating(), "CalculateBtn");
    // Exactly one question is asked, so the report is not replaced silently and the question is
    // not asked twice.
    ASSERT_EQ(services().messages->shown.size(), 1u);
    const ShownMessage& asked = services().messages->shown.back();
    EXPECT_EQ(asked.text, "Close window and lose all text?");
    EXPECT_EQ(asked.style, 36);
    EXPECT_EQ(asked.title, "");
    ASSERT_NE(results(), nullptr);
    const std::string second = results()->ResultsFld().Text();
    // The new report differs from the first and matches the composer for the changed case.
    EXPECT_NE(second, first);
    EXPECT_EQ(second, ovra::scoring::ComposeReport(kDate));
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), results());
    EXPECT_EQ(ovra::App::Instance().dirty, "yes");
  }
}

TEST_F(ResultsWndTest, KeepingTheOldReportBringsItBackAsItWas) {
  RunCase(SampleCase());
  ResultsWnd* window = results();
  TypeText(*window, "ResultsFld", "checked by hand");
  const std::string edited = window->ResultsFld().Text();
  ActivateByUser(rating());
  ClickCheckBox(rating(), "CheckBox2");
  // Answer 7 declines, so the window, along with the hand-typed text, must stay as it was and only
  // be brought to the front.
  services().messages->answers.push_back(7);
  PressButton(rating(), "CalculateBtn");
  EXPECT_EQ(services().messages->shown.size(), 1u);
  EXPECT_EQ(results(), window);
  EXPECT_EQ(window->ResultsFld().Text(), edited);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), window);
  // Declining leaves the report unprinted.
  EXPECT_EQ(ovra::App::Instance().dirty, "yes");
}

TEST_F(ResultsWndTest, AnUnchangedCaseBringsBackTheSameReportWithoutAsking) {
  RunCase(SampleCase());
  ResultsWnd* window = results();
  TypeText(*window, "ResultsFld", "checked by hand");
  const std::string edited = window->ResultsFld().Text();
  ASSERT_NE(edited.find("checked by hand"), std::string::npos);
  // A mark cleared and set again leaves the case as the report has it.
  ActivateByUser(rating());
  ClickCheckBox(rating(), "CheckBox2");
  ClickCheckBox(rating(), "CheckBox2");
  // The case matches the report's, so no question is asked, even though the report is unprinted
  // and was edited.
  PressButton(rating(), "CalculateBtn");
  EXPECT_TRUE(services().messages->shown.empty());
  EXPECT_EQ(results(), window);
  EXPECT_EQ(window->ResultsFld().Text(), edited);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), window);
}

TEST_F(ResultsWndTest, ANewPupilGetsTheirOwnReportAskingOnlyWhileTheOldIsUnprinted) {
  // A girl of 9 with three marks, distinct in every field from the sample case.
  const CaseInput next{1, 9, "Ann Other", {1, 30, 77}};
  for (bool printed : {false, true}) {
    SCOPED_TRACE(printed ? "printed" : "unprinted");
    TearDown();
    SetUp();
    RunCase(SampleCase());
    // In the printed round, printing sets dirty to "no" before the new pupil is entered.
    if (printed) {
      services().printing->pdfPath = TempPdfPath("first-pupil");
      PressButton(*results(), "PrintBtn");
      std::filesystem::remove(services().printing->pdfPath);
    }
    ActivateByUser(rating());
    // Answers whatever New asks; the log is cleared right after, so only the Show Results question
    // is counted.
    services().messages->answers.push_back(6);
    PressButton(rating(), "NewBtn");
    services().messages->shown.clear();
    EnterCase(next);
    // Only the unprinted round asks, so only that round needs an answer queued.
    if (!printed) services().messages->answers.push_back(6);
    PressButton(rating(), "CalculateBtn");
    EXPECT_EQ(services().messages->shown.size(), printed ? 0u : 1u);
    ASSERT_NE(results(), nullptr);
    const std::string report = results()->ResultsFld().Text();
    EXPECT_EQ(report, ovra::scoring::ComposeReport(kDate));
    EXPECT_NE(report.find(" Student name: Ann Other\r"), std::string::npos);
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), results());
    EXPECT_EQ(ovra::App::Instance().dirty, "yes");
  }
}

TEST_F(ResultsWndTest, CloseAsksWhileTheReportIsUnprinted) {
  std::string report = RunCase(SampleCase());
  services().messages->answers.push_back(7);
  // Answer 7 keeps the window open with its text unchanged.
  PressButton(*results(), "CloseBtn");
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(results()->ResultsFld().Text(), report);
  const ShownMessage& asked = services().messages->shown.back();
  EXPECT_EQ(asked.kind, "question");
  EXPECT_EQ(asked.text, "Close window and lose all text?");
  EXPECT_EQ(asked.style, 36);
  EXPECT_EQ(asked.title, "");

  services().messages->answers.push_back(6);
  // Answer 6 closes the window, and the rating window becomes frontmost.
  PressButton(*results(), "CloseBtn");
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), &rating());
}

TEST_F(ResultsWndTest, PrintsOnceThenNothingToPrint) {
  std::string report = RunCase(SampleCase());
  auto& printing = *services().printing;
  printing.pdfPath = TempPdfPath("report");
  PressButton(*results(), "PrintBtn");
  PdfFacts pdf = ReadPdf(printing.pdfPath);
  std::filesystem::remove(printing.pdfPath);
  EXPECT_GE(pdf.pages, 2);
  // The printing service's default paper is Letter, which is 612 by 792 points.
  EXPECT_NE(pdf.pageSize.find("612 x 792"), std::string::npos) << pdf.pageSize;
  // There is one text entry per page, so front() and back() are the first and last pages.
  ASSERT_EQ(pdf.pageText.size(), static_cast<size_t>(pdf.pages));
  EXPECT_NE(pdf.pageText.front().find("Student name: Sam Example"), std::string::npos);
  EXPECT_NE(pdf.pageText.front().find("Syndromic Profile Analysis"), std::string::npos);
  EXPECT_TRUE(EndsWithTheLastLine(report, pdf));
  for (const auto& page : pdf.pageText) EXPECT_NE(page.find_first_not_of(" \n"), std::string::npos);
  EXPECT_EQ(ovra::App::Instance().dirty, "no");

  // The second Print does not open the dialog again, because opened stays at 1; it shows a notice
  // instead.
  PressButton(*results(), "PrintBtn");
  EXPECT_EQ(printing.opened, 1);
  EXPECT_EQ(services().messages->shown.back().kind, "notice");
  EXPECT_EQ(services().messages->shown.back().text, "Nothing to print.");
  // Printed: Close no longer asks.
  size_t shown = services().messages->shown.size();
  PressButton(*results(), "CloseBtn");
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(services().messages->shown.size(), shown);
}

// The dialog's page range prints those pages of the report only, and the
// printout carries the window's title.
TEST_F(ResultsWndTest, PrintsThePagesChosenUnderTheWindowsTitle) {
  CaseInput everything = SampleCase();
  everything.items.clear();
  // All 156 items are marked so that the report runs past the second page.
  for (int64_t item = 1; item <= 156; ++item) everything.items.push_back(item);
  const std::vector<std::string> report = Words(RunCase(everything));
  auto& printing = *services().printing;
  // Pages beyond the report's end print nothing, and leave it unprinted.
  printing.pdfPath = TempPdfPath("report-beyond-the-end");
  // Page 9 lies beyond the report, so no file is written and dirty stays "yes".
  printing.fromPage = printing.toPage = 9;
  PressButton(*results(), "PrintBtn");
  EXPECT_FALSE(std::filesystem::exists(printing.pdfPath));
  EXPECT_EQ(ovra::App::Instance().dirty, "yes");

  printing.pdfPath = TempPdfPath("report-second-page");
  printing.fromPage = printing.toPage = 2;
  PressButton(*results(), "PrintBtn");
  const PdfFacts pdf = ReadPdf(printing.pdfPath);
  std::filesystem::remove(printing.pdfPath);
  EXPECT_EQ(pdf.title, "OVRA Results");
  ASSERT_EQ(pdf.pages, 1);
  // A run of the report's words from after the first page, ending before its last line.
  const std::vector<std::string> page = Words(pdf.pageText[0]);
  ASSERT_FALSE(page.empty());
  // The second page's words must appear as one unbroken run in the report's words.
  const auto at = std::search(report.begin(), report.end(), page.begin(), page.end());
  ASSERT_NE(at, report.end());
  EXPECT_EQ(pdf.pageText[0].find("Student name"), std::string::npos);
  // The run does not start at the report's first word, so it comes from after page one; together
  // with the next check it also ends before the last word.
  EXPECT_GT(at, report.begin());
  EXPECT_LT(at + static_cast<std::ptrdiff_t>(page.size()), report.end());
  // Printing part of the report still counts as a print.
  EXPECT_EQ(ovra::App::Instance().dirty, "no");
}

TEST_F(ResultsWndTest, RequestsDeliveredWhileTheReportPrintsStartNothing) {
  const std::string report = RunCase(SampleCase());
  ActivateByUser(rating());
  ClickCheckBox(rating(), "CheckBox2");  // Show Results would now replace the report
  ActivateByUser(*results());
  // A screen reader's press or choice arrives as a posted event, and so does
  // the desktop's close request, which the print loop's yield runs: Print
  // again, Close, Show Results in the rating window, File > Quit, and a
  // close request to the rating window, which would end the program.
  auto pressLater = [](fw::PushButton& button) {
    // The click is queued, so it runs only when the event loop next processes events.
    QMetaObject::invokeMethod(button.Widget(), "click", Qt::QueuedConnection);
  };
  QAction* quit = fw::CurrentMenuBar()->Find("FileQuit")->Action();
  auto& printing = *services().printing;
  printing.pdfPath = TempPdfPath("pressed-while-printing");
  // The printing service calls this during the print, so each request is posted while the print
  // loop is running.
  printing.whenPrinting = [&] {
    pressLater(results()->PrintBtn());
    pressLater(results()->CloseBtn());
    pressLater(rating().CalculateBtn());
    QMetaObject::invokeMethod(quit, "trigger", Qt::QueuedConnection);
    QCoreApplication::postEvent(rating().Widget(), new QCloseEvent);
  };
  PressButton(*results(), "PrintBtn");
  PdfFacts pdf = ReadPdf(printing.pdfPath);
  std::filesystem::remove(printing.pdfPath);
  // The queued Print press did not open a second dialog.
  EXPECT_EQ(printing.opened, 1);
  EXPECT_GE(pdf.pages, 2);
  EXPECT_TRUE(EndsWithTheLastLine(report, pdf));
  // Neither Close nor Show Results asked anything, so both were ignored while the print ran.
  EXPECT_TRUE(services().messages->shown.empty());
  // File > Quit reported no exit status, and the close request left the rating window open.
  EXPECT_TRUE(services().quit->statuses.empty());
  EXPECT_TRUE(rating().IsOpen());
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(results()->ResultsFld().Text(), report);
  EXPECT_EQ(ovra::App::Instance().dirty, "no");

  // The same requests once the printout is done act as ever.
  pressLater(results()->PrintBtn());
  ProcessEvents();
  // After the print, the same queued Print press runs and finds nothing to print.
  ASSERT_EQ(services().messages->shown.size(), 1u);
  EXPECT_EQ(services().messages->shown.back().text, "Nothing to print.");
  QMetaObject::invokeMethod(quit, "trigger", Qt::QueuedConnection);
  ProcessEvents();
  // Quit now goes through and reports status 0.
  EXPECT_EQ(services().quit->statuses, std::vector<int64_t>{0});
}

TEST_F(ResultsWndTest, ACancelledPrintLeavesTheReportUnprinted) {
  RunCase(SampleCase());
  auto& printing = *services().printing;
  auto& messages = *services().messages;
  // An empty PDF path makes the printing service produce no output, which this test treats as a
  // cancelled dialog.
  printing.pdfPath.clear();
  PressButton(*results(), "PrintBtn");
  PressButton(*results(), "PrintBtn");
  EXPECT_EQ(printing.opened, 2);  // the dialog each time, no "Nothing to print."
  EXPECT_TRUE(messages.shown.empty());
  // A cancelled print leaves dirty at "yes".
  EXPECT_EQ(ovra::App::Instance().dirty, "yes");

  // Close still asks, and answer 7 keeps the window open.
  messages.answers.push_back(7);
  PressButton(*results(), "CloseBtn");
  ASSERT_NE(results(), nullptr);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown.back().text, "Close window and lose all text?");

  printing.pdfPath = TempPdfPath("after-cancel");
  PressButton(*results(), "PrintBtn");
  // The third Print opens the dialog again and writes the file, so the earlier cancels left
  // nothing blocked.
  EXPECT_EQ(printing.opened, 3);
  EXPECT_TRUE(std::filesystem::exists(printing.pdfPath));
  std::filesystem::remove(printing.pdfPath);
  EXPECT_EQ(ovra::App::Instance().dirty, "no");
}

TEST_F(ResultsWndTest, CopiesTheSelectedReportText) {
  std::string report = RunCase(SampleCase());
  fw::TextArea& area = results()->ResultsFld();
  area.Widget()->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
  EXPECT_FALSE(MenuEnabled("EditCopy"));  // nothing selected yet
  QTest::keyClick(area.Widget(), Qt::Key_A, Qt::ControlModifier);
  ProcessEvents();
  ASSERT_TRUE(MenuEnabled("EditCopy"));
  ChooseMenu("EditCopy");
  std::string copied = QApplication::clipboard()->text().toStdString();
  std::string expected = report;
  std::replace(expected.begin(), expected.end(), '\r', '\n');
  EXPECT_EQ(copied, expected);
  // Copying does not count as printing, so dirty stays "yes".
  EXPECT_EQ(ovra::App::Instance().dirty, "yes");
}

TEST_F(ResultsWndTest, ControlsFollowTheWindowEdges) {
  RunCase(SampleCase());
  ResultsWnd& window = *results();
  // Resizes the window's content widget directly, so the layout is tested without window-frame
  // sizes getting in the way.
  auto* content = window.ResultsFld().Widget()->parentWidget();
  content->resize(700, 600);
  ProcessEvents();
  QRect area = window.ResultsFld().Widget()->geometry();
  // The area extends 1 pixel past each side and the top, so it is 702 wide for a width of 700; its
  // 550 height leaves 50 pixels for the buttons below.
  EXPECT_EQ(area, QRect(-1, -1, 702, 550));
  // The buttons sit at y 562 and are 30 high, which leaves 8 pixels below them in the 600 height.
  EXPECT_EQ(window.CloseBtn().Widget()->geometry(), QRect(15, 562, 70, 30));
  // Print's right edge is at 614 + 70 = 684, which is 16 pixels from the right edge at 700.
  EXPECT_EQ(window.PrintBtn().Widget()->geometry(), QRect(614, 562, 70, 30));
}
