#pragma once
#include <string>
#include <vector>

namespace testing_support {

struct PdfFacts {
  int pages = 0;
  std::string pageSize;               // as pdfinfo reports it, e.g. "612 x 792 pts (letter)"
  std::vector<std::string> pageText;  // one text per page
};

// Reads a printed PDF with poppler's tools.
PdfFacts ReadPdf(const std::string& path);
// A fresh file name in the temporary folder.
std::string TempPdfPath(const std::string& stem);

}  // namespace testing_support
