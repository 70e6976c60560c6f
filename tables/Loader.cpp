/*
 * Copies the constant reference tables into the application object: item codes, norm tables, the
 * three situational tables, profile titles and mean texts, then the parsed means and the section
 * and item maps. Load runs the steps in a fixed order. ParseTypeMeans must follow LoadTypeMeans,
 * since it reads the texts that step writes. The norm tables are loaded by one loop over a
 * descriptor list, and the three situational tables by one shared helper.
 */
#include "tables/Loader.h"

#include <string>

#include "app/App.h"
#include "framework/Text.h"
#include "tables/Data.h"

namespace ovra::tables {
namespace {

// Each write fetches the application object anew and nothing is held between
// writes: a failing write stops the load there, with everything before it kept.

void LoadItemKey() {
  // An item listed under two codes would keep the code of the later list.
  for (const auto& scale : kItemKey)
    for (int64_t item : scale.items) App::Instance().factor(item) = scale.code;
}

// Pairs a norm table on the application object with its constant rows, so one loop fills all ten.
struct NormTable {
  fw::Array2<std::string> App::*cells;
  const std::vector<NormRow>* rows;
};
const NormTable kNormTables[] = {
    {&App::ovr, &kOvr}, {&App::unr, &kUnr}, {&App::adh, &kAdh}, {&App::sap, &kSap}, {&App::sai, &kSai},
    {&App::opd, &kOpd}, {&App::dif, &kDif}, {&App::avo, &kAvo}, {&App::del, &kDel}, {&App::leh, &kLeh},
};

void LoadNormTables() {
  for (const auto& table : kNormTables) {
    // Rows start at 0, so a raw score of 0 reads the first row.
    int64_t row = 0;
    for (const auto& texts : *table.rows) {
      (App::Instance().*table.cells)(row, 1) = texts.tScore;
      (App::Instance().*table.cells)(row, 2) = texts.percentile;
      ++row;
    }
  }
}

using SituationalCells = fw::Array1<int64_t> App::*;

void FillRun(SituationalCells cells, const ConstantRun& run) {
  for (int64_t i = run.first; i <= run.last; ++i) (App::Instance().*cells)(i) = run.value;
}

void SetEach(SituationalCells cells, int64_t first, const std::vector<int64_t>& values) {
  int64_t i = first;
  for (int64_t value : values) (App::Instance().*cells)(i++) = value;
}

// Writes the runs in index order. Rising and top take their start from the run before them, while
// floor and plateau carry their own bounds.
void LoadSituationalTable(SituationalCells cells, const SituationalTable& table) {
  FillRun(cells, table.floor);
  SetEach(cells, table.floor.last + 1, table.rising);
  FillRun(cells, table.plateau);
  SetEach(cells, table.plateau.last + 1, table.top);
}

void LoadSituationalTables() {
  LoadSituationalTable(&App::situpeers, kSituPeers);
  LoadSituationalTable(&App::situteach, kSituTeach);
  LoadSituationalTable(&App::situacad, kSituAcad);
}

void LoadTypeTitles() {
  for (int64_t t = 1; t <= kProfileTypes; ++t)
    App::Instance().gTitle(t) = kTypeTitles[static_cast<size_t>(t - 1)];
}

void LoadTypeMeans() {
  for (int64_t t = 1; t <= kProfileTypes; ++t)
    App::Instance().typemean(t) = kTypeMeans[static_cast<size_t>(t - 1)];
}

// The numeric profiles are read back from the texts just written, so the two
// can never disagree.
void ParseTypeMeans() {
  // Each mean text ends in a comma, so fields 1 to 6 are read one per column, and the empty field
  // after the last comma is never read.
  for (int64_t t = 1; t <= kProfileTypes; ++t)
    for (int64_t k = 1; k <= kProfileColumns; ++k)
      App::Instance().gArray(t, k) =
          static_cast<int64_t>(fw::Val(fw::NthField(App::Instance().typemean(t), ",", k)));
}

void LoadSectionMap() {
  int64_t section = 1;
  // Every situation in a section's span points back to that section's number, counted from 1 in
  // table order.
  for (const auto& situations : kSectionSituations) {
    for (int64_t s = situations.first; s <= situations.last; ++s) App::Instance().sitpoint(s) = section;
    ++section;
  }
}

void LoadItemMap() {
  int64_t situation = 1;
  for (const auto& items : kSituationItems) {
    // Situation n gets its first item in column 1 of qpoint and its last item in column 2.
    App::Instance().qpoint(situation, 1) = items.first;
    App::Instance().qpoint(situation, 2) = items.last;
    ++situation;
  }
}

}  // namespace

void Load() {
  LoadItemKey();
  LoadNormTables();
  LoadSituationalTables();
  LoadTypeTitles();
  LoadTypeMeans();
  // Must follow LoadTypeMeans, because it parses the texts that step writes.
  ParseTypeMeans();
  LoadSectionMap();
  LoadItemMap();
}

}  // namespace ovra::tables
