/*
 * Takes today's date from the current date service and formats it there.
 */
#include "framework/Dates.h"

namespace fw {

Date::Date() : value_(CurrentServices().dates->Today()) {}

std::string Date::ShortDate() const { return CurrentServices().dates->ShortDate(value_); }

}  // namespace fw
