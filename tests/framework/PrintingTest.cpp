#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/Printing.h"
#include "tests/support/Pdf.h"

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

// Prints 100 numbered lines the way the report is printed: a block 540 x 720
// at the margins' corner on each page.
void PrintLines(fw::Graphics& page) {
  QString text;
  for (int i = 1; i <= 100; ++i) text += QStringLiteral("Line %1 of the text\n").arg(i, 3, 10, QChar('0'));
  QTextDocument document;
  document.setPlainText(text.trimmed());
  fw::StyledTextPrinter printer(page, document, 540);
  while (!printer.Eof()) {
    printer.DrawBlock(0, 0, 720);
    if (!printer.Eof()) page.NextPage();
  }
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
