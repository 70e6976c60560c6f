#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Controls.h"

class QPageLayout;
class QPainter;
class QPrinter;
class QTextDocument;
class QTextLayout;

namespace fw {

struct Edges {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// A printed page as the printer holds it, every figure in points.
struct PageFrame {
  double width = 0;  // of the paper, as it lies
  double height = 0;
  Edges unprintable;   // the printer's own margins
  Edges margins;       // the page's: half an inch, or the printer's own where larger
  double originX = 0;  // where the printer puts the painter's origin
  double originY = 0;
};

// Reads a printer's page layout in points, whatever units it holds.
PageFrame FrameOf(const QPageLayout& layout);

// The factor that makes a block reaching from the margins' corner to (right,
// bottom) fit the page: 1 while it lies on the paper's printable part, else
// the smaller factor that fits it within the margins. Never above 1.
double FitScale(const PageFrame& frame, double right, double bottom);

// A page context: the page the user chose in the print dialog, upright, in
// points, its origin at the corner of the page's margins.
class Graphics {
 public:
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // A page context that prints to a PDF file, on US Letter unless another
  // paper is named ("A4", "Letter", ...).
  static std::unique_ptr<Graphics> ToPdfFile(const std::string& path, const std::string& paper = "Letter");
  // Takes over a printer the user set up in the print dialog, with its paper.
  static std::unique_ptr<Graphics> ForPrinter(std::unique_ptr<QPrinter> printer);

  void NextPage();
  QPainter& Painter();
  double FitScale(double right, double bottom) const { return fw::FitScale(frame_, right, bottom); }

 private:
  explicit Graphics(std::unique_ptr<QPrinter> printer);
  void PlaceOrigin();
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  PageFrame frame_;
};

// Shows the print dialog; nothing when the user cancels.
std::unique_ptr<Graphics> OpenPrinterDialog();

// Lays styled text out at a block width and draws it block by block. Each
// block gets the whole lines that fit it, drawn one by one, so every line is
// on the paper exactly once; at least one line goes into each block, so a
// print loop always ends. A block too large for the paper is drawn scaled
// down as a whole, so that no line is cut.
class StyledTextPrinter {
 public:
  StyledTextPrinter(Graphics& graphics, const QTextDocument& text, int64_t width, Color ink = Color{0, 0, 0});
  ~StyledTextPrinter();
  StyledTextPrinter(const StyledTextPrinter&) = delete;
  StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

  // True once all of the text has been drawn. (EOF is a C macro.)
  bool Eof() const;
  void DrawBlock(int64_t x, int64_t y, int64_t height);

 private:
  Graphics& graphics_;
  std::unique_ptr<QTextDocument> document_;
  Color ink_;
  double width_;
  struct Line {
    QTextLayout* layout;  // of the line's paragraph, owned by document_
    int index;            // within the paragraph
    double top;           // in the laid-out text
    double bottom;
  };
  std::vector<Line> lines_;
  size_t next_ = 0;
};

}  // namespace fw
