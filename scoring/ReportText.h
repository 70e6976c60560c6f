#pragma once
#include <cstdint>
#include <string>

namespace ovra::scoring {

// The line conventions every section of the report writes with.
struct ReportText {
  std::string rule;     // sixty en dashes
  std::string lineEnd;  // carriage return alone
  std::string indent;   // one blank before every line but the first

  std::string Line(const std::string& content) const { return indent + content + lineEnd; }
  std::string RuleLine() const { return Line(rule); }
  // Line ends alone; after a finished line each one shows as an empty line.
  std::string Ends(int64_t count) const;
};

std::string DashRule();

}  // namespace ovra::scoring
