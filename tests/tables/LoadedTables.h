#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/App.h"
#include "tables/Loader.h"
#include "tests/support/ScopedApp.h"

namespace tables_test {

// A registered application object with the reference tables loaded.
class LoadedTables : public testing::Test {
 protected:
  LoadedTables() { ovra::tables::Load(); }
  ovra::App& app() { return scoped_.app(); }

 private:
  testing_support::ScopedApp scoped_;
};

// One reference array as text, one row per index (a single column for a
// one-dimensional array); "" stands for an empty cell, whatever the type.
using Grid = std::vector<std::vector<std::string>>;

template <typename T>
std::string CellText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>)
    return value;
  else
    return value == 0 ? std::string() : std::to_string(value);
}

template <typename T>
Grid GridOf(const fw::Array1<T>& a) {
  Grid grid;
  for (int64_t i = 0; i <= a.Ubound(); ++i) grid.push_back({CellText(a(i))});
  return grid;
}

template <typename T>
Grid GridOf(const fw::Array2<T>& a) {
  Grid grid(static_cast<size_t>(a.Ubound(1) + 1));
  for (int64_t r = 0; r <= a.Ubound(1); ++r)
    for (int64_t c = 0; c <= a.Ubound(2); ++c) grid[static_cast<size_t>(r)].push_back(CellText(a(r, c)));
  return grid;
}

struct NamedGrid {
  std::string name;
  Grid grid;
  bool operator==(const NamedGrid&) const = default;
};

// The nineteen reference arrays, in the order the loader writes them.
inline std::vector<NamedGrid> ReferenceArrays(const ovra::App& app) {
  return {{"factor", GridOf(app.factor)},
          {"ovr", GridOf(app.ovr)},
          {"unr", GridOf(app.unr)},
          {"adh", GridOf(app.adh)},
          {"sap", GridOf(app.sap)},
          {"sai", GridOf(app.sai)},
          {"opd", GridOf(app.opd)},
          {"dif", GridOf(app.dif)},
          {"avo", GridOf(app.avo)},
          {"del", GridOf(app.del)},
          {"leh", GridOf(app.leh)},
          {"situpeers", GridOf(app.situpeers)},
          {"situteach", GridOf(app.situteach)},
          {"situacad", GridOf(app.situacad)},
          {"gTitle", GridOf(app.gTitle)},
          {"typemean", GridOf(app.typemean)},
          {"gArray", GridOf(app.gArray)},
          {"sitpoint", GridOf(app.sitpoint)},
          {"qpoint", GridOf(app.qpoint)}};
}

}  // namespace tables_test
