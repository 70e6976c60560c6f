#include "framework/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "framework/Errors.h"
#include "framework/QtParts.h"
#include "framework/Seams.h"

namespace fw {
namespace {

// One unit is one point, from a half-inch margin, on the paper the user chose.
// The blocks are laid out for an upright page, so the page stays upright.
void SetUpPage(QPrinter& printer) {
  printer.setResolution(72);
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  layout.setOrientation(QPageLayout::Portrait);
  layout.setMargins(QMarginsF(36, 36, 36, 36));
  printer.setPageLayout(layout);
}

QPageSize PaperNamed(const std::string& paper) {
  if (paper == "Letter") return QPageSize(QPageSize::Letter);
  if (paper == "A4") return QPageSize(QPageSize::A4);
  if (paper == "A5") return QPageSize(QPageSize::A5);
  if (paper == "Legal") return QPageSize(QPageSize::Legal);
  throw IllegalCastException("unknown paper " + paper);
}

}  // namespace

Graphics::Graphics(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
  painter_ = std::make_unique<QPainter>(printer_.get());
}

Graphics::~Graphics() {
  if (painter_) painter_->end();  // finishes the job
}

std::unique_ptr<Graphics> Graphics::ToPdfFile(const std::string& path, const std::string& paper) {
  // What the dialog's print-to-file choice sets up.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(ToQt(path));
  printer->setPageSize(PaperNamed(paper));
  return ForPrinter(std::move(printer));
}

std::unique_ptr<Graphics> Graphics::ForPrinter(std::unique_ptr<QPrinter> printer) {
  SetUpPage(*printer);
  return std::unique_ptr<Graphics>(new Graphics(std::move(printer)));
}

void Graphics::NextPage() { printer_->newPage(); }
QPainter& Graphics::Painter() { return *painter_; }

double Graphics::FitScale(double right, double bottom) const {
  const QPageLayout layout = printer_->pageLayout();  // in points, see SetUpPage
  const QRectF paper = layout.fullRect();
  const QMarginsF margins = layout.margins();
  const QMarginsF unprintable = layout.minimumMargins();
  // A block on the paper's printable part stays as it is (Letter, A4); a
  // smaller paper gets it shrunk to fit within the margins.
  if (right <= paper.width() - margins.left() - unprintable.right() &&
      bottom <= paper.height() - margins.top() - unprintable.bottom())
    return 1.0;
  const QRectF area = layout.paintRect();
  double scale = 1.0;
  if (right > area.width()) scale = std::min(scale, area.width() / right);
  if (bottom > area.height()) scale = std::min(scale, area.height() / bottom);
  return scale;
}

std::unique_ptr<Graphics> OpenPrinterDialog() {
  FocusKeeper keep;
  return CurrentServices().printing->OpenPrinterDialog();
}

StyledTextPrinter::StyledTextPrinter(Graphics& graphics, const QTextDocument& text, int64_t width, Color ink)
    : graphics_(graphics), document_(text.clone()), ink_(ink), width_(static_cast<double>(width)) {
  document_->setDocumentMargin(0);
  document_->setTextWidth(static_cast<double>(width));
  if (document_->isEmpty()) return;  // nothing to draw: at the end from the start
  auto* layout = document_->documentLayout();
  for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
    layout->blockBoundingRect(block);  // lays the paragraph out
    QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      QTextLine line = lines->lineAt(i);
      double top = lines->position().y() + line.y();
      lines_.push_back({lines, i, top, top + line.height()});
    }
  }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const { return next_ >= lines_.size(); }

void StyledTextPrinter::DrawBlock(int64_t x, int64_t y, int64_t height) {
  if (Eof()) return;
  double start = lines_[next_].top;
  size_t end = next_ + 1;  // always at least one line, even if it is too tall
  while (end < lines_.size() && lines_[end].bottom - start <= static_cast<double>(height)) ++end;
  // The same block on every page gives the same scale on every page.
  const double drawn = lines_[end - 1].bottom - start;
  const double scale = graphics_.FitScale(
      static_cast<double>(x) + width_, static_cast<double>(y) + std::max(static_cast<double>(height), drawn));
  QPainter& painter = graphics_.Painter();
  painter.save();
  painter.scale(scale, scale);
  painter.translate(static_cast<double>(x), static_cast<double>(y) - start);
  painter.setPen(QColor(ink_.r, ink_.g, ink_.b));
  // Line by line: nothing of the text outside the block reaches the page.
  for (size_t i = next_; i < end; ++i)
    lines_[i].layout->lineAt(lines_[i].index).draw(&painter, lines_[i].layout->position());
  painter.restore();
  next_ = end;
}

}  // namespace fw
