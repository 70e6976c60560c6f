#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/ScopedApp.h"

namespace scoring_test {

// A registered application object holding reference tables that agree with
// every value the report's tests rely on, and a boy of ten with no marks.
class ReferenceCase {
 public:
  ReferenceCase();
  ovra::App& app() { return scoped_.app(); }
  void Mark(std::initializer_list<int64_t> items) { Mark(std::vector<int64_t>(items)); }
  void Mark(const std::vector<int64_t>& items);
  void MarkAll();

 private:
  testing_support::ScopedApp scoped_;
};

// Lines joined the way the report ends each of them.
std::string ReportLines(const std::vector<std::string>& lines);
// The report indent followed by the sixty-dash rule.
std::string RuleLine();
std::string Wording(int64_t item);

}  // namespace scoring_test
