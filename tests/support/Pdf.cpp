#include "tests/support/Pdf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace testing_support {
namespace {

std::string Run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

std::string Field(const std::string& info, const std::string& key) {
  size_t at = info.find(key + ":");
  if (at == std::string::npos) return {};
  size_t start = info.find_first_not_of(' ', at + key.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

}  // namespace

PdfFacts ReadPdf(const std::string& path) {
  PdfFacts facts;
  if (!std::filesystem::exists(path)) return facts;
  std::string info = Run("pdfinfo '" + path + "' 2>/dev/null");
  facts.pages = std::atoi(Field(info, "Pages").c_str());
  facts.pageSize = Field(info, "Page size");
  std::string text = Run("pdftotext -layout '" + path + "' - 2>/dev/null");
  size_t start = 0;
  for (int page = 0; page < facts.pages; ++page) {
    size_t end = text.find('\f', start);
    facts.pageText.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return facts;
}

std::string TempPdfPath(const std::string& stem) {
  auto dir = std::filesystem::temp_directory_path();
  auto path = dir / (stem + "-" + std::to_string(getpid()) + ".pdf");
  std::filesystem::remove(path);
  return path.string();
}

}  // namespace testing_support
