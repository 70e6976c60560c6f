#include "scoring/Report.h"

#include "framework/Text.h"
#include "scoring/Sections.h"

namespace ovra::scoring {

void WriteReport(ReportSink& sink, const std::string& shortDate) {
  const App& app = App::Instance();
  ReportText text;
  text.rule = DashRule();
  sink.Store("");
  text.lineEnd = fw::Chr(13);
  text.indent = std::string(1, ' ');
  ReportWriter out(sink, text);

  // Each step computes what it needs just before writing it, so a failure
  // leaves the report complete up to that step.
  RawScores raw = CountRawScores(app);
  std::string sexText = SexText(app.sex);
  ResultTable result = ConvertNorms(app, raw);
  WriteHeader(out, app, sexText, shortDate);
  WriteScaleSection(out, app, raw, result);
  CoreTScores core = DeriveCoreTScores(result);
  WriteProfileSection(out, app, ComputeGdsScores(app, core));
  WriteNotePair(out, app, result);
  WriteDiscriminantSection(out, ComputeDiscriminantScores(core));
  WriteNotePair(out, app, result);
  GroupValues groups = EvaluateGroups(app);
  WriteSitutypeSection(out, LookUpSitutypes(app, SumSitutypes(groups)));
}

std::string ComposeReport(const std::string& shortDate) {
  StringSink sink;
  sink.text.reserve(8192);  // room for the longest report, so it is never copied as it grows
  WriteReport(sink, shortDate);
  return std::move(sink.text);
}

}  // namespace ovra::scoring
