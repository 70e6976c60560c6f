#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrintDialog>
#include <string>

#include "framework/Seams.h"
#include "framework/Window.h"
#include "results/ResultsWnd.h"
#include "tests/support/Case.h"
#include "tests/support/Driver.h"
#include "tests/support/Printouts.h"

using namespace testing_support;

namespace {

// The desktop's print dialog, which names the file it suggests only on a real
// X server.
class PrintDialogTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    AdvanceClock(4000);
    fw::InstallRealServices();
  }
  void TearDown() override {
    InstallScriptedServices();
    ProgramTest::TearDown();
  }
};

}  // namespace

// Print to File suggests a file named after the printout: the report's
// window title.
TEST_F(PrintDialogTest, PrintToFileSuggestsTheReportsTitle) {
  RunCase({.sex = 1, .age = 9, .name = "Ann", .items = {3, 40}});
  auto* results = fw::OpenInstance<ovra::ResultsWnd>();
  ASSERT_NE(results, nullptr);
  QString suggested;
  WhenThePrintDialogShows([&](QPrintDialog& dialog) {
    ChoosePrinter(dialog, QString());
    if (auto* file = DialogControl<QLineEdit>(dialog, "filename")) suggested = file->text();
  });
  PressButton(*results, "PrintBtn");
  EXPECT_TRUE(suggested.endsWith(QStringLiteral("/OVRA Results.pdf"))) << suggested.toStdString();
}
