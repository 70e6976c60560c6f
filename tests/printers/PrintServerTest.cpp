// On a print server of the test's own (with-print-server.sh): queues alpha,
// the default, and beta, which keep each job's document in the spool folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/PrintDialog.h"
#include "framework/Printing.h"
#include "framework/Seams.h"
#include "tests/support/Pdf.h"
#include "tests/support/Printouts.h"
#include "tests/support/ScopedApp.h"
#include "tests/support/Scripted.h"

using namespace testing_support;

namespace {

// The document of the server's latest job, as the program sent it.
std::string LatestJobDocument() {
  const char* spool = std::getenv("OVRA_PRINT_SPOOL");
  if (spool == nullptr) return {};
  std::string latest;
  for (const auto& entry : std::filesystem::directory_iterator(spool)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind('d', 0) == 0 && name > std::filesystem::path(latest).filename().string())
      latest = entry.path().string();
  }
  return latest;
}

// The desktop's services for one test; the scripted ones again afterwards.
class RealServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { fw::InstallRealServices(); }
  void TearDown() override { InstallScriptedServices(); }
};

}  // namespace

// Odd or even pages of a range are the printout's own, whatever page the range
// starts on, and the server is asked to pick no pages out of what it gets: the
// job holds the chosen pages only, and no blank sheet.
TEST(PageSetOnAQueue, PicksThePrintoutsOwnOddOrEvenPagesOfTheRange) {
  const std::string wholePath = TempPdfPath("whole");
  PrintLines(*fw::Graphics::ToPdfFile(wholePath), 200);
  const PdfFacts whole = ReadPdf(wholePath);
  std::filesystem::remove(wholePath);
  ASSERT_GE(whole.pages, 4);

  struct Case {
    QString pages;  // "2-3": from 2 to 3; "1,2,4": the Pages field; empty: all
    int pageSet;    // the dialog's Page Set: 0 all, 1 odd, 2 even
    std::vector<int> printed;
  };
  const Case cases[] = {{"2-3", 1, {3}},    {"2-4", 2, {2, 4}}, {"2-4", 1, {3}},
                        {"1,3", 1, {1, 3}}, {"1,2,4", 1, {1}},  {"2,4", 2, {2, 4}},
                        {"", 2, {2, 4}},    {"", 1, {1, 3}},    {"1-4", 0, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pages \"" + c.pages.toStdString() + "\", page set " + std::to_string(c.pageSet));
    auto printer = std::make_unique<fw::DialogPrinter>();
    QPrinter& kept = *printer;
    {
      auto dialog = fw::MakePrintDialog(*printer);
      QTimer::singleShot(0, [&] {
        ASSERT_EQ(ChosenPrinter(*dialog).toStdString(), "alpha");
        ChoosePages(*dialog, c.pages);
        DialogControl<QComboBox>(*dialog, "pageSetCombo")->setCurrentIndex(c.pageSet);
        dialog->accept();
      });
      ASSERT_EQ(dialog->exec(), QDialog::Accepted);
    }
    const std::string before = LatestJobDocument();
    QStringList sent;
    {
      auto page = fw::Graphics::ForPrinter(std::move(printer));
      PrintLines(*page, 200);
      sent = kept.printEngine()->property(fw::kServerJobOptions).toStringList();
    }
    EXPECT_FALSE(sent.contains(QStringLiteral("page-set"))) << sent.join(' ').toStdString();
    EXPECT_FALSE(sent.contains(QStringLiteral("page-ranges"))) << sent.join(' ').toStdString();
    const std::string job = LatestJobDocument();
    ASSERT_NE(job, before) << "no job reached the server";
    const PdfFacts printed = ReadPdf(job);
    ASSERT_EQ(printed.pageText.size(), c.printed.size());
    for (size_t i = 0; i < c.printed.size(); ++i)
      EXPECT_EQ(printed.pageText[i], whole.pageText[c.printed[i] - 1]) << "page " << c.printed[i];
  }
}

// The dialog offers copies and the reversed order for a queue, and takes them
// away as the user switches to Print to File, which makes one copy, first page
// first; back on a queue, they are offered again.
TEST(PrinterList, SwitchingToAFileTakesCopiesAway) {
  fw::DialogPrinter printer;
  auto dialog = fw::MakePrintDialog(printer);
  dialog->show();
  QApplication::processEvents();
  auto* copies = DialogControl<QSpinBox>(*dialog, "copies");
  auto* reverse = DialogControl<QCheckBox>(*dialog, "reverse");
  ASSERT_TRUE(copies != nullptr && reverse != nullptr);
  ASSERT_EQ(ChosenPrinter(*dialog).toStdString(), "alpha");
  EXPECT_TRUE(copies->isEnabled());
  copies->setValue(3);
  reverse->setChecked(true);

  ChoosePrinter(*dialog, QString());
  EXPECT_FALSE(copies->isEnabled());
  EXPECT_EQ(copies->value(), 1);
  EXPECT_FALSE(reverse->isEnabled());
  EXPECT_FALSE(reverse->isChecked());

  ChoosePrinter(*dialog, QStringLiteral("beta"));
  EXPECT_TRUE(copies->isEnabled());
  EXPECT_TRUE(reverse->isEnabled());
  dialog->reject();
}

// Each print dialog of a run opens on the printer the last print went to,
// with all pages: a dialog cancelled changes nothing, Print to File is kept
// as well, and the printer behind the dialog is the layer's own.
TEST_F(RealServicesTest, TheDialogOpensOnThePrinterTheLastPrintWentTo) {
  ScopedApp program;
  program.app().PackageInfo = "The Program";
  const QString kToFile = QStringLiteral("Print to File (PDF)");
  auto expectOn = [](QPrintDialog& dialog, const QString& printer) {
    EXPECT_EQ(ChosenPrinter(dialog).toStdString(), printer.toStdString());
    EXPECT_TRUE(DialogControl<QRadioButton>(dialog, "printAll")->isChecked());
    EXPECT_NE(dynamic_cast<fw::DialogPrinter*>(dialog.printer()), nullptr);
    EXPECT_EQ(dialog.printer()->docName(), QStringLiteral("The Program"));
  };

  // The first opens on the default queue; beta and pages 2 to 3 are chosen.
  EXPECT_NE(UseThePrintDialog([&](QPrintDialog& dialog) {
              expectOn(dialog, "alpha");
              ChoosePrinter(dialog, "beta");
              ChoosePages(dialog, "2-3");
              dialog.accept();
            }),
            nullptr);
  // Then beta, with all pages; alpha chosen and cancelled is forgotten.
  EXPECT_EQ(UseThePrintDialog([&](QPrintDialog& dialog) {
              expectOn(dialog, "beta");
              ChoosePrinter(dialog, "alpha");
              dialog.reject();
            }),
            nullptr);
  const std::string path = TempPdfPath("to-file");
  EXPECT_NE(UseThePrintDialog([&](QPrintDialog& dialog) {
              expectOn(dialog, "beta");
              ChoosePrinter(dialog, QString());
              DialogControl<QLineEdit>(dialog, "filename")->setText(QString::fromStdString(path));
              dialog.accept();
            }),
            nullptr);
  std::filesystem::remove(path);
  // After Print to File, the dialog opens on it, a copy only; beta again.
  EXPECT_NE(UseThePrintDialog([&](QPrintDialog& dialog) {
              expectOn(dialog, kToFile);
              EXPECT_FALSE(DialogControl<QSpinBox>(dialog, "copies")->isEnabled());
              ChoosePrinter(dialog, "beta");
              ChoosePages(dialog, "9-9");
              dialog.accept();
            }),
            nullptr);
  // A printer taken away since leaves the default one.
  ASSERT_EQ(QProcess::execute("lpadmin", {"-x", "beta"}), 0);
  UseThePrintDialog([&](QPrintDialog& dialog) { expectOn(dialog, "alpha"); });
  ASSERT_EQ(QProcess::execute("lpadmin", {"-p", "beta", "-E", "-v", "file:///dev/null"}), 0);
}
