#pragma once
#include <string>

#include "framework/Seams.h"

namespace fw {

// A date object set to the current date when made.
class Date {
 public:
  Date();
  std::string ShortDate() const;

 private:
  CalendarDate value_;
};

}  // namespace fw
