#pragma once
#include <array>

namespace ovra {

// The rating form's wording, indexed from 1 as the form numbers it; element 0 is "".
extern const std::array<const char*, 157> kItemTexts;      // items 1..156
extern const std::array<const char*, 30> kQuestions;       // situations 1..29
extern const std::array<const char*, 7> kSectionHeadings;  // sections 1..6

}  // namespace ovra
