#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QTextDocument;

namespace fw {

// A page context: the printable area of a US Letter page with half-inch
// margins, 540 x 720, in points, its origin at the area's top-left corner.
class Graphics {
 public:
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // A page context that prints to a PDF file.
  static std::unique_ptr<Graphics> ToPdfFile(const std::string& path);
  // Takes over a printer the user set up in the print dialog.
  static std::unique_ptr<Graphics> ForPrinter(std::unique_ptr<QPrinter> printer);

  void NextPage();
  QPainter& Painter();

 private:
  explicit Graphics(std::unique_ptr<QPrinter> printer);
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};

// Shows the print dialog; nothing when the user cancels.
std::unique_ptr<Graphics> OpenPrinterDialog();

// Lays styled text out at a block width and draws it block by block. It draws
// whole lines only and consumes at least one line per block, so a print loop
// always ends.
class StyledTextPrinter {
 public:
  StyledTextPrinter(Graphics& graphics, const QTextDocument& text, int64_t width);
  ~StyledTextPrinter();
  StyledTextPrinter(const StyledTextPrinter&) = delete;
  StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

  // True once all of the text has been drawn. (EOF is a C macro.)
  bool Eof() const;
  void DrawBlock(int64_t x, int64_t y, int64_t height);

 private:
  Graphics& graphics_;
  std::unique_ptr<QTextDocument> document_;
  struct Line {
    double top;
    double bottom;
  };
  std::vector<Line> lines_;
  size_t next_ = 0;
};

}  // namespace fw
