#pragma once
#include <string>

#include "app/App.h"
#include "scoring/Discriminant.h"
#include "scoring/Profile.h"
#include "scoring/ReportText.h"
#include "scoring/Scores.h"
#include "scoring/Situtype.h"

// The report's sections, each appended statement by statement in the order
// the report shows them.
namespace ovra::scoring {

std::string SexText(int64_t sex);

void WriteHeader(ReportWriter& out, const App& app, const std::string& sexText, const std::string& shortDate);
void WriteScaleSection(ReportWriter& out, const App& app, const RawScores& raw, const ResultTable& result);
void WriteProfileSection(ReportWriter& out, const App& app, const GdsList& gds);
void WriteNotePair(ReportWriter& out, const App& app, const ResultTable& result);
void WriteDiscriminantSection(ReportWriter& out, const DiscriminantScores& scores);
void WriteSitutypeSection(ReportWriter& out, const SitutypeValues& tscores);

}  // namespace ovra::scoring
