/*
 * Reads a printed PDF by running poppler's command-line tools through a shell pipe and parsing
 * their text output. ReadPdf takes the page count, page size and title from pdfinfo's "Key: value"
 * lines and splits pdftotext's layout text into pages at form feeds. ReadBoxes then runs pdftotext
 * a second time in bounding-box mode for the page size and word boxes, which WordsOffThePage
 * compares. Words and TempPdfPath stand apart as helpers for the tests.
 */
#include "tests/support/Pdf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>

namespace testing_support {
namespace {

// Collects the command's whole standard output; a pipe that fails to open gives an empty string,
// and the unique_ptr closes the pipe with pclose on every return path.
std::string Run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

// Returns the rest of the line after "key:" and its leading spaces, e.g. "Pages:          3\n"
// with key "Pages" gives "3"; an absent key gives "".
std::string Field(const std::string& info, const std::string& key) {
  size_t at = info.find(key + ":");
  if (at == std::string::npos) return {};
  size_t start = info.find_first_not_of(' ', at + key.size() + 1);
  // With no newline after the value, find gives npos and substr clamps, so the value runs to the
  // end of the text.
  return info.substr(start, info.find('\n', start) - start);
}

// Fonts may print "fi" and the like as one ligature glyph; the text means the letters.
std::string WithoutLigatures(std::string text) {
  static const std::pair<const char*, const char*> kLigatures[] = {{"\xEF\xAC\x80", "ff"},
                                                                   {"\xEF\xAC\x81", "fi"},
                                                                   {"\xEF\xAC\x82", "fl"},
                                                                   {"\xEF\xAC\x83", "ffi"},
                                                                   {"\xEF\xAC\x84", "ffl"}};
  // Each glyph is replaced in place and the search resumes at the replacement's start.
  for (const auto& [glyph, letters] : kLigatures)
    for (size_t at = text.find(glyph); at != std::string::npos; at = text.find(glyph, at))
      text.replace(at, 3, letters);
  return text;
}

// Skips the space, the name and `="` (name.size() + 3 characters): for `<word xMin="72.5"`, atof
// parses 72.5 and stops at the closing quote. A missing attribute reads as 0.
double Attribute(const std::string& tag, const std::string& name) {
  size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + name.size() + 3);
}

// The page size and word boxes that pdftotext's bounding-box output gives.
void ReadBoxes(const std::string& path, PdfFacts& facts) {
  const std::string html = Run("pdftotext -bbox '" + path + "' - 2>/dev/null");
  // Only the first page tag is read, so pageWidth and pageHeight are those of the first page.
  size_t page = html.find("<page ");
  if (page != std::string::npos) {
    const std::string tag = html.substr(page, html.find('>', page) - page);
    facts.pageWidth = Attribute(tag, "width");
    facts.pageHeight = Attribute(tag, "height");
  }
  // Searching again from at + 1 moves past the word tag just read.
  for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    const std::string tag = html.substr(at, html.find('>', at) - at);
    facts.words.push_back(
        {Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"), Attribute(tag, "yMax")});
  }
}

}  // namespace

// Every word is measured against the first page's size, since that is the only size ReadBoxes
// keeps.
size_t WordsOffThePage(const PdfFacts& pdf) {
  size_t off = 0;
  for (const PdfBox& word : pdf.words)
    if (word.left < 0 || word.top < 0 || word.right > pdf.pageWidth || word.bottom > pdf.pageHeight) ++off;
  return off;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

PdfFacts ReadPdf(const std::string& path) {
  PdfFacts facts;
  // A missing file leaves every fact at its default: 0 pages, empty texts and no boxes.
  if (!std::filesystem::exists(path)) return facts;
  std::string info = Run("pdfinfo '" + path + "' 2>/dev/null");
  // atoi of an empty field gives 0 pages, and then no page texts are split off.
  facts.pages = std::atoi(Field(info, "Pages").c_str());
  facts.pageSize = Field(info, "Page size");
  facts.title = Field(info, "Title");
  std::string text = WithoutLigatures(Run("pdftotext -layout '" + path + "' - 2>/dev/null"));
  size_t start = 0;
  // At most facts.pages pieces are taken; a last page with no form feed after it runs to the end,
  // e.g. "A\fB" with 2 pages gives "A" and "B".
  for (int page = 0; page < facts.pages; ++page) {
    size_t end = text.find('\f', start);
    facts.pageText.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ReadBoxes(path, facts);
  return facts;
}

// The process id keeps test processes running at once from sharing a file, and removing any old
// file means a test sees only what it printed.
std::string TempPdfPath(const std::string& stem) {
  auto dir = std::filesystem::temp_directory_path();
  auto path = dir / (stem + "-" + std::to_string(getpid()) + ".pdf");
  std::filesystem::remove(path);
  return path.string();
}

}  // namespace testing_support
