#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "scoring/ReportSink.h"

namespace ovra::scoring {

// The line conventions every section of the report writes with.
struct ReportText {
  std::string rule;     // sixty en dashes
  std::string lineEnd;  // carriage return alone
  std::string indent;   // one blank before every line but the first
};

std::string DashRule();

// Fixed-width fields, counted in characters. They give what fw::Left(text,
// width) and fw::Right(pad blanks + text, width) give, written straight into
// the statement being joined: the report holds dozens of them.
std::string_view LeftField(std::string_view text, int64_t width);
struct RightField {
  std::string_view text;
  int64_t pad;
  int64_t width;
};

inline void AppendPiece(std::string& joined, std::string_view piece) { joined.append(piece); }
void AppendPiece(std::string& joined, const RightField& field);

// Hands the report to the sink statement by statement. Each statement is
// joined whole in one reused buffer first, so writing costs no allocation
// per line.
class ReportWriter {
 public:
  ReportWriter(ReportSink& out, const ReportText& text) : out_(out), text_(text) {}
  const ReportText& text() const { return text_; }

  // Replaces the whole text with the pieces joined.
  template <typename... Pieces>
  void Store(const Pieces&... pieces) {
    Join(pieces...);
    out_.Store(buffer_);
  }
  template <typename... Pieces>
  void Append(const Pieces&... pieces) {
    Join(pieces...);
    out_.Append(buffer_);
  }
  // The indent, the pieces, the line end.
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Append(text_.indent, pieces..., text_.lineEnd);
  }
  void RuleLine() { Line(text_.rule); }
  // Line ends alone; after a finished line each one shows as an empty line.
  void Ends(int64_t count);

 private:
  template <typename... Pieces>
  void Join(const Pieces&... pieces) {
    buffer_.clear();
    (AppendPiece(buffer_, pieces), ...);
  }

  ReportSink& out_;
  const ReportText& text_;
  std::string buffer_;
};

}  // namespace ovra::scoring
