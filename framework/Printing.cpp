#include "framework/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "framework/Seams.h"

namespace fw {
namespace {

void SetUpPage(QPrinter& printer) {
  printer.setResolution(72);  // one unit is one point
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(36, 36, 36, 36), QPageLayout::Point));
}

}  // namespace

Graphics::Graphics(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
  painter_ = std::make_unique<QPainter>(printer_.get());
}

Graphics::~Graphics() {
  if (painter_) painter_->end();  // finishes the job
}

std::unique_ptr<Graphics> Graphics::ToPdfFile(const std::string& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  SetUpPage(*printer);
  return std::unique_ptr<Graphics>(new Graphics(std::move(printer)));
}

std::unique_ptr<Graphics> Graphics::ForPrinter(std::unique_ptr<QPrinter> printer) {
  SetUpPage(*printer);
  return std::unique_ptr<Graphics>(new Graphics(std::move(printer)));
}

void Graphics::NextPage() { printer_->newPage(); }
QPainter& Graphics::Painter() { return *painter_; }

std::unique_ptr<Graphics> OpenPrinterDialog() { return CurrentServices().printing->OpenPrinterDialog(); }

StyledTextPrinter::StyledTextPrinter(Graphics& graphics, const QTextDocument& text, int64_t width)
    : graphics_(graphics), document_(text.clone()) {
  document_->setDocumentMargin(0);
  document_->setTextWidth(static_cast<double>(width));
  auto* layout = document_->documentLayout();
  if (document_->isEmpty()) return;  // nothing to draw: at the end from the start
  for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
    QRectF blockRect = layout->blockBoundingRect(block);
    QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      QTextLine line = lines->lineAt(i);
      double top = blockRect.top() + line.y();
      lines_.push_back({top, top + line.height()});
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
  double stop = lines_[end - 1].bottom;
  QPainter& painter = graphics_.Painter();
  painter.save();
  painter.translate(static_cast<double>(x), static_cast<double>(y) - start);
  QRectF clip(0, start, document_->textWidth(), stop - start);
  painter.setClipRect(clip);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  document_->documentLayout()->draw(&painter, context);
  painter.restore();
  next_ = end;
}

}  // namespace fw
