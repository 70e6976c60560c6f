/*
 * Checks what ovra::tables::Load writes into the application object: exactly the expected cells of
 * each reference array and their total, nothing of the case or its wording, and the same arrays on
 * a second load. A cell counts as written when its text is not empty, so through GridOf a number 0
 * counts as unwritten.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/tables/LoadedTables.h"

namespace tables_test {
namespace {

// The rows and columns each array must have written; everything outside stays
// empty. A one-dimensional array has the single column 0. The item key is not
// a rectangle: ItemKeyTest checks each of its elements.
struct Written {
  // Inclusive bounds of the written rectangle.
  int64_t firstRow, lastRow, firstCol, lastCol;
};
// For example ovr must fill rows 0 to 36 in columns 1 and 2 and leave column 0 empty.
const std::map<std::string, Written> kWritten = {
    {"ovr", {0, 36, 1, 2}},       {"unr", {0, 19, 1, 2}},        {"adh", {0, 19, 1, 2}},
    {"sap", {0, 13, 1, 2}},       {"sai", {0, 9, 1, 2}},         {"opd", {0, 12, 1, 2}},
    {"dif", {0, 13, 1, 2}},       {"avo", {0, 10, 1, 2}},        {"del", {0, 10, 1, 2}},
    {"leh", {0, 11, 1, 2}},       {"situpeers", {1, 155, 0, 0}}, {"situteach", {1, 96, 0, 0}},
    {"situacad", {1, 158, 0, 0}}, {"gTitle", {1, 22, 0, 0}},     {"typemean", {1, 22, 0, 0}},
    {"gArray", {1, 22, 1, 6}},    {"sitpoint", {1, 29, 0, 0}},   {"qpoint", {1, 29, 1, 2}},
};

using Loader = LoadedTables;

TEST_F(Loader, WritesExactlyTheReferenceCells) {
  int64_t written = 0;
  for (const auto& [name, grid] : ReferenceArrays(app())) {
    for (size_t r = 0; r < grid.size(); ++r)
      for (size_t c = 0; c < grid[r].size(); ++c) {
        bool isWritten = !grid[r][c].empty();
        written += isWritten;
        // The item key adds to the total but its layout is checked by ItemKeyTest.
        if (name == "factor") continue;
        // An array missing from kWritten makes at() throw, failing the test.
        const Written& w = kWritten.at(name);
        auto row = static_cast<int64_t>(r), col = static_cast<int64_t>(c);
        bool inside = row >= w.firstRow && row <= w.lastRow && col >= w.firstCol && col <= w.lastCol;
        EXPECT_EQ(isWritten, inside) << name << "(" << r << ", " << c << ")";
      }
  }
  // The total spans all nineteen arrays, item key included.
  EXPECT_EQ(written, 1093);
}

TEST(LoaderScope, LeavesTheCaseAndTheWordingAlone) {
  testing_support::ScopedApp scoped;
  ovra::App& app = scoped.app();
  // Every field of the case and every wording line gets a distinctive value for the load to
  // disturb.
  app.name = "Pat";
  app.sex = 99;
  app.age = 9;
  app.p = 14;
  app.dirty = "yes";
  for (int64_t i = 1; i <= 156; ++i) {
    app.score(i) = i % 2;
    app.ovra(i) = "item " + std::to_string(i);
  }
  for (int64_t s = 1; s <= 29; ++s) app.q(s) = "question " + std::to_string(s);
  for (int64_t k = 1; k <= 6; ++k) app.sit(k) = "section " + std::to_string(k);
  // Tuples compare member by member, so one comparison covers the case fields and all four arrays.
  auto caseAndWording = [&app] {
    return std::tuple(app.name, app.sex, app.age, app.p, app.dirty, GridOf(app.score), GridOf(app.ovra),
                      GridOf(app.q), GridOf(app.sit));
  };
  const auto before = caseAndWording();

  // This test has no fixture, so this is the first load into a fresh application object.
  ovra::tables::Load();

  EXPECT_EQ(caseAndWording(), before);
}

TEST_F(Loader, LoadingAgainChangesNothing) {
  // Copies the arrays as text, so the second load's changes cannot reach this snapshot.
  const auto first = ReferenceArrays(app());
  ovra::tables::Load();
  EXPECT_EQ(ReferenceArrays(app()), first);
}

}  // namespace
}  // namespace tables_test
