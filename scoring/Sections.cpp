#include "scoring/Sections.h"

#include "framework/Text.h"
#include "scoring/Credit.h"
#include "scoring/Scales.h"

namespace ovra::scoring {
namespace {

std::string Blanks(int64_t count) { return std::string(static_cast<size_t>(count), ' '); }

// The text right-aligned in a field of `width`, after `pad` blanks.
std::string Field(const std::string& value, int64_t pad, int64_t width) {
  return fw::Right(Blanks(pad) + value, width);
}

bool OnList(const Composite& composite, const std::string& code) {
  for (ScaleRow part : composite.parts)
    if (code == CodeOf(part)) return true;
  return false;
}

}  // namespace

std::string SexText(int64_t sex) { return sex == 0 ? "Male" : "Female"; }

void WriteHeader(ReportSink& out, const ReportText& text, const App& app, const std::string& sexText,
                 const std::string& shortDate) {
  out.Store(std::string("OVRA Zorevodav") + text.indent + kAuthorCredit + text.Ends(2));
  out.Append(text.lineEnd + text.Line("Student name: " + app.name));
  out.Append(text.Line("Sex of student: " + sexText));
  out.Append(text.Line("Age of student: " + fw::Str(app.age)));
  out.Append(text.Line("Date: " + shortDate) + text.lineEnd);
}

void WriteScaleSection(ReportSink& out, const ReportText& text, const App& app, const RawScores& raw,
                       const ResultTable& result) {
  bool first = true;
  for (const auto& composite : Composites()) {
    out.Append((first ? "" : text.lineEnd) + text.Line(composite.endorsedHeading));
    first = false;
    for (int64_t i = 1; i <= 156; ++i)
      if (app.score(i) == 1 && OnList(composite, app.factor(i)))
        out.Append(text.Line("   " + app.ovra(i)));
  }
  out.Append(text.Ends(2));

  out.Append(text.RuleLine());
  out.Append(text.Line("Scale" + Blanks(15) + "Raw Score" + Blanks(5) + "T-Score" + Blanks(5) +
                       "Percentile"));
  out.Append(text.RuleLine());
  for (const auto& scale : PrintedScales()) {
    if (!IsShown(scale.shown, app.sex, app.age)) continue;
    out.Append(text.Line(fw::Left(scale.label, 20) + Field(fw::Str(raw(scale.row)), 5, 5) +
                         Blanks(4) + Field(result(scale.row, 1), 10, 9) + Blanks(2) +
                         Field(result(scale.row, 2), 15, 13)));
  }
  out.Append(text.RuleLine());
}

void WriteProfileSection(ReportSink& out, const ReportText& text, const App& app, const GdsList& gds) {
  out.Append(text.Ends(4));
  out.Append(text.RuleLine());
  out.Append(text.Line("Syndromic Profile Analysis"));
  out.Append(text.RuleLine());
  out.Append(text.Line("GDS Score" + Blanks(5) + "Title"));
  for (int64_t type : OrderProfileTypes(gds))
    out.Append(text.Line(Field(fw::Str(gds(type)), 5, 6) + Blanks(8) + app.gTitle(type)));
  out.Append(text.RuleLine());
}

void WriteNotePair(ReportSink& out, const ReportText& text, const App& app, const ResultTable& result) {
  NotesDue due = DueNotes(app.sex, app.age, result(kDelinquent, 2), result(kLethargic, 2));
  if (due.delinquent) out.Append(text.indent + "*Note: several Delinquent items endorsed" + text.Ends(3));
  if (due.lethargic) out.Append(text.indent + "*Note: several Lethargic items endorsed" + text.Ends(3));
}

void WriteDiscriminantSection(ReportSink& out, const ReportText& text, const DiscriminantScores& scores) {
  out.Append(text.Ends(4));
  out.Append(text.RuleLine());
  out.Append(text.Line("Discriminant Classification"));
  out.Append(text.RuleLine());
  out.Append(text.Line("Normal discriminant score = " + fw::Str(scores.normal)));
  out.Append(text.Line("SED discriminant score = " + fw::Str(scores.sed)));
  out.Append(text.Line("Classification: " + Classify(scores)));
  out.Append(text.RuleLine());
}

void WriteSitutypeSection(ReportSink& out, const ReportText& text, const SitutypeValues& tscores) {
  out.Append(text.Ends(4));
  out.Append(text.RuleLine());
  out.Append(text.Line("Situtype" + Blanks(21) + "T-Score"));
  out.Append(text.RuleLine());
  for (size_t s = 0; s < Situtypes().size(); ++s)
    out.Append(text.Line(Situtypes()[s].label + fw::Str(tscores[s])));
  out.Append(text.RuleLine());
}

}  // namespace ovra::scoring
