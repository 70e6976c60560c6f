#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// Where a word's glyphs lie on its page, in points from the top-left corner.
struct PdfBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct PdfFacts {
  int pages = 0;
  std::string title;                  // the document's Title
  std::string pageSize;               // as pdfinfo reports it, e.g. "612 x 792 pts (letter)"
  std::vector<std::string> pageText;  // one text per page, ligatures spelt out
  double pageWidth = 0;               // of the first page, in points
  double pageHeight = 0;
  std::vector<PdfBox> words;  // of every page
};

// Reads a printed PDF with poppler's tools.
PdfFacts ReadPdf(const std::string& path);
// How many of the printed words reach past an edge of their page.
size_t WordsOffThePage(const PdfFacts& pdf);
// The words of a text, in order, without the blanks between them.
std::vector<std::string> Words(const std::string& text);
// A fresh file name in the temporary folder.
std::string TempPdfPath(const std::string& stem);

}  // namespace testing_support
