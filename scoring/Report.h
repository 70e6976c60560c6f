#pragma once
#include <string>

#include "scoring/ReportSink.h"

namespace ovra::scoring {

// Writes the whole report for the case in App::Instance(), section by
// section, each statement as soon as it is computed; shortDate is the date
// text shown. Leaves App untouched: the caller marks the report state.
void WriteReport(ReportSink& out, const std::string& shortDate);

std::string ComposeReport(const std::string& shortDate);

}  // namespace ovra::scoring
