#pragma once
// A console reporter that also prints, for each benchmark family run with arguments,
// every case's processor time as a ratio to the family's first case ("BM_X/1000 = 2.1x BM_X/10"),
// so that growth can be read without doing the sums. Processor time, not wall time: these
// machines are shared, and a frame waits for nothing. Debian's library is a debug build:
// ratios are what compare.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
      const std::string name = r.benchmark_name();
      const std::string family = name.substr(0, name.find('/'));
      families_[family].emplace_back(name, r.GetAdjustedCPUTime());
      if (order_.empty() || order_.back() != family) order_.push_back(family);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const std::string& family : order_) {
      const auto& cases = families_[family];
      if (cases.size() < 2 || cases.front().second <= 0) continue;
      std::printf("ratios of %s:\n", family.c_str());
      for (const auto& [name, t] : cases)
        std::printf("  %-40s %8.2fx %s\n", name.c_str(), t / cases.front().second, cases.front().first.c_str());
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, std::vector<std::pair<std::string, double>>> families_;
  std::vector<std::string> order_;
};

/// BENCHMARK_MAIN with the ratio reporter.
inline int RunWithRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
