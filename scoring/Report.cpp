#include "scoring/Report.h"

#include "framework/Text.h"
#include "scoring/Sections.h"

namespace ovra::scoring {

void WriteReport(ReportSink& out, const std::string& shortDate) {
  const App& app = App::Instance();
  ReportText text;
  text.rule = DashRule();
  out.Store("");
  text.lineEnd = fw::Chr(13);
  text.indent = " ";

  // Each step computes what it needs just before writing it, so a failure
  // leaves the report complete up to that step.
  RawScores raw = CountRawScores(app);
  std::string sexText = SexText(app.sex);
  ResultTable result = ConvertNorms(app, raw);
  WriteHeader(out, text, app, sexText, shortDate);
  WriteScaleSection(out, text, app, raw, result);
  CoreTScores core = DeriveCoreTScores(result);
  WriteProfileSection(out, text, app, ComputeGdsScores(app, core));
  WriteNotePair(out, text, app, result);
  WriteDiscriminantSection(out, text, ComputeDiscriminantScores(core));
  WriteNotePair(out, text, app, result);
  GroupValues groups = EvaluateGroups(app);
  WriteSitutypeSection(out, text, LookUpSitutypes(app, SumSitutypes(groups)));
}

std::string ComposeReport(const std::string& shortDate) {
  StringSink sink;
  WriteReport(sink, shortDate);
  return sink.text;
}

}  // namespace ovra::scoring
