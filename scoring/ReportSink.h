#pragma once
#include <string>

namespace ovra::scoring {

// Where the report goes, statement by statement: the results window shows
// every step as it is written, tests and benchmarks keep a plain string.
class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Replaces the whole text.
  virtual void Store(const std::string& whole) = 0;
  virtual void Append(const std::string& piece) = 0;
};

class StringSink : public ReportSink {
 public:
  void Store(const std::string& whole) override { text = whole; }
  void Append(const std::string& piece) override { text += piece; }

  std::string text;
};

}  // namespace ovra::scoring
