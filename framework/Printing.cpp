#include "framework/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <utility>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "framework/PrintDialog.h"
#include "framework/QtParts.h"
#include "framework/Seams.h"
#include "framework/Window.h"

namespace fw {
namespace {

constexpr double kHalfInch = 36;

double PointsPer(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter:
      return 72 / 25.4;
    case QPageLayout::Point:
      return 1;
    case QPageLayout::Inch:
      return 72;
    case QPageLayout::Pica:
      return 12;
    case QPageLayout::Didot:
      return 0.376 * 72 / 25.4;
    case QPageLayout::Cicero:
      return 12 * 0.376 * 72 / 25.4;
  }
  return 1;
}

// The page is upright, one unit is one point, and the printer keeps the
// whole paper, its origin at the paper's corner, so that the layer sets the
// margins itself: a printer may refuse margins the dialog did not offer, or
// hold them in other units.
void SetUpPage(QPrinter& printer) {
  printer.setResolution(72);
  printer.setFullPage(true);
  printer.setPageOrientation(QPageLayout::Portrait);
  // The printer's own margins, asked for again for the upright page and in
  // points: held in other units they were rounded.
  printer.setPageMargins(QMarginsF(), QPageLayout::Point);
  printer.setPageSize(printer.pageLayout().pageSize());
}

// The layer picks the pages itself: those of the chosen range and, among
// them, the odd or even ones by the printout's own numbers. The print server
// would pick again out of the pages it gets, by their places in the job, so
// it is asked for neither. It puts the pages last first where the dialog
// asked for it; the printer has nothing of its own for that.
PageSet SetUpJob(QPrinter& printer) {
  QPrintEngine* engine = printer.printEngine();
  const QVariant held = engine->property(kServerJobOptions);
  if (!held.isValid()) return PageSet::All;  // no print server gets the job: a PDF file
  const bool ranged = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
  const QStringList options = held.toStringList();
  QStringList kept;
  PageSet set = PageSet::All;
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    const QString& name = options[i];
    const QString& value = options[i + 1];
    if (name == QLatin1String("page-set")) {
      if (value == QLatin1String("odd")) set = PageSet::Odd;
      if (value == QLatin1String("even")) set = PageSet::Even;
    } else if (!(ranged && name == QLatin1String("page-ranges"))) {
      kept << name << value;
    }
  }
  if (printer.pageOrder() == QPrinter::LastPageFirst)
    kept << QStringLiteral("outputorder") << QStringLiteral("reverse");
  if (kept != options) engine->setProperty(kServerJobOptions, kept);
  return set;
}

QPageSize PaperNamed(const std::string& paper) {
  if (paper == "Letter") return QPageSize(QPageSize::Letter);
  if (paper == "A4") return QPageSize(QPageSize::A4);
  if (paper == "A5") return QPageSize(QPageSize::A5);
  if (paper == "Legal") return QPageSize(QPageSize::Legal);
  throw IllegalCastException("unknown paper " + paper);
}

}  // namespace

PageFrame FrameOf(const QPageLayout& layout) {
  PageFrame frame;
  // The paper in whole points, as the printer writes it out.
  const QRect paper = layout.fullRectPoints();
  frame.width = paper.width();
  frame.height = paper.height();
  const QMarginsF least = layout.minimumMargins() * PointsPer(layout.units());
  frame.unprintable = {least.left(), least.top(), least.right(), least.bottom()};
  frame.margins = {std::max(kHalfInch, least.left()), std::max(kHalfInch, least.top()),
                   std::max(kHalfInch, least.right()), std::max(kHalfInch, least.bottom())};
  return frame;
}

double FitScale(const PageFrame& frame, double right, double bottom) {
  const Edges& margin = frame.margins;
  // A block on the paper's printable part stays as it is (Letter, A4); a
  // smaller paper gets it shrunk to fit within the margins.
  if (margin.left + right <= frame.width - frame.unprintable.right &&
      margin.top + bottom <= frame.height - frame.unprintable.bottom)
    return 1.0;
  double scale = 1.0;
  const double width = frame.width - margin.left - margin.right;
  const double height = frame.height - margin.top - margin.bottom;
  if (right > width) scale = std::min(scale, width / right);
  if (bottom > height) scale = std::min(scale, height / bottom);
  return scale;
}

Graphics::Graphics(std::unique_ptr<QPrinter> printer, PageSet pages)
    : printer_(std::move(printer)), pages_(pages) {
  frame_ = FrameOf(printer_->pageLayout());
}

Graphics::~Graphics() {
  // A blank page the printout asked for is printed too, as is a printout
  // with nothing drawn on it.
  if (Chosen(page_) && !begun_) BeginPage();
  if (painter_) painter_->end();  // finishes the job
}

bool Graphics::Chosen(int page) const {
  if (pages_ != PageSet::All && (page % 2 == 1) != (pages_ == PageSet::Odd)) return false;
  const QPageRanges ranges = printer_->pageRanges();
  return printer_->printRange() != QPrinter::PageRange || ranges.isEmpty() || ranges.contains(page);
}

void Graphics::BeginPage() {
  // The job begins with its first chosen page.
  if (painter_)
    printer_->newPage();
  else
    painter_ = std::make_unique<QPainter>(printer_.get());
  begun_ = true;
  // From the printer's device units to points from the margins' corner.
  const double perPoint = printer_->resolution() / 72.0;
  QTransform toPage;
  toPage.scale(perPoint, perPoint);
  toPage.translate(frame_.margins.left, frame_.margins.top);
  painter_->setTransform(toPage);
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
  const PageSet pages = SetUpJob(*printer);
  printer->setDocName(ToQt(PrintoutTitle()));
  return std::unique_ptr<Graphics>(new Graphics(std::move(printer), pages));
}

void Graphics::NextPage() {
  if (Chosen(page_) && !begun_) BeginPage();
  ++page_;
  begun_ = false;
}

QPainter* Graphics::PagePainter() {
  if (!Chosen(page_)) return nullptr;
  if (!begun_) BeginPage();
  return painter_.get();
}

bool Graphics::PrintsNothing() const { return painter_ == nullptr && !Chosen(page_); }

std::string PrintoutTitle() {
  if (const Window* window = ActingWindow()) {
    std::string title = window->Title();
    if (!title.empty()) return title;
  }
  const Application* app = CurrentApplication();
  return app != nullptr ? app->PackageInfo : std::string();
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
  const size_t first = std::exchange(next_, end);
  QPainter* painter = graphics_.PagePainter();
  if (painter == nullptr) return;  // a page outside the chosen range
  painter->save();
  painter->scale(scale, scale);
  painter->translate(static_cast<double>(x), static_cast<double>(y) - start);
  painter->setPen(QColor(ink_.r, ink_.g, ink_.b));
  // Line by line: nothing of the text outside the block reaches the page.
  for (size_t i = first; i < end; ++i)
    lines_[i].layout->lineAt(lines_[i].index).draw(painter, lines_[i].layout->position());
  painter->restore();
}

}  // namespace fw
