/*
 * Builds the reference App state used by the scoring tests, plus helpers for the expected report
 * text. ReferenceCase's constructor fills the factor key, the norm tables, the 22 profile types,
 * the situational T-score tables and the item wordings, then sets sex 0 and age 10. Mark and
 * MarkAll then set item scores on that state, and neither clears earlier marks. ReportLines,
 * RuleLine and Wording build text in the report's own form, with each line ending in \r.
 */
#include "tests/scoring/Fixture.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace scoring_test {
namespace {

using ovra::App;

const std::map<std::string, std::vector<int64_t>>& FactorKey() {
  // Built once on first use; each listed item is assigned one factor code.
  static const std::map<std::string, std::vector<int64_t>> key = {
      {"hy", {5, 9, 12, 19, 24, 30, 42, 45, 50, 55, 59, 62, 65, 74, 80, 82, 85, 98, 114}},
      {"ag", {49, 75, 86, 93, 94, 102, 111, 112, 123, 125, 129, 152, 153}},
      {"im", {96, 126, 127, 130, 136, 137, 147, 148, 154}},
      {"op", {6, 10, 13, 28, 33, 40, 52, 53, 95, 101, 115, 117}},
      {"df", {2, 11, 15, 22, 27, 29, 38, 43, 56, 79, 87, 99, 116}},
      {"av", {4, 16, 21, 26, 31, 34, 35, 57, 60, 78}},
      {"dl", {107, 132, 133, 134, 135, 138, 139, 140, 141, 143}},
      {"le", {17, 36, 58, 67, 69, 72, 73, 77, 88, 91, 106}},
  };
  return key;
}

using NormRows = std::vector<std::pair<std::string, std::string>>;

void Store(fw::Array2<std::string>& table, const NormRows& rows) {
  // Row indexes start at 0, and each row's pair goes into columns 1 and 2.
  for (size_t r = 0; r < rows.size(); ++r) {
    table(static_cast<int64_t>(r), 1) = rows[r].first;
    table(static_cast<int64_t>(r), 2) = rows[r].second;
  }
}

// Row 0 as given, evenly rising rows up to `last`, which holds the top texts.
NormRows Rising(int t0, double p0, const std::string& p0Text, int last) {
  // Returns last + 1 rows. For example, Rising(39, 13.5, "13.5", 19) gives row 1 as T "42", since
  // 39 + 60 * 1 / 19 truncates to 42, and P "18.0", since 13.5 + 86.4 / 19 is about 18.05.
  NormRows rows{{std::to_string(t0), p0Text}};
  for (int r = 1; r < last; ++r) {
    double p = p0 + (99.9 - p0) * r / last;
    char text[16];
    // Values under 10 keep two decimals, so the unr table's early rows read like "0.01" rather
    // than "0.0".
    std::snprintf(text, sizeof text, p < 10 ? "%.2f" : "%.1f", p);
    // The T-score uses integer division and truncates, while the percentile is computed in double.
    rows.emplace_back(std::to_string(t0 + (99 - t0) * r / last), text);
  }
  rows.emplace_back("99", "99.999");
  return rows;
}

void FillNorms(App& app) {
  Store(app.adh, Rising(39, 13.5, "13.5", 19));
  Store(app.sap, Rising(45, 30.8, "30.8", 13));
  Store(app.sai, Rising(47, 38.2, "38.2", 9));
  Store(app.opd, Rising(43, 24.1, "24.1", 12));
  Store(app.dif, Rising(40, 15.8, "15.8", 13));
  Store(app.avo, Rising(42, 21.1, "21.1", 10));
  Store(app.ovr, Rising(39, 13.5, "13.5", 36));
  Store(app.unr, Rising(38, 0.01, "0.01", 19));
  Store(app.del, {{"45", "30.8"},
                  {"69", "97.1"},
                  {"72", "98.5"},
                  {"74", "99.1"},
                  {"75", "99.3"},
                  {"80", "99.90"},
                  {"86", "99.984"},
                  {"90", "99.999"},
                  {"93", "99.999"},
                  {"96", "99.999"},
                  {"99", "99.999"}});
  Store(app.leh, {{"44", "27.4"},
                  {"62", "88.4"},
                  {"65", "93.3"},
                  {"69", "97.1"},
                  {"71", "98.2"},
                  {"72", "98.5"},
                  {"74", "99.1"},
                  {"74", "99.1"},
                  {"76", "99.5"},
                  {"80", "99.86"},
                  {"83", "99.95"},
                  {"99", "99.999"}});
}

void FillProfileTypes(App& app) {
  static const std::vector<std::pair<std::string, std::vector<int64_t>>> types = {
      {"Good adjustment", {39, 45, 47, 43, 40, 42}},
      {"Adequate adjustment with inhibition", {39, 45, 47, 43, 58, 42}},
      {"Adequate adjustment with disruptiveness", {55, 45, 47, 43, 40, 42}},
      {"Adequate adjustment with apprehension", {55, 45, 47, 43, 58, 42}},
      {"Adequate adjustment with indifference", {39, 45, 47, 43, 40, 58}},
      {"Marginal adjustment with withdrawal", {39, 45, 47, 44, 61, 61}},
      {"Marginal adjustment with motivational deficits", {54, 45, 47, 43, 61, 62}},
      {"Marginal adjustment with avoidance", {56, 45, 47, 62, 59, 62}},
      {"Marginal adjustment with attention seeking", {57, 45, 47, 62, 40, 45}},
      {"Marginal adjustment with moodiness", {39, 45, 47, 60, 51, 49}},
      {"Marginal adjustment with nonparticipation", {56, 45, 47, 44, 40, 60}},
      {"Marginal adjustment with dependency", {56, 45, 47, 62, 58, 42}},
      {"Undersocialized aggressive", {60, 68, 47, 64, 52, 62}},
      {"Oppositional", {61, 68, 47, 63, 45, 42}},
      {"Provocative, attention seeking", {57, 67, 47, 43, 45, 43}},
      {"Provocative, manipulative", {45, 67, 47, 47, 59, 52}},
      {"Impulsive aggressive", {59, 45, 69, 52, 52, 53}},
      {"Attention-Deficit hyperactive", {63, 67, 69, 44, 44, 49}},
      {"Instrumental aggressive", {63, 71, 73, 69, 52, 64}},
      {"Defiant aggressive", {69, 70, 72, 67, 43, 44}},
      {"Avoidant", {48, 45, 54, 43, 99, 47}},
      {"Schizoid with depressed mood", {57, 53, 54, 64, 49, 99}},
  };
  // Profile type t from 1 to 22 takes entry t - 1 of the list, and its six means go into gArray
  // columns 1 to 6.
  for (int64_t t = 1; t <= 22; ++t) {
    const auto& [title, means] = types[static_cast<size_t>(t - 1)];
    app.gTitle(t) = title;
    for (int64_t k = 1; k <= 6; ++k) app.gArray(t, k) = means[static_cast<size_t>(k - 1)];
  }
}

// Fills 1..Ubound from (index, value) anchors: each anchor's value holds up to
// the next anchor's index, rising evenly (and staying below) in between when
// `rise` is set. The anchors come in ascending order and start at index 1.
void FillSituational(fw::Array1<int64_t>& table,
                     const std::vector<std::tuple<int64_t, int64_t, bool>>& anchors) {
  for (size_t a = 0; a < anchors.size(); ++a) {
    auto [from, value, rise] = anchors[a];
    // The last anchor's range runs through Ubound, and its value stays flat there because next
    // equals value.
    int64_t to = a + 1 < anchors.size() ? std::get<0>(anchors[a + 1]) : table.Ubound() + 1;
    int64_t next = a + 1 < anchors.size() ? std::get<1>(anchors[a + 1]) : value;
    for (int64_t n = from; n < to; ++n)
      table(n) = rise ? value + (next - value) * (n - from) / (to - from) : value;
  }
}

void FillSituationalTables(App& app) {
  // (first index, T-score, rising to the next anchor)
  FillSituational(app.situpeers,
                  {{1, 42, false}, {66, 42, true}, {130, 78, false}, {138, 78, true}, {155, 87, false}});
  FillSituational(app.situacad,
                  {{1, 40, false}, {70, 40, true}, {143, 81, false}, {156, 83, false}, {158, 86, false}});
  FillSituational(app.situteach, {{1, 38, false}, {43, 38, true}, {88, 82, false}, {96, 85, false}});
}

}  // namespace

ReferenceCase::ReferenceCase() {
  // The factor key must be written before any scoring reads app().factor, which is why the
  // constructor fills it first.
  App& a = app();
  for (const auto& [code, items] : FactorKey())
    for (int64_t item : items) a.factor(item) = code;
  FillNorms(a);
  FillProfileTypes(a);
  FillSituationalTables(a);
  for (int64_t i = 1; i <= 156; ++i) a.ovra(i) = Wording(i);
  a.sex = 0;
  a.age = 10;
}

void ReferenceCase::Mark(const std::vector<int64_t>& items) {
  // Only sets the listed items to 1; items marked earlier stay marked.
  for (int64_t item : items) app().score(item) = 1;
}

void ReferenceCase::MarkAll() {
  for (int64_t i = 1; i <= 156; ++i) app().score(i) = 1;
}

std::string ReportLines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, including the last, is followed by \r, matching the report's own line ends.
  for (const auto& line : lines) text += line + "\r";
  return text;
}

std::string RuleLine() {
  std::string line = " ";
  // A leading blank followed by sixty U+2013 en-dash characters.
  for (int i = 0; i < 60; ++i) line += "\u2013";
  return line;
}

std::string Wording(int64_t item) {
  // The wording of item 153 ends in a blank, as the form's does.
  return "Wording of item " + std::to_string(item) + (item == 153 ? " " : "");
}

}  // namespace scoring_test
