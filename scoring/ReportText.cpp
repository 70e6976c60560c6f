#include "scoring/ReportText.h"

namespace ovra::scoring {

std::string ReportText::Ends(int64_t count) const {
  std::string ends;
  for (int64_t i = 0; i < count; ++i) ends += lineEnd;
  return ends;
}

std::string DashRule() {
  std::string rule;
  for (int i = 0; i < 60; ++i) rule += "\u2013";
  return rule;
}

}  // namespace ovra::scoring
