#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "app/Menu.h"
#include "info/AboutWnd.h"
#include "info/DescriptionText.h"
#include "info/DescriptionWnd.h"
#include "rating/ControlWnd.h"
#include "tests/support/Driver.h"
#include "tests/support/Pdf.h"

using namespace testing_support;
using ovra::DescriptionWnd;

class DescriptionWndTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    AdvanceClock(4000);
    ChooseMenu("DescriptionMenuItem");
  }
  DescriptionWnd& window() { return DescriptionWnd::Instance(); }
  fw::TextArea& text() { return window().DescribeFld2(); }
};

TEST_F(DescriptionWndTest, OpensWithTheTextAndABoldTitle) {
  EXPECT_EQ(window().Title(), "Description");
  EXPECT_EQ(text().Text(), ovra::kDescriptionText);
  // The bold selection covers the title and the line ends after it.
  for (int64_t position = 0; position < 14; ++position) EXPECT_TRUE(text().IsBoldAt(position)) << position;
  EXPECT_FALSE(text().IsBoldAt(17));
  EXPECT_EQ(text().SelStart(), 0);
  EXPECT_EQ(text().SelLength(), 17);
  EXPECT_EQ(window().DescribeFld().Text(), "");
}

TEST_F(DescriptionWndTest, EditsLastUntilCloseThenTheTextIsNewAgain) {
  DescriptionWnd* first = &window();
  text().SetText("edited");
  ChooseMenu("ControlMenuItem");
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), fw::OpenInstance<ovra::ControlWnd>());
  ChooseMenu("DescriptionMenuItem");
  EXPECT_EQ(&window(), first);
  EXPECT_EQ(text().Text(), "edited");

  CloseByTitleBar(window());
  EXPECT_EQ(fw::OpenInstance<DescriptionWnd>(), nullptr);
  ChooseMenu("DescriptionMenuItem");
  EXPECT_EQ(text().Text(), ovra::kDescriptionText);
  EXPECT_TRUE(text().IsBoldAt(0));
}

TEST_F(DescriptionWndTest, PrintsEveryWordOnceOnTheChosenPaperWithNoEmptyLastPage) {
  auto& printing = *services().printing;
  std::string longText;
  for (int i = 1; i <= 120; ++i) longText += "Line " + std::to_string(i) + (i < 120 ? "\r" : "");
  struct Case {
    const char* paper;
    const char* size;
    bool longText;
  };
  // A5 is smaller than the printed block: the block is scaled down, not cut.
  const Case cases[] = {{"Letter", "612 x 792", false},
                        {"A4", "595 x 842", false},
                        {"A5", "420 x 595", false},
                        {"Letter", "612 x 792", true},
                        {"A5", "420 x 595", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + (c.longText ? ", a long text" : ", the description"));
    text().SetText(c.longText ? longText : ovra::kDescriptionText);
    printing.paper = c.paper;
    printing.pdfPath = TempPdfPath("description");
    ChooseMenu("FilePrint");
    PdfFacts pdf = ReadPdf(printing.pdfPath);
    std::filesystem::remove(printing.pdfPath);
    EXPECT_NE(pdf.pageSize.find(c.size), std::string::npos) << pdf.pageSize;
    EXPECT_GE(pdf.pages, c.longText ? 2 : 1);
    std::string printed;
    for (const auto& page : pdf.pageText) {
      EXPECT_NE(page.find_first_not_of(" \n"), std::string::npos);  // no empty page
      printed += page + "\n";
    }
    EXPECT_EQ(Words(printed), Words(text().Text()));
    if (c.longText) {
      EXPECT_NE(pdf.pageText.back().find("Line 120"), std::string::npos);
    }
    ASSERT_FALSE(pdf.words.empty());
    EXPECT_EQ(WordsOffThePage(pdf), 0u);
  }
}

TEST_F(DescriptionWndTest, CancelAndEmptyTextPrintNothing) {
  auto& printing = *services().printing;
  printing.pdfPath.clear();
  ChooseMenu("FilePrint");
  EXPECT_EQ(printing.opened, 1);
  EXPECT_TRUE(services().messages->shown.empty());
  EXPECT_TRUE(MenuEnabled("FilePrint"));

  text().SetText("");
  printing.pdfPath = TempPdfPath("empty");
  ChooseMenu("FilePrint");
  PdfFacts pdf = ReadPdf(printing.pdfPath);
  std::filesystem::remove(printing.pdfPath);
  // The job holds the one page every printout has, with nothing on it.
  EXPECT_EQ(pdf.pages, 1);
  ASSERT_EQ(pdf.pageText.size(), 1u);
  EXPECT_EQ(pdf.pageText[0].find_first_not_of(" \n\f"), std::string::npos);
}

TEST_F(DescriptionWndTest, TheTitleSelectionShowsOnlyWhileTheTextHasTheFocus) {
  // Open, the bold title is selected but the text does not have the focus.
  ASSERT_EQ(text().SelLength(), 17);
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  auto highlighted = [&] {
    QImage image = text().Widget()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == highlight) return true;
    return false;
  };
  EXPECT_NE(QApplication::focusWidget(), text().Widget());
  EXPECT_FALSE(highlighted());
  ActivateByUser(window());
  text().Widget()->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
  EXPECT_TRUE(highlighted());
  window().DescribeFld().Widget()->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  EXPECT_FALSE(highlighted());
}

TEST_F(DescriptionWndTest, BothTextAreasReadBlackOnWhiteUnderADarkTheme) {
  DarkTheme dark;
  for (fw::TextArea* area : {&window().DescribeFld(), &text()}) {
    SCOPED_TRACE(area->Name());
    Look look = LookOf(*area);
    EXPECT_GT(look.groundLightness, 240);
  }
  EXPECT_TRUE(LookOf(text()).hasDark);
}

TEST_F(DescriptionWndTest, FocusComesBackAfterThePrintDialog) {
  ActivateByUser(window());
  text().Widget()->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
  services().printing->takesFocus = true;  // and the user cancels
  ChooseMenu("FilePrint");
  EXPECT_EQ(services().printing->opened, 1);
  EXPECT_EQ(QApplication::focusWidget(), text().Widget());
}

TEST_F(DescriptionWndTest, ClosingDisablesPrint) {
  EXPECT_TRUE(MenuEnabled("FilePrint"));
  CloseByTitleBar(window());
  EXPECT_FALSE(MenuEnabled("FilePrint"));
  EXPECT_FALSE(ovra::FilePrint().Enabled());
}

// The rating window is in front as far as the registry knows, and the user
// goes straight to the description window's own bar: the desktop's
// activation of the description window has not arrived.
class DescriptionBarTest : public DescriptionWndTest {
 protected:
  void SetUp() override {
    DescriptionWndTest::SetUp();
    ActivateByUser(rating());
    ASSERT_EQ(fw::WindowRegistry::Frontmost(), &rating());
  }
  ovra::ControlWnd& rating() { return ovra::ControlWnd::Instance(); }
};

TEST_F(DescriptionBarTest, ItsOwnMenuShowsAndPrintsForIt) {
  struct Case {
    const char* how;
    By by;
    // The about window is in front, and its timer shows the rating window
    // while the menu is open.
    bool aboutsTimerFires;
  };
  const Case cases[] = {{"by mouse", By::Mouse, false},
                        {"by Return", By::Keys, false},
                        {"by Return, another window activated meanwhile", By::Keys, true}};
  auto& printing = *services().printing;  // no PDF path: the user cancels
  int printed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    fw::Window& front = c.aboutsTimerFires ? static_cast<fw::Window&>(ovra::AboutWnd::Instance()) : rating();
    front.Show();
    ProcessEvents();
    QMenu* file = OpenMenuInBar(window(), "File");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(EnabledInMenu(*file, "Print"));
    // Opening a menu activates nothing.
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), &front);
    if (c.aboutsTimerFires) {
      rating().Show();  // what the timer does
      ASSERT_EQ(fw::WindowRegistry::Frontmost(), &rating());
      EXPECT_TRUE(EnabledInMenu(*file, "Print"));
    }
    ChooseInMenu(*file, "Print", c.by);
    EXPECT_EQ(printing.opened, ++printed);
    // With the menu gone, the frontmost window has the menus again.
    EXPECT_FALSE(MenuEnabled("FilePrint"));
  }
}

// Printed from its own bar while the rating window is in front, the
// printout carries the description window's title.
TEST_F(DescriptionBarTest, ItsPrintoutCarriesItsTitle) {
  auto& printing = *services().printing;
  printing.pdfPath = TempPdfPath("description-title");
  QMenu* file = OpenMenuInBar(window(), "File");
  ASSERT_NE(file, nullptr);
  ChooseInMenu(*file, "Print", By::Mouse);
  const PdfFacts pdf = ReadPdf(printing.pdfPath);
  std::filesystem::remove(printing.pdfPath);
  EXPECT_EQ(pdf.title, "Description");
}

TEST_F(DescriptionBarTest, TheRatingWindowsOwnMenuShowsPrintOffWhileTheDescriptionIsInFront) {
  ActivateByUser(window());
  QMenu* file = OpenMenuInBar(rating(), "File");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(EnabledInMenu(*file, "Print"));
  EXPECT_TRUE(EnabledInMenu(*file, "Quit"));
  ChooseInMenu(*file, "Quit", By::Keys);
  EXPECT_EQ(services().quit->statuses, (std::vector<int64_t>{0}));
  EXPECT_EQ(services().printing->opened, 0);
}

TEST_F(DescriptionBarTest, ItsEditMenuCopiesFromItsOwnText) {
  // The title is selected; the text area is the description window's focus.
  ActivateByUser(window());
  text().Widget()->setFocus(Qt::MouseFocusReason);
  ActivateByUser(rating());
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QMenu* edit = OpenMenuInBar(window(), "Edit");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(EnabledInMenu(*edit, "Copy"));
  EXPECT_TRUE(EnabledInMenu(*edit, "Paste"));
  ChooseInMenu(*edit, "Copy", By::Mouse);
  EXPECT_EQ(QApplication::clipboard()->text().trimmed().toStdString(), "OVRA Zorevodav");
}

TEST_F(DescriptionBarTest, AWindowClosedUnderItsOpenMenuLeavesTheMenusToTheFrontmostOne) {
  QPointer<QMenu> file = OpenMenuInBar(window(), "File");
  ASSERT_FALSE(file.isNull());
  window().Close();  // as a handler run from a timer might
  EXPECT_FALSE(MenuEnabled("FilePrint"));
  EXPECT_TRUE(MenuEnabled("DescriptionMenuItem"));  // the rating window's
  // The registry deletes the closed window, and its bar and menu with it.
  ProcessEvents();
  EXPECT_TRUE(file.isNull());
  EXPECT_EQ(fw::OpenInstance<DescriptionWnd>(), nullptr);
  ChooseMenu("DescriptionMenuItem");
  EXPECT_NE(fw::OpenInstance<DescriptionWnd>(), nullptr);
}

TEST_F(DescriptionBarTest, AfterEscTheTextHasTheFocusWhenTheActivationArrives) {
  ActivateByUser(window());
  text().Widget()->setFocus(Qt::MouseFocusReason);
  ActivateByUser(rating());
  OpenMenuAndDismiss(window(), "File");    // Esc leaves its window's focus on the bar
  EXPECT_FALSE(MenuEnabled("FilePrint"));  // the menus are the frontmost window's again
  ActivateByUser(window());
  QWidget* focus = QApplication::focusWidget();
  EXPECT_EQ(focus, text().Widget()) << "the focus is on "
                                    << (focus ? focus->metaObject()->className() : "nothing");
}
