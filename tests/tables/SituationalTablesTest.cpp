#include <gtest/gtest.h>

#include "tests/tables/LoadedTables.h"

namespace tables_test {
namespace {

struct Run {
  int64_t first, last, value;
};
// What is fixed of each table; the cells between only have to keep its shape.
struct SituCase {
  const char* name;
  fw::Array1<int64_t> ovra::App::*cells;
  int64_t highest;    // the highest index
  int64_t floorLast;  // last index of the floor run
  std::vector<Run> fixed;
};
const std::vector<SituCase> kSituCases = {
    {"situpeers",
     &ovra::App::situpeers,
     155,
     66,
     {{1, 66, 42},
      {67, 67, 52},
      {129, 129, 77},
      {130, 138, 78},
      {139, 139, 79},
      {150, 154, 84},
      {155, 155, 87}}},
    {"situteach",
     &ovra::App::situteach,
     96,
     43,
     {{1, 43, 38}, {44, 44, 46}, {87, 87, 80}, {88, 95, 82}, {96, 96, 85}}},
    {"situacad",
     &ovra::App::situacad,
     158,
     70,
     {{1, 70, 40}, {71, 71, 49}, {142, 142, 80}, {143, 155, 81}, {156, 157, 83}, {158, 158, 86}}},
};

using SituationalTables = LoadedTables;

TEST_F(SituationalTables, KeepTheirRunsAndSteps) {
  for (const auto& sc : kSituCases) {
    SCOPED_TRACE(sc.name);
    const auto& table = app().*sc.cells;
    ASSERT_EQ(table.Ubound(), sc.highest);
    EXPECT_EQ(table(0), 0);
    for (const auto& run : sc.fixed)
      for (int64_t i = run.first; i <= run.last; ++i) EXPECT_EQ(table(i), run.value) << "index " << i;
    // The floor step is fixed above; every later step is 0 to 3.
    for (int64_t i = sc.floorLast + 2; i <= sc.highest; ++i) {
      EXPECT_GE(table(i) - table(i - 1), 0) << "index " << i;
      EXPECT_LE(table(i) - table(i - 1), 3) << "index " << i;
    }
    for (int64_t i = 1; i < sc.highest; ++i) EXPECT_LT(table(i), table(sc.highest)) << "index " << i;
  }
}

}  // namespace
}  // namespace tables_test
