#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct CaseInput {
  int64_t sex = 0;  // 0 Male, 1 Female
  int64_t age = 10;
  std::string name;
  std::vector<int64_t> items;  // marked items
};

// Enters a whole case through the real windows, the way a user would: the
// splash hand-over, "Enter Data", sex, age, name, the marks situation by
// situation, "Show Results" (answering Yes when no item is marked). Returns
// the text of the report that the results window shows. Runs inside a
// ProgramTest.
std::string RunCase(const CaseInput& input);

// Enters the case's pupil data and marks without asking for results.
void EnterCase(const CaseInput& input);

}  // namespace testing_support
