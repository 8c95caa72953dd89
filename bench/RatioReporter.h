#pragma once
// A console reporter that also prints, for each benchmark family run with arguments,
// every case's processor time as a ratio to the family's first case and to the case
// before it,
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
      std::printf("ratios of %s (processor time; to the first case, and to the one before):\n", family.c_str());
      for (size_t i = 0; i < cases.size(); ++i)
        std::printf("  %-32s %8.2fx %-28s %8.2fx\n", cases[i].first.c_str(), cases[i].second / cases.front().second,
                    cases.front().first.c_str(), i ? cases[i].second / cases[i - 1].second : 1.0);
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
