#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Application.h"
#include "framework/PrintDialog.h"
#include "framework/Printing.h"
#include "tests/support/Pdf.h"
#include "tests/support/Printouts.h"

using namespace testing_support;

namespace {

struct Unit {
  QPageLayout::Unit unit;
  const char* name;
  double points;  // in one unit
};
const Unit kUnits[] = {{QPageLayout::Millimeter, "millimetres", 72 / 25.4},
                       {QPageLayout::Inch, "inches", 72},
                       {QPageLayout::Point, "points", 1}};

QMarginsF InUnit(const fw::Edges& points, const Unit& unit) {
  return QMarginsF(points.left, points.top, points.right, points.bottom) / unit.points;
}

void ExpectEdges(const fw::Edges& got, const fw::Edges& expected) {
  EXPECT_NEAR(got.left, expected.left, 1e-9);
  EXPECT_NEAR(got.top, expected.top, 1e-9);
  EXPECT_NEAR(got.right, expected.right, 1e-9);
  EXPECT_NEAR(got.bottom, expected.bottom, 1e-9);
}

}  // namespace

// Whatever the printer's layout holds, in whatever units: the page's margins
// are half an inch or the printer's own where larger, and a block is scaled
// only as far as the printable part of the paper needs.
TEST(PageFrame, MarginsAndScaleComeFromThePrintersLayoutInPoints) {
  struct Case {
    const char* what;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    fw::Edges unprintable;  // the printer's, in points
    double width, height;   // of the paper as it lies, in points
    fw::Edges margins;
    double reportScale;       // of a block 540 x 720 at the margins' corner
    double descriptionScale;  // of a block 492 x 600 at (36, 36)
  };
  const fw::Edges none{0, 0, 0, 0}, wide{36.3, 36.3, 36.3, 36.3}, deep{18, 18, 18, 54};
  const fw::Edges halfInch{36, 36, 36, 36}, deepMargins{36, 36, 36, 54};
  const Case cases[] = {
      {"Letter", QPageSize::Letter, QPageLayout::Portrait, none, 612, 792, halfInch, 1, 1},
      {"A4", QPageSize::A4, QPageLayout::Portrait, none, 595, 842, halfInch, 1, 1},
      {"A5", QPageSize::A5, QPageLayout::Portrait, none, 420, 595, halfInch, 348.0 / 540, 348.0 / 528},
      {"Letter, margins of 36.3", QPageSize::Letter, QPageLayout::Portrait, wide, 612, 792, wide, 539.4 / 540,
       1},
      {"A4, margins of 36.3", QPageSize::A4, QPageLayout::Portrait, wide, 595, 842, wide, 522.4 / 540,
       522.4 / 528},
      {"A5, margins of 36.3", QPageSize::A5, QPageLayout::Portrait, wide, 420, 595, wide, 347.4 / 540,
       347.4 / 528},
      {"Letter, a deep bottom margin", QPageSize::Letter, QPageLayout::Portrait, deep, 612, 792, deepMargins,
       702.0 / 720, 1},
      {"A4, a deep bottom margin", QPageSize::A4, QPageLayout::Portrait, deep, 595, 842, deepMargins, 1, 1},
      {"A5, a deep bottom margin", QPageSize::A5, QPageLayout::Portrait, deep, 420, 595, deepMargins,
       348.0 / 540, 348.0 / 528},
      // A printer that kept the page on its side.
      {"Letter on its side", QPageSize::Letter, QPageLayout::Landscape, none, 792, 612, halfInch, 540.0 / 720,
       540.0 / 636},
      {"A4 on its side, a deep bottom margin", QPageSize::A4, QPageLayout::Landscape, deep, 842, 595,
       deepMargins, 505.0 / 720, 505.0 / 636},
  };
  for (const Unit& unit : kUnits) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", in " + unit.name);
      // As a print dialog leaves it: margins of its own, above the printer's.
      fw::Edges dialog{c.unprintable.left + 20, c.unprintable.top + 20, c.unprintable.right + 20,
                       c.unprintable.bottom + 20};
      const QPageLayout layout(QPageSize(c.paper), c.orientation, InUnit(dialog, unit), unit.unit,
                               InUnit(c.unprintable, unit));
      const fw::PageFrame frame = fw::FrameOf(layout);
      EXPECT_EQ(frame.width, c.width);
      EXPECT_EQ(frame.height, c.height);
      ExpectEdges(frame.unprintable, c.unprintable);
      ExpectEdges(frame.margins, c.margins);
      EXPECT_NEAR(fw::FitScale(frame, 540, 720), c.reportScale, 1e-9);
      EXPECT_NEAR(fw::FitScale(frame, 36 + 492, 36 + 600), c.descriptionScale, 1e-9);
    }
  }
}

// A printer left by the dialog on its side, with margins of its own in any
// units, prints upright from the half-inch margins, exactly as the print to a
// PDF file on the same paper does.
TEST(PageFrame, APrinterSetUpInOtherUnitsPrintsUprightFromTheHalfInch) {
  struct Case {
    QPageSize::PageSizeId paper;
    const char* name;
    QPageLayout::Orientation orientation;
  };
  const Case cases[] = {{QPageSize::Letter, "Letter", QPageLayout::Landscape},
                        {QPageSize::A4, "A4", QPageLayout::Portrait},
                        {QPageSize::A5, "A5", QPageLayout::Landscape}};
  for (const Unit& unit : kUnits) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", in " + unit.name);
      const std::string expectedPath = TempPdfPath("as-file");
      const std::string path = TempPdfPath("as-printer");
      PrintLines(*fw::Graphics::ToPdfFile(expectedPath, c.name));
      {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(path));
        const double twentyMillimetres = 20 * 72 / 25.4 / unit.points;
        ASSERT_TRUE(printer->setPageLayout(
            QPageLayout(QPageSize(c.paper), c.orientation,
                        QMarginsF(twentyMillimetres, twentyMillimetres, twentyMillimetres, twentyMillimetres),
                        unit.unit)));
        PrintLines(*fw::Graphics::ForPrinter(std::move(printer)));
      }
      const PdfFacts expected = ReadPdf(expectedPath);
      const PdfFacts printed = ReadPdf(path);
      std::filesystem::remove(expectedPath);
      std::filesystem::remove(path);
      ASSERT_FALSE(expected.words.empty());
      EXPECT_EQ(printed.pageSize, expected.pageSize);
      EXPECT_EQ(printed.pages, expected.pages);
      ASSERT_EQ(printed.words.size(), expected.words.size());
      auto same = [](const PdfBox& a, const PdfBox& b) {
        return std::abs(a.left - b.left) < 0.01 && std::abs(a.top - b.top) < 0.01 &&
               std::abs(a.right - b.right) < 0.01 && std::abs(a.bottom - b.bottom) < 0.01;
      };
      const auto [got, wanted] =
          std::mismatch(printed.words.begin(), printed.words.end(), expected.words.begin(), same);
      EXPECT_TRUE(got == printed.words.end())
          << "word " << (got - printed.words.begin()) << " at (" << got->left << ", " << got->top
          << "), expected at (" << wanted->left << ", " << wanted->top << ")";
      EXPECT_NEAR(expected.words.front().left, 36, 1);
    }
  }
}

namespace {

// A print server's queue as the toolkit drives it, writing its jobs to a PDF
// file: its own margins are not whole points, and it refuses a page layout
// whose margins, in whole points, are narrower than them. It keeps the job
// options the printing system gets.
class QueueEngine : public QPrintEngine {
 public:
  QueueEngine(QPrintEngine& pdf, double margin) : pdf_(pdf), margin_(margin) {
    const QMarginsF least(margin, margin, margin, margin);
    pdf_.setProperty(PPK_QPageLayout,
                     QVariant::fromValue(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                     least, QPageLayout::Point, least)));
  }
  void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
    if (key == fw::kServerJobOptions) {
      jobOptions = value.toStringList();
      return;
    }
    if (key == PPK_QPageLayout) {
      const QMarginsF margins = value.value<QPageLayout>().margins(QPageLayout::Point);
      if (std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) < margin_) return;
    }
    pdf_.setProperty(key, value);
  }
  QVariant property(PrintEnginePropertyKey key) const override {
    return key == fw::kServerJobOptions ? QVariant(jobOptions) : pdf_.property(key);
  }
  bool newPage() override { return pdf_.newPage(); }
  bool abort() override { return pdf_.abort(); }
  int metric(QPaintDevice::PaintDeviceMetric id) const override { return pdf_.metric(id); }
  QPrinter::PrinterState printerState() const override { return pdf_.printerState(); }

  QStringList jobOptions;

 private:
  QPrintEngine& pdf_;
  double margin_;
};

// The queue's parts outlive the printer that a printout owns and lets go.
struct Queue {
  explicit Queue(const std::string& path, double margin = 36.3) : engine(*pdf.printEngine(), margin) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    engine.setProperty(QPrintEngine::PPK_OutputFileName, QString::fromStdString(path));
  }
  QPrinter pdf{QPrinter::HighResolution};
  QueueEngine engine;
};

class QueuePrinter : public fw::DialogPrinter {
 public:
  explicit QueuePrinter(Queue& queue) { setEngines(&queue.engine, queue.pdf.paintEngine()); }
};

// A PDF printer as the print dialog leaves it for Print to File.
std::unique_ptr<QPrinter> PdfPrinter(const std::string& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  printer->setPageSize(QPageSize(QPageSize::Letter));
  return printer;
}

}  // namespace

// Pages outside the range chosen in the dialog, or of the other parity where
// odd or even pages were asked for, never reach the paper: the pages printed
// are those of the whole printout, in order, by its own page numbers, and
// nothing else, not even a blank sheet.
TEST(PrintedPages, OnlyThoseOfTheChosenRangeAndPageSet) {
  constexpr int kLines = 200;
  const std::string wholePath = TempPdfPath("whole");
  PrintLines(*fw::Graphics::ForPrinter(PdfPrinter(wholePath)), kLines);
  const PdfFacts whole = ReadPdf(wholePath);
  std::filesystem::remove(wholePath);
  const int last = whole.pages;
  ASSERT_GE(last, 4);
  ASSERT_EQ(whole.pageText.size(), static_cast<size_t>(last));

  struct Case {
    std::string pages;  // as typed in the Pages field; empty: all pages
    const char* pageSet;
    std::vector<int> printed;
  };
  std::vector<int> fromTheSecond, odd, even;
  for (int page = 1; page <= last; ++page) {
    if (page >= 2) fromTheSecond.push_back(page);
    (page % 2 == 1 ? odd : even).push_back(page);
  }
  const std::string toTheLast = "2-" + std::to_string(last);
  const Case cases[] = {{"1", nullptr, {1}},
                        {"2", nullptr, {2}},
                        {toTheLast, nullptr, fromTheSecond},
                        {std::to_string(last) + "-" + std::to_string(last + 5), nullptr, {last}},
                        {"1,3", nullptr, {1, 3}},
                        {std::to_string(last + 1) + "-" + std::to_string(last + 2), nullptr, {}},
                        {"1,3", "odd", {1, 3}},
                        {"1,2,4", "odd", {1}},
                        {"2-3", "odd", {3}},
                        {"2-4", "even", {2, 4}},
                        {"2-4", "odd", {3}},
                        {"2,4", "odd", {}},
                        {"", "even", even},
                        {"", "odd", odd}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pages \"" + c.pages + "\", " + (c.pageSet != nullptr ? c.pageSet : "all"));
    const std::string path = TempPdfPath("range");
    {
      Queue queue(path);
      auto printer = std::make_unique<QueuePrinter>(queue);
      if (!c.pages.empty()) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setPageRanges(QPageRanges::fromString(QString::fromStdString(c.pages)));
      }
      if (c.pageSet != nullptr) queue.engine.jobOptions = {"page-set", c.pageSet};
      PrintLines(*fw::Graphics::ForPrinter(std::move(printer)), kLines);
    }
    if (c.printed.empty()) {
      EXPECT_FALSE(std::filesystem::exists(path)) << "a printout with no page chosen went out";
      continue;
    }
    const PdfFacts printed = ReadPdf(path);
    std::filesystem::remove(path);
    EXPECT_EQ(printed.pages, static_cast<int>(c.printed.size()));
    ASSERT_EQ(printed.pageText.size(), c.printed.size());
    for (size_t i = 0; i < c.printed.size(); ++i)
      EXPECT_EQ(printed.pageText[i], whole.pageText[c.printed[i] - 1]) << "page " << c.printed[i];
  }
}

namespace {

QPageSize PaperOf(const QPrinter& printer) { return printer.pageLayout().pageSize(); }

// The print dialog for the printer, on screen.
std::unique_ptr<QPrintDialog> ShownDialog(QPrinter& printer) {
  auto dialog = fw::MakePrintDialog(printer);
  dialog->show();
  QApplication::processEvents();
  return dialog;
}

}  // namespace

// The print dialog hands its page layout over with margins in its own units,
// which come to whole points: 36 on a queue whose own are 36.3. The queue
// refuses that layout; the paper the dialog showed is printed all the same.
TEST(DialogPrinter, TakesTheDialogsPaperWhereTheQueueRefusesItsMargins) {
  const std::string path = TempPdfPath("queue");
  {
    Queue queue(path);
    auto printer = std::make_unique<QueuePrinter>(queue);
    const double mm = 36.3 * 25.4 / 72;
    QPagedPaintDevice& device = *printer;  // as the dialog calls it
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                     QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter));
    EXPECT_TRUE(PaperOf(*printer).isEquivalentTo(QPageSize(QPageSize::A5)));
    // A layout the queue takes is taken as it stands.
    ASSERT_TRUE(device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                 QMarginsF(40, 40, 40, 40), QPageLayout::Point)));
    EXPECT_EQ(printer->pageLayout().margins(), QMarginsF(40, 40, 40, 40));
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                     QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter));
    PrintLines(*fw::Graphics::ForPrinter(std::move(printer)));
  }
  const PdfFacts pdf = ReadPdf(path);
  std::filesystem::remove(path);
  EXPECT_NE(pdf.pageSize.find("420 x 595"), std::string::npos) << pdf.pageSize;
  ASSERT_FALSE(pdf.words.empty());
  EXPECT_GE(pdf.words.front().left, 36.3 - 0.5);
}

// The same through the toolkit's own dialog: A5 picked under Properties on
// such a queue reaches the printer.
TEST(DialogPrinter, ThePaperPickedInTheDialogReachesTheQueue) {
  const std::string path = TempPdfPath("dialog");
  Queue queue(path);
  QueuePrinter printer(queue);
  auto dialog = ShownDialog(printer);
  auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
  ASSERT_NE(properties, nullptr);
  bool picked = false;
  QTimer::singleShot(0, [&] {
    QWidget* sheet = QApplication::activeModalWidget();
    auto* sizes = sheet != nullptr ? sheet->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
    if (sizes != nullptr) {
      const int a5 = sizes->findData(QVariant::fromValue(QPageSize(QPageSize::A5)));
      sizes->setCurrentIndex(a5);
      picked = a5 >= 0;
    }
    if (sheet != nullptr) static_cast<QDialog*>(sheet)->accept();
  });
  properties->click();
  ASSERT_TRUE(picked);
  dialog->accept();
  EXPECT_TRUE(PaperOf(printer).isEquivalentTo(QPageSize(QPageSize::A5)))
      << PaperOf(printer).name().toStdString();
}

// A PDF file cannot make copies or put the last page first, so the dialog
// does not offer them for it.
TEST(DialogPrinter, APdfFileIsOfferedNoCopiesAndNoReversedOrder) {
  auto printer = PdfPrinter(TempPdfPath("copies"));
  printer->setCopyCount(3);
  auto dialog = ShownDialog(*printer);
  auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
  auto* reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
  ASSERT_NE(copies, nullptr);
  ASSERT_NE(reverse, nullptr);
  EXPECT_FALSE(copies->isEnabled());
  EXPECT_EQ(copies->value(), 1);
  EXPECT_FALSE(reverse->isEnabled());
  EXPECT_FALSE(reverse->isChecked());
  dialog->accept();
  EXPECT_EQ(printer->copyCount(), 1);
  EXPECT_EQ(printer->pageOrder(), QPrinter::FirstPageFirst);
}

// Pages typed in the dialog's Pages field are taken; a text that names no
// pages is refused as the dialog refuses it.
TEST(DialogPrinter, ThePagesTypedInThePagesFieldAreTaken) {
  struct Case {
    const char* typed;
    bool taken;
  };
  for (const Case c : {Case{"2,4", true}, Case{"3-", false}}) {
    SCOPED_TRACE(c.typed);
    auto printer = PdfPrinter(TempPdfPath("pages"));
    auto dialog = ShownDialog(*printer);
    auto* pages = dialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(field, nullptr);
    pages->setChecked(true);
    QTest::keyClicks(field, c.typed);
    bool refused = false;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        refused = true;
        box->reject();
      }
    });
    dialog->accept();
    QApplication::processEvents();
    EXPECT_EQ(refused, !c.taken);
    EXPECT_EQ(dialog->result() == QDialog::Accepted, c.taken);
    if (c.taken) {
      EXPECT_EQ(printer->printRange(), QPrinter::PageRange);
      EXPECT_EQ(printer->pageRanges().toString(), QStringLiteral("2,4"));
    }
  }
}

// The layer picks the chosen pages and the odd or even ones itself, so the
// queue is asked for neither; a page range the layer does not apply stays
// the queue's. The queue is asked to put the last page first.
TEST(DialogPrinter, TheQueueIsAskedForNoPagesThatTheLayerPicks) {
  struct Case {
    const char* what;
    bool ranged;  // the printer holds the range the dialog's Pages gave
    QStringList options;
    QStringList sent;
  };
  const Case cases[] = {
      {"a range, odd pages, reversed",
       true,
       {"page-ranges", "2-4", "number-up", "1", "page-set", "odd"},
       {"number-up", "1", "outputorder", "reverse"}},
      {"all pages, even ones, reversed",
       false,
       {"number-up", "1", "page-set", "even"},
       {"number-up", "1", "outputorder", "reverse"}},
      {"a range only the queue holds",
       false,
       {"page-ranges", "2"},
       {"page-ranges", "2", "outputorder", "reverse"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = TempPdfPath("options");
    Queue queue(path);
    {
      auto printer = std::make_unique<QueuePrinter>(queue);
      if (c.ranged) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 4);
      }
      printer->setPageOrder(QPrinter::LastPageFirst);
      queue.engine.jobOptions = c.options;
      PrintLines(*fw::Graphics::ForPrinter(std::move(printer)), 200);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(queue.engine.jobOptions, c.sent);
  }
}

// A printout that no window asked for carries the program's name.
TEST(PrintedPages, WithNoWindowTheTitleIsTheProgramsName) {
  fw::Application program;
  program.PackageInfo = "The Program";
  fw::RegisterApplication(&program);
  const std::string path = TempPdfPath("untitled");
  PrintLines(*fw::Graphics::ToPdfFile(path), 1);
  fw::RegisterApplication(nullptr);
  const PdfFacts pdf = ReadPdf(path);
  std::filesystem::remove(path);
  EXPECT_EQ(pdf.title, "The Program");
}
