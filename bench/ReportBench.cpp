// Times composing a whole report into a string: the scoring and the text that
// "Show Results" writes, without the window that shows it, for a case with no
// marks, with every mark and with a fixed random mix.
// Goal: a median under 20 microseconds for each case in a Release build, far
// below anything a user could notice, with room for a slower machine than the
// one that measured 4 to 8 microseconds (2.1 GHz, shared with other work,
// December 2026).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/App.h"
#include "scoring/Report.h"
#include "tables/Loader.h"

namespace {

// A registered application object with the program's reference tables, short
// item wording and a boy of ten; the marks are set per benchmark.
class BenchCase {
 public:
  BenchCase() {
    fw::RegisterApplication(&app_);
    ovra::tables::Load();
    for (int64_t i = 1; i <= 156; ++i) app_.ovra(i) = "Wording of item " + std::to_string(i);
    app_.name = "Robin Example";
    app_.sex = 0;
    app_.age = 10;
  }
  ~BenchCase() { fw::RegisterApplication(nullptr); }
  BenchCase(const BenchCase&) = delete;
  BenchCase& operator=(const BenchCase&) = delete;
  ovra::App& app() { return app_; }

 private:
  ovra::App app_;
};

enum class Marks { kNone, kAll, kRandomMix };

void ComposeReport(benchmark::State& state, Marks marks) {
  BenchCase c;
  std::mt19937 rng(20261214);  // fixed, so every run scores the same case
  for (int64_t i = 1; i <= 156; ++i)
    c.app().score(i) = marks == Marks::kAll ? 1 : marks == Marks::kNone ? 0 : int64_t(rng() % 2);
  for (auto _ : state) {
    std::string report = ovra::scoring::ComposeReport("12/14/26");
    benchmark::DoNotOptimize(report);
  }
}

BENCHMARK_CAPTURE(ComposeReport, no_marks, Marks::kNone)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ComposeReport, all_marks, Marks::kAll)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ComposeReport, random_mix, Marks::kRandomMix)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
