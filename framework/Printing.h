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
  Edges unprintable;  // the printer's own margins
  Edges margins;      // the page's: half an inch, or the printer's own where larger
};

// Reads a printer's page layout in points, whatever units it holds.
PageFrame FrameOf(const QPageLayout& layout);

// The factor that makes a block reaching from the margins' corner to (right,
// bottom) fit the page: 1 while it lies on the paper's printable part, else
// the smaller factor that fits it within the margins. Never above 1.
double FitScale(const PageFrame& frame, double right, double bottom);

// The pages of a printout that the dialog's page set lets through, by the
// printout's own page numbers.
enum class PageSet { All, Odd, Even };

// A page context: the page the user chose in the print dialog, upright, in
// points, its origin at the corner of the page's margins. Only the pages of
// the range chosen in the dialog, and of its odd or even pages where it asked
// for them, reach the printer; the printout is titled after the window it is
// printed for.
class Graphics {
 public:
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // A page context that prints to a PDF file, on US Letter unless another
  // paper is named ("A4", "Letter", ...).
  static std::unique_ptr<Graphics> ToPdfFile(const std::string& path, const std::string& paper = "Letter");
  // Takes over a printer the user set up in the print dialog, with its paper,
  // its page range and the page set its job options ask for.
  static std::unique_ptr<Graphics> ForPrinter(std::unique_ptr<QPrinter> printer);

  void NextPage();
  // The painter of the current page, or nullptr when the page is not one of
  // the chosen range.
  QPainter* PagePainter();
  // True while no page of the printout is one of those chosen: a range beyond
  // its last page, or even pages of a one-page printout, print nothing at all.
  bool PrintsNothing() const;
  double FitScale(double right, double bottom) const { return fw::FitScale(frame_, right, bottom); }

 private:
  Graphics(std::unique_ptr<QPrinter> printer, PageSet pages);
  bool Chosen(int page) const;
  void BeginPage();
  std::unique_ptr<QPrinter> printer_;
  PageSet pages_;
  std::unique_ptr<QPainter> painter_;  // from the first chosen page on
  PageFrame frame_;
  int page_ = 1;        // as the printout numbers them, chosen or not
  bool begun_ = false;  // the current page has gone to the printer
};

// The title a printout carries (a job's name, a PDF's Title): that of the
// window it is printed for, or the program's name.
std::string PrintoutTitle();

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
