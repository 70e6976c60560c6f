/*
 * Writes each part of the report through a ReportWriter: the header, the endorsed items and scale
 * table, the ordered profile types, the optional notes, the discriminant result and the situtype
 * T-scores. Later sections only append, so WriteHeader must come first, because its Store replaces
 * all earlier text. Columns are cut with LeftField and RightField, and the gaps between them come
 * from Blanks.
 */
#include "scoring/Sections.h"

#include <array>

#include "framework/Text.h"
#include "scoring/Credit.h"
#include "scoring/Scales.h"

namespace ovra::scoring {
namespace {

std::string_view Blanks(int64_t count) {
  // Every view comes from one run of 24 blanks, so any count from 0 to 24 costs no allocation.
  static constexpr std::string_view kBlanks = "                        ";
  return kBlanks.substr(0, static_cast<size_t>(count));
}

// Row 0, which items of no scale get, matches no part, so such items are never listed.
bool IsPart(const Composite& composite, int64_t row) {
  for (ScaleRow part : composite.parts)
    if (row == part) return true;
  return false;
}

}  // namespace

// Any value other than 0 prints as Female.
std::string SexText(int64_t sex) { return sex == 0 ? "Male" : "Female"; }

void WriteHeader(ReportWriter& out, const App& app, const std::string& sexText,
                 const std::string& shortDate) {
  const ReportText& t = out.text();
  out.Store("OVRA Zorevodav", t.indent, kAuthorCredit, t.lineEnd, t.lineEnd);
  out.Append(t.lineEnd, t.indent, "Student name: ", app.name, t.lineEnd);
  out.Line("Sex of student: ", sexText);
  out.Line("Age of student: ", fw::Str(app.age));
  out.Append(t.indent, "Date: ", shortDate, t.lineEnd, t.lineEnd);
}

void WriteScaleSection(ReportWriter& out, const App& app, const RawScores& raw, const ResultTable& result) {
  const ReportText& t = out.text();
  // The scale of each endorsed item (0 for none), found once for both lists.
  std::array<int64_t, 157> endorsed{};
  // Index 0 is unused so that items 1..156 index directly. Items scored other than 1 keep 0.
  for (int64_t i = 1; i <= 156; ++i)
    if (app.score(i) == 1) endorsed[static_cast<size_t>(i)] = SyndromeRowOf(app.factor(i));
  bool first = true;
  for (const auto& composite : Composites()) {
    // Only the second and later headings are preceded by a line end, which leaves one empty line
    // between the two lists.
    out.Append(first ? "" : t.lineEnd, t.indent, composite.endorsedHeading, t.lineEnd);
    first = false;
    for (int64_t i = 1; i <= 156; ++i)
      if (IsPart(composite, endorsed[static_cast<size_t>(i)])) out.Line("   ", app.ovra(i));
  }
  out.Ends(2);

  out.RuleLine();
  out.Line("Scale", Blanks(15), "Raw Score", Blanks(5), "T-Score", Blanks(5), "Percentile");
  out.RuleLine();
  for (const auto& scale : PrintedScales()) {
    if (!IsShown(scale.shown, app.sex, app.age)) continue;
    // The raw score is right-aligned in 5 characters, the T-score in 9 and the percentile in 13. A
    // T-score text of 57 gets 7 blanks before it.
    out.Line(LeftField(scale.label, 20), RightField{fw::Str(raw(scale.row)), 5, 5}, Blanks(4),
             RightField{result(scale.row, 1), 10, 9}, Blanks(2), RightField{result(scale.row, 2), 15, 13});
  }
  out.RuleLine();
}

void WriteProfileSection(ReportWriter& out, const App& app, const GdsList& gds) {
  out.Ends(4);
  out.RuleLine();
  out.Line("Syndromic Profile Analysis");
  out.RuleLine();
  out.Line("GDS Score", Blanks(5), "Title");
  for (int64_t type : OrderProfileTypes(gds))
    out.Line(RightField{fw::Str(gds(type)), 5, 6}, Blanks(8), app.gTitle(type));
  out.RuleLine();
}

void WriteNotePair(ReportWriter& out, const App& app, const ResultTable& result) {
  const ReportText& t = out.text();
  NotesDue due = DueNotes(app.sex, app.age, result(kDelinquent, 2), result(kLethargic, 2));
  if (due.delinquent)
    out.Append(t.indent, "*Note: several Delinquent items endorsed", t.lineEnd, t.lineEnd, t.lineEnd);
  if (due.lethargic)
    out.Append(t.indent, "*Note: several Lethargic items endorsed", t.lineEnd, t.lineEnd, t.lineEnd);
}

void WriteDiscriminantSection(ReportWriter& out, const DiscriminantScores& scores) {
  out.Ends(4);
  out.RuleLine();
  out.Line("Discriminant Classification");
  out.RuleLine();
  out.Line("Normal discriminant score = ", fw::Str(scores.normal));
  out.Line("SED discriminant score = ", fw::Str(scores.sed));
  out.Line("Classification: ", Classify(scores));
  out.RuleLine();
}

void WriteSitutypeSection(ReportWriter& out, const SitutypeValues& tscores) {
  out.Ends(4);
  out.RuleLine();
  out.Line("Situtype", Blanks(21), "T-Score");
  out.RuleLine();
  // Each T-score follows its label directly, so the label's padding is what lines the T-scores up
  // in one column.
  for (size_t s = 0; s < Situtypes().size(); ++s) out.Line(Situtypes()[s].label, fw::Str(tscores[s]));
  out.RuleLine();
}

}  // namespace ovra::scoring
